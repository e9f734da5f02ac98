// Copying and saving the word picture (TemPic) and the border style of the glyph boxes.
#include "print/WordImageExport.h"

#include <QClipboard>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include "core/DictionaryCommands.h"
#include "core/ExportTarget.h"
#include "ui/AtomicFileDevice.h"

namespace glyphora {

std::string ProposedImageName(const std::string& gardinerNotation) {
    std::string name = gardinerNotation;
    for (char& c : name)
        if (c == ':' || c == '*' || c == '/' || c == '\\' || static_cast<unsigned char>(c) < 32)
            c = '-';
    return name == "." || name == ".." ? std::string() : name;
}

QImage ExportedWordImage(const QImage& wordPicture) {
    if (wordPicture.isNull())
        return {};
    QImage image(wordPicture.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.drawImage(0, 0, wordPicture);
    }
    image.setDotsPerMeterX(wordPicture.dotsPerMeterX());
    image.setDotsPerMeterY(wordPicture.dotsPerMeterY());
    return image;
}

void CopyWordImage(QClipboard& clipboard, const QImage& wordPicture) {
    clipboard.clear();
    clipboard.setImage(ExportedWordImage(wordPicture));
}

void SaveWordImage(const QImage& wordPicture, const std::string& gardinerNotation,
                   const std::string& imagesFolder, const std::string& openDictionary,
                   Prompter& prompt, const WriteFaults& faults) {
    const std::string proposed = imagesFolder + "/" + ProposedImageName(gardinerNotation);
    const auto path = ChooseExportTarget(prompt, "Pictures (*.bmp)|*.bmp", proposed, openDictionary,
                                         "Save Glyph Image");
    if (!path)
        return;
    AtomicFileDevice file(*path, faults);
    WriteResult result;
    if (!file.open(QIODevice::WriteOnly))
        result = file.Result();
    else if (ExportedWordImage(wordPicture).save(&file, "BMP") || file.WriteFailed())
        result = file.Commit(); // fails, with the system's reason, when a write failed
    else
        result = {WriteResult::Status::OtherError, "The picture could not be encoded"};
    if (result.status != WriteResult::Status::Ok)
        prompt.Message(SaveFailureMessage(*path, result), "Save Glyph Image", Buttons::OK,
                       Icon::Exclamation);
}

void SetGlyphBorders(std::span<QLabel* const> glyphBoxes, bool shown) {
    for (QLabel* box : glyphBoxes) {
        box->setFrameShape(shown ? QFrame::Box : QFrame::NoFrame);
        box->setLineWidth(1);
        // The border goes around the picture, which keeps its size on screen.
        const QPixmap picture = box->pixmap();
        if (!picture.isNull())
            box->resize(picture.deviceIndependentSize().toSize() + QSize(2, 2) * box->frameWidth());
    }
}

} // namespace glyphora
