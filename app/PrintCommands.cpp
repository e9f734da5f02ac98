// Wiring the printing into the main window's commands.
#include "app/PrintCommands.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

#include "app/MainWindow.h"
#include "print/PrintDestination.h"
#include "print/PrintOptions.h"
#include "print/Printers.h"
#include "print/RecordCard.h"
#include "ui/Latin1.h"
#include "ui/Twips.h"
#include "ui/UnicodeSupport.h"

namespace glyphora {

PrintCommands::PrintCommands(MainWindow& main, DocumentOpener open, DocumentOpener measure)
    : QObject(&main), main_(main),
      job_(settings_, main.Context().prompt,
           open ? std::move(open) : DocumentOpener([this] { return OpenOnPrinter(); }),
           measure ? std::move(measure) : DocumentOpener([this] { return MeasureOnPrinter(); })) {}

void PrintCommands::Register() {
    main_.SetCommandHandler(Command::PrintOne, [this] { PrintOne(); });
    main_.SetCommandHandler(Command::FormFeed, [this] { FormFeed(); });
    main_.SetCommandHandler(Command::PrintMultiple, [this] { PrintMultiple(); });
}

QString PrintCommands::DictionaryTitle() const {
    const QString name =
        QFileInfo(QString::fromLocal8Bit(main_.Context().dictionary.DictionaryName().c_str()))
            .completeBaseName();
    return name.isEmpty() ? "Words" : name;
}

std::unique_ptr<PrintSurface> PrintCommands::OpenOnPrinter() {
    AppContext& context = main_.Context();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString proposed = folder + "/" + DictionaryTitle() + ".pdf";
    PrintTarget target;
    target.printerName = currentPrinter_;
    target.paper = settings_.Paper;
    target.title = DictionaryTitle() + " - Glyphora word cards";
    return OpenPrintDocument(target, context.state.PrintQuality, context.prompt,
                             proposed.toLocal8Bit().toStdString(),
                             context.dictionary.DictionaryPath());
}

std::unique_ptr<PrintSurface> PrintCommands::MeasureOnPrinter() {
    PrintTarget target;
    target.printerName = ChosenPrinter(currentPrinter_);
    if (target.printerName.isEmpty())
        target.pdfPath = "page.pdf"; // measured only: no file is written
    target.paper = settings_.Paper;
    return PrinterSurface::ForMeasuring(target, main_.Context().state.PrintQuality);
}

// The card of a stored row as the window would show it, without showing it: the texts of the
// row, the glyphs at the sizes of their pictures (only their sizes: a count draws nothing).
PrintedWord PrintCommands::CountedWord(int row) const {
    AppContext& context = main_.Context();
    GlyphPictureCache& pictures = context.pictures;
    const CardPictureOf sizes = [&pictures](bool basic, bool left, const std::string& code) {
        return CardPicture{QImage(), pictures.WidthTwips(basic, left, code),
                           pictures.HeightTwips(basic, left, code)};
    };
    return RecordCard(context.dictionary.Word(row), sizes,
                      UnicodeTablesOf(context.settings.AppFolder, nullptr),
                      context.settings.Remembered.Yod);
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
    const ProgramSettings& settings = main_.Context().settings;
    word.transliteration =
        PrintedTransliteration(shown.transliteration, UnicodeTablesOf(settings.AppFolder, nullptr),
                               settings.Remembered.Yod);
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
                                       PrinterQuality, PrintablePage, PaperChoices, &main_);
    options_->ShowModal();
    if (settings_.PrintCancelled)
        return;
    // The blank row of a new dictionary is no word to print.
    Dictionary& dictionary = context.dictionary;
    const int wordCount = dictionary.IsEmpty() ? -1 : dictionary.WordCount();
    const int shownBefore = dictionary.CurrentWord();
    job_.PrintMultiple(
        wordCount, [this](int row) { return ShowRow(row); },
        [this](int row) { return CountedWord(row); });
    // The print showed word after word: the user goes on with the word they were on.
    if (dictionary.CurrentWord() != shownBefore && shownBefore >= 0 &&
        shownBefore <= dictionary.WordCount()) {
        dictionary.SetCurrentWord(shownBefore);
        main_.ShowWord();
    }
}

void RegisterPrintCommands(MainWindow& main) {
    (new PrintCommands(main))->Register();
}

} // namespace glyphora
