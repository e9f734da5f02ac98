// Parsing and comparing Gardiner notations for the sort.
#include "search/GardinerOrder.h"

namespace glyphora {

namespace {

bool IsDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

int FirstByte(std::string_view s) {
    return s.empty() ? -1 : static_cast<unsigned char>(s.front());
}

} // namespace

void GardinerKeys::Reserve(std::size_t count, std::size_t bytes) {
    entries_.reserve(count);
    text_.reserve(bytes);
    pieces_.reserve(count * 2);
}

std::size_t GardinerKeys::Add(std::string_view notation) {
    Entry entry{};
    entry.first = FirstByte(notation);
    entry.start = static_cast<std::uint32_t>(text_.size());
    for (const char ch : notation) {
        if (ch == ' ')
            continue;
        text_.push_back(ch == ':' || ch == '*' ? '-' : ch);
    }
    entry.length = static_cast<std::uint32_t>(text_.size()) - entry.start;
    entry.firstPiece = static_cast<std::uint32_t>(pieces_.size());

    const std::string_view changed = Text(entry.start, entry.length);
    std::size_t pieceStart = 0;
    while (true) {
        std::size_t pieceEnd = changed.find('-', pieceStart);
        if (pieceEnd == std::string_view::npos)
            pieceEnd = changed.size();
        const std::string_view piece = changed.substr(pieceStart, pieceEnd - pieceStart);
        Piece p{};
        p.start = entry.start + static_cast<std::uint32_t>(pieceStart);
        p.length = static_cast<std::uint32_t>(piece.size());
        p.first = FirstByte(piece);
        // The number is after the first character, and before the last one when that is the
        // suffix. A piece too short to hold a number has the number 0.
        std::size_t numberEnd = piece.size();
        p.suffix = -1;
        if (!piece.empty() && !IsDigit(piece.back())) {
            p.suffix = static_cast<unsigned char>(piece.back());
            --numberEnd;
        }
        std::size_t d = 1;
        while (d < numberEnd && piece[d] == '0')
            ++d;
        std::size_t digitsEnd = d;
        while (digitsEnd < numberEnd && IsDigit(piece[digitsEnd]))
            ++digitsEnd;
        if (d > numberEnd)
            d = digitsEnd = numberEnd;
        p.digits = p.start + static_cast<std::uint32_t>(d);
        p.digitCount = static_cast<std::uint32_t>(digitsEnd - d);
        pieces_.push_back(p);
        if (pieceEnd == changed.size())
            break;
        pieceStart = pieceEnd + 1;
    }
    entry.pieceCount = static_cast<std::uint32_t>(pieces_.size()) - entry.firstPiece;
    entries_.push_back(entry);
    return entries_.size() - 1;
}

int GardinerKeys::CompareNumbers(const Piece& a, const Piece& b) const {
    // Leading zeros are gone, so the longer run of digits is the larger number.
    if (a.digitCount != b.digitCount)
        return a.digitCount < b.digitCount ? -1 : 1;
    return Text(a.digits, a.digitCount).compare(Text(b.digits, b.digitCount));
}

bool GardinerKeys::Greater(std::size_t a, std::size_t b) const {
    const Entry& ea = entries_[a];
    const Entry& eb = entries_[b];
    if (ea.first != eb.first)
        return ea.first > eb.first;
    const std::uint32_t common = std::min(ea.pieceCount, eb.pieceCount);
    for (std::uint32_t k = 0; k < common; ++k) {
        const Piece& pa = pieces_[ea.firstPiece + k];
        const Piece& pb = pieces_[eb.firstPiece + k];
        // Pieces whose first characters differ compare as texts, which that character decides.
        if (pa.first != pb.first)
            return pa.first > pb.first;
        if (const int numbers = CompareNumbers(pa, pb); numbers != 0)
            return numbers > 0;
        if (pa.suffix != pb.suffix)
            return pa.suffix > pb.suffix;
    }
    return Text(ea.start, ea.length) > Text(eb.start, eb.length);
}

bool GardinerGreater(std::string_view a, std::string_view b) {
    GardinerKeys keys;
    const std::size_t ka = keys.Add(a);
    const std::size_t kb = keys.Add(b);
    return keys.Greater(ka, kb);
}

} // namespace glyphora
