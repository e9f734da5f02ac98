// The quick reading of enriched notations against a plain one that looks for each delimiter and
// reads every offset through a double: both must agree on every text, broken ones included.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "glyphs/EnrichedNotation.h"

namespace glyphora {
namespace {

// A line break is not a blank here, which is why "A1(0\n,0)" counts as broken.
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The result is a view into the caller's text, so that text has to outlive it.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Adds up the digits in a double and rounds once at the end. On refusal out keeps its old value.
bool PlainOffset(std::string_view s, int& out) {
    s = Trim(s);
    // One minus sign is taken off and blanks are not trimmed again, so "--5" and "- 5" both meet a
    // character that is no digit and are refused.
    const bool negative = !s.empty() && s.front() == '-';
    if (negative)
        s.remove_prefix(1);
    double value = 0;
    // Also tells which side of the dot the loop is on: it is 0 until a dot has been read, then the
    // weight of the next digit.
    double scale = 0;
    bool digits = false;
    for (const char c : s) {
        // In "1.2.3" the second dot finds scale at 0.01 and falls through to the refusal.
        if (c == '.' && scale == 0) {
            scale = 0.1;
        } else if (c >= '0' && c <= '9') {
            digits = true;
            if (scale == 0) {
                value = value * 10 + (c - '0');
            } else {
                // For "12.5" value is 12 and scale 0.1 here, which gives 12.5 and leaves 0.01 for
                // a further digit.
                value += (c - '0') * scale;
                scale /= 10;
            }
            // Checked after each digit and before the sign is applied, so the limit is the same
            // both ways: 100000000 passes, 100000001 does not. It also keeps the cast to int below
            // in range.
            if (value > 100'000'000)
                return false;
        } else {
            return false;
        }
    }
    // Refuses "", "-" and ".", which pass the loop without a digit; ".5" and "5." have one and are
    // accepted.
    if (!digits)
        return false;
    // In the default rounding mode halves go to the even neighbour: 12.5 gives 12, 13.5 gives 14
    // and -12.5 gives -12.
    out = static_cast<int>(std::nearbyint(negative ? -value : value));
    return true;
}

// Starts as a successful reading without items, which is what an empty or blank text gives.
struct Plain {
    bool ok = true;
    std::vector<GlyphSlot> items;
};

// Takes one item per round. At the top of the loop p stands on the first character of an item,
// past all blanks.
Plain PlainRead(std::string_view s) {
    Plain plain;
    // Replaces the whole result, so items read before the broken one are dropped too.
    const auto fail = [&plain] {
        plain = {false, {}};
        return plain;
    };
    std::size_t p = 0;
    while (p < s.size() && IsBlank(s[p]))
        ++p;
    while (p < s.size()) {
        // A delimiter that is not found passes npos on to the next search, so testing c alone
        // covers all three. "A1(0" finds the parenthesis but no comma, and c ends up as npos.
        const std::size_t a = s.find('(', p);
        const std::size_t b = a == s.npos ? s.npos : s.find(',', a + 1);
        const std::size_t c = b == s.npos ? s.npos : s.find(')', b + 1);
        // The size is tested before an item is added, so a full set of slots followed by one more
        // item is refused as a whole.
        if (c == s.npos || plain.items.size() == kSlotCount)
            return fail();
        GlyphSlot slot;
        const std::string_view code = Trim(s.substr(p, a - p));
        // Stray delimiters before the parenthesis are caught here, those inside an offset by
        // PlainOffset: "A1(0,0,0)" hands it "0,0" as the top.
        if (code.empty() || code.find_first_of("(),") != s.npos ||
            !PlainOffset(s.substr(a + 1, b - a - 1), slot.left) ||
            !PlainOffset(s.substr(b + 1, c - b - 1), slot.top))
            return fail();
        slot.code = code;
        plain.items.push_back(slot);
        p = c + 1;
        while (p < s.size() && IsBlank(s[p]))
            ++p;
        if (p < s.size()) {
            if (s[p] != '-')
                return fail();
            // Just one hyphen separates items. In "A1(0,0)--A2(0,0)" the second one becomes part
            // of the code "-A2".
            ++p;
            while (p < s.size() && IsBlank(s[p]))
                ++p;
            // After a hyphen an item has to follow, so "A1(0,0) - " is broken while "A1(0,0) " is
            // complete.
            if (p == s.size())
                return fail();
        }
    }
    return plain;
}

void ExpectSameReading(const std::string& text) {
    const Plain plain = PlainRead(text);
    GlyphSlots slots;
    // Left over from an earlier reading. If it survived a text with fewer than four items, the
    // filled count below would be one too high.
    slots.slot[3] = {4, 5, 6, "stale"};
    ASSERT_EQ(ReadEnrichedNotation(text, slots), plain.ok) << '"' << text << '"';
    // For a broken text the plain reading has no items, so this also demands that every slot was
    // emptied.
    ASSERT_EQ(slots.FilledCount(), static_cast<int>(plain.items.size())) << '"' << text << '"';
    for (std::size_t i = 0; i < plain.items.size(); ++i) {
        EXPECT_EQ(slots.slot[i].code, plain.items[i].code) << '"' << text << '"';
        EXPECT_EQ(slots.slot[i].left, plain.items[i].left) << '"' << text << '"';
        EXPECT_EQ(slots.slot[i].top, plain.items[i].top) << '"' << text << '"';
    }
}

// Offsets of every kind the two readings could part on: signs, blanks, fractions (halves,
// long ones, more digits than a double's scale survives), the limit and past it.
const std::vector<std::string> kOffsets = {"0",
                                           "7",
                                           "-0",
                                           "-15",
                                           "612",
                                           " 500",
                                           "500 ",
                                           "\t-3\t",
                                           "00012",
                                           "100000000",
                                           "100000001",
                                           "-100000000",
                                           "-100000001",
                                           "99999999999999999999",
                                           "2147483648",
                                           "12.5",
                                           "13.5",
                                           "-12.5",
                                           "0.4",
                                           "7.6",
                                           ".5",
                                           "-.5",
                                           "5.",
                                           "1.2.3",
                                           "1..2",
                                           ".",
                                           "-",
                                           "--5",
                                           "- 5",
                                           "5-",
                                           "1 2",
                                           "",
                                           " ",
                                           "x",
                                           "1e3",
                                           "+4",
                                           "100000000.5",
                                           "99999999.9999999999",
                                           "0." + std::string(330, '0') + "7",
                                           "0." + std::string(330, '0') + "7.5"};

TEST(EnrichedNotationReading, AgreesWithThePlainReadingOnEveryOffset) {
    // Every offset stands in both places, because the left one ends at a comma and the top one at
    // a parenthesis.
    for (const std::string& left : kOffsets)
        for (const std::string& top : kOffsets) {
            ExpectSameReading("A1(" + left + "," + top + ") ");
            // Here a bad offset comes after a good item, so G17 has to be taken back as well.
            ExpectSameReading("G17(0,0) - A1(" + left + "," + top + ")");
        }
}

TEST(EnrichedNotationReading, AgreesWithThePlainReadingOnBrokenItems) {
    // Not every text here is refused: "", "A1(0,0)" and "A 1(0,0)" are read by the plain reader.
    // The test asks for agreement, not for failure.
    for (const char* text : {"",
                             " ",
                             "\t",
                             "A1",
                             "A1(",
                             "A1(0",
                             "A1(0,",
                             "A1(0,0",
                             "A1(0,0)",
                             "(0,0)",
                             " (0,0)",
                             "A1 (0,0)",
                             "A 1(0,0)",
                             "A1,(0,0)",
                             "A1)(0,0)",
                             "A1(0)(0,0)",
                             "A1(0,0)(1,1)",
                             "A1(0,0),",
                             "A1(0,0)-",
                             "A1(0,0) -",
                             "A1(0,0) - ",
                             "A1(0,0)--A2(0,0)",
                             "A1(0,0)-A2(0,0)",
                             "A1(0,0)\t-\tA2(1,1)\t",
                             "A1(0,0) A2(0,0)",
                             "A1(0,(0)",
                             "A1(0,0,0)",
                             "A1(0;0)",
                             "A1((0,0)",
                             "A1(0,0))",
                             "-A1(0,0)",
                             "A1(0\n,0)"})
        ExpectSameReading(text);
}

TEST(EnrichedNotationReading, AgreesWithThePlainReadingOnMutatedTexts) {
    const std::string valid = "A1(0,0) - G17( 612,-15) - N35a(1229.5,0) - Aa1( 40 , 7) ";
    const std::string alphabet = "0123456789-.,() \tA5";
    // The seed is fixed and the standard defines the sequence of mt19937, so each run tries the
    // same texts and a failure can be repeated.
    std::mt19937 random(6);
    for (int round = 0; round < 20000; ++round) {
        // Each round starts from the valid text again, so a text is never more than three edits
        // away from it.
        std::string text = valid;
        const int edits = 1 + static_cast<int>(random() % 3);
        // Stops before an empty text, for which the modulo below would divide by zero.
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const std::size_t at = random() % text.size();
            // Drawn even when the edit turns out to be an erase. Adding, dropping or reordering a
            // draw changes all texts after it.
            const char c = alphabet[random() % alphabet.size()];
            switch (random() % 3) {
            case 0:
                text[at] = c;
                break;
            case 1:
                text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), c);
                break;
            default:
                text.erase(at, 1);
            }
        }
        ExpectSameReading(text);
    }
}

} // namespace
} // namespace glyphora
