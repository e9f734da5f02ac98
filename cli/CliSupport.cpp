// Options, messages and dictionary reading and writing for the commands of glyphora-cli.
#include "cli/CliSupport.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <filesystem>

#include "core/DictionaryCommands.h"
#include "core/FileIO.h"

namespace glyphora::cli {

void PrintUsage(std::FILE* out) {
    std::fprintf(out, "usage:\n");
    for (const Command& command : Commands())
        std::fprintf(out, "  glyphora-cli %.*s\n", static_cast<int>(command.usage.size()),
                     command.usage.data());
}

int UsageError(std::string_view command, const std::string& message) {
    std::fprintf(stderr, "glyphora-cli %.*s: %s\n", static_cast<int>(command.size()),
                 command.data(), message.c_str());
    if (const Command* c = FindCommand(command))
        std::fprintf(stderr, "usage: glyphora-cli %.*s\n", static_cast<int>(c->usage.size()),
                     c->usage.data());
    return kExitUsage;
}

int InputError(const std::string& file, const std::string& problem) {
    std::fprintf(stderr, "glyphora-cli: %s: %s\n", file.c_str(), problem.c_str());
    return kExitBadInput;
}

std::optional<Options> ParseOptions(std::string_view command, const Args& args,
                                    std::initializer_list<std::string_view> known,
                                    std::size_t positionalCount,
                                    std::initializer_list<std::string_view> flags) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg.size() < 2 || arg[0] != '-') {
            options.positional.push_back(arg);
            continue;
        }
        if (std::find(flags.begin(), flags.end(), arg) != flags.end()) {
            if (!options.values.emplace(arg, "").second) {
                UsageError(command, "option '" + arg + "' is given twice");
                return std::nullopt;
            }
            continue;
        }
        if (std::find(known.begin(), known.end(), arg) == known.end()) {
            UsageError(command, "unknown option '" + arg + "'");
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            UsageError(command, "option '" + arg + "' needs a value");
            return std::nullopt;
        }
        if (!options.values.emplace(arg, args[++i]).second) {
            UsageError(command, "option '" + arg + "' is given twice");
            return std::nullopt;
        }
    }
    if (options.positional.size() != positionalCount) {
        UsageError(command, "expected " + std::to_string(positionalCount) + " file argument" +
                                (positionalCount == 1 ? "" : "s") + ", got " +
                                std::to_string(options.positional.size()));
        return std::nullopt;
    }
    return options;
}

std::string ProgramFolder() {
    std::error_code error;
    const std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string(".") : binary.parent_path().string();
}

UnattendedPrompter StderrPrompter() {
    return UnattendedPrompter([](const std::string& title, const std::string& text) {
        std::fprintf(stderr, "glyphora-cli: %s%s%s\n", title.c_str(), title.empty() ? "" : ": ",
                     text.c_str());
    });
}

std::optional<long long> ParseNumber(const std::string& text, long long min, long long max) {
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || ptr != end || value < min || value > max)
        return std::nullopt;
    return value;
}

int LoadedFile::LineOf(std::size_t offset) const {
    const std::string_view text = Text();
    const auto end = text.begin() + static_cast<std::ptrdiff_t>(std::min(offset, text.size()));
    return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

namespace {

// Reads with the program's reader; `room` and `firstRow` as LoadWords gives them. Without
// `onRecord` the records are kept in the result.
// Fills `file` in place, so that views of its text stay valid.
bool ReadInto(LoadedFile& file, const std::string& path, int room, int firstRow, bool keepFailure,
              const std::function<void(const RecordView&)>& onRecord) {
    const ReadResult read = file.contents.Open(path);
    if (read.status == ReadResult::Status::NotFound) {
        InputError(path, "not found");
        return false;
    }
    if (read.status == ReadResult::Status::Failed) {
        InputError(path, "cannot be read: " + read.systemDescription);
        return false;
    }
    if (HoldsBinaryData(file.Text())) {
        InputError(path, kBinaryDataProblem);
        return false;
    }
    file.read = onRecord ? ScanDictionaryText(file.Text(), room, firstRow, onRecord)
                         : ParseDictionaryText(file.Text(), room, firstRow);
    const DictionaryReadResult& r = file.read;
    if (r.status == DictionaryReadResult::Status::Failed && !keepFailure) {
        InputError(path, "line " + std::to_string(file.LineOf(r.errorOffset)) + ": " +
                             r.errorProblem + " (row " + std::to_string(r.errorRow) + ")");
        return false;
    }
    if (r.stoppedAtBadDirection && !keepFailure)
        std::fprintf(stderr,
                     "glyphora-cli: %s: line %d: loading stops at row %d, whose Direction is not "
                     "\"R\" or \"L\"\n",
                     path.c_str(), file.LineOf(r.stopOffset), r.stopRow);
    return true;
}

std::optional<LoadedFile> Read(const std::string& path, int room, int firstRow, bool keepFailure,
                               const std::function<void(const RecordView&)>& onRecord) {
    LoadedFile file;
    if (!ReadInto(file, path, room, firstRow, keepFailure, onRecord))
        return std::nullopt;
    return file;
}

} // namespace

bool WriteOutputFile(const std::string& path, std::string_view content) {
    const WriteResult written = WriteFileAtomically(path, content);
    if (written.status == WriteResult::Status::Ok)
        return true;
    ReportWriteFailure(path, written);
    return false;
}

void ReportWriteFailure(const std::string& path, const WriteResult& result) {
    std::fprintf(stderr, "glyphora-cli: %s\n", SaveFailureMessage(path, result).c_str());
}

std::optional<LoadedFile> ScanDictionary(const std::string& path,
                                         const std::function<void(const RecordView&)>& onRecord,
                                         bool keepFailure) {
    return Read(path, kTableRows, 0, keepFailure, onRecord);
}

bool LoadIntoStore(DictionaryStore& store, const std::string& path) {
    auto file = Read(path, RoomToFill(store), FirstRowToFill(store), false, nullptr);
    if (!file)
        return false;
    TakeRecords(store, std::move(file->read));
    store.DictionaryPath = path;
    store.DictionaryName = FileNameOf(path);
    store.DictionaryChanged = store.Merge;
    return true;
}

bool SaveStore(const DictionaryStore& store, const std::string& path) {
    return WriteOutputFile(path,
                           SerializeDictionary(store.HasHeader ? &store.DictionaryHeader : nullptr,
                                               store.Words, store.WordCount));
}

std::string_view RecordTable::Keep(std::string text) {
    return texts.emplace_back(std::move(text));
}

bool LoadRecordTable(RecordTable& table, const std::string& path) {
    table.rows.clear();
    table.rows.reserve(kTableRows); // address space only: pages are touched as rows arrive
    return ReadInto(table.file, path, kTableRows, 0, false,
                    [&table](const RecordView& record) { table.rows.push_back(record); });
}

bool SaveRecordTable(const RecordTable& table, const std::string& path) {
    const DictionaryReadResult& read = table.file.read;
    return WriteOutputFile(path, SerializeDictionary(read.hasHeader ? &read.header : nullptr,
                                                     table.rows, table.LastRow()));
}

} // namespace glyphora::cli
