// Each command of the main window as a step: its model, how a user drives it, how it shows.
#include "tests/sequences/Steps.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <map>
#include <sys/stat.h>

#include "app/ReviewMode.h"
#include "compose/Compose.h"
#include "compose/GlyphBox.h"
#include "core/WordEditing.h"
#include "dialogs/ExportWindow.h"
#include "dialogs/Preferences.h"
#include "dialogs/Search.h"
#include "dialogs/Sort.h"
#include "dialogs/Typewriter.h"
#include "glyphs/EnrichedNotation.h"
#include "tests/sequences/HistorySteps.h"
#include "tests/sequences/ReviewSteps.h"
#include "ui/Latin1.h"
#include "ui/Twips.h"

namespace glyphora::testing {

void SequenceStep::run(const Plan&, Session& session) const {
    session.Begin(Describe());
    Do(session);
    session.Finish();
}

std::string RunSequence(const Sequence& sequence) {
    Session session;
    try {
        rc::state::runAll(sequence, Plan{}, session);
        UndoAndRedoEverything(session);
    } catch (const rc::detail::CaseResult& result) {
        return result.description;
    }
    return "";
}

namespace {

// ---- Texts the steps choose from -------------------------------------------------------------

const std::vector<std::string> kNotations = {
    "G17", "r", "A1-G17", "m-r", "D21-A2-G17", "G17:D21-A1*A2",
    // Wider than the composition area of a window of the smallest width.
    "D21-D21-D21-D21-D21-D21-D21-D21-D21-D21-D21-D21-D21-D21-D21-D21"};

const std::map<TypedField, std::vector<std::string>> kTypedTexts = {
    {TypedField::Gardiner, {"A1-G17", "G17", ""}},
    {TypedField::Transliteration, {"nfr", "mwt", "rn", ""}},
    {TypedField::Meaning,
     {"good", "owl", "sun", "",
      "to, towards, as far as; a meaning much wider than the box it is shown in"}},
    {TypedField::Comment, {"note", "", "see p. 3"}},
};

const std::map<TypedField, std::vector<std::string>> kSearchTexts = {
    {TypedField::Gardiner, {"G17", "A1-A2", "D21"}},
    {TypedField::Transliteration, {"nfr", "m", "rn", "s"}},
    {TypedField::Meaning, {"good", "owl", "sun", "mouth", "man", "house"}},
    {TypedField::Comment, {"first", "note"}},
};

const std::vector<std::string> kSaveAsFiles = {
    "Mine.gld", "Mine", "List.csv", "Words.gld", "Other.gld", "old.csv/Inner.gld", "Words"};
const std::vector<std::string> kOpenFiles = {"Words.gld", "Other.gld", "List.csv", "Header.gld",
                                             "old.csv/Inner.gld"};

// ---- Showing -------------------------------------------------------------------------------

std::string Quote(const std::string& text) {
    return "\"" + text + "\"";
}

// "(store? No)": the answer a question gets if it comes.
std::string IfAsked(const char* question, Answer answer) {
    return std::string(" (") + question + " " + AnswerName(answer) + ")";
}

// What each field box a step types into stands for: its name in a step, its column, where the
// model keeps what the window shows of it, and the box itself.
struct TypedFieldFacts {
    const char* name;
    Field column;
    std::string ShownWord::*shown;
    FieldBox* (MainWindow::*box)() const;
};

const TypedFieldFacts& FactsOf(TypedField field) {
    static const TypedFieldFacts kFacts[] = {
        {"Gardiner", GardinerNotation, &ShownWord::gardinerNotation, &MainWindow::GardinerTxt},
        {"transliteration", Transliteration, &ShownWord::transliteration, &MainWindow::TransLitTxt},
        {"meaning", Meaning, &ShownWord::meaning, &MainWindow::MeaningTxt},
        {"comment", Comment, &ShownWord::comment, &MainWindow::CommentTxt},
    };
    return kFacts[static_cast<int>(field)];
}

const char* FieldName(TypedField field) {
    return FactsOf(field).name;
}
Field FieldOf(TypedField field) {
    return FactsOf(field).column;
}
std::string& ShownText(ShownWord& shown, TypedField field) {
    return shown.*FactsOf(field).shown;
}
QLineEdit* BoxOf(MainWindow& main, TypedField field) {
    return (main.*FactsOf(field).box)();
}

const char* FlipName(FlipMode mode) {
    switch (mode) {
    case FlipMode::Left:
        return "Left";
    case FlipMode::Right:
        return "Right";
    case FlipMode::Invert:
        return "Invert";
    }
    return "?";
}

std::string SaveAsText(const SaveAsChoice& choice) {
    std::string text = choice.closeInfo    ? " (information: close box"
                       : choice.headerName ? " (information: " + Quote(*choice.headerName) + ", OK"
                                           : " (information: OK";
    text += choice.file ? ", file " + Quote(*choice.file) : ", file dialog cancelled";
    return text + ", replace? " + AnswerName(choice.replace) + ")";
}

// ---- Glyph layouts ---------------------------------------------------------------------------

struct PlacedCode {
    std::string code;
    int left = 0;
    int top = 0;
    auto operator<=>(const PlacedCode&) const = default;
};

std::vector<PlacedCode> LayoutOf(const std::string& enrichedNotation) {
    GlyphSlots arrangement;
    ReadEnrichedNotation(enrichedNotation, arrangement);
    std::vector<PlacedCode> placed;
    for (const GlyphSlot& slot : arrangement.slot)
        if (slot.Filled())
            placed.push_back({slot.code, slot.left, slot.top});
    return placed;
}

std::vector<std::string> Sorted(std::vector<std::string> codes) {
    std::sort(codes.begin(), codes.end());
    return codes;
}

std::vector<std::string> CodesOf(const std::vector<PlacedCode>& layout) {
    std::vector<std::string> codes;
    for (const PlacedCode& placed : layout)
        codes.push_back(placed.code);
    return codes;
}

// The codes of a typed notation, whatever groups them: codes and the sound values the fixture's
// table knows.
std::vector<std::string> TypedCodes(const std::string& notation) {
    std::vector<std::string> codes;
    std::size_t begin = 0;
    while (begin <= notation.size()) {
        const std::size_t end = std::min(notation.find_first_of("-:* ", begin), notation.size());
        const std::string token = notation.substr(begin, end - begin);
        codes.push_back(token == "m" ? "G17" : token == "r" ? "D21" : token);
        begin = end + 1;
    }
    return codes;
}

// The codes of a Gardiner notation, whatever joins them.
std::vector<std::string> GardinerCodes(const std::string& notation) {
    std::vector<std::string> codes;
    std::string code;
    for (const char c : notation + " ") {
        if (std::isalnum(static_cast<unsigned char>(c)))
            code += c;
        else if (!code.empty()) {
            codes.push_back(code);
            code.clear();
        }
    }
    return codes;
}

// A word that an OK of the Compose window produced: the codes asked for, starting at 0, 0.
void CheckComposed(Session& session, const ShownWord& shown,
                   const std::vector<std::string>& codes) {
    const std::vector<PlacedCode> layout = LayoutOf(shown.enrichedNotation);
    if (Sorted(CodesOf(layout)) != Sorted(codes))
        session.Fail("the composed word is \"" + shown.enrichedNotation +
                     "\" which does not hold the glyphs asked for");
    if (Sorted(GardinerCodes(shown.gardinerNotation)) != Sorted(codes))
        session.Fail("the composed Gardiner notation \"" + shown.gardinerNotation +
                     "\" does not hold the glyphs asked for");
    if (layout.empty())
        return;
    int left = layout[0].left;
    int top = layout[0].top;
    for (const PlacedCode& placed : layout) {
        left = std::min(left, placed.left);
        top = std::min(top, placed.top);
    }
    if (left != 0 || top != 0)
        session.Fail("the composed word \"" + shown.enrichedNotation + "\" does not start at 0,0");
}

// ---- Driving the windows -----------------------------------------------------------------

void Focus(MainWindow& main, QWidget* widget) {
    main.activateWindow();
    QApplication::processEvents();
    widget->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
}

bool Inside(const QRect& outer, int left, int top, int width, int height) {
    return left >= outer.left() && top >= outer.top() && left + width <= outer.right() + 1 &&
           top + height <= outer.bottom() + 1;
}

// The Compose window of New word and Edit: what it opens with must be the word it was opened
// for; then the user's choices.
void DriveCompose(Session& session, QWidget& window, const steps::ComposeChoice& choice,
                  const std::vector<PlacedCode>& openedFor) {
    auto* compose = qobject_cast<Compose*>(&window);
    if (!compose) {
        session.Fail("the Compose window is not one");
        return;
    }
    const GlyphSlots& arrangement = SlotsOf(session.Main().Context());
    std::vector<PlacedCode> opened;
    for (int i = 0; i < kSlotCount; ++i)
        if (arrangement.slot[i].Filled())
            opened.push_back({arrangement.slot[i].code, compose->GlyphPic[i]->LeftTwips(),
                              compose->GlyphPic[i]->TopTwips()});
        else if (!compose->GlyphPic[i]->Picture().isNull())
            session.Fail("the Compose window opens with a picture in the empty slot " +
                         std::to_string(i));
    if (CodesOf(opened) != CodesOf(openedFor) || compose->TotSelected != int(openedFor.size()))
        session.Fail("the Compose window opens with " + std::to_string(opened.size()) +
                     " glyphs instead of the " + std::to_string(openedFor.size()) +
                     " of the word it is opened for");

    if (choice.library == LibraryChoice::Extended)
        compose->OptExtended->click();
    else if (choice.library == LibraryChoice::Basic)
        compose->OptBasic->click();

    if (choice.notation) {
        compose->txtMdC->setText(ToQt(*choice.notation));
        if (choice.getByEnter) {
            compose->txtMdC->setFocus();
            QTest::keyClick(compose->txtMdC, Qt::Key_Return);
        } else {
            compose->cmdGet->click();
        }
        if (compose->isVisible()) {
            const QRect area = compose->ComposeAreaTwips();
            const QRect client(0, 0, PixelsToTwips(compose->width()),
                               PixelsToTwips(compose->height()));
            for (int i = 0; i < compose->TotSelected; ++i) {
                const GlyphBox* box = compose->GlyphPic[i];
                if (!Inside(area, box->LeftTwips(), box->TopTwips(), box->WidthTwips(),
                            box->HeightTwips()) ||
                    !Inside(client, box->LeftTwips(), box->TopTwips(), box->WidthTwips(),
                            box->HeightTwips()))
                    session.Fail("glyph " + std::to_string(i) +
                                 " lies outside the composition area after Get");
            }
        }
    }
    if (compose->isVisible())
        (choice.ok ? compose->OkCmd : compose->cmdCancel)->click();
}

// ---- Words as other hieroglyph tools speak ---------------------------------------------------

// The glyph codes of the fixture's lists (Extended adds B1, which no step types).
bool InGlyphList(const std::string& code, bool basic) {
    return code == "G17" || code == "D21" || code == "A1" || code == "A2" ||
           (!basic && code == "B1");
}

// The glyphs a stored word is exchanged as: those of its arrangement, else of its notation.
std::vector<std::string> ExchangedCodes(const WordRecord& word) {
    std::vector<std::string> codes = CodesOf(LayoutOf(word[EnrichedNotation]));
    return codes.empty() ? GardinerCodes(word[GardinerNotation]) : codes;
}

// What Paste makes of a text that is no paste item: the glyphs of its codes and sound values
// ("m", "r"), or none when a part of it is neither.
std::vector<std::string> NotationCodes(const std::string& text, bool basic) {
    std::vector<std::string> codes;
    std::string token;
    for (const char c : text + " ") {
        if (static_cast<unsigned char>(c) >= 0x80)
            return {};
        if (c == '-' || c == ':' || c == '*' || c == ' ') {
            if (token.empty())
                continue;
            const std::string code = token == "m" ? "G17" : token == "r" ? "D21" : token;
            if (!InGlyphList(code, basic))
                return {};
            codes.push_back(code);
            token.clear();
        } else if (std::isalnum(static_cast<unsigned char>(c))) {
            token += c;
        } else {
            return {};
        }
    }
    return codes;
}

// Paste of a Copy as text: read as a notation, it becomes a word after the current one (or the
// first word of a dictionary without any), with the glyphs of the text and nothing else.
void PasteNotation(Session& s, Answer storeAnswer) {
    Expected& m = s.model;
    if (m.pasteCodes.empty()) {
        s.prompt.Expect(Role::InvalidPaste);
        s.Main().RunCommand(glyphora::Command::PasteWord);
        return;
    }
    ModelLeaveShownWord(s, Role::StoreItem, storeAnswer);
    s.Main().RunCommand(glyphora::Command::PasteWord);
    const Dictionary& dictionary = s.Document();
    if (!dictionary.HasCurrentRow()) {
        s.Fail("Paste of a notation left no current word");
        return;
    }
    const WordRecord word = dictionary.Word(dictionary.CurrentWord());
    const bool basic = m.libraryBasic;
    if (word[Direction] != (m.directionLeft ? "L" : "R") || word[Library] != (basic ? "B" : "E"))
        s.Fail("the pasted word has the direction and library \"" + word[Direction] + "\", \"" +
               word[Library] + "\" instead of those in use");
    if (Sorted(CodesOf(LayoutOf(word[EnrichedNotation]))) != Sorted(m.pasteCodes) ||
        Sorted(GardinerCodes(word[GardinerNotation])) != Sorted(m.pasteCodes))
        s.Fail("the pasted word \"" + word[EnrichedNotation] + "\" / \"" + word[GardinerNotation] +
               "\" does not hold the glyphs of the text pasted");
    if (!word[Transliteration].empty() || !word[Meaning].empty() || !word[Comment].empty())
        s.Fail("the pasted word has texts the notation did not give");
    m.BeginStep();
    if (m.words.empty()) {
        m.words = {word};
        m.current = 0;
    } else {
        m.words.insert(m.words.begin() + m.current + 1, word);
        ++m.current;
    }
    m.changed = true;
    m.ShowRow(m.current);
    m.EndStep();
}

// ---- The word commands ---------------------------------------------------------------------

struct WorkFlags {
    bool newWord, edited, insert, composedOk, extendedChosen;
};

WorkFlags FlagsOf(const Expected& m) {
    return {m.newWord, m.edited, m.insert, m.composedOk, m.extendedChosen};
}

void Restore(Expected& m, const WorkFlags& flags) {
    m.newWord = flags.newWord;
    m.edited = flags.edited;
    m.insert = flags.insert;
    m.composedOk = flags.composedOk;
    m.extendedChosen = flags.extendedChosen;
}

std::string ComposeText(const steps::ComposeChoice& c) {
    std::string text;
    if (c.library != LibraryChoice::Keep)
        text += c.library == LibraryChoice::Extended ? " Extended," : " Basic,";
    if (c.notation)
        text += " Get " + Quote(*c.notation) + (c.getByEnter ? " by Enter," : ",");
    return text + (c.ok ? " OK" : " Cancel");
}

class ComposeStep final : public SequenceStep {
public:
    enum class Kind { New, Insert, Edit };
    ComposeStep(Kind kind, steps::ComposeChoice choice, Answer storeAnswer)
        : kind_(kind), choice_(std::move(choice)), storeAnswer_(storeAnswer) {}

