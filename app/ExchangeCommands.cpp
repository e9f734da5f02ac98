// Copy as, the paste of notations, and Export.
#include "app/ExchangeCommands.h"

#include <QClipboard>
#include <QGuiApplication>

#include "app/MainWindow.h"
#include "core/ExportTarget.h"
#include "core/FileIO.h"
#include "core/StoreCommand.h"
#include "core/WordEditing.h"
#include "dialogs/ExportWindow.h"
#include "export/DictionaryExport.h"
#include "glyphs/MdcReader.h"
#include "glyphs/NotationWord.h"
#include "glyphs/UnicodeText.h"
#include "ui/Latin1.h"
#include "ui/UnicodeSupport.h"

namespace glyphora {
namespace {

// The pictures' sizes as the main window shows them.
FolderPictureSizeOf PictureSizes(AppContext& context) {
    return FolderSizesOf(context.pictures);
}

RecordView ViewOf(const WordRecord& word) {
    RecordView view;
    for (std::size_t i = 0; i < view.size(); ++i)
        view[i] = word[i];
    return view;
}

void Warn(AppContext& context, const std::string& text, const std::string& title) {
    context.prompt.Message(text, title, Buttons::OK, Icon::Exclamation);
}

void SetClipboardText(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

enum class CopyForm { Hieroglyphs, Mdc, Transliteration };

// Like Copy, Copy as takes the stored row, not the screen.
void CopyAs(MainWindow& main, CopyForm form) {
    AppContext& context = main.Context();
    const Dictionary& dictionary = context.dictionary;
    if (!dictionary.HasCurrentRow())
        return;
    const UnicodeTables* tables =
        form == CopyForm::Mdc ? nullptr
                              : UnicodeTablesOf(context.settings.AppFolder, &context.prompt);
    if (form != CopyForm::Mdc && !tables)
        return;
    const WordRecord& word = dictionary.Word(dictionary.CurrentWord());
    if (form == CopyForm::Transliteration) {
        SetClipboardText(FromUtf8(UnicodeTransliteration(word[Transliteration], *tables,
                                                         context.settings.Remembered.Yod)));
        return;
    }
    const Quadrats grouping = ExportedGrouping(ViewOf(word), PictureSizes(context));
    if (grouping.empty()) {
        Warn(context, "The word has no glyphs to copy.", "Copy as");
        return;
    }
    if (form == CopyForm::Mdc) {
        SetClipboardText(ToQt(GroupedNotationText(grouping)));
        return;
    }
    std::string missing;
    const std::optional<std::string> text = HieroglyphText(grouping, *tables, missing);
    if (!text) {
        Warn(context,
             "The glyph " + missing +
                 " has no Unicode code point, so the word cannot be copied as Unicode "
                 "hieroglyphs.",
             "Copy as Unicode Hieroglyphs");
        return;
    }
    SetClipboardText(FromUtf8(*text));
}

// The dictionary's name without its extension: the offered file name and Anki's deck.
std::string DictionaryBaseName(const Dictionary& dictionary) {
    std::string name = dictionary.DictionaryName().empty() ? "Words" : dictionary.DictionaryName();
    if (const std::size_t slash = name.find_last_of('/'); slash != std::string::npos)
        name.erase(0, slash + 1);
    if (const std::size_t dot = name.find_last_of('.'); dot != std::string::npos && dot > 0)
        name.erase(dot);
    return name;
}

// Next to the dictionary, under its own name.
std::string OfferedExportPath(const Dictionary& dictionary, const ProgramSettings& settings,
                              const char* extension) {
    const std::string& path = dictionary.DictionaryPath();
    const std::size_t slash = path.find_last_of('/');
    std::string folder =
        slash == std::string::npos ? settings.DictionariesFolder : path.substr(0, slash + 1);
    return folder + DictionaryBaseName(dictionary) + extension;
}

// Built once and afterwards only hidden, so that it offers the last choices again.
ExportWindow& ExportWindowOf(MainWindow& main) {
    if (auto* window = main.findChild<ExportWindow*>("frmExport", Qt::FindDirectChildrenOnly))
        return *window;
    return *new ExportWindow(&main);
}

void Export(MainWindow& main) {
    AppContext& context = main.Context();
    const Dictionary& dictionary = context.dictionary;
    const UnicodeTables* tables = UnicodeTablesOf(context.settings.AppFolder, &context.prompt);
    if (!tables)
        return;
    ExportOptions base;
    base.yod = context.settings.Remembered.Yod;
    base.name = DictionaryBaseName(dictionary);
    const std::optional<ExportOptions> options = ExportWindowOf(main).Ask(base);
    if (!options)
        return;
    const ExportFileKind kind = FileKindOf(options->format);
    const auto chosen =
        ChooseExportTarget(context.prompt, kind.filter,
                           OfferedExportPath(dictionary, context.settings, kind.extension),
                           dictionary.DictionaryPath(), "Export");
    if (!chosen)
        return;

    DictionaryExport exported(*options, *tables, PictureSizes(context));
    // A dictionary without words exports none: its blank row is no word.
    for (int row = 0; row < dictionary.Words(); ++row)
        exported.Add(row, ViewOf(dictionary.Word(row)));
    const WriteResult written = WriteFileAtomically(*chosen, exported.Text());
    if (written.status != WriteResult::Status::Ok) {
        Warn(context, SaveFailureMessage(*chosen, written), "Export");
        return;
    }
    const std::vector<std::string>& problems = exported.Problems();
    if (problems.empty())
        return;
    std::string text = "The dictionary was exported, but " + std::to_string(problems.size()) +
                       (problems.size() == 1 ? " word has" : " words have") +
                       " no Unicode hieroglyphs, as a glyph has no code point:";
    constexpr std::size_t kShown = 10;
    for (std::size_t i = 0; i < problems.size() && i < kShown; ++i)
        text += "\n" + problems[i];
    if (problems.size() > kShown)
        text += "\n...";
    context.prompt.Message(text, "Export", Buttons::OK, Icon::Information);
}

} // namespace

void RegisterExchangeCommands(MainWindow& main) {
    main.SetCommandHandler(Command::CopyAsHieroglyphs,
                           [&main] { CopyAs(main, CopyForm::Hieroglyphs); });
    main.SetCommandHandler(Command::CopyAsMdc, [&main] { CopyAs(main, CopyForm::Mdc); });
    main.SetCommandHandler(Command::CopyAsTransliteration,
                           [&main] { CopyAs(main, CopyForm::Transliteration); });
    main.SetCommandHandler(Command::ExportDictionary, [&main] { Export(main); });
}

bool PasteNotationAfterCurrent(MainWindow& main, const QString& text, std::string& approximated) {
    approximated.clear();
    AppContext& context = main.Context();
    const auto invalid = [&context](const std::string& reason) {
        context.prompt.Message(reason.empty() ? "Invalid Paste Item"
                                              : "Invalid Paste Item\n" + reason,
                               "", Buttons::OK, Icon::Warning);
        return false;
    };

    std::u32string points = CodePointsOf(text);
    if (HoldsHieroglyphs(points)) {
        const UnicodeTables* tables = UnicodeTablesOf(context.settings.AppFolder, &context.prompt);
        if (!tables)
            return false;
        HieroglyphReading reading = NotationOfHieroglyphs(points, *tables);
        if (!reading.unknown.empty())
            return invalid(CodePointName(reading.unknown.front()) +
                           " is no sign of the glyph lists");
        points = std::move(reading.notation);
    }
    // Blanks of any kind (line breaks too) separate groups; a character beyond the notation's
    // makes the text no notation, and the message says where.
    std::string notation;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const char32_t c = points[i];
        if (c == '\t' || c == '\r' || c == '\n' || c == 0xA0 || c == 0x3000) {
            notation += ' ';
        } else if (c < 0x80) {
            notation += static_cast<char>(c);
        } else {
            MdcReading refused;
            AppendUtf8(refused.unreadable, c);
            refused.unreadablePosition = i + 1;
            return invalid(UnreadableMessage(refused));
        }
    }
    std::string problem;
    const std::optional<WordRecord> word = WordFromNotation(
        notation, context.glyphs, context.tables, context.settings.LibraryIsBasic,
        context.settings.DirectionIsLeft, PictureSizes(context), problem, &approximated);
    if (!word)
        return invalid(problem);
    // The pasted word is shown in place of the one in progress, which is offered first.
    if (!main.OfferToStoreShownWord())
        return false;
    Dictionary& dictionary = context.dictionary;
    const Dictionary::Step step(
        dictionary, StepName("Paste", dictionary.IsEmpty() ? 0 : dictionary.CurrentWord() + 1));
    return InsertAfterCurrent(dictionary, *word, context.prompt);
}

} // namespace glyphora
