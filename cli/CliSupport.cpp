// Options, messages and dictionary reading and writing for the commands of glyphora-cli.
#include "cli/CliSupport.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cstring>
#include <filesystem>
#include <langinfo.h>
#include <utility>

#include "core/DictionaryCommands.h"
#include "core/DictionaryLock.h"
#include "core/FileIO.h"

namespace glyphora::cli {

std::string_view ProgramVersion() {
    return GLYPHORA_VERSION_TEXT;
}

namespace {

constexpr std::size_t kLineWidth = 79;

int firstOutputFailure = 0;

void Print(std::FILE* out, std::string_view text) {
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), out) != text.size() && out == stdout &&
        firstOutputFailure == 0)
        firstOutputFailure = errno != 0 ? errno : EIO;
}

// `text` folded at blanks into lines of at most kLineWidth, each after `indent` blanks but the
// first, which follows what the line already holds (`used` characters).
void PrintWrapped(std::FILE* out, std::string_view text, std::size_t indent, std::size_t used) {
    std::size_t column = used;
    bool lineEmpty = true;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find(' '), text.size());
        const std::string_view word = text.substr(0, end);
        if (!lineEmpty && column + 1 + word.size() > kLineWidth) {
            Print(out, "\n" + std::string(indent, ' '));
            column = indent;
            lineEmpty = true;
        }
        if (!lineEmpty) {
            Print(out, " ");
            ++column;
        }
        Print(out, word);
        column += word.size();
        lineEmpty = false;
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    Print(out, "\n");
}

// Two columns: the names, then their meanings folded beside them.
void PrintTable(std::FILE* out, const std::vector<std::pair<std::string, std::string>>& rows) {
    std::size_t width = 0;
    for (const auto& [name, meaning] : rows)
        width = std::max(width, name.size());
    width = std::min<std::size_t>(width, 22);
    for (const auto& [name, meaning] : rows) {
        std::string left = "  " + name;
        if (name.size() > width) {
            Print(out, left + "\n");
            left.clear();
        }
        left.resize(width + 4, ' ');
        Print(out, left);
        PrintWrapped(out, meaning, width + 4, width + 4);
    }
}

std::string Sentence(std::string_view summary) {
    std::string text(summary);
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text + ".";
}

} // namespace

void PrintOutput(std::string_view text) {
    Print(stdout, text);
}

int OutputFailure() {
    return firstOutputFailure;
}

void PrintUsage(std::FILE* out) {
    Print(out, "glyphora-cli " + std::string(ProgramVersion()) +
                   ": Glyphora's dictionary files without the windows\n\n"
                   "usage: glyphora-cli COMMAND ARGUMENTS...\n"
                   "       glyphora-cli COMMAND --help\n"
                   "       glyphora-cli --version\n\n"
                   "commands:\n");
    std::vector<std::pair<std::string, std::string>> rows;
    for (const Command& command : Commands())
        rows.emplace_back(command.name, command.summary);
    PrintTable(out, rows);
    Print(out, "\n");
    PrintWrapped(out,
                 "Exit status: 0 done, 1 bad input or nothing found (with a message on the error "
                 "output), 2 wrong usage (with the command's usage line).",
                 0, 0);
}

void PrintCommandHelp(std::FILE* out, const Command& command) {
    Print(out, "usage: glyphora-cli ");
    PrintWrapped(out, command.usage, 20, 20);
    Print(out, "\n");
    PrintWrapped(out, Sentence(command.summary), 0, 0);
    std::vector<std::pair<std::string, std::string>> rows;
    std::string_view arguments = command.arguments;
    while (!arguments.empty()) {
        const std::size_t end = std::min(arguments.find('\n'), arguments.size());
        const std::string_view line = arguments.substr(0, end);
        const std::size_t tab = line.find('\t');
        if (tab != std::string_view::npos)
            rows.emplace_back(line.substr(0, tab), line.substr(tab + 1));
        arguments.remove_prefix(std::min(end + 1, arguments.size()));
    }
    if (!rows.empty()) {
        Print(out, "\narguments and options:\n");
        PrintTable(out, rows);
    }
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
                                    std::initializer_list<std::string_view> positionals,
                                    std::initializer_list<std::string_view> flags) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg.size() < 2 || arg[0] != '-') {
            if (options.positional.size() == positionals.size()) {
                UsageError(command, "unexpected argument '" + arg + "'");
                return std::nullopt;
            }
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
    if (options.positional.size() < positionals.size()) {
        UsageError(command,
                   "no " + std::string(positionals.begin()[options.positional.size()]) + " given");
        return std::nullopt;
    }
    return options;
}

std::optional<Options> ParseOptions(std::string_view command, const Args& args,
                                    std::initializer_list<std::string_view> known,
                                    std::size_t positionalCount,
                                    std::initializer_list<std::string_view> flags) {
    static constexpr std::string_view kFiles[] = {"dictionary file", "second dictionary file",
                                                  "third dictionary file"};
    switch (positionalCount) {
    case 0:
        return ParseOptions(command, args, known, {}, flags);
    case 1:
        return ParseOptions(command, args, known, {kFiles[0]}, flags);
    case 2:
        return ParseOptions(command, args, known, {kFiles[0], kFiles[1]}, flags);
    default:
        return ParseOptions(command, args, known, {kFiles[0], kFiles[1], kFiles[2]}, flags);
    }
}