    std::string Describe() const override {
        const char* name = kind_ == Kind::New ? "New" : kind_ == Kind::Insert ? "Insert" : "Edit";
        return std::string(name) + ":" + ComposeText(choice_) + IfAsked("store?", storeAnswer_);
    }

protected:
    void Do(Session& s) const override {
        Expected& m = s.model;
        if (m.Pending()) {
            s.prompt.Expect(Role::StoreItem, storeAnswer_);
            if (storeAnswer_ == Answer::Yes)
                ModelStore(m);
        }
        const WorkFlags before = FlagsOf(m);
        const bool edit = kind_ == Kind::Edit;
        const std::vector<PlacedCode> openedFor =
            edit ? LayoutOf(m.shown.enrichedNotation) : std::vector<PlacedCode>{};
        s.OnWindow("Compose", [&s, this, openedFor](QWidget& window) {
            DriveCompose(s, window, choice_, openedFor);
        });
        const bool wasBasic = m.libraryBasic;
        s.Main().RunCommand(edit                    ? glyphora::Command::EditWord
                            : kind_ == Kind::Insert ? glyphora::Command::InsertWord
                                                    : glyphora::Command::NewWord);

        if (choice_.library != LibraryChoice::Keep)
            m.libraryBasic = choice_.library == LibraryChoice::Basic;
        const bool composed = choice_.ok && (choice_.notation || !openedFor.empty());
        if (!composed) {
            Restore(m, before);
            return;
        }
        const ShownWord observed = s.Main().CurrentShownWord();
        m.composedOk = true;
        // An Extended word: one for which Extended was chosen, or got glyphs from its list.
        m.extendedChosen = (wasBasic && choice_.library == LibraryChoice::Extended) ||
                           (choice_.notation && !m.libraryBasic);
        m.shown.enrichedNotation = observed.enrichedNotation;
        m.shown.gardinerNotation = observed.gardinerNotation;
        if (edit) {
            m.edited = true;
        } else {
            m.newWord = true;
            m.insert = kind_ == Kind::Insert;
            m.shown.transliteration.clear();
            m.shown.meaning.clear();
            m.shown.comment.clear();
        }
        if (choice_.notation) {
            CheckComposed(s, observed, TypedCodes(*choice_.notation));
        } else {
            CheckComposed(s, observed, CodesOf(openedFor));
            std::vector<PlacedCode> now = LayoutOf(observed.enrichedNotation);
            std::vector<PlacedCode> was = openedFor;
            std::sort(now.begin(), now.end());
            std::sort(was.begin(), was.end());
            if (now != was)
                s.Fail("Edit and OK moved the glyphs: \"" + observed.enrichedNotation + "\"");
        }
    }

private:
    Kind kind_;
    steps::ComposeChoice choice_;
    Answer storeAnswer_;
};

class TypeStep final : public SequenceStep {
public:
    TypeStep(TypedField field, std::string text, bool typewriter)
        : field_(field), text_(std::move(text)), typewriter_(typewriter) {}

