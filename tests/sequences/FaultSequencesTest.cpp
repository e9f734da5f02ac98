// Sequences that once lost or changed words, each as the shortest form that showed the fault.
#include <gtest/gtest.h>

#include <functional>

#include "tests/sequences/Steps.h"

using namespace glyphora::testing;
using namespace glyphora::testing::steps;
using glyphora::Answer;

namespace {

struct FaultCase {
    const char* name;
    std::function<Sequence()> steps;
};

class FaultSequence : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultSequence, KeepsTheDictionaryTheUserMade) {
    EXPECT_EQ(RunSequence(GetParam().steps()), "");
}

const FaultCase kCases[] = {
    {"NewOkFirstSave", [] {
         return Sequence{New({"G17"}), GoTo(Move::First), Save()};
     }},
};

INSTANTIATE_TEST_SUITE_P(Sequences, FaultSequence, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
