// The open dictionary as a document: its words in order, the row shown, the header, the file it
// belongs to, whether it differs from that file, and the history of its changes.
//
// How to use it:
// - Read with WordCount(), Word(row), CurrentWord(), DictionaryHeader(), DictionaryPath(), ...
//   Rows 0 to WordCount() are the dictionary; any other row reads as a blank word.
// - Change it only through its methods. Each change is one step of the history (Undo/Redo);
//   several changes that make one command form one step between BeginStep and EndStep, or with a
//   Dictionary::Step in scope. A step is named for the Edit menu ("Delete word 12").
// - Learn of changes with AddObserver: every change says what it touched (rows inserted,
//   removed, replaced or moved, the header, the path, the changed flag, the current row, the
//   history). ui/DictionarySignals.h turns them into Qt signals.
// - Every row has a WordId that moves with it through sort, shuffle, insert, delete and flip, and
//   comes back with it on Undo. A duplicate, a paste, a merged or a loaded word gets a new one.
//   InFile(id) says where a word stood in the file as last loaded or saved, with a hash of its
//   texts there, so that "2 words added, 1 changed" can be told. Ids never reach the file.
// - Load and Reset start a new document: fresh ids, an empty history, nothing unsaved.
//   MarkSaved says the file now holds what is in memory; MarkUnsaved that it does not.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/WordRecord.h"

namespace glyphora {

/// The identity of a word while the program runs. 0 is no word.
using WordId = std::uint64_t;

/// What one change touched.
struct DictionaryChange {
    enum class Kind {
        Reset,        ///< a new document: everything may differ (Load, Reset)
        RowsInserted, ///< rows first .. first + count - 1 are new; the rows after moved down
        RowsRemoved,  ///< rows first .. first + count - 1 are gone; the rows after moved up
        RowsReplaced, ///< the texts of rows first .. first + count - 1 changed (each keeps its id)
        RowsMoved,    ///< rows first .. first + count - 1 now hold other words (sort, shuffle)
        Header,       ///< DictionaryHeader or HasHeader
        Path,         ///< DictionaryPath and DictionaryName
        Changed,      ///< DictionaryChanged() turned over
        CurrentRow,   ///< CurrentWord()
        History,      ///< what Undo and Redo would do
    };
    Kind kind = Kind::Reset;
    int first = 0;
    int count = 0;
    /// For RowsReplaced of a single row: the word as it was, valid during the notification.
    const WordRecord* before = nullptr;
};

/// Told of every change of a Dictionary, after it was made.
class DictionaryObserver {
public:
    virtual ~DictionaryObserver() = default;
    virtual void OnDictionaryChange(const DictionaryChange& change) = 0;
};

class Dictionary {
public:
    /// A new dictionary: one blank row (WordCount 0), no header, no path, nothing unsaved.
    Dictionary();
    Dictionary(const Dictionary&) = delete;
    Dictionary& operator=(const Dictionary&) = delete;

    // ---- Reading ------------------------------------------------------------------------
    /// Index of the last row in use: the number of rows minus one, -1 when a loaded file held
    /// no word. A new dictionary has WordCount 0 with a blank row 0.
    int WordCount() const { return static_cast<int>(rows_.size()) - 1; }
    /// The word of `row`; a blank word for a row not in use.
    const WordRecord& Word(int row) const;
    /// The row shown in the main window.
    int CurrentWord() const { return current_; }
    /// True when the dictionary holds no word: WordCount is negative, or WordCount is 0 and row
    /// 0 is the blank row a new dictionary starts with (every field empty).
    bool IsEmpty() const;
    /// True when CurrentWord names a word (a row in use of a dictionary that is not empty).
    bool HasCurrentRow() const;
    /// The number of words: 0 for an empty dictionary, else WordCount + 1.
    int Words() const { return IsEmpty() ? 0 : WordCount() + 1; }

