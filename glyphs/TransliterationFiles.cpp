// Loading the phonetic and character-code tables, and mapping a text through the latter.
#include "glyphs/TransliterationFiles.h"

#include "core/FieldReader.h"
#include "core/FileIO.h"

namespace glyphora {
namespace {

constexpr int kFirstCharacterCode = 31;
constexpr int kCharacterRecords = 256 - kFirstCharacterCode;
// The real tables hold a few kilobytes; a file far larger is no table, and reading all of it
// would only cost memory.
constexpr std::size_t kTableFileLimit = std::size_t{4} << 20;

// What a loader found wrong, for the message the file versions show.
struct Problem {
    enum class Kind { None, Empty, TooManyRecords, HalfRecord, TooFewRecords } kind = Kind::None;
    int records = 0; ///< records read completely
};

// Reads one record of two fields; false at the end of the text. `half` tells a record cut off
// after its first field.
bool NextRecord(FieldReader& reader, std::string& first, std::string& second, bool& half) {
    half = false;
    if (!reader.Next(first))
        return false;
    if (!reader.Next(second)) {
        half = true;
        return false;
    }
    return true;
}

Problem ReadPhonetic(TransliterationTables& tables, std::string_view text) {
    for (auto& row : tables.PhoneticTable)
        row = {};
    FieldReader reader(text);
    Problem problem;
    int n = 0;
    std::string code;
    std::string value;
    bool half = false;
    while (NextRecord(reader, code, value, half)) {
        if (n == kPhoneticRows) {
            problem.kind = Problem::Kind::TooManyRecords;
            break;
        }
        tables.PhoneticTable[n++] = {code, value};
    }
    if (half) // a half record beyond the last row is one record too many
        problem.kind =
            n == kPhoneticRows ? Problem::Kind::TooManyRecords : Problem::Kind::HalfRecord;
    else if (n == 0)
        problem.kind = Problem::Kind::Empty;
    problem.records = n;
    tables.PhoneticLast = n - 1;
    return problem;
}

Problem ReadTrans2Code(TransliterationTables& tables, std::string_view text) {
    for (auto& row : tables.Trans2CodeTable)
        for (auto& entry : row)
            entry.clear();
    FieldReader reader(text);
    Problem problem;
    std::string forward;
    std::string backward;
    bool half = false;
    int k = 0;
    while (k < kCharacterRecords && NextRecord(reader, forward, backward, half)) {
        tables.Trans2CodeTable[0][kFirstCharacterCode + k] = forward;
        tables.Trans2CodeTable[1][kFirstCharacterCode + k] = backward;
        ++k;
    }
    problem.records = k;
    if (k == 0 && !half)
        problem.kind = Problem::Kind::Empty;
    else if (k < kCharacterRecords)
        problem.kind = half ? Problem::Kind::HalfRecord : Problem::Kind::TooFewRecords;
    else if (!reader.AtEnd())
        problem.kind = Problem::Kind::TooManyRecords;
    return problem;
}

// The two tables differ in their limit and in what the program does without their records.
struct TableFile {
    Problem (*read)(TransliterationTables&, std::string_view);
    int maxRecords;
    const char* withoutRecords; ///< what nothing read from the file means for the user
};

const TableFile kPhoneticFile{ReadPhonetic, kPhoneticRows,
                              "No sound values are used: typed sound values find no glyph."};
const TableFile kTrans2CodeFile{
    ReadTrans2Code, kCharacterRecords,
    "No character has a record: all are left out of sorted transliterations."};

std::string ProblemMessage(const Problem& problem, const TableFile& table,
                           const std::string& path) {
    const std::string file = "The file: '" + path + "'";
    const std::string limit = std::to_string(table.maxRecords);
    switch (problem.kind) {
    case Problem::Kind::None:
        break;
    case Problem::Kind::Empty:
        return file + " is empty. " + table.withoutRecords;
    case Problem::Kind::TooManyRecords:
        return file + " holds more than " + limit + " records. Only the first " + limit +
               " are used.";
    case Problem::Kind::HalfRecord:
        return file + " ends in the middle of record " + std::to_string(problem.records + 1) +
               ". Only the records before it are used.";
    case Problem::Kind::TooFewRecords:
        return file + " holds " + std::to_string(problem.records) + " records instead of " + limit +
               ". The characters without a record are left out of sorted transliterations.";
    }
    return {};
}

// The file versions share everything but the table.
TableLoad LoadFile(TransliterationTables& tables, const std::string& path, const TableFile& table,
                   Prompter& prompt) {
    std::string text;
    const ReadResult result = ReadFileContents(path, text, kTableFileLimit);
    if (result.status == ReadResult::Status::NotFound) {
        prompt.Message("The file: '" + path + "' was not found. The program will stop", "Error",
                       Buttons::OK, Icon::Stop);
        return TableLoad::NotFound;
    }
    const Problem problem = table.read(tables, text);
    std::string message;
    if (result.status == ReadResult::Status::Failed)
        message = "The file: '" + path + "' could not be read (" + result.systemDescription +
                  "). " + table.withoutRecords;
    else if (result.truncated && problem.kind != Problem::Kind::TooManyRecords)
        message = "The file: '" + path + "' is larger than " +
                  std::to_string(kTableFileLimit >> 20) + " MiB. Only the " +
                  std::to_string(problem.records) + " records in its first " +
                  std::to_string(kTableFileLimit >> 20) + " MiB are used.";
    else
        message = ProblemMessage(problem, table, path);
    if (message.empty())
        return TableLoad::Ok;
    prompt.Message(message, "", Buttons::OK, Icon::Exclamation);
    return TableLoad::Partial;
}

TableLoad Outcome(const Problem& problem) {
    return problem.kind == Problem::Kind::None ? TableLoad::Ok : TableLoad::Partial;
}

} // namespace

TableLoad LoadPhonetic(TransliterationTables& tables, const std::string& appFolder,
                       Prompter& prompt) {
    return LoadFile(tables, appFolder + "/Lists/Phonetic.csv", kPhoneticFile, prompt);
}

TableLoad LoadTrans2Code(TransliterationTables& tables, const std::string& appFolder,
                         Prompter& prompt) {
    return LoadFile(tables, appFolder + "/Lists/Trans2Code.csv", kTrans2CodeFile, prompt);
}

TableLoad LoadPhoneticText(TransliterationTables& tables, const std::string& text) {
    return Outcome(ReadPhonetic(tables, text));
}

TableLoad LoadTrans2CodeText(TransliterationTables& tables, const std::string& text) {
    return Outcome(ReadTrans2Code(tables, text));
}

std::string MapTransliteration(const TransliterationTables& tables, const std::string& text,
                               int direction) {
    const auto& row = tables.Trans2CodeTable[direction == 0 ? 0 : 1];
    std::string out;
    out.reserve(text.size());
    for (const char c : text)
        out += row[static_cast<unsigned char>(c)];
    return out;
}

} // namespace glyphora
