// Wiring the printing and the word picture export into the main window's commands.
#include "app/PrintCommands.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <vector>

#include "app/MainWindow.h"
#include "print/PrintDestination.h"
#include "print/PrintOptions.h"
#include "print/Printers.h"
#include "print/WordImageExport.h"
#include "ui/Latin1.h"
#include "ui/Twips.h"

namespace glyphora {

PrintCommands::PrintCommands(MainWindow& main, DocumentOpener open)
    : QObject(&main), main_(main),
      job_(settings_, main.Context().prompt,
           open ? std::move(open) : DocumentOpener([this] { return OpenOnPrinter(); })) {}

void PrintCommands::Register() {
    main_.SetCommandHandler(Command::PrintOne, [this] { PrintOne(); });
    main_.SetCommandHandler(Command::FormFeed, [this] { FormFeed(); });
    main_.SetCommandHandler(Command::PrintMultiple, [this] { PrintMultiple(); });
    main_.SetCommandHandler(Command::CopyWordImage, [this] { CopyImage(); });
    main_.SetCommandHandler(Command::SaveWordImage, [this] { SaveImage(); });
    main_.SetCommandHandler(Command::ShowBorders, [this] { ShowBorders(); });
    if (QAction* item = main_.ActionOf(Command::ShowBorders)) {
        item->setCheckable(true);
        item->setChecked(borders_);
    }
}

std::unique_ptr<PrintSurface> PrintCommands::OpenOnPrinter() {
    AppContext& context = main_.Context();
    const QString dictionary =
        QFileInfo(QString::fromLocal8Bit(context.dictionary.DictionaryName().c_str()))
            .completeBaseName();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString proposed = folder + "/" + (dictionary.isEmpty() ? "Words" : dictionary) + ".pdf";
    return OpenPrintDocument(currentPrinter_, context.state.PrintQuality, context.prompt,
                             proposed.toLocal8Bit().toStdString(),
                             context.dictionary.DictionaryPath());
}

// The card prints what the window shows: the glyphs of the display at their offsets in the
// arrangement and their natural size, drawn from their sharpest pictures whatever the zoom,
// and the texts in the field boxes.
PrintedWord PrintCommands::ShownWord() const {
    PrintedWord word;
    for (int i = 0; i < kSlotCount; ++i) {
        const MainWindow::ShownGlyph glyph = main_.ShownGlyphAt(i);
        if (glyph.shown)
            word.glyphs.push_back(
                {glyph.left, glyph.top, glyph.width, glyph.height, glyph.picture});
    }
    const auto shown = main_.CurrentShownWord();
    word.transliteration = shown.transliteration;
    word.meaning = shown.meaning;
    word.comment = shown.comment;
    word.gardiner = shown.gardinerNotation;
    return word;
}

PrintedWord PrintCommands::ShowRow(int row) {
    main_.Context().dictionary.SetCurrentWord(row);
    main_.ShowWord();
    QCoreApplication::processEvents();
    return ShownWord();
}

void PrintCommands::PrintOne() {
    job_.PrintOne(ShownWord());
}

void PrintCommands::FormFeed() {
    job_.FormFeed();
}

void PrintCommands::PrintMultiple() {
    AppContext& context = main_.Context();
    if (job_.Busy()) {
        context.prompt.Beep();
        return;
    }
    // The print shows word after word: work in progress on the word shown is offered first.
    if (!main_.OfferToStoreShownWord())
        return;
    if (!options_)
        options_ = new frmPrintOptions(settings_, context.state.PrintQuality, currentPrinter_,
                                       context.dictionary, context.prompt, InstalledPrinters(),
                                       PrinterQuality, PrintablePage, &main_);
    options_->ShowModal();
    if (settings_.PrintCancelled)
        return;
    // The blank row of a new dictionary is no word to print.
    const int wordCount = context.dictionary.IsEmpty() ? -1 : context.dictionary.WordCount();
    job_.PrintMultiple(wordCount, [this](int row) { return ShowRow(row); });
}

void PrintCommands::CopyImage() {
    CopyWordImage(*QGuiApplication::clipboard(), main_.WordPicture());
    main_.ShowStatus("Copied the word's picture");
}

void PrintCommands::SaveImage() {
    AppContext& context = main_.Context();
    SaveWordImage(main_.WordPicture(), FromQt(main_.GardinerTxt()->text()),
                  context.settings.ImagesFolder, context.dictionary.DictionaryPath(),
                  context.prompt);
}

void PrintCommands::ShowBorders() {
    borders_ = !borders_;
    if (QAction* item = main_.ActionOf(Command::ShowBorders)) {
        item->setCheckable(true);
        item->setChecked(borders_);
    }
    std::vector<QLabel*> boxes;
    for (int i = 0; i < kSlotCount; ++i)
        boxes.push_back(main_.mainGlyphPic(i));
    SetGlyphBorders(boxes, borders_);
}

void RegisterPrintCommands(MainWindow& main) {
    (new PrintCommands(main))->Register();
}

} // namespace glyphora