std::optional<std::string> TextArgument(const std::string& text) {
    static const bool utf8Locale = [] {
        const char* set = std::setlocale(LC_CTYPE, "");
        const bool utf8 = set && std::string_view(nl_langinfo(CODESET)) == "UTF-8";
        std::setlocale(LC_CTYPE, "C");
        return utf8;
    }();
    if (!utf8Locale)
        return text;
    // The length of the UTF-8 sequence at each position; 0 when the text is no UTF-8 at all, and
    // then the bytes were meant as they are.
    const auto sequenceAt = [&text](std::size_t i) -> std::size_t {
        const auto byte = static_cast<unsigned char>(text[i]);
        const std::size_t length = byte < 0x80                    ? 1
                                   : byte >= 0xC2 && byte <= 0xDF ? 2
                                   : byte >= 0xE0 && byte <= 0xEF ? 3
                                   : byte >= 0xF0 && byte <= 0xF4 ? 4
                                                                  : 0;
        if (length == 0 || i + length > text.size())
            return 0;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return 0;
        return length;
    };
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = sequenceAt(i);
        if (length == 0)
            return text;
        i += length;
    }
    std::string latin1;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const std::size_t length = sequenceAt(i);
        if (length == 1)
            latin1 += text[i];
        else if (length == 2 && byte <= 0xC3) // U+0080 to U+00FF
            latin1 += static_cast<char>(((byte & 0x1F) << 6) | (text[i + 1] & 0x3F));
        else
            return std::nullopt;
        i += length;
    }
    return latin1;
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
    const ReadResult read = file.contents.Open(path, kLargestDictionaryBytes);
    if (read.status == ReadResult::Status::NotFound) {
        InputError(path, "not found");
        return false;
    }
    if (read.tooLarge || read.holdsNul) {
        InputError(path, read.tooLarge ? TooLargeProblem(read.fileSize) : kBinaryDataProblem);
        return false;
    }
    if (read.status == ReadResult::Status::Failed) {
        InputError(path, "cannot be read: " + read.systemDescription);
        return false;
    }
    // Records handed on as they are read must come from text: a NUL byte anywhere refuses the
    // file before the first one goes.
    if (onRecord && HoldsBinaryData(file.Text())) {
        InputError(path, kBinaryDataProblem);
        return false;
    }
    file.read = onRecord ? ScanDictionaryText(file.Text(), room, firstRow, onRecord)
                         : ParseDictionaryText(file.Text(), room, firstRow);
    const DictionaryReadResult& r = file.read;
    // A dictionary is text: the reader refuses anything else, whatever is asked for.
    if (r.status == DictionaryReadResult::Status::Failed && r.errorProblem == kBinaryDataProblem) {
        InputError(path, kBinaryDataProblem);
        return false;
    }
    if (r.status == DictionaryReadResult::Status::Failed && !keepFailure) {
        InputError(path, "line " + std::to_string(file.LineOf(r.errorOffset)) + ": " +
                             r.errorProblem + " (row " + std::to_string(r.errorRow) + ")");
        return false;
    }
    // Text that is no dictionary (a list of lines, a page of prose) reads as a header followed
    // by a first record whose Direction is anything: the program would show an empty dictionary.
    if (r.stoppedAtBadDirection && r.recordCount == 0 && !keepFailure) {
        InputError(path, "line " + std::to_string(file.LineOf(r.stopOffset)) +
                             ": not a dictionary file: its first word's Direction is not \"R\" "
                             "or \"L\"");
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

bool LoadIntoDictionary(Dictionary& dictionary, const std::string& path, LoadMode mode) {
    auto file =
        Read(path, RoomToFill(dictionary, mode), FirstRowToFill(dictionary, mode), false, nullptr);
    if (!file)
        return false;
    TakeRecords(dictionary, std::move(file->read), path, mode);
    return true;
}

bool WriteDictionaryFile(const std::string& path, std::string_view content) {
    DictionaryLock lock;
    if (lock.Acquire(path, "glyphora-cli") == DictionaryLock::Result::HeldElsewhere) {
        InputError(path, "is open in " + DescribeHolder(lock.Holder()) +
                             ": it is not written while it is open there (close it there first, "
                             "or write to another file)");
        return false;
    }
    return WriteOutputFile(path, content);
}

bool SaveDictionaryTo(const Dictionary& dictionary, const std::string& path) {
    return WriteDictionaryFile(path, SerializeDictionary(dictionary));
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
    return WriteDictionaryFile(path, SerializeDictionary(read.hasHeader ? &read.header : nullptr,
                                                         table.rows, table.LastRow()));
}

} // namespace glyphora::cli