    std::string Describe() const override {
        return "Type " + Quote(text_) + " into the " + FieldName(field_) +
               (typewriter_ ? " with the typewriter" : "");
    }

protected:
    void Do(Session& s) const override {
        Expected& m = s.model;
        std::string& shown = ShownText(m.shown, field_);
        if (!(shown.empty() && text_.empty()))
            m.edited = true;
        const int length = static_cast<int>(shown.size());
        shown = text_;

        MainWindow& main = s.Main();
        QLineEdit* box = BoxOf(main, field_);
        if (!typewriter_) {
            Focus(main, box);
            box->selectAll();
            if (text_.empty())
                QTest::keyClick(box, Qt::Key_Backspace);
            else
                QTest::keyClicks(box, ToQt(text_));
            return;
        }
        // As after a click on the toolbar's typewriter button, the focus is on Next.
        Focus(main, main.cmdNext());
        main.RunCommand(glyphora::Command::Typewriter);
        auto* typewriter =
            qobject_cast<frmTypewriter*>(main.Context().state.TypewriterWindow.data());
        if (!typewriter) {
            s.Fail("the typewriter did not open");
            return;
        }
        for (int i = 0; i < length; ++i)
            typewriter->btnBksp->click();
        for (const char letter : text_) {
            const auto keys = TypewriterKeyTexts(typewriter->mnuEgypt->isChecked() ? 0 : -1);
            const auto key = std::find(keys.begin(), keys.end(), QString(QChar(letter)));
            if (key == keys.end()) {
                s.Fail(std::string("the typewriter has no key ") + letter);
                return;
            }
            typewriter->btnKey[static_cast<std::size_t>(key - keys.begin())]->click();
        }
    }

private:
    TypedField field_;
    std::string text_;
    bool typewriter_;
};

// Store, Duplicate, Delete, Cut, Copy, Paste.
class TableStep final : public SequenceStep {
public:
    enum class Kind { Store, Duplicate, Delete, Cut, Copy, Paste };
    TableStep(Kind kind, Answer storeAnswer, Answer deleteAnswer)
        : kind_(kind), storeAnswer_(storeAnswer), deleteAnswer_(deleteAnswer) {}

    std::string Describe() const override {
        switch (kind_) {
        case Kind::Store:
            return "Store";
        case Kind::Duplicate:
            return "Duplicate" + IfAsked("store?", storeAnswer_);
        case Kind::Delete:
            return "Delete" + IfAsked("delete?", deleteAnswer_) + IfAsked("store?", storeAnswer_);
        case Kind::Cut:
            return "Cut" + IfAsked("store?", storeAnswer_);
        case Kind::Copy:
            return "Copy";
        case Kind::Paste:
            return "Paste" + IfAsked("store?", storeAnswer_);
        }
        return "?";
    }

protected:
    void Do(Session& s) const override {
        static const std::map<Kind, glyphora::Command> kCommands = {
            {Kind::Store, glyphora::Command::StoreWord},
            {Kind::Duplicate, glyphora::Command::DuplicateWord},
            {Kind::Delete, glyphora::Command::DeleteWord},
            {Kind::Cut, glyphora::Command::CutWord},
            {Kind::Copy, glyphora::Command::CopyWord},
            {Kind::Paste, glyphora::Command::PasteWord}};
        if (kind_ == Kind::Paste && s.model.clipboardIsNotation) {
            PasteNotation(s, storeAnswer_);
            return;
        }
        Model(s);
        s.Main().RunCommand(kCommands.at(kind_));
    }

private:
    void Model(Session& s) const {
        Expected& m = s.model;
        if (kind_ == Kind::Store) {
            ModelStore(m);
            return;
        }
        if (kind_ == Kind::Paste) {
            if (m.clipboard.empty()) {
                s.prompt.Expect(Role::NothingToPaste);
                return;
            }
        } else if (m.words.empty()) {
            return; // no current word: nothing to work on
        }
        if (kind_ == Kind::Copy) {
            m.clipboard = ClipboardText(m.words[static_cast<std::size_t>(m.current)]);
            m.clipboardIsNotation = false;
            return;
        }
        ModelLeaveShownWord(s, Role::StoreItem, storeAnswer_);
        m.ShowRow(m.current);
        switch (kind_) {
        case Kind::Duplicate:
            m.BeginStep();
            m.words.insert(m.words.begin() + m.current + 1,
                           m.words[static_cast<std::size_t>(m.current)]);
            ++m.current;
            break;
        case Kind::Delete:
            s.prompt.Expect(Role::ConfirmDelete, deleteAnswer_);
            if (deleteAnswer_ != Answer::Yes)
                return;
            [[fallthrough]];
        case Kind::Cut:
            m.BeginStep();
            if (kind_ == Kind::Cut) {
                m.clipboard = ClipboardText(m.words[static_cast<std::size_t>(m.current)]);
                m.clipboardIsNotation = false;
            }
            m.words.erase(m.words.begin() + m.current);
            m.current = std::min(m.current, m.LastRow());
            break;
        case Kind::Paste: {
            WordRecord word;
            std::size_t begin = 0;
            for (std::string& field : word) {
                const std::size_t end = std::min(m.clipboard.find('|', begin), m.clipboard.size());
                field = m.clipboard.substr(begin, end - begin);
                begin = end + 1;
            }
            m.BeginStep();
            if (m.words.empty()) {
                m.words = {word};
                m.current = 0;
            } else {
                m.words.insert(m.words.begin() + m.current + 1, word);
                ++m.current;
            }
            break;
        }
        default:
            break;
        }
        m.changed = true;
        m.ShowRow(m.current);
        m.EndStep();
    }

    Kind kind_;
    Answer storeAnswer_;
    Answer deleteAnswer_;
};

class MoveStep final : public SequenceStep {
public:
    MoveStep(Move move, Answer answer, std::string number, double random)
        : move_(move), answer_(answer), number_(std::move(number)), random_(random) {}

    std::string Describe() const override {
        const bool saves = move_ == Move::Next || move_ == Move::Random;
        const std::string asked = IfAsked(saves ? "save item?" : "store?", answer_);
        switch (move_) {
        case Move::First:
            return "First" + asked;
        case Move::Previous:
            return "Previous" + asked;
        case Move::Next:
            return "Next" + asked;
        case Move::Last:
            return "Last" + asked;
        case Move::Go:
            return "Go " + Quote(number_) + asked;
        case Move::Random:
            return "Random " + std::to_string(random_) + asked;
        }
        return "?";
    }

protected:
    void Do(Session& s) const override {
        Expected& m = s.model;
        MainWindow& main = s.Main();
        const bool number =
            !number_.empty() && std::all_of(number_.begin(), number_.end(), ::isdigit);
        if (move_ == Move::Go) {
            main.txtNumber()->setText(ToQt(number_));
            if (!number) {
                main.RunCommand(glyphora::Command::Go); // not a row number: nothing happens
                return;
            }
        }
        s.random.value = random_;
        const bool saves = move_ == Move::Next || move_ == Move::Random;
        ModelLeaveShownWord(s, saves ? Role::SaveItem : Role::StoreItem, answer_);
        const int last = m.LastRow();
        int row = 0;
        switch (move_) {
        case Move::First:
            row = 0;
            break;
        case Move::Previous:
            row = std::max(0, m.current - 1);
            break;
        case Move::Next:
            row = std::min(m.current + 1, last);
            break;
        case Move::Last:
            row = last;
            break;
        case Move::Go:
            row = std::min(std::stoi(number_), last);
            break;
        case Move::Random:
            row = std::min(static_cast<int>(std::floor((last + 1) * random_)), last);
            break;
        }
        m.ShowRow(std::max(row, 0));
        static const std::map<Move, glyphora::Command> kCommands = {
            {Move::First, glyphora::Command::First}, {Move::Previous, glyphora::Command::Previous},
            {Move::Next, glyphora::Command::Next},   {Move::Last, glyphora::Command::Last},
            {Move::Go, glyphora::Command::Go},       {Move::Random, glyphora::Command::RandomWord}};
        main.RunCommand(kCommands.at(move_));
    }

private:
    Move move_;
    Answer answer_;
    std::string number_;
    double random_;
};

// The search leaves out the blanks of the field, as of the text searched for; before the first
// search every word is found.
bool Matches(const Expected& m, int row) {
    if (!m.lastSearch)
        return true;
    std::string text = m.words[static_cast<std::size_t>(row)][m.lastSearch->first];
    std::erase(text, ' ');
    return text == m.lastSearch->second;
}

class FindStep final : public SequenceStep {
public:
    FindStep(TypedField field, std::string text, Answer storeAnswer, bool ok)
        : field_(field), text_(std::move(text)), storeAnswer_(storeAnswer), ok_(ok) {}

    std::string Describe() const override {
        return "Find " + Quote(text_) + " in the " + FieldName(field_) +
               (ok_ ? ", OK" : ", Cancel") + IfAsked("store?", storeAnswer_);
    }

protected:
    void Do(Session& s) const override {
        if (!Model(s)) {
            s.Main().RunCommand(glyphora::Command::Find);
            return;
        }
        s.OnWindow("Search", [this](QWidget& window) {
            auto* search = qobject_cast<Search*>(&window);
            search->txtSearch->setText(ToQt(text_));
            QRadioButton* options[] = {search->optGardiner, search->optTranslit, search->optMeaning,
                                       search->optComment};
            options[static_cast<int>(field_)]->setChecked(true);
            search->ChkExact->setChecked(true);
            search->chkExactWord->setChecked(false);
            search->chkCase->setChecked(true);
            (ok_ ? search->cmdOK : search->cmdCancel)->click();
        });
        s.Main().RunCommand(glyphora::Command::Find);
    }

private:
    // Returns false when the Search window does not open.
    bool Model(Session& s) const {
        Expected& m = s.model;
        bool abandon = false;
        if (m.Pending()) {
            s.prompt.Expect(Role::StoreBeforeFind, storeAnswer_);
            if (storeAnswer_ == Answer::Cancel)
                return false;
            if (storeAnswer_ == Answer::Yes)
                ModelStore(m);
            abandon = storeAnswer_ == Answer::No;
        }
        if (!ok_)
            return true;
        m.lastSearch = {FieldOf(field_), text_};
        for (std::size_t row = 0; row < m.words.size(); ++row)
            if (Matches(m, static_cast<int>(row))) {
                if (abandon)
                    ModelAbandon(m);
                m.ShowRow(static_cast<int>(row));
                return true;
            }
        s.prompt.Expect(Role::NotFound);
        return true;
    }

