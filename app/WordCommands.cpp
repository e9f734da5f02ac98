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

    /// While a command waits for a window, the commands that change the dictionary refuse.
    bool Busy() const { return ctx_.state.CommandWaiting; }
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
    auto previous = main_.DestroyLookupWindow;
    main_.DestroyLookupWindow = [this, previous] {
        if (previous)
            previous();
        if (compose_)
            compose_->DestroyLookup();
    };
}

// No keeps the word in progress: the Compose window replaces it only when confirmed.
void WordCommands::OfferToStore() {
    const DictionaryStore& store = ctx_.store;
    if (!store.NewWordFlag && !store.EditWordFlag)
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
    compose_->SetTypewriterHandler([this] {
        if (Lookup* lookup = compose_->LookupWindow())
            OpenTypewriterBeside(ctx_, *lookup);
        else
            main_.RunCommand(Command::Typewriter);
    });
    compose_->SetWidthTwips(main_.WidthTwips());
    if (composePlace_)
        compose_->move(*composePlace_);
    ctx_.state.CommandWaiting = true;
    compose_->show();
    compose_->raise();
    compose_->activateWindow();
    WaitWhileVisible(compose_);
    ctx_.state.CommandWaiting = false;
    if (compose_)
        composePlace_ = compose_->pos();
    if (compose_ && !main_.Ended() && ctx_.store.DialogOK)
        return true;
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

namespace {

// The state of the word in progress, which a Compose window that is not confirmed leaves as it
// was: a word still on screen keeps the flags that offer it for storing.
struct WorkInProgress {
    explicit WorkInProgress(const DictionaryStore& store)
        : newWord(store.NewWordFlag), edited(store.EditWordFlag), insert(store.InsertFlag),
          composedOk(store.DialogOK), extendedChosen(store.ExtendedChosen) {}
    void Restore(DictionaryStore& store) const {
        store.NewWordFlag = newWord;
        store.EditWordFlag = edited;
        store.InsertFlag = insert;
        store.DialogOK = composedOk;
        store.ExtendedChosen = extendedChosen;
    }
    bool newWord, edited, insert, composedOk, extendedChosen;
};

} // namespace

// Insert opens its row only when the word is stored, so that neither a cancelled Insert nor an
// inserted word given up leaves a copy of the current word behind.
void WordCommands::NewWord(bool insert) {
    DictionaryStore& store = ctx_.store;
    if (Busy())
        return;
    if (insert && !store.IsEmpty() && !HasCurrentRow(store))
        return;
    if (insert && store.WordCount >= kLastRow) {
        ctx_.prompt.Message("The dictionary is full: it holds " + std::to_string(kTableRows) +
                                " words. No word can be added.",
                            "", Buttons::OK, Icon::Exclamation);
        return;
    }
    OfferToStore();
    const WorkInProgress before(store);
    store.NewWordFlag = true;
    // The Extended library chosen in this Compose run belongs to this word alone.
    store.ExtendedChosen = false;
    if (!RunCompose(false)) {
        before.Restore(store);
        return;
    }
    store.InsertFlag = insert;
    const bool basic = store.LibraryIsBasic && !store.ExtendedChosen;
    TakeComposedGlyphs(basic, store.DirectionIsLeft, ShownWord{});
    // The row the word will take when stored.
    main_.txtNumber()->setText(QString::number(store.IsEmpty() ? 0
                                               : insert        ? store.CurrentWord + 1
                                                               : store.WordCount + 1));
    main_.ShowStatus("New word composed: type its transliteration and meaning, then Store it");
}

void WordCommands::Edit() {
    DictionaryStore& store = ctx_.store;
    if (Busy())
        return;
    OfferToStore();
    const WorkInProgress before(store);
    store.EditWordFlag = true;
    store.ExtendedChosen = false;
    if (!RunCompose(true)) {
        before.Restore(store);
        return;
    }
    // The word keeps its own library and direction when stored (Extended once chosen).
    bool basic = store.LibraryIsBasic;
    bool left = store.DirectionIsLeft;
    if (!store.NewWordFlag && HasCurrentRow(store)) {
        const WordRecord& row = store.Words[static_cast<std::size_t>(store.CurrentWord)];
        basic = row[Library] == "B";
        left = row[Direction] == "L";
    }
    TakeComposedGlyphs(basic && !store.ExtendedChosen, left, main_.CurrentShownWord());
    main_.ShowStatus("Word edited: Store keeps the change");
}

// Duplicate, Delete, Cut and Paste work on the rows and show another word: a word in progress is
// offered for storing first, so that it is neither lost nor stored over the wrong row later.
void WordCommands::Duplicate() {
    if (Busy() || !HasCurrentRow(ctx_.store) || !main_.OfferToStoreShownWord() ||
        !DuplicateCurrentRow(ctx_.store, ctx_.prompt))
        return;
    main_.ShowWord();
    main_.ShowStatus("Duplicated the word as word " + std::to_string(ctx_.store.CurrentWord));
}

void WordCommands::Delete() {
    const int deleted = ctx_.store.CurrentWord;
    if (Busy() || !HasCurrentRow(ctx_.store) || !main_.OfferToStoreShownWord() ||
        !DeleteCurrentRow(ctx_.store, !cutFlag_, ctx_.prompt))
        return;
    // After the last word is gone the display is emptied instead of keeping it on screen.
    main_.ShowWord();
    main_.ShowStatus((cutFlag_ ? "Cut word " : "Deleted word ") + std::to_string(deleted) + "; " +
                     CountedWords(ctx_.store) + " left");
}

void WordCommands::Cut() {
    if (Busy() || !HasCurrentRow(ctx_.store) || !main_.OfferToStoreShownWord())
        return;
    cutFlag_ = true;
    copyWord_ = ctx_.store.CurrentWord;
    Copy();
    cutFlag_ = false;
}

// Copy takes the stored row, not the screen.
void WordCommands::Copy() {
    const DictionaryStore& store = ctx_.store;
    copyWord_ = store.CurrentWord;
    if (!HasCurrentRow(store))
        return;
    PutWordOnClipboard(*QGuiApplication::clipboard(),
                       store.Words[static_cast<std::size_t>(copyWord_)]);
    if (cutFlag_)
        Delete();
    else
        main_.ShowStatus("Copied word " + std::to_string(copyWord_));
}

void WordCommands::Paste() {
    if (Busy())
        return;
    ClipboardWords found = ReadClipboardWords(QGuiApplication::clipboard()->mimeData(),
                                              UnicodeTablesOf(ctx_.store.AppFolder, nullptr));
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
        if (PasteNotationAfterCurrent(main_, found.text)) {
            main_.ShowWord();
            main_.ShowStatus("Pasted the word as word " + std::to_string(ctx_.store.CurrentWord));
        }
        return;
    case Kind::Words:
        break;
    }
    // Words that are no words are refused before the word in progress is offered for storing.
    const std::size_t count = found.words.size();
    if (!main_.OfferToStoreShownWord() ||
        !PasteWordsAfterCurrent(ctx_.store, std::move(found.words), ctx_.prompt))
        return;
    main_.ShowWord();
    const int first = ctx_.store.CurrentWord;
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
