// The dictionary document: its changes, the history that takes them back, and the news of them.
#include "core/Dictionary.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>

namespace glyphora {
namespace {

const WordRecord& BlankWord() {
    static const WordRecord blank{};
    return blank;
}

constexpr const char* kUnnamedStep = "Change";

} // namespace

Dictionary::Dictionary() {
    rows_.push_back(Row{nextId_++, WordRecord{}});
}

// ---- Reading --------------------------------------------------------------------------------

const WordRecord& Dictionary::Word(int row) const {
    if (row < 0 || row > WordCount())
        return BlankWord();
    return rows_[static_cast<std::size_t>(row)].word;
}

bool Dictionary::IsEmpty() const {
    if (rows_.empty())
        return true;
    if (rows_.size() > 1)
        return false;
    for (const std::string& field : rows_.front().word)
        if (!field.empty())
            return false;
    return true;
}

bool Dictionary::HasCurrentRow() const {
    return !IsEmpty() && current_ >= 0 && current_ <= WordCount();
}

std::string Dictionary::DictionaryName() const {
    const std::size_t slash = path_.rfind('/');
    return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

bool Dictionary::DictionaryChanged() const {
    return (open_ && !open_->changes.empty()) || done_ != clean_;
}

WordId Dictionary::IdOf(int row) const {
    if (row < 0 || row > WordCount())
        return 0;
    return rows_[static_cast<std::size_t>(row)].id;
}

std::optional<int> Dictionary::RowOf(WordId id) const {
    if (rowOfStale_) {
        rowOf_.clear();
        rowOf_.reserve(rows_.size());
        for (std::size_t row = 0; row < rows_.size(); ++row)
            rowOf_[rows_[row].id] = static_cast<int>(row);
        rowOfStale_ = false;
    }
    const auto found = rowOf_.find(id);
    if (found == rowOf_.end())
        return std::nullopt;
    return found->second;
}

std::optional<Dictionary::FileWord> Dictionary::InFile(WordId id) const {
    const auto found = fileWords_.find(id);
    if (found == fileWords_.end())
        return std::nullopt;
    return found->second;
}

Dictionary::ChangeCount Dictionary::ChangesSinceFile() const {
    ChangeCount count;
    int kept = 0;
    if (!IsEmpty()) {
        for (const Row& row : rows_) {
            const auto inFile = InFile(row.id);
            if (!inFile) {
                ++count.added;
                continue;
            }
            ++kept;
            if (inFile->hash != HashOf(row.word))
                ++count.changed;
        }
    }
    count.removed = FileWordCount() - kept;
    return count;
}

std::uint64_t Dictionary::HashOf(const WordRecord& word) {
    // Each field's bytes hashed eight at a time (the library's string hash), combined with its
    // length, since a field may hold any byte: every word of a large file is hashed at its load.
    std::uint64_t hash = 14695981039346656037ull;
    const auto mix = [&hash](std::uint64_t value) {
        hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
    };
    for (const std::string& field : word) {
        mix(std::hash<std::string_view>{}(field));
        mix(field.size());
    }
    return hash;
}

// ---- Changing the words ---------------------------------------------------------------------

void Dictionary::ReplaceWord(int row, WordRecord word) {
    std::vector<std::pair<int, WordRecord>> words;
    words.emplace_back(row, std::move(word));
    ReplaceWords(std::move(words));
}

void Dictionary::ReplaceWords(std::vector<std::pair<int, WordRecord>> words) {
    Change change(Change::Kind::Replace);
    for (auto& [row, word] : words) {
        if (row < 0 || row > WordCount())
            continue;
        change.rows.push_back(row);
        change.held.push_back(Row{0, std::move(word)});
    }
    if (change.rows.empty())
        return;
    BeginStep(kUnnamedStep);
    SwapTexts(change);
    Record(std::move(change));
    EndStep();
}

bool Dictionary::InsertWords(int row, std::vector<WordRecord> words) {
    if (row < 0 || row > WordCount() + 1 ||
        rows_.size() + words.size() > static_cast<std::size_t>(kTableRows))
        return false;
    if (words.empty())
        return true;
    std::vector<Row> rows;
    rows.reserve(words.size());
    for (WordRecord& word : words)
        rows.push_back(Row{nextId_++, std::move(word)});
    BeginStep(kUnnamedStep);
    Change change(Change::Kind::Insert);
    change.first = row;
    change.count = static_cast<int>(rows.size());
    Reinsert(row, rows);
    Record(std::move(change));
    EndStep();
    return true;
}

bool Dictionary::InsertWord(int row, WordRecord word) {
    std::vector<WordRecord> words;
    words.push_back(std::move(word));
    return InsertWords(row, std::move(words));
}

void Dictionary::RemoveWords(int row, int count) {
    if (row < 0 || count <= 0 || row > WordCount())
        return;
    count = std::min(count, WordCount() - row + 1);
    BeginStep(kUnnamedStep);
    Change change(Change::Kind::Remove);
    change.first = row;
    change.count = count;
    TakeOut(row, count, change.held);
    Record(std::move(change));
    EndStep();
}

void Dictionary::Reorder(const std::vector<std::uint32_t>& order) {
    if (order.size() != rows_.size())
        return;
    std::vector<bool> seen(order.size());
    for (const std::uint32_t from : order) {
        if (from >= order.size() || seen[from])
            return;
        seen[from] = true;
    }
    BeginStep(kUnnamedStep);
    Change change(Change::Kind::Reorder);
    change.order = order;
    ApplyOrder(change.order);
    Record(std::move(change));
    EndStep();
}

void Dictionary::SetHeader(const HeaderTexts& header, bool hasHeader) {
    if (header == header_ && hasHeader == hasHeader_)
        return;
    BeginStep(kUnnamedStep);
    Change change(Change::Kind::Header);
    change.header = header;
    change.hasHeader = hasHeader;
    SwapHeader(change);
    Record(std::move(change));
    EndStep();
}

// ---- Changing what is not history -----------------------------------------------------------

void Dictionary::SetCurrentWord(int row) {
    if (row == current_)
        return;
    current_ = row;
    Notify(DictionaryChange::Kind::CurrentRow);
}

void Dictionary::SetPath(const std::string& path) {
    if (path == path_)
        return;
    path_ = path;
    Notify(DictionaryChange::Kind::Path);
}

void Dictionary::MarkSaved() {
    const bool was = DictionaryChanged();
    clean_ = done_;
    RebaseFile();
    Settle(was);
}

void Dictionary::MarkUnsaved() {
    const bool was = DictionaryChanged();
    clean_ = -1;
    Settle(was);
}

void Dictionary::Load(const std::string& path, const HeaderTexts& header, bool hasHeader,
                      std::vector<WordRecord> words) {
    std::vector<Row> rows;
    rows.reserve(words.size());
    for (WordRecord& word : words)
        rows.push_back(Row{nextId_++, std::move(word)});
    header_ = header;
    hasHeader_ = hasHeader;
    path_ = path;
    StartDocument(std::move(rows));
}

bool Dictionary::Merge(const std::string& path, const HeaderTexts& header, bool hasHeader,
                       std::vector<WordRecord> words) {
    const bool empty = IsEmpty();
    if (static_cast<std::size_t>(empty ? 0 : rows_.size()) + words.size() >
        static_cast<std::size_t>(kTableRows))
        return false;
    BeginStep("Merge " + path.substr(path.rfind('/') + 1));
    if (empty)
        RemoveWords(0, WordCount() + 1);
    InsertWords(WordCount() + 1, std::move(words));
    SetHeader(header, hasHeader);
    // Recorded also when the path stays, so that a merge is always a change of its own.
    Change change(Change::Kind::Path);
    change.path = path;
    std::swap(path_, change.path);
    Notify(DictionaryChange::Kind::Path);
    Record(std::move(change));
    SetCurrentWord(0);
    EndStep();
    return true;
}

void Dictionary::Reset(const std::string& path, const HeaderTexts& header, bool hasHeader) {
    std::vector<Row> rows;
    rows.push_back(Row{nextId_++, WordRecord{}});
    header_ = header;
    hasHeader_ = hasHeader;
    path_ = path;
    StartDocument(std::move(rows));
}

void Dictionary::StartDocument(std::vector<Row> rows) {
    const bool was = DictionaryChanged();
    rows_ = std::move(rows);
    rowOfStale_ = true;
    current_ = 0;
    history_.clear();
    open_.reset();
    depth_ = 0;
    done_ = 0;
    clean_ = 0;
    RebaseFile();
    Notify(DictionaryChange::Kind::Reset, 0, static_cast<int>(rows_.size()));
    Settle(was);
}

void Dictionary::RebaseFile() {
    fileWords_.clear();
    if (IsEmpty())
        return;
    fileWords_.reserve(rows_.size());
    for (std::size_t row = 0; row < rows_.size(); ++row)
        fileWords_[rows_[row].id] = FileWord{static_cast<int>(row), HashOf(rows_[row].word)};
}

// ---- The history ----------------------------------------------------------------------------

void Dictionary::BeginStep(const std::string& name) {
    if (depth_++ > 0)
        return;
    changedBeforeStep_ = DictionaryChanged();
    open_ = HistoryStep{name, {}, current_, current_};
}

void Dictionary::EndStep() {
    if (depth_ == 0 || --depth_ > 0)
        return;
    HistoryStep step = std::move(*open_);
    open_.reset();
    if (!step.changes.empty()) {
        step.currentAfter = current_;
        // What was undone cannot be done again after a new step; a file that matched it is
        // matched by no step any more.
        history_.resize(static_cast<std::size_t>(done_));
        if (clean_ > done_)
            clean_ = -1;
        history_.push_back(std::move(step));
        ++done_;
        if (static_cast<int>(history_.size()) > kHistoryLimit) {
            history_.erase(history_.begin());
            --done_;
            clean_ = clean_ > 0 ? clean_ - 1 : -1;
        }
    }
    Settle(changedBeforeStep_);
}

void Dictionary::Record(Change change) {
    open_->changes.push_back(std::move(change));
}

bool Dictionary::CanUndo() const {
    return depth_ == 0 && done_ > 0;
}

bool Dictionary::CanRedo() const {
    return depth_ == 0 && done_ < static_cast<int>(history_.size());
}

std::string Dictionary::UndoName() const {
    return CanUndo() ? history_[static_cast<std::size_t>(done_ - 1)].name : std::string();
}

std::string Dictionary::RedoName() const {
    return CanRedo() ? history_[static_cast<std::size_t>(done_)].name : std::string();
}

bool Dictionary::Undo() {
    if (!CanUndo())
        return false;
    const bool was = DictionaryChanged();
    HistoryStep& step = history_[static_cast<std::size_t>(--done_)];
    Apply(step, false);
    SetCurrentWord(step.currentBefore);
    Settle(was);
    return true;
}

bool Dictionary::Redo() {
    if (!CanRedo())
        return false;
    const bool was = DictionaryChanged();
    HistoryStep& step = history_[static_cast<std::size_t>(done_++)];
    Apply(step, true);
    SetCurrentWord(step.currentAfter);
    Settle(was);
    return true;
}

void Dictionary::Apply(HistoryStep& step, bool forward) {
    if (forward) {
        for (Change& change : step.changes)
            Apply(change, true);
    } else {
        for (auto change = step.changes.rbegin(); change != step.changes.rend(); ++change)
            Apply(*change, false);
    }
}

void Dictionary::Apply(Change& change, bool forward) {
    switch (change.kind) {
    case Change::Kind::Replace:
        SwapTexts(change);
        break;
    case Change::Kind::Insert:
        if (forward)
            Reinsert(change.first, change.held);
        else
            TakeOut(change.first, change.count, change.held);
        break;
    case Change::Kind::Remove:
        if (forward)
            TakeOut(change.first, change.count, change.held);
        else
            Reinsert(change.first, change.held);
        break;
    case Change::Kind::Reorder:
        if (forward) {
            ApplyOrder(change.order);
        } else {
            std::vector<std::uint32_t> inverse(change.order.size());
            for (std::size_t k = 0; k < change.order.size(); ++k)
                inverse[change.order[k]] = static_cast<std::uint32_t>(k);
            ApplyOrder(inverse);
        }
        break;
    case Change::Kind::Header:
        SwapHeader(change);
        break;
    case Change::Kind::Path:
        std::swap(path_, change.path);
        Notify(DictionaryChange::Kind::Path);
        break;
    }
}

// ---- The changes themselves -----------------------------------------------------------------

// The texts of the rows trade places with the ones held: doing and undoing are the same.
void Dictionary::SwapTexts(Change& change) {
    int first = change.rows.front();
    int last = first;
    for (std::size_t k = 0; k < change.rows.size(); ++k) {
        const int row = change.rows[k];
        rows_[static_cast<std::size_t>(row)].word.swap(change.held[k].word);
        first = std::min(first, row);
        last = std::max(last, row);
    }
    Notify(DictionaryChange::Kind::RowsReplaced, first, last - first + 1,
           change.rows.size() == 1 ? &change.held.front().word : nullptr);
}

void Dictionary::Reinsert(int first, std::vector<Row>& rows) {
    const int count = static_cast<int>(rows.size());
    rows_.insert(rows_.begin() + first, std::make_move_iterator(rows.begin()),
                 std::make_move_iterator(rows.end()));
    rows.clear();
    rowOfStale_ = true;
    Notify(DictionaryChange::Kind::RowsInserted, first, count);
}

void Dictionary::TakeOut(int first, int count, std::vector<Row>& into) {
    const auto begin = rows_.begin() + first;
    into.assign(std::make_move_iterator(begin), std::make_move_iterator(begin + count));
    rows_.erase(begin, begin + count);
    rowOfStale_ = true;
    Notify(DictionaryChange::Kind::RowsRemoved, first, count);
}

void Dictionary::ApplyOrder(const std::vector<std::uint32_t>& order) {
    std::vector<Row> reordered;
    reordered.reserve(rows_.size());
    for (const std::uint32_t from : order)
        reordered.push_back(std::move(rows_[from]));
    rows_ = std::move(reordered);
    rowOfStale_ = true;
    Notify(DictionaryChange::Kind::RowsMoved, 0, static_cast<int>(rows_.size()));
}

void Dictionary::SwapHeader(Change& change) {
    std::swap(header_, change.header);
    std::swap(hasHeader_, change.hasHeader);
    Notify(DictionaryChange::Kind::Header);
}

// ---- Observers ------------------------------------------------------------------------------

void Dictionary::AddObserver(DictionaryObserver* observer) {
    if (observer && std::find(observers_.begin(), observers_.end(), observer) == observers_.end())
        observers_.push_back(observer);
}

void Dictionary::RemoveObserver(DictionaryObserver* observer) {
    std::erase(observers_, observer);
}

void Dictionary::Notify(DictionaryChange::Kind kind, int first, int count,
                        const WordRecord* before) {
    const DictionaryChange change{kind, first, count, before};
    // A copy: an observer may go away while it is told.
    const std::vector<DictionaryObserver*> observers = observers_;
    for (DictionaryObserver* observer : observers)
        if (std::find(observers_.begin(), observers_.end(), observer) != observers_.end())
            observer->OnDictionaryChange(change);
}

void Dictionary::Settle(bool wasChanged) {
    if (DictionaryChanged() != wasChanged)
        Notify(DictionaryChange::Kind::Changed);
    Notify(DictionaryChange::Kind::History);
}

} // namespace glyphora