    const HeaderTexts& DictionaryHeader() const { return header_; }
    bool HasHeader() const { return hasHeader_; }
    /// The full path of the dictionary's file ("" before one was named).
    const std::string& DictionaryPath() const { return path_; }
    /// The file name of DictionaryPath, without its folder.
    std::string DictionaryName() const;
    /// True when the words or the header differ from the dictionary's file.
    bool DictionaryChanged() const;

    /// The id of `row`'s word; 0 for a row not in use.
    WordId IdOf(int row) const;
    /// The row that holds the word `id` now, or nullopt when it is not in the dictionary.
    std::optional<int> RowOf(WordId id) const;

    /// Where a word stood in the file as last loaded or saved, and a hash of its texts there.
    struct FileWord {
        int row = 0;
        std::uint64_t hash = 0;
    };
    std::optional<FileWord> InFile(WordId id) const;
    /// How many words the file held as last loaded or saved.
    int FileWordCount() const { return static_cast<int>(fileWords_.size()); }
    /// Words added, removed and changed since the file was last loaded or saved.
    struct ChangeCount {
        int added = 0;
        int removed = 0;
        int changed = 0;
    };
    ChangeCount ChangesSinceFile() const;
    /// The hash InFile keeps of a word's texts.
    static std::uint64_t HashOf(const WordRecord& word);

    // ---- Changing the words (each one a step of the history, or part of the open step) ----
    /// Puts `word` into `row` (0 to WordCount), keeping the row's id.
    void ReplaceWord(int row, WordRecord word);
    /// Puts each word into its row (0 to WordCount) as one change: Flip All, Sort Gardiner.
    void ReplaceWords(std::vector<std::pair<int, WordRecord>> words);
    /// Inserts `words` before `row` (0 to WordCount + 1), each with a new id; the rows from
    /// `row` on move down. Refused (false, nothing changed) when the table has no room.
    bool InsertWords(int row, std::vector<WordRecord> words);
    bool InsertWord(int row, WordRecord word);
    /// Removes `count` rows from `row` on; the rows after them move up. A dictionary may end
    /// with no row at all (WordCount -1).
    void RemoveWords(int row, int count = 1);
    /// Puts the rows into a new order: row k becomes the row that was at order[k]. `order` is a
    /// permutation of 0 to WordCount. The ids move with their words.
    void Reorder(const std::vector<std::uint32_t>& order);
    /// Sets the seven header texts and HasHeader.
    void SetHeader(const HeaderTexts& header, bool hasHeader);

    // ---- Changing what is not history ---------------------------------------------------
    /// Shows another row. Any value is kept; the windows keep it within the rows in use.
    void SetCurrentWord(int row);
    /// Names the dictionary's file (Save As, a load that reads another file).
    void SetPath(const std::string& path);
    /// The file now holds the dictionary as it is (after a save): nothing is unsaved until the
    /// next change, and InFile describes the rows as they are.
    void MarkSaved();
    /// The file does not hold the dictionary as it is (a restored recovery, say): it stays
    /// unsaved whatever Undo and Redo do, until the next MarkSaved.
    void MarkUnsaved();
    /// A new document from a file's texts: `words` in order with fresh ids, the header, the
    /// path; current row 0, an empty history, nothing unsaved.
    void Load(const std::string& path, const HeaderTexts& header, bool hasHeader,
              std::vector<WordRecord> words);
    /// Merge: `words` appended with fresh ids (in place of the blank row of a dictionary without
    /// words), the file's header in place of the dictionary's, and `path` as the dictionary's
    /// file, as one step of the history ("Merge Other.gld"): Undo gives back the path as well.
    /// CurrentWord becomes 0. Refused (false, nothing changed) when the table has no room.
    bool Merge(const std::string& path, const HeaderTexts& header, bool hasHeader,
               std::vector<WordRecord> words);
    /// A new, empty dictionary (one blank row) for `path`, with that header: what File ▸ New
    /// leaves after writing its file.
    void Reset(const std::string& path, const HeaderTexts& header, bool hasHeader);

