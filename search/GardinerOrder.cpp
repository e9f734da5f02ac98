// Parsing and comparing Gardiner notations for the sort.
#include "search/GardinerOrder.h"

#include <algorithm>

namespace glyphora {

namespace {

bool IsDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

bool IsLetter(char ch) {
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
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
        // The number is after the category, and before the last character when that is the
        // suffix. A piece too short to hold a number has the number 0.
        std::size_t numberEnd = piece.size();
        p.suffix = -1;
        if (!piece.empty() && !IsDigit(piece.back())) {
            p.suffix = static_cast<unsigned char>(piece.back());
            --numberEnd;
        }
        // Letters after a first letter belong to the category only when a number follows them:
        // in Aa13 the category is Aa, while in A1a or a bare "Aa" the last letter is a variant.
        std::size_t letters = 0;
        if (!piece.empty() && IsLetter(piece.front())) {
            while (1 + letters < numberEnd && IsLetter(piece[1 + letters]))
                ++letters;
            if (1 + letters >= numberEnd || !IsDigit(piece[1 + letters]))
                letters = 0;
        }
        p.categoryLetters = static_cast<std::uint32_t>(letters);
        std::size_t d = 1 + letters;
        while (d < numberEnd && piece[d] == '0')
            ++d;
        std::size_t digitsEnd = d;
        while (digitsEnd < numberEnd && IsDigit(piece[digitsEnd]))
            ++digitsEnd;
        if (d > numberEnd)
            d = digitsEnd = numberEnd;
        p.digits = p.start + static_cast<std::uint32_t>(d);
        p.digitCount = static_cast<std::uint32_t>(digitsEnd - d);
        p.packed = Packable(p) ? PieceHead(p, 0) : 0;
        pieces_.push_back(p);
        if (pieceEnd == changed.size())
            break;
        pieceStart = pieceEnd + 1;
    }
    entry.pieceCount = static_cast<std::uint32_t>(pieces_.size()) - entry.firstPiece;
    entries_.push_back(entry);
    return entries_.size() - 1;
}

int GardinerKeys::CompareCategories(const Piece& a, const Piece& b) const {
    // Called with equal first characters: the letters after them decide, none sorting first.
    return Text(a.start + 1, a.categoryLetters).compare(Text(b.start + 1, b.categoryLetters));
}

int GardinerKeys::SecondCategoryLetter(const Piece& piece) const {
    return piece.categoryLetters > 0 ? static_cast<unsigned char>(text_[piece.start + 1]) : 0;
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
        if (Packable(pa) && Packable(pb)) {
            if (pa.packed != pb.packed)
                return pa.packed > pb.packed;
            continue;
        }
        // Pieces whose first characters differ compare as texts, which that character decides.
        if (pa.first != pb.first)
            return pa.first > pb.first;
        if (const int categories = CompareCategories(pa, pb); categories != 0)
            return categories > 0;
        if (const int numbers = CompareNumbers(pa, pb); numbers != 0)
            return numbers > 0;
        if (pa.suffix != pb.suffix)
            return pa.suffix > pb.suffix;
    }
    return Text(ea.start, ea.length) > Text(eb.start, eb.length);
}

// A piece packed below the 9 bits of `above` as 9 bits for its first character (-1 for none
// becomes 0), 7 for the second letter of its category (0 for none; ASCII letters fit), 30 for
// its number (nine digits at most, see Packable) and 9 for its suffix.
std::uint64_t GardinerKeys::PieceHead(const Piece& p, std::uint64_t above) const {
    std::uint64_t number = 0;
    for (const char digit : Text(p.digits, p.digitCount))
        number = number * 10 + static_cast<std::uint64_t>(digit - '0');
    return above << 55 | static_cast<std::uint64_t>(p.first + 1) << 46 |
           static_cast<std::uint64_t>(SecondCategoryLetter(p)) << 39 | number << 9 |
           static_cast<std::uint64_t>(p.suffix + 1);
}

GardinerKeys::Summary GardinerKeys::Summarize(std::size_t key) const {
    const Entry& e = entries_[key];
    const Piece& first = pieces_[e.firstPiece];
    Summary summary;
    summary.pieceCount = static_cast<std::uint16_t>(std::min<std::uint32_t>(e.pieceCount, 65535));
    // A first piece too long to pack keeps its first characters and the second letter of its
    // category, with a number above every packed one: a longer number is larger, and a longer
    // category sorts after the shorter one it begins with. Equal heads of two such pieces leave
    // the decision to the full rule.
    summary.head = Packable(first)
                       ? PieceHead(first, static_cast<std::uint64_t>(e.first + 1))
                       : static_cast<std::uint64_t>(e.first + 1) << 55 |
                             static_cast<std::uint64_t>(first.first + 1) << 46 |
                             static_cast<std::uint64_t>(SecondCategoryLetter(first)) << 39 |
                             std::uint64_t{(1u << 30) - 1} << 9;
    const std::uint32_t held = std::min<std::uint32_t>(e.pieceCount, Summary::kPieces);
    while (summary.packed < held && Packable(pieces_[e.firstPiece + summary.packed])) {
        if (summary.packed > 0)
            summary.next[summary.packed - 1] = PieceHead(pieces_[e.firstPiece + summary.packed], 0);
        ++summary.packed;
    }
    return summary;
}

void GardinerKeys::Reorder(const std::vector<std::uint32_t>& keys) {
    GardinerKeys laid;
    laid.Reserve(keys.size(), text_.size());
    for (const std::uint32_t key : keys) {
        Entry entry = entries_[key];
        const std::uint32_t textShift = static_cast<std::uint32_t>(laid.text_.size());
        laid.text_.append(Text(entry.start, entry.length));
        entry.firstPiece = static_cast<std::uint32_t>(laid.pieces_.size());
        for (std::uint32_t k = 0; k < entry.pieceCount; ++k) {
            Piece piece = pieces_[entries_[key].firstPiece + k];
            piece.start = piece.start - entry.start + textShift;
            piece.digits = piece.digits - entry.start + textShift;
            laid.pieces_.push_back(piece);
        }
        entry.start = textShift;
        laid.entries_.push_back(entry);
    }
    *this = std::move(laid);
}

bool GardinerGreater(std::string_view a, std::string_view b) {
    GardinerKeys keys;
    const std::size_t ka = keys.Add(a);
    const std::size_t kb = keys.Add(b);
    return keys.Greater(ka, kb);
}

} // namespace glyphora
