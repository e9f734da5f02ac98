// The field syntax shared by every data file: fields separated by commas or line ends,
// optionally in double quotes (which may then hold commas and line breaks).
#pragma once

#include <string>
#include <string_view>

namespace glyphora {

/// Reads fields one after the other from a text held in memory.
///
/// Blanks (spaces and tabs) before a field are skipped. A quoted field runs to the next double
/// quote; whatever follows that quote up to the next comma or line end is dropped (and reported
/// by LastFieldHadStrayQuote). An unquoted field runs to the next comma or line end and loses its
/// trailing blanks. Blank lines between lines of fields are skipped, so they never turn into
/// empty fields; a line end straight after a comma still ends an empty field.
/// A UTF-8 byte-order mark at the very start of the text (editors on other systems put one in
/// front of a file) is skipped; offsets still count from the start of the text.
class FieldReader {
public:
    explicit FieldReader(std::string_view text)
        : text_(text), pos_(ByteOrderMarkLength(text)), fieldStart_(pos_) {}

    /// 3 when `text` begins with the UTF-8 byte-order mark EF BB BF, else 0.
    static std::size_t ByteOrderMarkLength(std::string_view text) {
        return text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    }

    /// True when nothing but blanks and line ends is left.
    bool AtEnd() const;
    /// Reads the next field into `out`. Returns false (and leaves `out` empty) at the end.
    bool Next(std::string& out);
    /// The same without copying: `out` points into the text.
    bool Next(std::string_view& out);
    /// True when the last field began with a double quote that never closed.
    bool LastFieldUnterminated() const { return unterminated_; }
    /// True when the last field held a double quote of its own: text after its closing quote, or
    /// a quote inside an unquoted field. Such a field cannot be read back as it was meant.
    bool LastFieldHadStrayQuote() const { return strayQuote_; }
    /// Byte offset of the next character to read.
    std::size_t Offset() const { return pos_; }
    /// Byte offset where the last field began (its opening quote, if any).
    std::size_t FieldStart() const { return fieldStart_; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t fieldStart_ = 0;
    bool atLineStart_ = true;
    bool afterComma_ = false;
    bool unterminated_ = false;
    bool strayQuote_ = false;
};

/// Appends one field as the writer writes it: the text between double quotes. A double quote
/// inside the text would end the field early on reading, so it is written as a single quote; a
/// NUL byte, which marks a file as binary to every reader, is written as a blank.
void AppendQuotedField(std::string& out, std::string_view text);
/// The same into a buffer with room for text.size() + 2 bytes; returns the end of what it wrote.
char* WriteQuotedField(char* out, std::string_view text);

} // namespace glyphora