    TypedField field_;
    std::string text_;
    Answer storeAnswer_;
    bool ok_;
};

// Find Next and Find Previous: the last search again, from the word after (before) the one shown.
class FindAgainStep final : public SequenceStep {
public:
    FindAgainStep(bool next, Answer storeAnswer) : next_(next), storeAnswer_(storeAnswer) {}
    std::string Describe() const override {
        return (next_ ? "Find Next" : "Find Previous") + IfAsked("store?", storeAnswer_);
    }

protected:
    void Do(Session& s) const override {
        Expected& m = s.model;
        ModelLeaveShownWord(s, Role::StoreItem, storeAnswer_);
        m.ShowRow(m.current);
        const bool more = !m.words.empty() && (next_ ? m.current < m.LastRow() : m.current >= 1);
        if (!more) {
            s.prompt.Expect(Role::NoMoreWords);
        } else {
            bool found = false;
            for (int row = next_ ? m.current + 1 : m.current - 1;
                 !found && row >= 0 && row <= m.LastRow(); row += next_ ? 1 : -1)
                if (Matches(m, row)) {
                    m.ShowRow(row);
                    found = true;
                }
            if (!found)
                s.prompt.Expect(Role::NotFound);
        }
        s.Main().RunCommand(next_ ? glyphora::Command::FindNext : glyphora::Command::FindPrevious);
    }

private:
    bool next_;
    Answer storeAnswer_;
};

// ---- Long commands over the whole table ----------------------------------------------------

std::vector<WordRecord> SortedWords(std::vector<WordRecord> words) {
    std::sort(words.begin(), words.end());
    return words;
}

// The model takes the order a reordering command left, once it is the same words.
void TakeOrder(Session& s, const char* command) {
    const std::vector<WordRecord> real = s.RealWords();
    if (SortedWords(real) != SortedWords(s.model.words)) {
        s.Fail(std::string(command) + " changed the words instead of their order");
        return;
    }
    s.model.words = real;
}

class SortStep final : public SequenceStep {
public:
    SortStep(SortBy key, Answer saveAnswer, Answer proceed, bool ok)
        : key_(key), saveAnswer_(saveAnswer), proceed_(proceed), ok_(ok) {}

    std::string Describe() const override {
        static const char* const kNames[] = {"meaning", "transliteration", "Gardiner", "comment",
                                             "classic transliteration"};
        return std::string("Sort by ") + kNames[static_cast<int>(key_)] +
               (ok_ ? ", OK" : ", Cancel") + IfAsked("save?", saveAnswer_) +
               IfAsked("proceed?", proceed_);
    }

protected:
    void Do(Session& s) const override {
        const bool sorts = Model(s);
        s.Main().RunCommand(glyphora::Command::Sort);
        if (!sorts)
            return;
        s.model.BeginStep();
        TakeOrder(s, "Sort");
        s.model.ShowRow(0);
        s.model.EndStep();
    }

private:
    bool Model(Session& s) const {
        Expected& m = s.model;
        if (m.Pending() || m.changed) {
            s.prompt.Expect(Role::SaveBeforeSort, saveAnswer_);
            if (saveAnswer_ == Answer::Cancel)
                return false;
            if (saveAnswer_ == Answer::Yes)
                ModelSave(s, Answer::Yes);
        }
        s.OnWindow("Sort", [this](QWidget& window) {
            auto* sort = qobject_cast<glyphora::Sort*>(&window);
            QRadioButton* options[] = {sort->optMeaning, sort->optTranslit, sort->optGardiner,
                                       sort->optComment, sort->optTrClass};
            options[static_cast<int>(key_)]->setChecked(true);
            window.findChild<QPushButton*>(ok_ ? "cmdOK" : "cmdCancel")->click();
        });
        if (!ok_)
            return false;
        s.prompt.Expect(Role::ProceedSort, proceed_);
        if (proceed_ != Answer::Yes)
            return false;
        // The word in progress goes into the table before the rows move.
        if (m.Pending())
            ModelStore(m);
        m.changed = true;
        s.prompt.Expect(Role::SortDone);
        return true;
    }

    SortBy key_;
    Answer saveAnswer_;
    Answer proceed_;
    bool ok_;
};

class ShuffleStep final : public SequenceStep {
public:
    ShuffleStep(Answer confirm, Answer saveAnswer, SaveAsChoice saveAs)
        : confirm_(confirm), saveAnswer_(saveAnswer), saveAs_(std::move(saveAs)) {}

    std::string Describe() const override {
        return "Shuffle" + IfAsked("sure?", confirm_) + IfAsked("save?", saveAnswer_) +
               (saveAnswer_ == Answer::Yes ? SaveAsText(saveAs_) : "");
    }

protected:
    void Do(Session& s) const override {
        Expected& m = s.model;
        s.prompt.Expect(Role::ConfirmShuffle, confirm_);
        bool shuffles = confirm_ == Answer::Yes;
        if (shuffles && m.changed) {
            s.prompt.Expect(Role::SaveBeforeShuffle, saveAnswer_);
            shuffles = saveAnswer_ != Answer::Cancel;
            if (saveAnswer_ == Answer::Yes)
                ModelSaveAs(s, saveAs_, false);
        }
        if (shuffles) {
            if (m.Pending())
                ModelStore(m);
            m.changed = true;
        }
        s.Main().RunCommand(glyphora::Command::Shuffle);
        if (!shuffles)
            return;
        m.BeginStep();
        TakeOrder(s, "Shuffle");
        m.ShowRow(0);
        m.EndStep();
    }

private:
    Answer confirm_;
    Answer saveAnswer_;
    SaveAsChoice saveAs_;
};

// Sort Gardiner, Flip All: every row may get a new enriched notation, but only that.
void TakeRewrittenRows(Session& s, const char* command, const std::vector<WordRecord>& expected,
                       bool notationAlone) {
    const std::vector<WordRecord> real = s.RealWords();
    bool same = real.size() == expected.size();
    for (std::size_t i = 0; same && i < real.size(); ++i) {
        for (int f = 0; f < kFieldCount; ++f)
            if (f != EnrichedNotation && (f != GardinerNotation || notationAlone) &&
                real[i][f] != expected[i][f])
                same = false;
        if (Sorted(CodesOf(LayoutOf(real[i][EnrichedNotation]))) !=
            Sorted(CodesOf(LayoutOf(expected[i][EnrichedNotation]))))
            same = false;
    }
    if (!same) {
        s.Fail(std::string(command) + " changed more of the words than their glyphs' places");
        return;
    }
    // Only a command that changed a word is a step of the history; the caller ends it.
    if (real != s.model.words) {
        s.model.BeginStep();
        s.model.changed = true;
        s.model.words = real;
    }
}

class SortGardinerStep final : public SequenceStep {
public:
    explicit SortGardinerStep(std::optional<std::string> overlap) : overlap_(std::move(overlap)) {}

    std::string Describe() const override {
        return "Sort Gardiner " + (overlap_ ? Quote(*overlap_) : std::string("(cancelled)"));
    }

protected:
    void Do(Session& s) const override {
        Expected& m = s.model;
        s.prompt.ExpectInput(Role::Overlap, overlap_);
        if (overlap_ && m.Pending())
            ModelStore(m);
        s.Main().RunCommand(glyphora::Command::SortGardiner);
        if (!overlap_)
            return;
        TakeRewrittenRows(s, "Sort Gardiner", m.words, false);
        m.ShowRow(m.LastRow());
        m.EndStep();
    }

private:
    std::optional<std::string> overlap_;
};

std::optional<std::string> Flipped(const std::string& direction, FlipMode mode) {
    if (mode == FlipMode::Left)
        return direction == "L" ? std::nullopt : std::optional<std::string>("L");
    if (mode == FlipMode::Right)
        return direction == "R" ? std::nullopt : std::optional<std::string>("R");
    return direction == "L" ? "R" : "L";
}

class FlipStep final : public SequenceStep {
public:
    explicit FlipStep(FlipMode mode) : mode_(mode) {}
    std::string Describe() const override { return std::string("Flip ") + FlipName(mode_); }

protected:
    void Do(Session& s) const override {
        static const std::map<FlipMode, glyphora::Command> kCommands = {
            {FlipMode::Left, glyphora::Command::FlipLeft},
            {FlipMode::Right, glyphora::Command::FlipRight},
            {FlipMode::Invert, glyphora::Command::FlipInvert}};
        Expected& m = s.model;
        // The shown word is flipped as a row of the table: a new one is stored first.
        if (m.newWord)
            ModelStore(m);
        if (m.words.empty()) {
            s.Main().RunCommand(kCommands.at(mode_));
            return;
        }
        WordRecord& row = m.words[static_cast<std::size_t>(m.current)];
        const std::optional<std::string> direction = Flipped(row[Direction], mode_);
        std::vector<WordRecord> expected = m.words;
        if (direction) {
            WordRecord& flipped = expected[static_cast<std::size_t>(m.current)];
            flipped[Direction] = *direction;
            const std::string notation = flipped[EnrichedNotation];
            ShownWord shown = m.shown;
            shown.enrichedNotation = notation;
            const bool extended = m.extendedChosen;
            flipped = {flipped[Direction],
                       extended ? "E" : flipped[Library],
                       notation,
                       shown.gardinerNotation,
                       shown.transliteration,
                       shown.meaning,
                       shown.comment};
        }
        s.Main().RunCommand(kCommands.at(mode_));
        if (direction) {
            m.newWord = m.edited = m.insert = m.composedOk = m.extendedChosen = false;
            m.changed = true;
            TakeRewrittenRows(s, "Flip", expected, true);
            m.ShowRow(m.current);
            m.EndStep();
        }
        // Flipping to the left counts as an edit of the word, whether it turned or not.
        if (mode_ == FlipMode::Left)
            m.edited = true;
    }

private:
    FlipMode mode_;
};

class FlipAllStep final : public SequenceStep {
public:
    FlipAllStep(FlipMode mode, bool ok) : mode_(mode), ok_(ok) {}
    std::string Describe() const override {
        return std::string("Flip All ") + FlipName(mode_) + (ok_ ? ", OK" : ", Cancel");
    }

protected:
    void Do(Session& s) const override {
        static const std::map<FlipMode, glyphora::Command> kCommands = {
            {FlipMode::Left, glyphora::Command::FlipAllLeft},
            {FlipMode::Right, glyphora::Command::FlipAllRight},
            {FlipMode::Invert, glyphora::Command::FlipAllInvert}};
        Expected& m = s.model;
        s.prompt.Expect(Role::FlipAllWarning, ok_ ? Answer::OK : Answer::Cancel);
        if (ok_ && m.Pending())
            ModelStore(m);
        std::vector<WordRecord> expected = m.words;
        for (WordRecord& word : expected)
            if (const auto direction = Flipped(word[Direction], mode_))
                word[Direction] = *direction;
        s.Main().RunCommand(kCommands.at(mode_));
        if (!ok_)
            return;
        TakeRewrittenRows(s, "Flip All", expected, true);
        m.ShowRow(m.current);
        m.EndStep();
    }

private:
    FlipMode mode_;
    bool ok_;
};

// ---- Printing ----------------------------------------------------------------------------

class PrintStep final : public SequenceStep {
public:
    explicit PrintStep(bool formFeed) : formFeed_(formFeed) {}
    std::string Describe() const override { return formFeed_ ? "Form Feed" : "Print 1"; }

protected:
    void Do(Session& s) const override {
        s.Main().RunCommand(formFeed_ ? glyphora::Command::FormFeed : glyphora::Command::PrintOne);
    }

private:
    bool formFeed_;
};

class PrintMultipleStep final : public SequenceStep {
public:
    PrintMultipleStep(int to, bool print, Answer confirm, Answer storeAnswer)
        : to_(to), print_(print), confirm_(confirm), storeAnswer_(storeAnswer) {}

