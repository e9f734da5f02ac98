// What every glyphora-cli command shares: options, messages, and dictionaries read and
// written exactly as the program reads and writes them.
#pragma once

#include <cstdio>
#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CommandTable.h"
#include "core/Dictionary.h"
#include "core/DictionaryCommands.h"
#include "core/DictionaryFile.h"
#include "core/FileIO.h"
#include "core/UnattendedPrompter.h"

namespace glyphora::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitBadInput = 1; ///< bad input, or nothing found
inline constexpr int kExitUsage = 2;

/// "major.minor.revision" of the build.
std::string_view ProgramVersion();

/// Writes `text` to standard output. A write that fails is remembered with the system's reason,
/// which the program reports (and exits 1 for) when it ends: see OutputFailure.
void PrintOutput(std::string_view text);
/// The reason (an errno value) of the first write to standard output that failed, 0 if none did.
int OutputFailure();

/// The program's help: what it is, how it is called, one line per command, the exit statuses.
void PrintUsage(std::FILE* out);
/// A command's help: its usage line, what it does, and every argument and option.
void PrintCommandHelp(std::FILE* out, const Command& command);

/// Prints "glyphora-cli COMMAND: MESSAGE" and the command's usage line on stderr; returns 2.
int UsageError(std::string_view command, const std::string& message);
/// Prints "glyphora-cli: FILE: PROBLEM" on stderr; returns 1.
int InputError(const std::string& file, const std::string& problem);

/// A command's arguments: the positional ones in order and the values of the options.
struct Options {
    std::vector<std::string> positional;
    std::map<std::string, std::string, std::less<>> values;
};

/// Splits `args` into positional arguments and options; every option takes the next argument as
/// its value and must be one of `known`, or is one of `flags`, which take no value and appear in
/// `values` with an empty one. `positionals` says what each positional argument is ("pattern"),
/// so that a missing one is named ("no pattern given"). On wrong usage (an unknown or repeated
/// option, a missing value, a missing or extra positional argument) prints the message and
/// returns nullopt; the command then returns kExitUsage.
std::optional<Options> ParseOptions(std::string_view command, const Args& args,
                                    std::initializer_list<std::string_view> known,
                                    std::initializer_list<std::string_view> positionals,
                                    std::initializer_list<std::string_view> flags = {});
/// As above for `positionalCount` dictionary files.
std::optional<Options> ParseOptions(std::string_view command, const Args& args,
                                    std::initializer_list<std::string_view> known,
                                    std::size_t positionalCount,
                                    std::initializer_list<std::string_view> flags = {});

/// A text typed on the command line as the dictionaries' 8-bit text: in a UTF-8 locale (a
/// terminal's), UTF-8 becomes Latin-1; bytes that are no UTF-8, and any text in another locale,
/// stay as they are. nullopt for a character beyond Latin-1, which no dictionary text can hold.
std::optional<std::string> TextArgument(const std::string& text);

/// The program folder: the folder of the running glyphora-cli binary, where the pictures, the
/// lists and the tables lie.
std::string ProgramFolder();

/// The prompter of the command-line tool: messages go to stderr, questions and dialogs get the
/// answer that changes nothing.
UnattendedPrompter StderrPrompter();

/// A whole number in [min, max], or nullopt.
std::optional<long long> ParseNumber(const std::string& text, long long min, long long max);

/// A dictionary file as the program reads it, with the file's bytes kept for line numbers.
struct LoadedFile {
    FileContents contents;
    DictionaryReadResult read;
    std::string_view Text() const { return contents.Text(); }
    /// The line (from 1) on which the byte at `offset` stands.
    int LineOf(std::size_t offset) const;
};

/// Reads `path` with the program's reader (room: the whole table), handing each record to
/// `onRecord` as it is read instead of keeping it. A missing, unreadable or binary file prints one
/// line and returns nullopt before any record is handed on; so does a failed read unless
/// `keepFailure`, after the records before the fault. A load that stops at a
/// bad Direction prints a warning line (unless `keepFailure`) and succeeds, as in the program.
std::optional<LoadedFile> ScanDictionary(const std::string& path,
                                         const std::function<void(const RecordView&)>& onRecord,
                                         bool keepFailure = false);

/// Loads `path` into `dictionary` as LoadWords does, replacing it or appending to it. Prints one
/// line and returns false when the load fails; the dictionary then stays as it was.
bool LoadIntoDictionary(Dictionary& dictionary, const std::string& path,
                        LoadMode mode = LoadMode::Replace);

/// Writes `content` in place of `path` with the program's writer. Prints the failure (naming
/// the file, its folder and the reason) and returns false when it fails.
bool WriteOutputFile(const std::string& path, std::string_view content);
/// Prints the message of a failed write of `path`.
void ReportWriteFailure(const std::string& path, const WriteResult& result);

/// Writes a dictionary's bytes in place of `path` as WriteOutputFile does, holding the
/// dictionary's lock meanwhile (core/DictionaryLock.h): a dictionary open in Glyphora is not
/// written, with a message naming who has it open.
bool WriteDictionaryFile(const std::string& path, std::string_view content);

/// Writes the dictionary's header and words to `path` with the program's writer. Prints one
/// line and returns false on failure.
bool SaveDictionaryTo(const Dictionary& dictionary, const std::string& path);

/// A dictionary read without copying, for the commands that rework every row: the rows point into
/// the file's text, and into `texts` where a command wrote a field anew. It stays where it was
/// made, since the rows point into it.
struct RecordTable {
    RecordTable() = default;
    RecordTable(const RecordTable&) = delete;
    RecordTable& operator=(const RecordTable&) = delete;

    /// Keeps `text` for as long as the table lives and returns a view of it for a row's field.
    std::string_view Keep(std::string text);
    int LastRow() const { return static_cast<int>(rows.size()) - 1; }
    /// The bytes of one field over all rows: what a command that rewrites it sizes its block by.
    std::size_t FieldBytes(int field) const {
        std::size_t bytes = 0;
        for (const RecordView& row : rows)
            bytes += row[static_cast<std::size_t>(field)].size();
        return bytes;
    }

    LoadedFile file;
    std::vector<RecordView> rows;
    std::deque<std::string> texts;
};

/// Reads `path` into `table` as LoadIntoDictionary reads it into a fresh dictionary. Prints one
/// line and returns false when the load fails.
bool LoadRecordTable(RecordTable& table, const std::string& path);

/// Writes the table's header and rows to `path` with the program's writer, as SaveDictionaryTo
/// does.
bool SaveRecordTable(const RecordTable& table, const std::string& path);

} // namespace glyphora::cli