    // ---- The history --------------------------------------------------------------------
    /// Opens a step: every change until the matching EndStep undoes and redoes as one. Steps
    /// nest; the outermost one's name counts. A step without changes leaves no trace.
    void BeginStep(const std::string& name);
    void EndStep();
    /// A step for the life of a scope.
    class Step {
    public:
        Step(Dictionary& dictionary, const std::string& name) : dictionary_(dictionary) {
            dictionary_.BeginStep(name);
        }
        ~Step() { dictionary_.EndStep(); }
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        Dictionary& dictionary_;
    };

    bool CanUndo() const;
    bool CanRedo() const;
    /// How many steps Undo (Redo) can take back (do again) one after the other.
    int UndoSteps() const { return done_; }
    int RedoSteps() const { return static_cast<int>(history_.size()) - done_; }
    /// The name of the step Undo (Redo) would take back (do again); "" when there is none.
    std::string UndoName() const;
    std::string RedoName() const;
    /// Takes the last step back: the words and header as they were before it, its id with each
    /// word, and the row shown then. False when there is nothing to undo or a step is open.
    bool Undo();
    /// Does the step undone last again, with the same ids. False when there is none.
    bool Redo();
    /// How many steps Undo can take back at most; older ones are forgotten.
    static constexpr int kHistoryLimit = 200;

    // ---- Observers ------------------------------------------------------------------------
    void AddObserver(DictionaryObserver* observer);
    void RemoveObserver(DictionaryObserver* observer);

private:
    struct Row {
        WordId id = 0;
        WordRecord word;
    };
    // One change of a step, holding what it needs to be done again and taken back.
    struct Change {
        enum class Kind { Replace, Insert, Remove, Reorder, Header, Path };
        explicit Change(Kind kind) : kind(kind) {}
        Kind kind;
        int first = 0;
        int count = 0;
        std::vector<int> rows;            ///< Replace: the rows, in the order of `held`
        std::vector<Row> held;            ///< the rows not in the document now (Replace: the
                                          ///< other texts of `rows`; Insert undone / Remove done)
        std::vector<std::uint32_t> order; ///< Reorder
        HeaderTexts header;               ///< Header: the other header
        bool hasHeader = false;
        std::string path; ///< Path: the other path
    };
    struct HistoryStep {
        std::string name;
        std::vector<Change> changes;
        int currentBefore = 0;
        int currentAfter = 0;
    };

    void Record(Change change);
    void Apply(Change& change, bool forward);
    void Apply(HistoryStep& step, bool forward);
    void SwapTexts(Change& change);
    void Reinsert(int first, std::vector<Row>& rows);
    void TakeOut(int first, int count, std::vector<Row>& into);
    void ApplyOrder(const std::vector<std::uint32_t>& order);
    void SwapHeader(Change& change);
    void Notify(DictionaryChange::Kind kind, int first = 0, int count = 0,
                const WordRecord* before = nullptr);
    /// Tells of a turn of DictionaryChanged() and of the history after a change.
    void Settle(bool wasChanged);
    void RebaseFile();
    void StartDocument(std::vector<Row> rows);

    std::vector<Row> rows_;
    int current_ = 0;
    HeaderTexts header_;
    bool hasHeader_ = false;
    std::string path_;
    WordId nextId_ = 1;

    std::vector<HistoryStep> history_;
    int done_ = 0;  ///< steps of history_ done; the ones after were undone
    int clean_ = 0; ///< the value of done_ that the file matches; -1 when none does
    int depth_ = 0; ///< nesting of BeginStep
    std::optional<HistoryStep> open_;
    bool changedBeforeStep_ = false; ///< DictionaryChanged() when the open step began

    std::unordered_map<WordId, FileWord> fileWords_;
    mutable std::unordered_map<WordId, int> rowOf_;
    mutable bool rowOfStale_ = true;
    std::vector<DictionaryObserver*> observers_;
};

} // namespace glyphora
