// New word, Insert and Edit through the Compose window; Duplicate, Delete, Cut, Copy and Paste on
// the word table and the clipboard.
#include "app/WordCommands.h"

#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <optional>

#include "app/ExchangeCommands.h"
#include "app/MainWindow.h"
#include "compose/Compose.h"
#include "compose/Lookup.h"
#include "compose/WaitWhileVisible.h"
#include "core/TextCounts.h"
#include "core/WordEditing.h"
#include "dialogs/Typewriter.h"
#include "ui/Latin1.h"
#include "ui/StorableTextValidator.h"
#include "ui/Twips.h"
#include "ui/UnicodeSupport.h"
#include "ui/WordClipboard.h"

namespace glyphora {
namespace {

class WordCommands final : public QObject {
public:
    explicit WordCommands(MainWindow& main) : QObject(&main), main_(main), ctx_(main.Context()) {}

    void Register();

private:
    void NewWord(bool insert);
    void Edit();
    void Duplicate();
    void Delete();
    void Cut();
    void Copy();
    void Paste();

    void OfferToStore();
    bool RunCompose(bool editing);
    ShownArrangement MainArrangement(bool editing) const;
    void TakeComposedGlyphs(bool basicLibrary, bool leftDirection, ShownWord shown);

    MainWindow& main_;
    AppContext& ctx_;
    QPointer<Compose> compose_;
    std::optional<QPoint> composePlace_; ///< where the user left the Compose window
    bool cutFlag_ = false;
    int copyWord_ = 0;
};

void WordCommands::Register() {
    main_.SetCommandHandler(Command::NewWord, [this] { NewWord(false); });
    main_.SetCommandHandler(Command::InsertWord, [this] { NewWord(true); });
    main_.SetCommandHandler(Command::EditWord, [this] { Edit(); });
    main_.SetCommandHandler(Command::DuplicateWord, [this] { Duplicate(); });
    main_.SetCommandHandler(Command::DeleteWord, [this] { Delete(); });
    main_.SetCommandHandler(Command::CutWord, [this] { Cut(); });
    main_.SetCommandHandler(Command::CopyWord, [this] { Copy(); });
    main_.SetCommandHandler(Command::PasteWord, [this] { Paste(); });
    // The Preferences window's OK rebuilds the lookup window too, also one kept inside a
    // hidden Compose window.
    connect(&main_, &MainWindow::GlyphListChanged, this, [this] {
        if (compose_)
            compose_->DestroyLookup();
    });
}

// No keeps the word in progress: the Compose window replaces it only when confirmed.
void WordCommands::OfferToStore() {
    if (!main_.Progress().Pending())
        return;
    if (ctx_.prompt.Message("Do you want to store the current item?", "", Buttons::YesNo,
                            Icon::Question) == Answer::Yes)
        main_.StoreShownWord();
}

// What the Compose window's Load copies for Edit: the glyph boxes of the display area.
ShownArrangement WordCommands::MainArrangement(bool editing) const {
    ShownArrangement shown;
    shown.editing = editing;
    shown.dispAreaLeft = PixelsToTwips(main_.DispAreaShp()->x());
    shown.dispAreaTop = PixelsToTwips(main_.DispAreaShp()->y());
    // The boxes as they stand at the normal zoom: a zoomed display hands over the same
    // arrangement.
    for (int i = 0; i < kSlotCount; ++i) {
        const MainWindow::ShownGlyph glyph = main_.ShownGlyphAt(i);
        const auto index = static_cast<std::size_t>(i);
        shown.pictures[index] = glyph.picture;
        shown.positions[index] = glyph.box;
    }
    shown.gardinerNotation = FromQt(main_.GardinerTxt()->text());
    return shown;
}

// Shows a Compose window without blocking and waits until it is hidden. The window is built
// afresh for every New word and Edit, from the word it is opened for (its Load reads the flags
// set by the caller); only its place on the screen and the library chosen in it carry over.
// Returns true after an OK with glyphs placed; the window is then still there for the caller
// to take them, and the caller destroys it. Otherwise it is gone, and the slots are the word
// shown again.
bool WordCommands::RunCompose(bool editing) {
    delete compose_.data();
    main_.RestoreShownSlots();
    compose_ = new Compose(ctx_, MainArrangement(editing), &main_);
    // The lookup window's Typewriter button opens the typewriter beside the lookup window.
    compose_->OfferTypewriter(true);
    connect(compose_, &Compose::TypewriterRequested, this, [this] {
        if (Lookup* lookup = compose_->LookupWindow())
            OpenTypewriterBeside(ctx_, *lookup);
        else
            main_.RunCommand(Command::Typewriter);
    });
    compose_->SetWidthTwips(main_.WidthTwips());
    if (composePlace_)
        compose_->move(*composePlace_);
    main_.SetCommandWaiting(true);
    compose_->show();
    compose_->raise();
    compose_->activateWindow();
    WaitWhileVisible(compose_);
    main_.SetCommandWaiting(false);
    if (compose_)
        composePlace_ = compose_->pos();
    if (compose_ && !main_.Ended() && compose_->DialogOK()) {
        main_.Progress().DialogOK = true;
        main_.Progress().ExtendedChosen = compose_->ExtendedChosen();
        return true;
    }
    delete compose_.data();
    main_.RestoreShownSlots();
    return false;
}

// The composed glyphs go into the display area and the notation boxes; the Compose window has
// done its work and is destroyed.
void WordCommands::TakeComposedGlyphs(bool basicLibrary, bool leftDirection, ShownWord shown) {
    main_.SetWidthTwips(compose_->WidthTwips());
    main_.ShowSlots(basicLibrary, leftDirection);
    shown.enrichedNotation = ctx_.state.ComposedEnrichedNotation;
    shown.gardinerNotation = ctx_.state.ComposedNotation;
    main_.SetShownTexts(shown);
    delete compose_.data();
}

// Insert opens its row only when the word is stored, so that neither a cancelled Insert nor an
// inserted word given up leaves a copy of the current word behind.
void WordCommands::NewWord(bool insert) {
    const Dictionary& dictionary = ctx_.dictionary;
    WordInProgress& progress = main_.Progress();
    if (insert && !dictionary.IsEmpty() && !dictionary.HasCurrentRow())
        return;
    if (insert && dictionary.WordCount() >= kLastRow) {
        ctx_.prompt.Message(FullDictionaryMessage(), "", Buttons::OK, Icon::Exclamation);
        return;
    }
    OfferToStore();
    // A Compose window that is not confirmed leaves the word in progress as it was.
    const WordInProgress before = progress;
    progress.NewWordFlag = true;
    // The Extended library chosen in this Compose run belongs to this word alone.
    progress.ExtendedChosen = false;
    if (!RunCompose(false)) {
        progress = before;
        return;
    }
    progress.InsertFlag = insert;
    const bool basic = ctx_.settings.LibraryIsBasic && !progress.ExtendedChosen;
    TakeComposedGlyphs(basic, ctx_.settings.DirectionIsLeft, ShownWord{});
    // The row the word will take when stored.
    main_.txtNumber()->setText(QString::number(dictionary.IsEmpty() ? 0
                                               : insert             ? dictionary.CurrentWord() + 1
                                                                    : dictionary.WordCount() + 1));
    main_.ShowStatus("New word composed: type its transliteration and meaning, then Store it");
}

void WordCommands::Edit() {
    const Dictionary& dictionary = ctx_.dictionary;
    WordInProgress& progress = main_.Progress();
    OfferToStore();
    const WordInProgress before = progress;
    progress.EditWordFlag = true;
    progress.ExtendedChosen = false;
    if (!RunCompose(true)) {
        progress = before;
        return;
    }
    // The word keeps its own library and direction when stored (Extended once chosen).
    bool basic = ctx_.settings.LibraryIsBasic;
    bool left = ctx_.settings.DirectionIsLeft;
    if (!progress.NewWordFlag && dictionary.HasCurrentRow()) {
        const WordRecord& row = dictionary.Word(dictionary.CurrentWord());
        basic = row[Library] == "B";
        left = row[Direction] == "L";
    }
    TakeComposedGlyphs(basic && !progress.ExtendedChosen, left, main_.CurrentShownWord());
    main_.ShowStatus("Word edited: Store keeps the change");
}

// Duplicate, Delete, Cut and Paste work on the rows and show another word: a word in progress is
// offered for storing first, so that it is neither lost nor stored over the wrong row later.
void WordCommands::Duplicate() {
    Dictionary& dictionary = ctx_.dictionary;
    if (!dictionary.HasCurrentRow() || !main_.OfferToStoreShownWord() ||
        !DuplicateCurrentRow(dictionary, ctx_.prompt))
        return;
    main_.ShowWord();
    main_.ShowStatus("Duplicated the word as word " + std::to_string(dictionary.CurrentWord()));
}

void WordCommands::Delete() {
    Dictionary& dictionary = ctx_.dictionary;
    const int deleted = dictionary.CurrentWord();
    if (!dictionary.HasCurrentRow() || !main_.OfferToStoreShownWord())
        return;
    if (!cutFlag_ &&
        ctx_.prompt.Message("Do you want to delete the current item?", "Confirm Delete",
                            Buttons::YesNo, Icon::Question) != Answer::Yes)
        return;
    if (!DeleteCurrentRow(dictionary, StepName(cutFlag_ ? "Cut" : "Delete", deleted)))
        return;
    // After the last word is gone the display is emptied instead of keeping it on screen.
    main_.ShowWord();
    main_.ShowStatus((cutFlag_ ? "Cut word " : "Deleted word ") + std::to_string(deleted) + "; " +
                     CountedWords(dictionary) + " left");
}

void WordCommands::Cut() {
    if (!ctx_.dictionary.HasCurrentRow() || !main_.OfferToStoreShownWord())
        return;
    cutFlag_ = true;
    copyWord_ = ctx_.dictionary.CurrentWord();
    Copy();
    cutFlag_ = false;
}

// Copy takes the stored row, not the screen.
void WordCommands::Copy() {
    const Dictionary& dictionary = ctx_.dictionary;
    copyWord_ = dictionary.CurrentWord();
    if (!dictionary.HasCurrentRow())
        return;
    PutWordOnClipboard(*QGuiApplication::clipboard(), dictionary.Word(copyWord_));
    if (cutFlag_)
        Delete();
    else
        main_.ShowStatus("Copied word " + std::to_string(copyWord_));
}

void WordCommands::Paste() {
    ClipboardWords found = ReadClipboardWords(QGuiApplication::clipboard()->mimeData(),
                                              UnicodeTablesOf(ctx_.settings.AppFolder, nullptr));
    using Kind = ClipboardWords::Kind;
    switch (found.kind) {
    case Kind::Nothing:
        ctx_.prompt.Message("Nothing to Paste", "", Buttons::OK, Icon::Warning);
        return;
    case Kind::Invalid:
        ctx_.prompt.Message("Invalid Paste Item", "", Buttons::OK, Icon::Warning);
        return;
    case Kind::Refused:
        ctx_.prompt.Message(UnstorableMessage(found.refused, "Nothing was pasted."), "",
                            Buttons::OK, Icon::Exclamation);
        return;
    case Kind::NoRecords:
        // A text without the record's "|" may still be a word: hieroglyphs or MdC text.
        if (std::string approximated; PasteNotationAfterCurrent(main_, found.text, approximated)) {
            main_.ShowWord();
            main_.ShowStatus("Pasted the word as word " +
                             std::to_string(ctx_.dictionary.CurrentWord()));
            // Said over the word pasted, so that the user sees what it draws otherwise.
            if (!approximated.empty())
                ctx_.prompt.Message(approximated, "Paste", Buttons::OK, Icon::Information);
        }
        return;
    case Kind::Words:
        break;
    }
    // Words that are no words are refused before the word in progress is offered for storing.
    const std::size_t count = found.words.size();
    if (!main_.OfferToStoreShownWord() ||
        !PasteWordsAfterCurrent(ctx_.dictionary, std::move(found.words), ctx_.prompt))
        return;
    main_.ShowWord();
    const int first = ctx_.dictionary.CurrentWord();
    main_.ShowStatus(count == 1 ? "Pasted the word as word " + std::to_string(first)
                                : "Pasted " + std::to_string(count) + " words as words " +
                                      std::to_string(first) + " to " +
                                      std::to_string(first + static_cast<int>(count) - 1));
}

} // namespace

void RegisterWordCommands(MainWindow& main) {
    (new WordCommands(main))->Register();
}

} // namespace glyphora
