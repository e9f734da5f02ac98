// The field syntax shared by every data file: fields separated by commas or line ends,
// optionally in double quotes (which may then hold commas and line breaks).
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
    /// True at the start of the text and after a line end that closed a field: where a line of
    /// fields as the writer writes it may begin.
    bool AtLineStart() const { return atLineStart_ && !afterComma_; }
    /// Goes on at `offset`, the start of a line, after fields read there another way.
    void ResumeAtLineStart(std::size_t offset) {
        pos_ = offset;
        atLineStart_ = true;
        afterComma_ = false;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t fieldStart_ = 0;
    bool atLineStart_ = true;
    bool afterComma_ = false;
    bool unterminated_ = false;
    bool strayQuote_ = false;
};

/// The double quotes of a text one after the other, found 64 bytes at a time: a reader that goes
/// from quote to quote through many short fields does not pay a search of its own for each.
/// While it is at it, it looks for NUL bytes, so that the tools, which take a text holding one
/// for binary data, need no pass of their own over the text.
class QuoteScanner {
public:
    explicit QuoteScanner(std::string_view text) : text_(text) { SkipTo(0); }
    /// The position of the next double quote, or the text's size when there is none.
    std::size_t Next();
    /// Goes on from `pos`: the next quote is the first at or after it.
    void SkipTo(std::size_t pos);
    /// True when the text holds a NUL byte anywhere (the part not scanned is searched now).
    bool HoldsNul();

private:
    static constexpr std::size_t kBlock = 64;
    /// One bit per byte of the block starting at `block`, set where the byte is a quote.
    std::uint64_t QuotesIn(std::size_t block);
    std::string_view text_;
    std::size_t block_ = 0; ///< the block whose quotes not given yet mask_ holds
    std::uint64_t mask_ = 0;
    /// Every byte before the larger of it and the end of block_ has been looked at for a NUL:
    /// Next() takes the blocks one after the other from a place SkipTo() checked up to.
    std::size_t checked_ = 0;
    bool nul_ = false;
};

/// Reads a line of `fields.size()` fields exactly as the writer writes them ("a","b","c" and a
/// line end, or the end of the text) from `pos`, in one pass, taking their quotes from `quotes`,
/// which must stand at `pos`. Returns false, leaving `pos` as it was and `quotes` anywhere, for
/// any other form; a FieldReader at the start of that line then reads the same fields, more
/// slowly. On success `pos` is past the line end and `quotes` stands there.
bool ReadWrittenLine(std::string_view text, std::size_t& pos, std::span<std::string_view> fields,
                     QuoteScanner& quotes);

/// Appends one field as the writer writes it: the text between double quotes. A double quote
/// inside the text would end the field early on reading, so it is written as a single quote; a
/// NUL byte, which marks a file as binary to every reader, is written as a blank.
void AppendQuotedField(std::string& out, std::string_view text);
/// The same into a buffer with room for text.size() + 2 bytes; returns the end of what it wrote.
char* WriteQuotedField(char* out, std::string_view text);

// Inline: they run for every field of a dictionary being read.

[[gnu::always_inline]] inline std::uint64_t QuoteScanner::QuotesIn(std::size_t block) {
    std::uint64_t mask = 0;
    const char* data = text_.data() + block;
    const std::size_t length = std::min(kBlock, text_.size() - block);
#if defined(__SSE2__)
    if (length == kBlock) {
        const __m128i quote = _mm_set1_epi8('"');
        const __m128i zero = _mm_setzero_si128();
        __m128i nuls = zero;
        const auto quotesAt = [&](int part) {
            const __m128i bytes =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + 16 * part));
            nuls = _mm_or_si128(nuls, _mm_cmpeq_epi8(bytes, zero));
            return static_cast<std::uint64_t>(
                static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, quote))));
        };
        mask = quotesAt(0) | quotesAt(1) << 16 | quotesAt(2) << 32 | quotesAt(3) << 48;
        nul_ |= _mm_movemask_epi8(nuls) != 0;
        return mask;
    }
#endif
    for (std::size_t i = 0; i < length; ++i) {
        if (data[i] == '"')
            mask |= std::uint64_t{1} << i;
        nul_ |= data[i] == '\0';
    }
    return mask;
}

[[gnu::always_inline]] inline std::size_t QuoteScanner::Next() {
    while (mask_ == 0) {
        block_ += kBlock;
        if (block_ >= text_.size())
            return text_.size();
        mask_ = QuotesIn(block_);
    }
    const std::size_t quote = block_ + static_cast<std::size_t>(std::countr_zero(mask_));
    mask_ &= mask_ - 1;
    return quote;
}

inline bool ReadWrittenLine(std::string_view text, std::size_t& pos,
                            std::span<std::string_view> fields, QuoteScanner& quotes) {
    const char* const data = text.data();
    const std::size_t size = text.size();
    // A copy the compiler may keep in registers: the fields written below might otherwise be
    // the scanner's own memory for all it knows.
    QuoteScanner next = quotes;
    std::size_t p = pos;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (p >= size || next.Next() != p)
            return false;
        const std::size_t close = next.Next();
        if (close >= size)
            return false;
        fields[i] = std::string_view(data + p + 1, close - p - 1);
        p = close + 1;
        if (i + 1 < fields.size()) {
            if (p >= size || data[p] != ',')
                return false;
            ++p;
        } else if (p < size) {
            if (data[p] == '\r')
                ++p;
            else if (data[p] != '\n')
                return false;
            if (p < size && data[p] == '\n')
                ++p;
        }
    }
    pos = p;
    quotes = next;
    return true;
}

} // namespace glyphora
