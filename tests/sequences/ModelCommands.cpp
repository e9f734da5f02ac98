// The model of Store, of leaving a word, of the saves and of the loads.
#include "tests/sequences/ModelCommands.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <algorithm>

#include "core/Dictionary.h"
#include "core/WordPlaces.h"
#include "dialogs/DictionaryInfo.h"
#include "ui/Latin1.h"

namespace glyphora::testing {
namespace {

constexpr const char* kToday = "18 December 2026"; // the fixture's clock

void ClearWork(Expected& model) {
    model.newWord = false;
    model.edited = false;
    model.insert = false;
    model.composedOk = false;
    model.extendedChosen = false;
}

void Fill(WordRecord& row, const ShownWord& shown) {
    row[EnrichedNotation] = shown.enrichedNotation;
    row[GardinerNotation] = shown.gardinerNotation;
    row[Transliteration] = shown.transliteration;
    row[Meaning] = shown.meaning;
    row[Comment] = shown.comment;
}

bool HasText(const ShownWord& shown) {
    return !shown.enrichedNotation.empty() || !shown.gardinerNotation.empty() ||
           !shown.transliteration.empty() || !shown.meaning.empty() || !shown.comment.empty();
}

bool AnyText(const HeaderTexts& header) {
    return std::any_of(header.begin(), header.end(), [](const auto& t) { return !t.empty(); });
}

bool HasExtension(const std::string& file) {
    return BaseName(file).find('.') != std::string::npos;
}

// The save command's write; a new dictionary writes its header alone and then empties the table.
bool Write(Session& session, Answer replace, bool newDictionary) {
    Expected& m = session.model;
    // A new dictionary gives the work in progress up (the user declined to save it) once it is
    // written; until then that work stays as it was.
    if (m.Pending() && !newDictionary)
        ModelStore(m);
    const std::string target = SavedName(m.file);
    if (target != m.file && m.disk.count(target)) {
        session.prompt.Expect(Role::ReplaceFile, replace);
        if (replace != Answer::Yes)
            return false;
    }
    const auto existing = m.disk.find(target);
    if (existing != m.disk.end() && existing->second.readOnly) {
        session.prompt.Expect(Role::SaveFailed);
        return false;
    }
    ExpectedFile written;
    written.hasHeader = m.hasHeader;
    if (m.hasHeader)
        written.header = m.header;
    if (!newDictionary)
        written.words = m.words;
    m.disk[target] = written;
    m.file = target;
    m.changed = false;
    if (newDictionary) {
        m.words.clear();
        ClearWork(m);
        m.ShowRow(0);
        m.ResetHistory();
    } else {
        m.MarkClean();
    }
    return true;
}

} // namespace

void ModelStore(Expected& m) {
    const bool basic = m.libraryBasic && !m.extendedChosen;
    WordRecord word{m.directionLeft ? "L" : "R", basic ? "B" : "E", "", "", "", "", ""};
    Fill(word, m.shown);
    // Every Store is a step of the history, also one that changes no text; only the blank
    // screen of a dictionary without words stores nothing.
    if (m.newWord || !m.words.empty() || HasText(m.shown))
        m.BeginStep();
    if (m.newWord) {
        if (m.words.empty()) {
            m.words = {word};
            m.current = 0;
        } else if (m.insert) {
            m.words.insert(m.words.begin() + m.current + 1, word);
            ++m.current;
        } else {
            m.words.push_back(word);
            m.current = m.LastRow();
        }
    } else if (m.words.empty()) {
        // Text typed on the empty screen of a dictionary without words becomes its first word;
        // the blank screen stores nothing.
        if (!HasText(m.shown)) {
            ClearWork(m);
            return;
        }
        m.words = {word};
        m.current = 0;
    } else {
        WordRecord& row = m.words[static_cast<std::size_t>(m.current)];
        Fill(row, m.shown);
        if (m.extendedChosen)
            row[Library] = "E";
    }
    ClearWork(m);
    m.changed = true;
    m.EndStep();
}

void ModelConfirmHeader(Expected& model, const HeaderTexts& boxes, bool recorded) {
    const bool differs = boxes != model.header || AnyText(boxes) != model.hasHeader;
    if (differs) {
        if (recorded)
            model.BeginStep();
        model.changed = true;
    }
    model.header = boxes;
    model.hasHeader = AnyText(boxes);
    model.EndStep();
}

void ModelAbandon(Expected& m) {
    ClearWork(m);
}

void ModelLeaveShownWord(Session& session, Role role, Answer answer) {
    Expected& m = session.model;
    if (!m.Pending())
        return;
    session.prompt.Expect(role, answer);
    if (answer != Answer::Yes)
        ModelAbandon(m);
    else if (role == Role::SaveItem)
        ModelSave(session, Answer::Yes);
    else
        ModelStore(m);
}

bool ModelSave(Session& session, Answer replace) {
    return Write(session, replace, false);
}

bool ModelSaveAs(Session& session, const SaveAsChoice& choice, bool newDictionary) {
    Expected& m = session.model;
    const HeaderTexts previousHeader = m.header;
    const bool previousHasHeader = m.hasHeader;
    const bool previousChanged = m.changed;
    const std::string previousFile = m.file;
    const auto giveUp = [&] {
        if (newDictionary) {
            m.header = previousHeader;
            m.hasHeader = previousHasHeader;
            m.changed = previousChanged;
        }
        m.file = previousFile;
        return false;
    };

    HeaderTexts boxes = m.header;
    if (newDictionary) {
        // A new dictionary starts without the old one's header, whatever its window does.
        boxes = {"", "", kToday, "", "", "", ""};
        m.header = {};
        m.hasHeader = false;
    }
    session.OnWindow("frmHeader", AnswerInfoWindow(choice.headerName, choice.closeInfo));
    if (!choice.closeInfo) {
        if (choice.headerName)
            boxes[0] = *choice.headerName;
        // The header of a new dictionary is its file's, not a change of the one in memory.
        ModelConfirmHeader(m, boxes, !newDictionary);
    }

    session.prompt.ExpectFile(
        Role::SaveDialog, choice.file ? std::optional(session.PathOf(*choice.file)) : std::nullopt);
    if (!choice.file)
        return giveUp();
    std::string chosen = *choice.file;
    if (!HasExtension(chosen)) {
        chosen += ".gld";
        if (m.disk.count(chosen)) {
            session.prompt.Expect(Role::ReplaceFile, choice.replace);
            if (choice.replace != Answer::Yes)
                return giveUp();
        }
    }
    m.file = chosen;
    if (!Write(session, choice.replace, newDictionary))
        return giveUp();
    return true;
}

namespace {

// What the program remembers of the dictionary in use when it writes its settings or opens
// another dictionary in its place.
void RememberPlace(Expected& m) {
    if (m.current >= 0 && m.current < static_cast<int>(m.words.size()))
        m.places[m.file] = {m.file, m.current,
                            WordFingerprint(m.words[static_cast<std::size_t>(m.current)])};
}

} // namespace

void ModelLoad(Session& session, const std::string& file, bool merge) {
    Expected& m = session.model;
    if (!merge)
        RememberPlace(m);
    const ExpectedFile& read = m.disk.at(file);
    if (read.hasHeader && m.showInfo)
        session.OnWindow("frmHeader", AnswerInfoWindow(std::nullopt, false));
    if (merge) {
        m.BeginStep(true);
        m.words.insert(m.words.end(), read.words.begin(), read.words.end());
    } else {
        m.words = read.words;
        m.ResetHistory();
    }
    m.header = read.hasHeader ? read.header : HeaderTexts{};
    m.hasHeader = read.hasHeader;
    ClearWork(m);
    m.changed = merge;
    m.file = file;
    m.ShowRow(0);
    m.EndStep();
}

void ExpectRestart(Session& session) {
    Expected& old = session.model;
    RememberPlace(old);
    Expected next;
    next.places = old.places;
    next.disk = old.disk;
    next.clipboard = old.clipboard;
    next.clipboardIsNotation = old.clipboardIsNotation;
    next.pasteCodes = old.pasteCodes;
    next.libraryBasic = old.libraryBasic;
    next.directionLeft = old.directionLeft;
    next.showInfo = old.showInfo;
    // The program remembers the full path of the dictionary in use, also outside its folder.
    std::string file = old.file;
    session.model = next;
    if (!session.model.disk.count(file)) {
        session.prompt.Expect(Role::DictionaryMissing, Answer::OK);
        file = "Words.gld";
        session.prompt.ExpectFile(Role::OpenDialog, session.PathOf(file));
    }
    ModelLoad(session, file, false);
    // The start shows the word last looked at in that dictionary.
    Expected& m = session.model;
    if (const auto place = m.places.find(file); place != m.places.end()) {
        Dictionary read;
        read.Load(file, {}, false, m.words);
        if (const auto row = RowToStartOn(read, place->second))
            m.ShowRow(*row);
    }
}

std::function<void(QWidget&)> AnswerInfoWindow(std::optional<std::string> name, bool close) {
    return [name, close](QWidget& window) {
        auto* info = qobject_cast<DictionaryInfo*>(&window);
        if (!info)
            return;
        if (close) {
            info->reject();
            return;
        }
        if (name)
            info->txtHeader(0)->setText(ToQt(*name));
        info->findChild<QAbstractButton*>("Command1")->click();
    };
}

} // namespace glyphora::testing
