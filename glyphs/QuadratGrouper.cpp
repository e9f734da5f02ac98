// Grouping a row of signs into quadrats, one sign after the other, from their proportions.
#include "glyphs/QuadratGrouper.h"

#include <algorithm>

namespace glyphora {
namespace {

// The proportions, in hundredths of the sign square. They were chosen on the sample words,
// whose quadrats were written by hand, and hold for a wide range around them.
constexpr int kSmallHeight = 50;  // a small sign is at most half a square high...
constexpr int kSmallWidth = 72;   // ...and less than three quarters of one wide
constexpr int kTallHeight = 95;   // a tall sign fills the square's height and stands alone
constexpr int kFlatHeight = 29;   // three rows only of signs as flat as the water sign N35
constexpr int kGroupHeight = 143; // no group grows beyond this height
constexpr int kPairFit = 120;     // a pair side by side is at most this wide against the row above

bool AtMost(int length, int hundredths, int square) {
    return length * 100 <= hundredths * square;
}

// The group being built: its rows of sizes, the last one open.
class OpenGroup {
public:
    void Start(PictureSize sign) { rows_.assign(1, {sign}); }

    // A small sign pairs with a small sign alone on the bottom row, under a wider row.
    bool TakesBeside(PictureSize sign, int square) const {
        if (rows_.size() < 2 || rows_.back().size() != 1 || !IsSmall(sign, square) ||
            !IsSmall(rows_.back().front(), square))
            return false;
        int widestAbove = 0;
        for (std::size_t r = 0; r + 1 < rows_.size(); ++r)
            widestAbove = std::max(widestAbove, Width(rows_[r]));
        return (Width(rows_.back()) + sign.width) * 100 <= kPairFit * widestAbove;
    }

    // A sign goes under the group when neither is tall and the stack stays low enough; a third
    // row only where every row is flat.
    bool TakesBelow(PictureSize sign, int square) const {
        if (IsTall(sign, square))
            return false;
        int height = 0;
        bool allFlat = AtMost(sign.height, kFlatHeight, square);
        for (const auto& row : rows_) {
            for (const PictureSize& placed : row)
                if (IsTall(placed, square))
                    return false;
            height += Height(row);
            allFlat = allFlat && AtMost(Height(row), kFlatHeight, square);
        }
        if (rows_.size() >= 3 || (rows_.size() == 2 && !allFlat))
            return false;
        return AtMost(height + sign.height, kGroupHeight, square);
    }

    void AddBeside(PictureSize sign) { rows_.back().push_back(sign); }
    void AddBelow(PictureSize sign) { rows_.push_back({sign}); }

private:
    static bool IsSmall(PictureSize sign, int square) {
        return AtMost(sign.height, kSmallHeight, square) && AtMost(sign.width, kSmallWidth, square);
    }
    static bool IsTall(PictureSize sign, int square) {
        return sign.height * 100 >= kTallHeight * square;
    }
    static int Width(const std::vector<PictureSize>& row) {
        int width = 0;
        for (const PictureSize& sign : row)
            width += sign.width;
        return width;
    }
    static int Height(const std::vector<PictureSize>& row) {
        int height = 0;
        for (const PictureSize& sign : row)
            height = std::max(height, sign.height);
        return height;
    }

    std::vector<std::vector<PictureSize>> rows_;
};

} // namespace

std::vector<SignJoin> GroupingJoins(std::span<const PictureSize> sizes, int quadratHeight) {
    std::vector<SignJoin> joins;
    OpenGroup group;
    bool open = false;
    for (const PictureSize& sign : sizes) {
        const bool sized = sign.width > 0 && sign.height > 0 && quadratHeight > 0;
        SignJoin join = SignJoin::NewGroup;
        if (open && sized && group.TakesBeside(sign, quadratHeight))
            join = SignJoin::Beside;
        else if (open && sized && group.TakesBelow(sign, quadratHeight))
            join = SignJoin::Below;
        if (join == SignJoin::Beside)
            group.AddBeside(sign);
        else if (join == SignJoin::Below)
            group.AddBelow(sign);
        else
            group.Start(sign);
        // A sign without a picture stands alone, and nothing joins it.
        open = sized;
        joins.push_back(join);
    }
    return joins;
}

Quadrats GroupSigns(const std::vector<std::string>& codes, std::span<const PictureSize> sizes,
                    int quadratHeight) {
    const std::vector<SignJoin> joins = GroupingJoins(sizes, quadratHeight);
    return QuadratsOfJoins(codes, joins);
}

std::vector<SignJoin> JoinsOfQuadrats(const Quadrats& quadrats) {
    std::vector<SignJoin> joins;
    for (const Quadrat& quadrat : quadrats)
        for (std::size_t r = 0; r < quadrat.rows.size(); ++r)
            for (std::size_t s = 0; s < quadrat.rows[r].size(); ++s)
                joins.push_back(s > 0   ? SignJoin::Beside
                                : r > 0 ? SignJoin::Below
                                        : SignJoin::NewGroup);
    return joins;
}

} // namespace glyphora