    std::string Describe() const override {
        return "Print Multiple 0 to " + std::to_string(to_) + (print_ ? ", Print" : ", Cancel") +
               IfAsked("print?", confirm_) + IfAsked("store?", storeAnswer_);
    }

protected:
    void Do(Session& s) const override {
        Expected& m = s.model;
        ModelLeaveShownWord(s, Role::StoreItem, storeAnswer_);
        m.ShowRow(m.current);
        s.OnWindow("frmPrintOptions", [this](QWidget& window) {
            window.findChild<QLineEdit*>("txtFromGlyph")->setText("0");
            window.findChild<QLineEdit*>("txtToGlyph")->setText(QString::number(to_));
            window.findChild<QPushButton*>(print_ ? "cmdPrint" : "cmdCancel")->click();
        });
        if (print_ && m.words.empty()) {
            s.prompt.Expect(Role::NoWordToPrint);
        } else if (print_) {
            // Printed or not, the word the user was on is shown again.
            s.prompt.Expect(Role::ConfirmPrint, confirm_);
        }
        s.Main().RunCommand(glyphora::Command::PrintMultiple);
    }

private:
    int to_;
    bool print_;
    Answer confirm_;
    Answer storeAnswer_;
};

// ---- Files ------------------------------------------------------------------------------

class SaveStep final : public SequenceStep {
public:
    explicit SaveStep(Answer replace) : replace_(replace) {}
    std::string Describe() const override { return "Save" + IfAsked("replace?", replace_); }

protected:
    void Do(Session& s) const override {
        ModelSave(s, replace_);
        s.Main().RunCommand(glyphora::Command::SaveDictionary);
    }

private:
    Answer replace_;
};

class SaveAsStep final : public SequenceStep {
public:
    SaveAsStep(SaveAsChoice choice, bool newDictionary, Answer saveAnswer)
        : choice_(std::move(choice)), newDictionary_(newDictionary), saveAnswer_(saveAnswer) {}

    std::string Describe() const override {
        return (newDictionary_ ? "New dictionary" : "Save As") + SaveAsText(choice_) +
               (newDictionary_ ? IfAsked("save?", saveAnswer_) : "");
    }

protected:
    void Do(Session& s) const override {
        Expected& m = s.model;
        bool goesOn = true;
        if (newDictionary_ && (m.Pending() || m.changed)) {
            s.prompt.Expect(Role::SaveDictionary, saveAnswer_);
            if (saveAnswer_ == Answer::Yes)
                goesOn = ModelSave(s, Answer::Yes);
        }
        if (goesOn)
            ModelSaveAs(s, choice_, newDictionary_);
        s.Main().RunCommand(newDictionary_ ? glyphora::Command::NewDictionary
                                           : glyphora::Command::SaveDictionaryAs);
    }

private:
    SaveAsChoice choice_;
    bool newDictionary_;
    Answer saveAnswer_;
};

class LoadStep final : public SequenceStep {
public:
    LoadStep(std::optional<std::string> file, bool merge, Answer saveAnswer)
        : file_(std::move(file)), merge_(merge), saveAnswer_(saveAnswer) {}

    std::string Describe() const override {
        return (merge_ ? "Merge " : "Open ") +
               (file_ ? Quote(*file_) : std::string("(dialog cancelled)")) +
               IfAsked("save?", saveAnswer_);
    }

protected:
    void Do(Session& s) const override {
        Expected& m = s.model;
        bool goesOn = true;
        if (m.Pending() || (m.changed && !merge_)) {
            s.prompt.Expect(Role::SaveDictionary, saveAnswer_);
            if (saveAnswer_ == Answer::Yes)
                goesOn = ModelSave(s, Answer::Yes);
        }
        if (goesOn) {
            s.prompt.ExpectFile(Role::OpenDialog,
                                file_ ? std::optional(s.PathOf(*file_)) : std::nullopt);
            if (file_)
                ModelLoad(s, *file_, merge_);
        }
        s.Main().RunCommand(merge_ ? glyphora::Command::MergeDictionary
                                   : glyphora::Command::OpenDictionary);
    }

private:
    std::optional<std::string> file_;
    bool merge_;
    Answer saveAnswer_;
};

// File > Open Recent: the dictionaries the window lists, the latest first; each loads as Open
// does, asking first about unsaved work.
class OpenRecentStep final : public SequenceStep {
public:
    OpenRecentStep(int index, Answer saveAnswer) : index_(index), saveAnswer_(saveAnswer) {}
    std::string Describe() const override {
        return "Open Recent " + std::to_string(index_ + 1) + IfAsked("save?", saveAnswer_);
    }

protected:
    void Do(Session& s) const override {
        QMenu* menu = s.Main().RecentMenu();
        if (!menu) {
            s.Fail("the window has no Open Recent menu");
            return;
        }
        emit menu->aboutToShow();
        std::vector<QAction*> items;
        for (QAction* action : menu->actions())
            if (action->isEnabled() && !action->isSeparator())
                items.push_back(action);
        if (index_ >= static_cast<int>(items.size()))
            return;
        QAction* item = items[static_cast<std::size_t>(index_)];
        // "&1  /the/full/path"
        std::string path = FromQt(item->text().section("  ", 1).replace("&&", "&"));
        const std::string folder = s.PathOf("");
        if (!path.starts_with(folder)) {
            s.Fail("Open Recent lists " + path + ", which no step opened");
            return;
        }
        const std::string file = path.substr(folder.size());
        Expected& m = s.model;
        if (!m.disk.count(file)) {
            s.Fail("Open Recent lists " + file + ", which is no dictionary of the test");
            return;
        }
        bool goesOn = true;
        if (m.Pending() || m.changed) {
            s.prompt.Expect(Role::SaveDictionary, saveAnswer_);
            if (saveAnswer_ == Answer::Yes)
                goesOn = ModelSave(s, Answer::Yes);
        }
        if (goesOn)
            ModelLoad(s, file, false);
        item->trigger();
    }

private:
    int index_;
    Answer saveAnswer_;
};

class ReadOnlyStep final : public SequenceStep {
public:
    explicit ReadOnlyStep(bool readOnly) : readOnly_(readOnly) {}
    std::string Describe() const override {
        return readOnly_ ? "Make the dictionary's file read-only"
                         : "Make the dictionary's file writable";
    }

protected:
    void Do(Session& s) const override {
        const auto file = s.model.disk.find(s.model.file);
        if (file == s.model.disk.end())
            return;
        file->second.readOnly = readOnly_;
        ::chmod(s.PathOf(s.model.file).c_str(), readOnly_ ? 0444 : 0644);
    }

private:
    bool readOnly_;
};

class InfoStep final : public SequenceStep {
public:
    InfoStep(std::optional<std::string> name, bool closeBox)
        : name_(std::move(name)), closeBox_(closeBox) {}
    std::string Describe() const override {
        return "Dictionary information: " +
               (closeBox_ ? std::string("close box")
                          : (name_ ? "name " + Quote(*name_) + ", " : std::string()) + "OK");
    }

protected:
    void Do(Session& s) const override {
        s.OnWindow("frmHeader", AnswerInfoWindow(name_, closeBox_));
        if (!closeBox_) {
            HeaderTexts boxes = s.model.header;
            if (name_)
                boxes[0] = *name_;
            ModelConfirmHeader(s.model, boxes);
        }
        s.Main().RunCommand(glyphora::Command::AboutDictionary);
    }

private:
    std::optional<std::string> name_;
    bool closeBox_;
};

// ---- Preferences and the end --------------------------------------------------------------

class PreferencesStep final : public SequenceStep {
public:
    PreferencesStep(bool basic, bool left, bool ok, bool listMissing)
        : basic_(basic), left_(left), ok_(ok), listMissing_(listMissing) {}

