// Small line drawings on a 16-unit grid, so that they stay crisp at every size they are drawn.
#include "app/ToolbarIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>

namespace glyphora {

namespace {

const QColor kInk(0x2b, 0x3a, 0x55);
const QColor kPaper(0xfb, 0xf8, 0xf0);
const QColor kAccent(0xb0, 0x3a, 0x2e);
const QColor kGold(0xc8, 0x9b, 0x3c);

void Page(QPainter& p, QRectF r) {
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - 3, r.top());
    path.lineTo(r.right(), r.top() + 3);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.setBrush(kPaper);
    p.drawPath(path);
    p.setBrush(Qt::NoBrush);
}

void Plus(QPainter& p, QPointF c, QColor color) {
    p.save();
    p.setPen(QPen(color, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-2.5, 0), c + QPointF(2.5, 0));
    p.drawLine(c + QPointF(0, -2.5), c + QPointF(0, 2.5));
    p.restore();
}

void Lens(QPainter& p, QPointF c) {
    p.setBrush(kPaper);
    p.drawEllipse(c, 3.6, 3.6);
    p.setBrush(Qt::NoBrush);
    p.save();
    p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(2.6, 2.6), c + QPointF(5.5, 5.5));
    p.restore();
}

void Arrow(QPainter& p, QPointF from, QPointF to, QColor color) {
    p.save();
    p.setPen(QPen(color, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(from, to);
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    const QPointF u = d / len, n(-u.y(), u.x());
    p.drawLine(to, to - u * 2.5 + n * 2);
    p.drawLine(to, to - u * 2.5 - n * 2);
    p.restore();
}

// A small framed picture with a sign-like figure, for the word image commands.
void Picture(QPainter& p, QRectF r) {
    p.setBrush(kPaper);
    p.drawRect(r);
    p.setBrush(Qt::NoBrush);
    p.save();
    p.setPen(QPen(kAccent, 1.3));
    const QPointF c = r.center();
    p.drawEllipse(QPointF(c.x(), r.top() + 2.6), 1.4, 1.6);
    p.drawLine(QPointF(c.x() - 2.2, r.top() + 4.6), QPointF(c.x() + 2.2, r.top() + 4.6));
    p.drawLine(QPointF(c.x(), r.top() + 4.6), QPointF(c.x(), r.bottom() - 1));
    p.restore();
}

void Draw(QPainter& p, ToolPicture picture) {
    p.setPen(QPen(kInk, 1.1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    switch (picture) {
    case ToolPicture::NewDictionary:
        Page(p, {3.5, 1.5, 9, 13});
        Plus(p, {12, 12}, kAccent);
        break;
    case ToolPicture::OpenDictionary: {
        QPainterPath folder;
        folder.moveTo(1.5, 3.5);
        folder.lineTo(6, 3.5);
        folder.lineTo(7.5, 5);
        folder.lineTo(14.5, 5);
        folder.lineTo(14.5, 13.5);
        folder.lineTo(1.5, 13.5);
        folder.closeSubpath();
        p.setBrush(kGold);
        p.drawPath(folder);
        p.setBrush(kPaper);
        p.drawRect(QRectF(3.5, 7.5, 9, 6));
        break;
    }
    case ToolPicture::SaveDictionary:
        p.setBrush(kInk);
        p.drawRoundedRect(QRectF(2, 2, 12, 12), 1, 1);
        p.setBrush(kPaper);
        p.drawRect(QRectF(4.5, 2, 7, 4.5));
        p.drawRect(QRectF(4, 9, 8, 5));
        break;
    case ToolPicture::PrintDictionary:
        p.setBrush(kPaper);
        p.drawRect(QRectF(4.5, 1.5, 7, 5));
        p.setBrush(kInk);
        p.drawRoundedRect(QRectF(1.5, 6, 13, 6), 1, 1);
        p.setBrush(kPaper);
        p.drawRect(QRectF(4.5, 10, 7, 4.5));
        break;
    case ToolPicture::NewWord:
        Picture(p, {3, 2, 8, 11});
        Plus(p, {12.5, 12.5}, kInk);
        break;
    case ToolPicture::EditWord:
        Picture(p, {2, 2, 8, 11});
        p.save();
        p.setPen(QPen(kInk, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, 13.5), QPointF(14, 7.5));
        p.setPen(QPen(kGold, 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8.4, 13.1), QPointF(13.6, 7.9));
        p.restore();
        break;
    case ToolPicture::DuplicateWord:
        Picture(p, {1.5, 1.5, 8, 10});
        Picture(p, {6.5, 4.5, 8, 10});
        break;
    case ToolPicture::DeleteWord:
        Picture(p, {2, 2, 8, 11});
        p.save();
        p.setPen(QPen(kAccent, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(9.5, 9), QPointF(14, 13.5));
        p.drawLine(QPointF(14, 9), QPointF(9.5, 13.5));
        p.restore();
        break;
    case ToolPicture::Find:
        Lens(p, {6.5, 6.5});
        break;
    case ToolPicture::FindNext:
        Lens(p, {5.5, 5.5});
        Arrow(p, {9, 13.5}, {15, 13.5}, kAccent);
        break;
    case ToolPicture::FindPrevious:
        Lens(p, {9.5, 5.5});
        Arrow(p, {7, 13.5}, {1, 13.5}, kAccent);
        break;
    case ToolPicture::RandomWord:
        p.setBrush(kPaper);
        p.drawRoundedRect(QRectF(2, 2, 12, 12), 2, 2);
        p.setBrush(kInk);
        for (const QPointF& dot :
             {QPointF(5, 5), QPointF(8, 8), QPointF(11, 11), QPointF(11, 5), QPointF(5, 11)})
            p.drawEllipse(dot, 1.1, 1.1);
        break;
    case ToolPicture::CopyImage:
        Picture(p, {1.5, 1.5, 8, 10});
        p.drawRect(QRectF(6.5, 4.5, 8, 10));
        break;
    case ToolPicture::SaveImage:
        Picture(p, {1.5, 1.5, 8, 10});
        Arrow(p, {12.5, 3}, {12.5, 14}, kAccent);
        break;
    case ToolPicture::Sort:
        p.setBrush(kInk);
        p.drawRect(QRectF(2, 2.5, 4, 1.5));
        p.drawRect(QRectF(2, 6.5, 7, 1.5));
        p.drawRect(QRectF(2, 10.5, 10, 1.5));
        Arrow(p, {14, 2}, {14, 14}, kAccent);
        break;
    case ToolPicture::Shuffle:
        Arrow(p, {1.5, 4}, {14.5, 12}, kInk);
        Arrow(p, {1.5, 12}, {14.5, 4}, kAccent);
        break;
    case ToolPicture::Typewriter:
        p.setBrush(kPaper);
        p.drawRoundedRect(QRectF(1, 4, 14, 9), 1.5, 1.5);
        p.setBrush(kInk);
        for (int row = 0; row < 2; ++row)
            for (int key = 0; key < 5; ++key)
                p.drawRect(QRectF(2.7 + key * 2.3, 5.7 + row * 2.4, 1.4, 1.4));
        p.drawRect(QRectF(4.5, 10.6, 7, 1.2));
        break;
    case ToolPicture::TransTable:
        p.setBrush(kPaper);
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        p.drawLine(QPointF(1.5, 6), QPointF(14.5, 6));
        p.drawLine(QPointF(1.5, 10.3), QPointF(14.5, 10.3));
        p.drawLine(QPointF(5.8, 1.5), QPointF(5.8, 14.5));
        p.drawLine(QPointF(10.2, 1.5), QPointF(10.2, 14.5));
        p.setBrush(kAccent);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(3.65, 3.75), 1, 1);
        break;
    case ToolPicture::Options:
        for (int i = 0; i < 3; ++i) {
            const double y = 3.5 + i * 4.5;
            p.drawLine(QPointF(2, y), QPointF(14, y));
            p.setBrush(i == 1 ? kAccent : kGold);
            p.drawRect(QRectF(i == 1 ? 9 : 4 + i * 2, y - 1.8, 3, 3.6));
            p.setBrush(Qt::NoBrush);
        }
        break;
    case ToolPicture::About:
        p.setBrush(kInk);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        p.setBrush(kPaper);
        p.drawEllipse(QPointF(8, 4.8), 1.2, 1.2);
        p.drawRect(QRectF(7, 7, 2, 5.5));
        break;
    case ToolPicture::Review:
        // Two cards, the front one ticked.
        Page(p, QRectF(5, 1.5, 9, 11));
        Page(p, QRectF(2, 4, 9, 11));
        p.save();
        p.setPen(QPen(kAccent, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(4, 9.5), QPointF(6, 11.8));
        p.drawLine(QPointF(6, 11.8), QPointF(9.5, 6.8));
        p.restore();
        break;
    }
}

QPixmap Render(ToolPicture picture, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 16.0, size / 16.0);
    Draw(painter, picture);
    return pixmap;
}

} // namespace

QIcon DrawnToolIcon(ToolPicture picture) {
    QIcon icon;
    for (int size : {14, 16, 24, 28, 32})
        icon.addPixmap(Render(picture, size));
    return icon;
}

QIcon ToolIcon(const ToolRow& row) {
    const QIcon drawn = DrawnToolIcon(row.picture);
    if (*row.themeIcon == '\0')
        return drawn;
    return QIcon::fromTheme(row.themeIcon, drawn);
}

} // namespace glyphora
