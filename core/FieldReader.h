// The field syntax shared by every data file: fields separated by commas or line ends,
// optionally in double quotes (which may then hold commas and line breaks).
#pragma once

#include <string>
#include <string_view>

namespace glyphora {

/// Reads fields one after the other from a text held in memory.
class FieldReader {
public:
    explicit FieldReader(std::string_view text) : text_(text) {}

    /// True when nothing but blanks and line ends is left.
    bool AtEnd() const;
    /// Reads the next field into `out`. Returns false (and leaves `out` empty) at the end.
    bool Next(std::string& out);
    /// True when the last field began with a double quote that never closed.
    bool LastFieldUnterminated() const { return unterminated_; }
    /// Byte offset of the next character to read.
    std::size_t Offset() const { return pos_; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    bool unterminated_ = false;
};

/// Appends one field as the writer writes it: the text between double quotes, unchanged.
void AppendQuotedField(std::string& out, std::string_view text);

} // namespace glyphora
