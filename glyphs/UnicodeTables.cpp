// Reading the sign names and the letter table.
#include "glyphs/UnicodeTables.h"

#include <charconv>

#include "core/FieldReader.h"
#include "core/FileIO.h"

namespace glyphora {
namespace {

// Egyptian Hieroglyphs, their format controls and Extended-A.
constexpr char32_t kFirstPoint = 0x13000;
constexpr char32_t kLastPoint = 0x143FF;

bool ParsePoint(std::string_view text, char32_t& point) {
    unsigned long value = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (failure != std::errc() || end != text.data() + text.size() || value < kFirstPoint ||
        value > kLastPoint)
        return false;
    point = static_cast<char32_t>(value);
    return true;
}

std::string RecordError(const char* file, int record, const std::string& problem) {
    return std::string(file) + ", record " + std::to_string(record) + ": " + problem;
}

} // namespace

const UnicodeSign* UnicodeTables::SignOfCode(std::string_view code) const {
    const auto found = byCode_.find(std::string(code));
    return found == byCode_.end() ? nullptr : &signs_[found->second];
}

const UnicodeSign* UnicodeTables::SignOfPoint(char32_t point) const {
    const auto found = byPoint_.find(point);
    return found == byPoint_.end() ? nullptr : &signs_[found->second];
}

bool UnicodeTables::Read(std::string_view signsText, std::string_view lettersText,
                         std::string& error, std::string_view descriptionsText) {
    signs_.clear();
    byCode_.clear();
    byPoint_.clear();
    for (std::string& letter : letters_)
        letter.clear();

    FieldReader signs(signsText);
    for (int record = 1; !signs.AtEnd(); ++record) {
        UnicodeSign sign;
        std::string point;
        if (!signs.Next(sign.code) || !signs.Next(point) || !signs.Next(sign.name) ||
            !signs.Next(sign.notes)) {
            error = RecordError("UnicodeSigns.csv", record, "the record is cut off");
            return false;
        }
        if (sign.code.empty() || !ParsePoint(point, sign.point)) {
            error = RecordError("UnicodeSigns.csv", record,
                                "\"" + point + "\" is not the code point of a hieroglyph");
            return false;
        }
        signs_.push_back(std::move(sign));
    }
    for (std::size_t i = 0; i < signs_.size(); ++i)
        if (!byCode_.emplace(signs_[i].code, i).second ||
            !byPoint_.emplace(signs_[i].point, i).second) {
            error = RecordError("UnicodeSigns.csv", static_cast<int>(i) + 1,
                                signs_[i].code + " comes twice");
            return false;
        }

    FieldReader descriptions(descriptionsText);
    for (int record = 1; !descriptions.AtEnd(); ++record) {
        std::string code;
        std::string description;
        std::string function;
        if (!descriptions.Next(code) || !descriptions.Next(description) ||
            !descriptions.Next(function)) {
            error = RecordError("SignDescriptions.csv", record, "the record is cut off");
            return false;
        }
        if (const auto found = byCode_.find(code); found != byCode_.end()) {
            signs_[found->second].description = std::move(description);
            signs_[found->second].function = std::move(function);
        }
    }

    FieldReader letters(lettersText);
    for (int record = 1; !letters.AtEnd(); ++record) {
        std::string letter;
        std::string text;
        if (!letters.Next(letter) || !letters.Next(text)) {
            error = RecordError("UnicodeLetters.csv", record, "the record is cut off");
            return false;
        }
        if (letter.size() != 1 || text.empty()) {
            error = RecordError("UnicodeLetters.csv", record,
                                "\"" + letter + "\" is not one letter with its text");
            return false;
        }
        letters_[static_cast<unsigned char>(letter[0])] = std::move(text);
    }
    return true;
}

bool LoadUnicodeTables(UnicodeTables& tables, const std::string& appFolder, std::string& error) {
    std::string texts[3];
    const std::string paths[3] = {appFolder + "/Lists/UnicodeSigns.csv",
                                  appFolder + "/Lists/UnicodeLetters.csv",
                                  appFolder + "/Lists/SignDescriptions.csv"};
    for (int i = 0; i < 3; ++i) {
        const ReadResult read = ReadFileContents(paths[i], texts[i]);
        if (read.status == ReadResult::Status::NotFound && i == 2)
            continue; // the descriptions are a help, not a need
        if (read.status == ReadResult::Status::NotFound) {
            error = paths[i] + " was not found";
            return false;
        }
        if (read.status != ReadResult::Status::Ok) {
            error = paths[i] + " could not be read: " + read.systemDescription;
            return false;
        }
    }
    if (!tables.Read(texts[0], texts[1], error, texts[2])) {
        error = appFolder + "/Lists/" + error;
        return false;
    }
    return true;
}

} // namespace glyphora
