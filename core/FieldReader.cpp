// Reading and writing single fields of the comma-separated data files.
#include "core/FieldReader.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace glyphora {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

} // namespace

bool FieldReader::AtEnd() const {
    if (afterComma_)
        return false;
    for (std::size_t i = pos_; i < text_.size(); ++i)
        if (!IsBlank(text_[i]) && !IsLineEnd(text_[i]))
            return false;
    return true;
}

bool FieldReader::Next(std::string& out) {
    std::string_view view;
    const bool got = Next(view);
    out.assign(view.data(), view.size());
    return got;
}

bool FieldReader::Next(std::string_view& out) {
    out = {};
    unterminated_ = false;
    strayQuote_ = false;
    const std::size_t size = text_.size();
    const char* const data = text_.data();

    // Blanks before the field; at the start of a line also whole blank lines.
    while (pos_ < size && (IsBlank(data[pos_]) || (atLineStart_ && IsLineEnd(data[pos_]))))
        ++pos_;
    fieldStart_ = pos_;
    // Past the skipped blank lines only a comma can have opened a field (an empty one).
    if (pos_ >= size) {
        const bool opened = afterComma_;
        afterComma_ = false;
        return opened;
    }
    afterComma_ = false;

    if (data[pos_] == '"') {
        const char* start = data + pos_ + 1;
        const void* close = std::memchr(start, '"', size - pos_ - 1);
        if (!close) {
            out = std::string_view(start, static_cast<std::size_t>(data + size - start));
            pos_ = size;
            unterminated_ = true;
            atLineStart_ = false;
            return true;
        }
        const char* end = static_cast<const char*>(close);
        out = std::string_view(start, static_cast<std::size_t>(end - start));
        pos_ = static_cast<std::size_t>(end - data) + 1;
        // Text between the closing quote and the separator belongs to no field: it shows that
        // the field held a quote of its own.
        while (pos_ < size && data[pos_] != ',' && !IsLineEnd(data[pos_])) {
            if (!IsBlank(data[pos_]))
                strayQuote_ = true;
            ++pos_;
        }
    } else {
        const std::size_t start = pos_;
        while (pos_ < size && data[pos_] != ',' && !IsLineEnd(data[pos_]))
            ++pos_;
        std::size_t end = pos_;
        while (end > start && IsBlank(data[end - 1]))
            --end;
        out = std::string_view(data + start, end - start);
        strayQuote_ = std::find(out.begin(), out.end(), '"') != out.end();
    }

    // Consume the separator: a comma, or one line end (CR LF, CR or LF).
    atLineStart_ = false;
    if (pos_ < size) {
        if (data[pos_] == ',') {
            ++pos_;
            afterComma_ = true;
        } else if (data[pos_] == '\r') {
            ++pos_;
            if (pos_ < size && data[pos_] == '\n')
                ++pos_;
            atLineStart_ = true;
        } else {
            ++pos_;
            atLineStart_ = true;
        }
    }
    return true;
}

void QuoteScanner::SkipTo(std::size_t pos) {
    // The bytes jumped over are looked at for a NUL all the same.
    const std::size_t size = text_.size();
    checked_ = std::min(std::max(checked_, block_ + kBlock), size);
    block_ = pos - pos % kBlock;
    if (block_ > checked_ && !nul_)
        nul_ = std::memchr(text_.data() + checked_, '\0', std::min(block_, size) - checked_);
    checked_ = std::max(checked_, std::min(block_, size));
    mask_ = block_ < size ? QuotesIn(block_) & (~std::uint64_t{0} << (pos - block_)) : 0;
}

bool QuoteScanner::HoldsNul() {
    const std::size_t size = text_.size();
    checked_ = std::min(std::max(checked_, block_ + kBlock), size);
    if (!nul_ && checked_ < size)
        nul_ = std::memchr(text_.data() + checked_, '\0', size - checked_) != nullptr;
    checked_ = size;
    return nul_;
}

void AppendQuotedField(std::string& out, std::string_view text) {
    const std::size_t at = out.size();
    out.resize(at + text.size() + 2);
    WriteQuotedField(out.data() + at, text);
}

char* WriteQuotedField(char* out, std::string_view text) {
    *out++ = '"';
    std::memcpy(out, text.data(), text.size());
    if (std::memchr(out, '"', text.size()))
        std::replace(out, out + text.size(), '"', '\'');
    if (std::memchr(out, '\0', text.size()))
        std::replace(out, out + text.size(), '\0', ' ');
    out += text.size();
    *out++ = '"';
    return out;
}

} // namespace glyphora