    std::string Describe() const override {
        return std::string("Preferences: ") + (basic_ ? "Basic" : "Extended") + ", " +
               (left_ ? "Left" : "Right") + (ok_ ? ", OK" : ", Cancel") +
               (listMissing_ ? " (its glyph list is missing)" : "");
    }

protected:
    void Do(Session& s) const override {
        Expected& m = s.model;
        const std::string list =
            s.ProgramPath(basic_ ? "Lists/BasicList.csv" : "Lists/Extendedlist.csv");
        if (listMissing_)
            QFile::rename(QString::fromLocal8Bit(list.c_str()),
                          QString::fromLocal8Bit((list + ".away").c_str()));
        const bool wasBasic = m.libraryBasic;
        const bool wasLeft = m.directionLeft;
        s.OnWindow("Preferences", [this, &s, wasBasic, wasLeft](QWidget& window) {
            auto* basic = window.findChild<QRadioButton*>("OptBasic");
            auto* left = window.findChild<QRadioButton*>("optLeft");
            if (basic->isChecked() != wasBasic || left->isChecked() != wasLeft)
                s.Fail("the Preferences window does not show the library and direction in use");
            (basic_ ? basic : window.findChild<QRadioButton*>("OptExtended"))->setChecked(true);
            (left_ ? left : window.findChild<QRadioButton*>("optRight"))->setChecked(true);
            window.findChild<QPushButton*>(ok_ ? "cmdOK" : "CmdCancel")->click();
        });
        if (ok_) {
            m.directionLeft = left_;
            if (listMissing_)
                s.prompt.Expect(Role::LibraryMissing);
            else
                m.libraryBasic = basic_;
        }
        s.Main().RunCommand(glyphora::Command::Options);
        if (listMissing_)
            QFile::rename(QString::fromLocal8Bit((list + ".away").c_str()),
                          QString::fromLocal8Bit(list.c_str()));
    }

private:
    bool basic_;
    bool left_;
    bool ok_;
    bool listMissing_;
};

class EndStep final : public SequenceStep {
public:
    EndStep(bool closeBox, Answer answer, bool anotherWindowActive)
        : closeBox_(closeBox), answer_(answer), anotherWindowActive_(anotherWindowActive) {}
    std::string Describe() const override {
        return (closeBox_ ? "Close box" : "Quit") +
               std::string(anotherWindowActive_ ? " while the typewriter is active" : "") +
               IfAsked("save?", answer_);
    }

protected:
    void Do(Session& s) const override {
        Expected& m = s.model;
        bool ends = true;
        if (m.changed || m.Pending() || (closeBox_ && m.composedOk)) {
            s.prompt.Expect(Role::SaveBeforeQuit, answer_);
            if (answer_ == Answer::Cancel)
                ends = false;
            else if (answer_ == Answer::Yes)
                ends = ModelSave(s, Answer::Yes);
        }
        m.ended = ends;
        if (anotherWindowActive_) {
            frmTypewriter& typewriter = OpenTypewriterBesideMain(s.Main().Context(), s.Main());
            Focus(s.Main(), typewriter.btnBksp);
            typewriter.activateWindow();
            QApplication::processEvents();
        }
        if (closeBox_)
            s.Main().close();
        else
            s.Main().RunCommand(glyphora::Command::Quit);
    }

private:
    bool closeBox_;
    Answer answer_;
    bool anotherWindowActive_;
};

// Zoom In, Zoom Out, Reset Zoom: the word is drawn larger or smaller, nothing else changes.
class ZoomStep final : public SequenceStep {
public:
    explicit ZoomStep(glyphora::Command command) : command_(command) {}
    std::string Describe() const override {
        return command_ == glyphora::Command::ZoomIn    ? "Zoom In"
               : command_ == glyphora::Command::ZoomOut ? "Zoom Out"
                                                        : "Reset Zoom";
    }

protected:
    void Do(Session& s) const override { s.Main().RunCommand(command_); }

private:
    glyphora::Command command_;
};

class WidenStep final : public SequenceStep {
public:
    explicit WidenStep(int widthTwips) : widthTwips_(widthTwips) {}
    std::string Describe() const override {
        return "Widen the window to " + std::to_string(widthTwips_) + " twips";
    }

protected:
    void Do(Session& s) const override {
        MainWindow& main = s.Main();
        if (TwipsToPixels(widthTwips_) > main.width())
            main.resize(TwipsToPixels(widthTwips_), main.height());
        QApplication::processEvents();
    }

private:
    int widthTwips_;
};

// ---- Generation ---------------------------------------------------------------------------

Answer YesOrNo() {
    return *rc::gen::element(Answer::No, Answer::Yes);
}
Answer YesNoOrCancel() {
    return *rc::gen::element(Answer::No, Answer::Yes, Answer::Cancel);
}
template <typename T> T OneOf(const std::vector<T>& values) {
    return *rc::gen::elementOf(values);
}
// True with a chance of `percent` in a hundred.
bool Often(int percent) {
    return *rc::gen::inRange(0, 100) < percent;
}
TypedField AnyField() {
    return *rc::gen::element(TypedField::Meaning, TypedField::Transliteration, TypedField::Comment,
                             TypedField::Gardiner);
}
FlipMode AnyFlip() {
    return *rc::gen::element(FlipMode::Invert, FlipMode::Left, FlipMode::Right);
}

steps::ComposeChoice AnyCompose(bool edit) {
    steps::ComposeChoice choice;
    if (!edit || Often(60))
        choice.notation = OneOf(kNotations);
    choice.ok = Often(80);
    choice.getByEnter = Often(20);
    choice.library = Often(85) ? LibraryChoice::Keep
                               : *rc::gen::element(LibraryChoice::Extended, LibraryChoice::Basic);
    return choice;
}

SaveAsChoice AnySaveAs() {
    SaveAsChoice choice;
    if (Often(85))
        choice.file = OneOf(kSaveAsFiles);
    if (Often(20))
        choice.headerName = *rc::gen::element(std::string("My words"), std::string());
    choice.closeInfo = Often(15);
    choice.replace = YesOrNo();
    return choice;
}

std::optional<std::string> AnyOpenFile() {
    if (Often(10))
        return std::nullopt;
    return OneOf(kOpenFiles);
}

// ---- Exchange, export and review ---------------------------------------------------------------

const char* CopyFormName(CopyForm form) {
    switch (form) {
    case CopyForm::Hieroglyphs:
        return "Unicode hieroglyphs";
    case CopyForm::Mdc:
        return "MdC";
    case CopyForm::Transliteration:
        return "transliteration";
    }
    return "?";
}

// Copy as takes the stored row, as Copy does: the word in progress is left as it is.
class CopyAsStep final : public SequenceStep {
public:
    explicit CopyAsStep(CopyForm form) : form_(form) {}
    std::string Describe() const override { return std::string("Copy as ") + CopyFormName(form_); }

protected:
    void Do(Session& s) const override {
        static const std::map<CopyForm, glyphora::Command> kCommands = {
            {CopyForm::Hieroglyphs, glyphora::Command::CopyAsHieroglyphs},
            {CopyForm::Mdc, glyphora::Command::CopyAsMdc},
            {CopyForm::Transliteration, glyphora::Command::CopyAsTransliteration}};
        Expected& m = s.model;
        if (m.words.empty()) {
            s.Main().RunCommand(kCommands.at(form_));
            return;
        }
        const WordRecord& word = m.words[static_cast<std::size_t>(m.current)];
        const std::vector<std::string> codes = ExchangedCodes(word);
        if (form_ != CopyForm::Transliteration && codes.empty()) {
            s.prompt.Expect(Role::NothingToCopy);
            s.Main().RunCommand(kCommands.at(form_));
            return;
        }
        s.Main().RunCommand(kCommands.at(form_));
        const QString text = QGuiApplication::clipboard()->text();
        if (form_ == CopyForm::Mdc && Sorted(GardinerCodes(text.toStdString())) != Sorted(codes))
            s.Fail("Copy as MdC gave \"" + text.toStdString() + "\" for the word \"" +
                   word[EnrichedNotation] + "\"");
        if (form_ == CopyForm::Hieroglyphs) {
            std::size_t signs = 0;
            for (const char32_t c : text.toStdU32String())
                signs += c >= 0x13000 && c < 0x13430 ? 1 : 0;
            if (signs != codes.size())
                s.Fail("Copy as Unicode hieroglyphs gave " + std::to_string(signs) +
                       " signs for a word of " + std::to_string(codes.size()) + " glyphs");
        }
        m.clipboard = text.toStdString();
        m.clipboardIsNotation = !text.isEmpty() && !text.contains('|');
        // The fixture's lists differ by B1 only, which no text names.
        m.pasteCodes =
            form_ == CopyForm::Transliteration ? NotationCodes(m.clipboard, true) : codes;
    }

private:
    CopyForm form_;
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t begin = 0;
    while (begin < text.size()) {
        const std::size_t end = std::min(text.find('\n', begin), text.size());
        lines.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return lines;
}

std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::size_t begin = 0;
    while (true) {
        const std::size_t end = line.find('\t', begin);
        cells.push_back(line.substr(begin, end == std::string::npos ? end : end - begin));
        if (end == std::string::npos)
            return cells;
        begin = end + 1;
    }
}

// File > Export writes the stored words, one line each, and changes nothing else.
class ExportStep final : public SequenceStep {
public:
    explicit ExportStep(ExportTo to) : to_(to) {}
    std::string Describe() const override {
        switch (to_) {
        case ExportTo::Cancelled:
            return "Export (dialog cancelled)";
        case ExportTo::Tsv:
            return "Export as tab-separated text";
        case ExportTo::Mdc:
            return "Export as MdC text";
        case ExportTo::MissingFolder:
            return "Export into a folder that does not exist";
        }
        return "?";
    }

protected:
    void Do(Session& s) const override {
        const Expected& m = s.model;
        const std::string name = "export-" + std::to_string(Session::StepsRun());
        const std::string path =
            to_ == ExportTo::MissingFolder
                ? s.ProgramPath("Gone/" + name + ".tsv")
                : s.ProgramPath("Exported/" + name + (to_ == ExportTo::Mdc ? ".mdc" : ".tsv"));
        s.OnWindow("frmExport", [this](QWidget& window) {
            auto* choices = qobject_cast<glyphora::ExportWindow*>(&window);
            (to_ == ExportTo::Mdc ? choices->optMdc : choices->optSpreadsheet)->setChecked(true);
            window.findChild<QPushButton*>("cmdExport")->click();
        });
        s.prompt.ExpectFile(Role::SaveDialog, to_ == ExportTo::Cancelled
                                                  ? std::nullopt
                                                  : std::optional<std::string>(path));
        if (to_ == ExportTo::MissingFolder)
            s.prompt.Expect(Role::SaveFailed);
        s.Main().RunCommand(glyphora::Command::ExportDictionary);
        if (to_ != ExportTo::Tsv && to_ != ExportTo::Mdc)
            return;
        QFile file(QString::fromLocal8Bit(path.c_str()));
        if (!file.open(QIODevice::ReadOnly)) {
            s.Fail("Export wrote no file");
            return;
        }
        const std::vector<std::string> lines = Lines(file.readAll().toStdString());
        const std::size_t header = to_ == ExportTo::Tsv ? 1 : 0;
        if (lines.size() != m.words.size() + header) {
            s.Fail("Export wrote " + std::to_string(lines.size()) + " lines for " +
                   std::to_string(m.words.size()) + " words");
            return;
        }
        for (std::size_t row = 0; row < m.words.size(); ++row) {
            const WordRecord& word = m.words[row];
            const std::string& line = lines[row + header];
            const bool same =
                to_ == ExportTo::Mdc
                    ? Sorted(GardinerCodes(line)) == Sorted(ExchangedCodes(word))
                    : [&] {
                          const std::vector<std::string> cells = Cells(line);
                          return cells.size() == 6 && cells[0] == std::to_string(row) &&
                                 Sorted(GardinerCodes(cells[2])) == Sorted(ExchangedCodes(word)) &&
                                 cells[4] == word[Meaning] && cells[5] == word[Comment];
                      }();
            if (!same)
                s.Fail("Export wrote \"" + line + "\" for the word " + std::to_string(row) +
                       " (\"" + word[GardinerNotation] + "\", \"" + word[Meaning] + "\")");
        }
    }

private:
    ExportTo to_;
};

const char* CommandName(glyphora::Command command) {
    switch (command) {
    case glyphora::Command::NewWord:
        return "New";
    case glyphora::Command::DeleteWord:
        return "Delete";
    case glyphora::Command::Next:
        return "Next";
    case glyphora::Command::SaveDictionary:
        return "Save";
    case glyphora::Command::PasteWord:
        return "Paste";
    default:
        return "a command";
    }
}

// A review shows the words in turn and rates them; the dictionary and its file stay as they
// were, and the window ends on the last word reviewed.
class ReviewStep final : public SequenceStep {
public:
    ReviewStep(std::vector<int> ratings, ReviewEnd end, Answer storeAnswer,
               std::optional<glyphora::Command> tried, Answer endAnswer)
        : ratings_(std::move(ratings)), end_(end), storeAnswer_(storeAnswer), tried_(tried),
          endAnswer_(endAnswer) {}

