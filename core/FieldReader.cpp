// Reading and writing single fields of the comma-separated data files.
#include "core/FieldReader.h"

#include <cstring>

namespace glyphora {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

} // namespace

bool FieldReader::AtEnd() const {
    for (std::size_t i = pos_; i < text_.size(); ++i)
        if (!IsBlank(text_[i]) && !IsLineEnd(text_[i]))
            return false;
    return true;
}

bool FieldReader::Next(std::string& out) {
    out.clear();
    unterminated_ = false;
    if (AtEnd()) {
        pos_ = text_.size();
        return false;
    }
    const std::size_t size = text_.size();
    while (pos_ < size && IsBlank(text_[pos_]))
        ++pos_;

    if (pos_ < size && text_[pos_] == '"') {
        const char* start = text_.data() + pos_ + 1;
        const void* close = std::memchr(start, '"', size - pos_ - 1);
        if (!close) {
            out.assign(start, text_.data() + size);
            pos_ = size;
            unterminated_ = true;
            return true;
        }
        const char* end = static_cast<const char*>(close);
        out.assign(start, end);
        pos_ = static_cast<std::size_t>(end - text_.data()) + 1;
        // Anything between the closing quote and the next separator is not part of a field.
        while (pos_ < size && text_[pos_] != ',' && !IsLineEnd(text_[pos_]))
            ++pos_;
    } else {
        const std::size_t start = pos_;
        while (pos_ < size && text_[pos_] != ',' && !IsLineEnd(text_[pos_]))
            ++pos_;
        std::size_t end = pos_;
        while (end > start && IsBlank(text_[end - 1]))
            --end;
        out.assign(text_.data() + start, end - start);
    }

    // Consume the separator: a comma, or one line end (CR LF, CR or LF).
    if (pos_ < size) {
        if (text_[pos_] == ',') {
            ++pos_;
        } else if (text_[pos_] == '\r') {
            ++pos_;
            if (pos_ < size && text_[pos_] == '\n')
                ++pos_;
        } else if (text_[pos_] == '\n') {
            ++pos_;
        }
    }
    return true;
}

void AppendQuotedField(std::string& out, std::string_view text) {
    out += '"';
    out += text;
    out += '"';
}

} // namespace glyphora
