// Measuring texts against their controls.
#include "tests/app/TextFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QToolButton>
#include <algorithm>
#include <typeinfo>

namespace glyphora::testing {

namespace {

bool Shown(const QWidget& widget, const QWidget& window) {
    return widget.isVisibleTo(&window) && !widget.size().isEmpty();
}

// The text as drawn: without its access key's "&".
QString Drawn(QString text) {
    text.replace("&&", QChar(0xE000));
    text.remove('&');
    text.replace(QChar(0xE000), "&");
    return text;
}

QString Name(const QWidget& widget) {
    return widget.objectName().isEmpty() ? QString(widget.metaObject()->className())
                                         : widget.objectName();
}

// The width a button's caption needs beside what the button draws besides it.
int NeededWidth(const QAbstractButton& button) {
    const QStyle* style = button.style();
    int text = 0; // the widest line of the caption
    for (const QString& line : Drawn(button.text()).split('\n'))
        text = std::max(text, button.fontMetrics().horizontalAdvance(line));
    const int icon = button.icon().isNull() ? 0 : button.iconSize().width() + 4;
    if (qobject_cast<const QCheckBox*>(&button))
        return style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &button) +
               style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &button) + text;
    if (qobject_cast<const QRadioButton*>(&button))
        return style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &button) +
               style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &button) + text;
    // A push button draws its caption inside its frame, two pixels on each side.
    return text + icon + 4;
}

} // namespace

QStringList CutTexts(QWidget& window) {
    QStringList cut;
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!Shown(*button, window) || button->text().isEmpty() ||
            qobject_cast<QToolButton*>(button))
            continue;
        const int needed = NeededWidth(*button);
        if (needed > button->width())
            cut << QString("%1 \"%2\" needs %3 pixels, has %4")
                       .arg(Name(*button), Drawn(button->text()))
                       .arg(needed)
                       .arg(button->width());
        // An option in a frame stands below the frame's caption line and inside its edges.
        if (auto* frame = qobject_cast<QGroupBox*>(button->parentWidget())) {
            QStyleOptionGroupBox option;
            option.initFrom(frame);
            option.text = frame->title();
            option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            const QRect line = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                              QStyle::SC_GroupBoxFrame, frame);
            const QRect inside = line.adjusted(2, 2, -2, -2);
            if (!inside.contains(button->geometry()))
                cut << QString("%1 \"%2\" touches the frame of %3")
                           .arg(Name(*button), Drawn(button->text()), Name(*frame));
        }
    }
    for (QLabel* label : window.findChildren<QLabel*>()) {
        // Labels of their own kinds draw their texts themselves (the long texts of a word, the
        // letters of the transliteration table, a cell each).
        if (!Shown(*label, window) || label->text().isEmpty() || !label->pixmap().isNull() ||
            typeid(*label) != typeid(QLabel) || label->textFormat() == Qt::RichText)
            continue;
        const QString text = label->buddy() ? Drawn(label->text()) : label->text();
        const QRect room = label->contentsRect();
        const QFontMetrics metrics = label->fontMetrics();
        // A line takes its advance; wrapped lines take the height of all of them.
        QRect needed = metrics.boundingRect(
            room, int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0), text);
        if (!label->wordWrap()) {
            int widest = 0;
            for (const QString& line : text.split('\n'))
                widest = std::max(widest, metrics.horizontalAdvance(line));
            needed.setWidth(widest);
        }
        if (needed.width() > room.width() || needed.height() > room.height())
            cut << QString("label %1 \"%2\" needs %3x%4 pixels, has %5x%6")
                       .arg(Name(*label), text)
                       .arg(needed.width())
                       .arg(needed.height())
                       .arg(room.width())
                       .arg(room.height());
    }
    for (QGroupBox* frame : window.findChildren<QGroupBox*>()) {
        if (!Shown(*frame, window) || frame->title().isEmpty())
            continue;
        const int needed = frame->fontMetrics().horizontalAdvance(Drawn(frame->title())) + 16;
        if (needed > frame->width())
            cut << QString("frame %1 \"%2\" needs %3 pixels, has %4")
                       .arg(Name(*frame), Drawn(frame->title()))
                       .arg(needed)
                       .arg(frame->width());
    }
    return cut;
}

} // namespace glyphora::testing