    std::string Describe() const override {
        std::string text = "Review:";
        for (const int rating : ratings_)
            text += " Show, " + std::to_string(rating) + ",";
        if (tried_)
            text += std::string(" try ") + CommandName(*tried_) + ",";
        text += end_ == ReviewEnd::Escape      ? " Escape"
                : end_ == ReviewEnd::EndButton ? " End"
                                               : " close box" + IfAsked("save?", endAnswer_);
        return text + IfAsked("store?", storeAnswer_);
    }

protected:
    void Do(Session& s) const override {
        Expected& m = s.model;
        MainWindow& main = s.Main();
        ReviewMode* review = StartReview(s, storeAnswer_, Answer::No);
        if (!review)
            return;
        static const char* const kRatings[] = {"cmdAgain", "cmdHard", "cmdGood", "cmdEasy"};
        for (const int rating : ratings_) {
            if (auto* show = main.findChild<QPushButton*>("cmdShowAnswer");
                show && show->isVisible())
                show->click();
            auto* rate = main.findChild<QPushButton*>(kRatings[std::clamp(rating, 1, 4) - 1]);
            const int rated = s.Document().CurrentWord();
            if (rate && rate->isVisible()) {
                rate->click();
                s.history.Rated(s, rated, review::CardDirection::WritingToMeaning);
            }
            const int row = s.Document().CurrentWord();
            if (row < 0 || row > m.LastRow())
                s.Fail("the review shows the row " + std::to_string(row) + " which holds no word");
        }
        if (tried_)
            main.RunCommand(*tried_); // refused while the review runs
        if (end_ == ReviewEnd::CloseBox) {
            bool ends = true;
            if (m.changed || m.Pending() || m.composedOk) {
                s.prompt.Expect(Role::SaveBeforeQuit, endAnswer_);
                if (endAnswer_ == Answer::Yes)
                    ends = ModelSave(s, Answer::Yes);
            }
            m.ended = ends;
            main.close();
            if (ends)
                return;
        }
        if (end_ == ReviewEnd::EndButton) {
            if (auto* end = main.findChild<QPushButton*>("cmdEndReview"))
                end->click();
        } else {
            QWidget* target = QApplication::focusWidget();
            QTest::keyClick(target && target->window() == &main ? target : &main, Qt::Key_Escape);
        }
        if (review->Running()) {
            s.Fail("the review did not end");
            review->End();
        }
        m.ShowRow(std::clamp(s.Document().CurrentWord(), 0, m.LastRow()));
    }

private:
    std::vector<int> ratings_;
    ReviewEnd end_;
    Answer storeAnswer_;
    std::optional<glyphora::Command> tried_;
    Answer endAnswer_;
};

// Tools > Statistics shows the review's figures in a window of its own and changes nothing.
class StatisticsStep final : public SequenceStep {
public:
    std::string Describe() const override { return "Statistics, closed"; }

protected:
    void Do(Session& s) const override {
        s.OnWindow("frmStatistics", [](QWidget& window) { window.close(); });
        s.Main().RunCommand(glyphora::Command::Statistics);
        QApplication::processEvents();
    }
};

template <typename F>
std::pair<std::size_t, rc::Gen<StepPointer>> Weighted(std::size_t weight, F make) {
    return {weight, rc::gen::exec([make]() -> StepPointer { return make(); })};
}

} // namespace

rc::Gen<StepPointer> AnyStep(const Plan&) {
    using namespace steps;
    return rc::gen::weightedOneOf<StepPointer>({
        Weighted(9, [] { return New(AnyCompose(false), YesOrNo()); }),
        Weighted(3, [] { return Insert(AnyCompose(false), YesOrNo()); }),
        Weighted(5, [] { return Edit(AnyCompose(true), YesOrNo()); }),
        Weighted(12,
                 [] {
                     const TypedField field = AnyField();
                     return Type(field, OneOf(kTypedTexts.at(field)),
                                 field == TypedField::Transliteration && Often(40));
                 }),
        Weighted(5, [] { return Store(); }),
        Weighted(6, [] { return Undo(YesOrNo()); }),
        Weighted(3, [] { return Redo(YesOrNo()); }),
        Weighted(2, [] { return Duplicate(YesOrNo()); }),
        Weighted(3, [] { return Delete(YesOrNo(), YesOrNo()); }),
        Weighted(2, [] { return Cut(YesOrNo()); }),
        Weighted(2, [] { return Copy(); }),
        Weighted(3, [] { return Paste(YesOrNo()); }),
        Weighted(14,
                 [] {
                     const Move move = *rc::gen::element(Move::Next, Move::Previous, Move::First,
                                                         Move::Last, Move::Go, Move::Random);
                     return GoTo(move, YesOrNo(),
                                 OneOf<std::string>({"0", "1", "2", "3", "5", "100000", "x"}),
                                 OneOf<double>({0.0, 0.3, 0.5, 0.75, 0.999999}));
                 }),
        Weighted(2,
                 [] {
                     const TypedField field = AnyField();
                     return Find(field, OneOf(kSearchTexts.at(field)), YesNoOrCancel(), Often(85));
                 }),
        Weighted(1, [] { return FindNext(YesOrNo()); }),
        Weighted(1, [] { return FindPrevious(YesOrNo()); }),
        Weighted(1,
                 [] {
                     return Sort(*rc::gen::element(SortBy::Meaning, SortBy::Transliteration,
                                                   SortBy::Gardiner, SortBy::Comment,
                                                   SortBy::Classic),
                                 YesNoOrCancel(), YesOrNo(), Often(85));
                 }),
        Weighted(1, [] { return Shuffle(YesOrNo(), YesNoOrCancel(), AnySaveAs()); }),
        Weighted(1,
                 [] {
                     return SortGardiner(Often(85) ? std::optional<std::string>(
                                                         OneOf<std::string>({"20", "0", "50"}))
                                                   : std::nullopt);
                 }),
        Weighted(2, [] { return Flip(AnyFlip()); }),
        Weighted(1, [] { return FlipAll(AnyFlip(), Often(85)); }),
        Weighted(1, [] { return PrintOne(); }),
        Weighted(1, [] { return FormFeed(); }),
        Weighted(
            1,
            [] { return PrintMultiple(*rc::gen::inRange(0, 4), Often(85), YesOrNo(), YesOrNo()); }),
        Weighted(2,
                 [] {
                     return CopyAs(*rc::gen::element(CopyForm::Hieroglyphs, CopyForm::Mdc,
                                                     CopyForm::Transliteration));
                 }),
        Weighted(1,
                 [] {
                     return Export(*rc::gen::element(ExportTo::Cancelled, ExportTo::Tsv,
                                                     ExportTo::Mdc, ExportTo::MissingFolder));
                 }),
        Weighted(2,
                 [] {
                     std::vector<int> ratings(*rc::gen::inRange<std::size_t>(0, 5));
                     for (int& rating : ratings)
                         rating = *rc::gen::inRange(1, 5);
                     const auto tried =
                         Often(30) ? std::optional<glyphora::Command>(*rc::gen::element(
                                         glyphora::Command::NewWord, glyphora::Command::DeleteWord,
                                         glyphora::Command::Next, glyphora::Command::PasteWord,
                                         glyphora::Command::SaveDictionary))
                                   : std::nullopt;
                     return Review(std::move(ratings),
                                   *rc::gen::element(ReviewEnd::Escape, ReviewEnd::EndButton,
                                                     ReviewEnd::Escape, ReviewEnd::CloseBox),
                                   YesNoOrCancel(), tried, YesOrNo());
                 }),
        Weighted(1, [] { return Statistics(); }),
        {3, AnyReviewStep()},
        Weighted(5, [] { return Save(YesOrNo()); }),
        Weighted(2, [] { return SaveAs(AnySaveAs()); }),
        Weighted(2, [] { return Open(AnyOpenFile(), YesOrNo()); }),
        Weighted(1, [] { return Merge(AnyOpenFile(), YesOrNo()); }),
        Weighted(2, [] { return OpenRecent(*rc::gen::inRange(0, 4), YesOrNo()); }),
        Weighted(1, [] { return NewDictionary(AnySaveAs(), YesOrNo()); }),
        Weighted(2, [] { return Preferences(Often(50), Often(70), Often(85), Often(20)); }),
        Weighted(2, [] { return Quit(YesNoOrCancel()); }),
        Weighted(2, [] { return CloseBox(YesOrNo(), Often(30)); }),
        Weighted(1,
                 [] {
                     return Widen(OneOf<int>({9000, 12000, 15000}));
                 }),
        Weighted(1, [] { return Zoom(*rc::gen::inRange(-1, 2)); }),
        Weighted(2, [] { return ReadOnly(Often(70)); }),
        Weighted(1,
                 [] {
                     return DictionaryInfo(Often(60) ? std::optional<std::string>(
                                                           OneOf<std::string>({"My words", ""}))
                                                     : std::nullopt,
                                           Often(20));
                 }),
    });
}

namespace steps {

StepPointer New(ComposeChoice compose, Answer storeAnswer) {
    return std::make_shared<ComposeStep>(ComposeStep::Kind::New, std::move(compose), storeAnswer);
}
StepPointer Insert(ComposeChoice compose, Answer storeAnswer) {
    return std::make_shared<ComposeStep>(ComposeStep::Kind::Insert, std::move(compose),
                                         storeAnswer);
}
StepPointer Edit(ComposeChoice compose, Answer storeAnswer) {
    return std::make_shared<ComposeStep>(ComposeStep::Kind::Edit, std::move(compose), storeAnswer);
}
StepPointer Type(TypedField field, std::string text, bool typewriter) {
    return std::make_shared<TypeStep>(field, std::move(text), typewriter);
}
StepPointer Store() {
    return std::make_shared<TableStep>(TableStep::Kind::Store, Answer::No, Answer::No);
}
StepPointer Duplicate(Answer storeAnswer) {
    return std::make_shared<TableStep>(TableStep::Kind::Duplicate, storeAnswer, Answer::No);
}
StepPointer Delete(Answer answer, Answer storeAnswer) {
    return std::make_shared<TableStep>(TableStep::Kind::Delete, storeAnswer, answer);
}
StepPointer Cut(Answer storeAnswer) {
    return std::make_shared<TableStep>(TableStep::Kind::Cut, storeAnswer, Answer::No);
}
StepPointer Copy() {
    return std::make_shared<TableStep>(TableStep::Kind::Copy, Answer::No, Answer::No);
}
StepPointer Paste(Answer storeAnswer) {
    return std::make_shared<TableStep>(TableStep::Kind::Paste, storeAnswer, Answer::No);
}
StepPointer GoTo(Move move, Answer answer, std::string number, double random) {
    return std::make_shared<MoveStep>(move, answer, std::move(number), random);
}
StepPointer Find(TypedField field, std::string text, Answer storeAnswer, bool ok) {
    return std::make_shared<FindStep>(field, std::move(text), storeAnswer, ok);
}
StepPointer FindNext(Answer storeAnswer) {
    return std::make_shared<FindAgainStep>(true, storeAnswer);
}
StepPointer FindPrevious(Answer storeAnswer) {
    return std::make_shared<FindAgainStep>(false, storeAnswer);
}
StepPointer Sort(SortBy key, Answer saveAnswer, Answer proceed, bool ok) {
    return std::make_shared<SortStep>(key, saveAnswer, proceed, ok);
}
StepPointer Shuffle(Answer confirm, Answer saveAnswer, SaveAsChoice saveAs) {
    return std::make_shared<ShuffleStep>(confirm, saveAnswer, std::move(saveAs));
}
StepPointer SortGardiner(std::optional<std::string> overlap) {
    return std::make_shared<SortGardinerStep>(std::move(overlap));
}
StepPointer Flip(FlipMode mode) {
    return std::make_shared<FlipStep>(mode);
}
StepPointer FlipAll(FlipMode mode, bool ok) {
    return std::make_shared<FlipAllStep>(mode, ok);
}
StepPointer PrintOne() {
    return std::make_shared<PrintStep>(false);
}
StepPointer FormFeed() {
    return std::make_shared<PrintStep>(true);
}
StepPointer PrintMultiple(int to, bool print, Answer confirm, Answer storeAnswer) {
    return std::make_shared<PrintMultipleStep>(to, print, confirm, storeAnswer);
}
StepPointer CopyAs(CopyForm form) {
    return std::make_shared<CopyAsStep>(form);
}
StepPointer Export(ExportTo to) {
    return std::make_shared<ExportStep>(to);
}
StepPointer Review(std::vector<int> ratings, ReviewEnd end, Answer storeAnswer,
                   std::optional<glyphora::Command> tried, Answer endAnswer) {
    return std::make_shared<ReviewStep>(std::move(ratings), end, storeAnswer, tried, endAnswer);
}
StepPointer Statistics() {
    return std::make_shared<StatisticsStep>();
}
StepPointer Save(Answer replace) {
    return std::make_shared<SaveStep>(replace);
}
StepPointer SaveAs(SaveAsChoice choice) {
    return std::make_shared<SaveAsStep>(std::move(choice), false, Answer::No);
}
StepPointer Open(std::optional<std::string> file, Answer saveAnswer) {
    return std::make_shared<LoadStep>(std::move(file), false, saveAnswer);
}
StepPointer Merge(std::optional<std::string> file, Answer saveAnswer) {
    return std::make_shared<LoadStep>(std::move(file), true, saveAnswer);
}
StepPointer OpenRecent(int index, Answer saveAnswer) {
    return std::make_shared<OpenRecentStep>(index, saveAnswer);
}
StepPointer NewDictionary(SaveAsChoice choice, Answer saveAnswer) {
    return std::make_shared<SaveAsStep>(std::move(choice), true, saveAnswer);
}
StepPointer Preferences(bool basic, bool left, bool ok, bool listMissing) {
    return std::make_shared<PreferencesStep>(basic, left, ok, listMissing);
}
StepPointer Quit(Answer answer) {
    return std::make_shared<EndStep>(false, answer, false);
}
StepPointer CloseBox(Answer answer, bool anotherWindowActive) {
    return std::make_shared<EndStep>(true, answer, anotherWindowActive);
}
StepPointer Zoom(int direction) {
    return std::make_shared<ZoomStep>(direction > 0   ? glyphora::Command::ZoomIn
                                      : direction < 0 ? glyphora::Command::ZoomOut
                                                      : glyphora::Command::ZoomReset);
}
StepPointer Widen(int widthTwips) {
    return std::make_shared<WidenStep>(widthTwips);
}
StepPointer ReadOnly(bool readOnly) {
    return std::make_shared<ReadOnlyStep>(readOnly);
}
StepPointer DictionaryInfo(std::optional<std::string> name, bool closeBox) {
    return std::make_shared<InfoStep>(std::move(name), closeBox);
}

} // namespace steps

} // namespace glyphora::testing
