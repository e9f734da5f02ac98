// Undo and Redo in sequences written out: the ways back that could lose a word or a file if
// they went wrong, each checked against the model like the random sequences.
#include <gtest/gtest.h>

#include <functional>

#include "tests/sequences/HistorySteps.h"

using namespace glyphora::testing;
using namespace glyphora::testing::steps;
using glyphora::Answer;
using glyphora::FlipMode;

namespace {

struct HistoryCase {
    const char* name;
    std::function<Sequence()> steps;
};

void PrintTo(const HistoryCase& c, std::ostream* out) {
    *out << c.name;
}

class HistorySequence : public ::testing::TestWithParam<HistoryCase> {};

TEST_P(HistorySequence, TakesBackExactlyWhatWasDone) {
    EXPECT_EQ(RunSequence(GetParam().steps()), "");
}

constexpr Answer kYes = Answer::Yes;
constexpr Answer kNo = Answer::No;

const HistoryCase kCases[] = {
    // A merge makes the merged file the dictionary's; taken back, a save must not write the
    // first dictionary over the other one.
    {"UndoOfAMergeGivesBackTheFileBeforeTheSave",
     [] {
         return Sequence{Merge("Other.gld"), Undo(), Save(), Redo(), Save()};
     }},
    {"UndoAcrossASaveLeavesTheDictionaryUnsaved",
     [] {
         return Sequence{Delete(kYes), Save(), Undo(), Quit(kNo)};
     }},
    // Changes typed and not stored are the newest: No keeps them, Yes gives them up.
    {"UndoOfChangesOnScreenAsksFirst",
     [] {
         return Sequence{Type(TypedField::Meaning, "sun"), Undo(kNo), Store(), Undo(), Redo()};
     }},
    {"ReorderingsGoBackOneByOne",
     [] {
         return Sequence{Sort(SortBy::Meaning), Shuffle(kYes, kNo), Undo(), Undo(), Redo()};
     }},
    {"AFlipOfANewWordIsTwoSteps",
     [] {
         return Sequence{New({"A1-G17"}), Flip(FlipMode::Invert), Undo(), Undo(), Redo()};
     }},
    // A new step after an Undo forgets what Redo could have done.
    {"ANewStepAfterUndoLeavesNothingToRedo",
     [] {
         return Sequence{Duplicate(), Undo(), Paste(), Redo(), Undo()};
     }},
    // Opening a dictionary starts a new history: nothing of the old one can be undone there.
    {"AnOpenStartsANewHistory",
     [] {
         return Sequence{Delete(kYes), Open("Other.gld", kNo), Undo()};
     }},
};

INSTANTIATE_TEST_SUITE_P(Sequences, HistorySequence, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
