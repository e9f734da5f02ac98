// Loading the phonetic and character-code tables, and mapping a text through the latter.
#include "glyphs/TransliterationFiles.h"

#include "core/FieldReader.h"
#include "core/FileIO.h"

namespace glyphora {
namespace {

constexpr int kFirstCharacterCode = 31;
constexpr int kCharacterRecords = 256 - kFirstCharacterCode;

// What a loader found wrong, for the message the file versions show.
struct Problem {
    enum class Kind { None, TooManyRecords, HalfRecord, TooFewRecords } kind = Kind::None;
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
    if (k < kCharacterRecords)
        problem.kind = half ? Problem::Kind::HalfRecord : Problem::Kind::TooFewRecords;
    return problem;
}

std::string ProblemMessage(const Problem& problem, const std::string& path) {
    const std::string file = "The file: '" + path + "'";
    switch (problem.kind) {
    case Problem::Kind::None:
        break;
    case Problem::Kind::TooManyRecords:
        return file + " holds more than " + std::to_string(kPhoneticRows) +
               " records. Only the first " + std::to_string(kPhoneticRows) + " are used.";
    case Problem::Kind::HalfRecord:
        return file + " ends in the middle of record " + std::to_string(problem.records + 1) +
               ". Only the records before it are used.";
    case Problem::Kind::TooFewRecords:
        return file + " holds " + std::to_string(problem.records) + " records instead of " +
               std::to_string(kCharacterRecords) +
               ". The characters without a record are left out of sorted transliterations.";
    }
    return {};
}

using TableReader = Problem (*)(TransliterationTables&, std::string_view);

// The file versions share everything but the reader and the file name.
TableLoad LoadFile(TransliterationTables& tables, const std::string& path, TableReader read,
                   Prompter& prompt) {
    std::string text;
    const ReadResult result = ReadFileContents(path, text);
    if (result.status == ReadResult::Status::NotFound) {
        prompt.Message("The file: '" + path + "' was not found. The program will stop", "Error",
                       Buttons::OK, Icon::Stop);
        return TableLoad::NotFound;
    }
    const Problem problem = read(tables, text);
    if (result.status == ReadResult::Status::Failed) {
        prompt.Message("The file: '" + path + "' could not be read (" + result.systemDescription +
                           ").",
                       "", Buttons::OK, Icon::Exclamation);
        return TableLoad::Partial;
    }
    if (problem.kind == Problem::Kind::None)
        return TableLoad::Ok;
    prompt.Message(ProblemMessage(problem, path), "", Buttons::OK, Icon::Exclamation);
    return TableLoad::Partial;
}

TableLoad Outcome(const Problem& problem) {
    return problem.kind == Problem::Kind::None ? TableLoad::Ok : TableLoad::Partial;
}

} // namespace

TableLoad LoadPhonetic(TransliterationTables& tables, const std::string& appFolder,
                       Prompter& prompt) {
    return LoadFile(tables, appFolder + "/Lists/Phonetic.csv", ReadPhonetic, prompt);
}

TableLoad LoadTrans2Code(TransliterationTables& tables, const std::string& appFolder,
                         Prompter& prompt) {
    return LoadFile(tables, appFolder + "/Lists/Trans2Code.csv", ReadTrans2Code, prompt);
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
