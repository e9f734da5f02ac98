// The numbers typed into the print options: the leading value, and whole numbers only.
#include "print/NumericValue.h"

#include <gtest/gtest.h>

namespace glyphora {
namespace {

struct NumberCase {
    const char* text;
    double value;                 ///< NumericValue
    std::optional<double> number; ///< ParseNumber
    friend void PrintTo(const NumberCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class Numbers : public ::testing::TestWithParam<NumberCase> {};

TEST_P(Numbers, ReadAsTheBoxesRead) {
    const NumberCase& c = GetParam();
    EXPECT_DOUBLE_EQ(NumericValue(c.text), c.value) << c.text;
    EXPECT_EQ(ParseNumber(c.text), c.number) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    NumericValue, Numbers,
    ::testing::Values(NumberCase{"150", 150, 150}, NumberCase{"  42 ", 42, 42},
                      NumberCase{"-3.5e2", -350, -350}, NumberCase{"+7", 7, 7},
                      NumberCase{".5", 0.5, 0.5}, NumberCase{"12abc", 12, std::nullopt},
                      NumberCase{"150%", 150, std::nullopt}, NumberCase{"1e", 1, std::nullopt},
                      NumberCase{"abc", 0, std::nullopt}, NumberCase{"", 0, std::nullopt},
                      NumberCase{"-", 0, std::nullopt}, NumberCase{"0x10", 0, std::nullopt},
                      NumberCase{"inf", 0, std::nullopt}, NumberCase{"1e999", 0, std::nullopt},
                      NumberCase{"1,5", 1, std::nullopt}));

} // namespace
} // namespace glyphora
