// The print document across Print 1, Form Feed and Print Multiple.
#include "print/PrintJob.h"

#include <gtest/gtest.h>

#include "tests/print/RecordingSurface.h"
#include "tests/support/ScriptedPrompter.h"

namespace glyphora {
namespace {

using testing::DrawCall;
using testing::Drawn;
using testing::EndDocument;
using testing::NewPage;
using testing::Picture;
using testing::RecordingSurface;
using testing::Text;

PrintSettings MeaningAndGlyphs() {
    PrintSettings s;
    s.PrintCancelled = false;
    s.PrintGlyphs = true;
    s.PrintMeaning = true;
    s.LineSpacing = 100;
    s.TwoColumns = true;
    s.LeftMargin = "500";
    s.TopMargin = 500;
    return s;
}

PrintedWord Word(const std::string& meaning) {
    PrintedWord w;
    w.glyphs = {{0, 0, 480, 480, {}}};
    w.meaning = meaning;
    return w;
}

// The cards the sheets are counted with: what the words print, without showing them.
const WordSource Counted = [](int) { return Word("x"); };

// Records the documents the job opens, all into one log.
struct Printer {
    std::vector<DrawCall> log;
    int opened = 0;
    double pageHeight = 3000;
    bool refuse = false;
    bool endFails = false;

    DocumentOpener Opener() {
        return [this]() -> std::unique_ptr<PrintSurface> {
            if (refuse)
                return nullptr;
            ++opened;
            auto surface = std::make_unique<RecordingSurface>(log, 11520, pageHeight);
            surface->endSucceeds = !endFails;
            return surface;
        };
    }
    // The same page, in a log of its own: what the sheets are counted on.
    DocumentOpener Measurer() {
        return [this]() -> std::unique_ptr<PrintSurface> {
            return std::make_unique<RecordingSurface>(measured, 11520, pageHeight);
        };
    }
    std::vector<DrawCall> measured;
};

struct PrintJobTest : ::testing::Test {
    PrintSettings settings = MeaningAndGlyphs();
    testing::ScriptedPrompter prompt;
    Printer printer;
    PrintJob job{settings, prompt, printer.Opener(), printer.Measurer()};
};

// The glyph, 240 high at half size, stands in the middle of a line of 288 (24 down); the text
// starts 240 + 300 past the margin, its baseline 216 down, and the next card comes 288 + 1.4 x
// 100 lower. The cards of a page are drawn when the page is complete: here at Form Feed.
TEST_F(PrintJobTest, PrintOneCollectsWordsOnOneDocumentUntilFormFeed) {
    job.PrintOne(Word("a"));
    job.PrintOne(Word("b"));
    EXPECT_TRUE(job.DocumentOpen());
    EXPECT_EQ(printer.opened, 1);
    EXPECT_TRUE(Drawn(printer.log).empty());

    job.FormFeed();
    EXPECT_FALSE(job.DocumentOpen());
    // A new document starts at the margins again, like every card.
    job.PrintOne(Word("c"));
    job.FormFeed();
    EXPECT_EQ(printer.opened, 2);

    EXPECT_EQ(
        Drawn(printer.log),
        (std::vector<DrawCall>{Picture(500, 524, 240, 240), Text(1040, 716, "a"),
                               Picture(500, 952, 240, 240), Text(1040, 1144, "b"), EndDocument(),
                               Picture(500, 524, 240, 240), Text(1040, 716, "c"), EndDocument()}));
    EXPECT_TRUE(prompt.records.empty());
}

TEST_F(PrintJobTest, PrintOneFillsTheColumnsAndPagesAsPrintMultipleDoes) {
    printer.pageHeight = 2000; // room for two cards in a column
    for (const char* meaning : {"a", "b", "c", "d", "e"})
        job.PrintOne(Word(meaning));
    job.FormFeed();
    std::vector<std::string> placed;
    for (const DrawCall& call : Drawn(printer.log))
        if (call.kind == DrawCall::Kind::Text)
            placed.push_back(call.text + (call.x1 < 5980 ? " left" : " right"));
        else if (call.kind == DrawCall::Kind::NewPage)
            placed.push_back("page");
    EXPECT_EQ(placed, (std::vector<std::string>{"a left", "b left", "c right", "d right", "page",
                                                "e left"}));
}

TEST_F(PrintJobTest, MarginsWithoutRoomForACardAreRefused) {
    settings.TopMargin = 2900;
    job.PrintOne(Word("a"));
    settings.ToWord = 1;
    prompt.QueueAnswer(Answer::Yes);
    job.PrintMultiple(
        1, [](int) { return Word("x"); }, Counted);
    // Refused before the question, which would count on a page without room.
    EXPECT_EQ(prompt.Messages(),
              (std::vector<std::string>{
                  "The top margin leaves no room for a card: on this paper it can be from 0 to "
                  "1780 twips.",
                  "The top margin leaves no room for a card: on this paper it can be from 0 to "
                  "1780 twips."}));
    EXPECT_EQ(prompt.records[0].title, "Print");
    job.FormFeed();
    EXPECT_EQ(Drawn(printer.log), std::vector<DrawCall>{EndDocument()});
}

TEST_F(PrintJobTest, FormFeedWithoutADocumentDoesNothing) {
    job.FormFeed();
    EXPECT_EQ(printer.opened, 0);
    EXPECT_TRUE(printer.log.empty());
}

TEST_F(PrintJobTest, APrinterThatCannotStartEndsOnlyTheCommand) {
    printer.refuse = true;
    job.PrintOne(Word("a"));
    job.FormFeed();
    job.PrintMultiple(
        0, [](int) { return Word("x"); }, Counted);
    EXPECT_FALSE(job.DocumentOpen());
    EXPECT_TRUE(printer.log.empty());
}

TEST_F(PrintJobTest, AFailedFormFeedIsReported) {
    printer.endFails = true;
    job.PrintOne(Word("a"));
    job.FormFeed();
    EXPECT_EQ(prompt.Messages(), std::vector<std::string>{"The printer reported an error: the "
                                                          "pages may not have been printed."});
}

TEST_F(PrintJobTest, PrintMultiplePrintsTheRangeAndEndsTheDocument) {
    settings.FromWord = 1;
    settings.ToWord = 2;
    prompt.QueueAnswer(Answer::Yes);
    std::vector<int> shown;

    job.PrintMultiple(
        5,
        [&](int row) {
            shown.push_back(row);
            return Word("w" + std::to_string(row));
        },
        Counted);

    EXPECT_EQ(shown, (std::vector<int>{1, 2}));
    EXPECT_FALSE(job.DocumentOpen());
    ASSERT_FALSE(printer.log.empty());
    EXPECT_EQ(printer.log.back(), EndDocument());
    EXPECT_EQ(prompt.Messages(), std::vector<std::string>{"Are you sure you want to print?\n(this "
                                                          "will require about 1 sheet of paper)"});
}

TEST_F(PrintJobTest, NoToTheEstimatePrintsNothing) {
    settings.ToWord = 99;
    prompt.QueueAnswer(Answer::No);
    job.PrintMultiple(
        200, [](int) { return Word("x"); }, Counted);
    EXPECT_EQ(printer.opened, 0);
}

TEST_F(PrintJobTest, TheRangeIsLimitedToTheWords) {
    settings.FromWord = -5;
    settings.ToWord = 1e9;
    prompt.QueueAnswer(Answer::Yes);
    std::vector<int> shown;
    job.PrintMultiple(
        2,
        [&](int row) {
            shown.push_back(row);
            return Word("x");
        },
        Counted);
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2}));
    // The estimate counts the words that print.
    EXPECT_EQ(prompt.Messages().front(),
              "Are you sure you want to print?\n(this will require about 1 sheet of paper)");
}

TEST_F(PrintJobTest, ARangeBeyondTheWordsPrintsNothingAndSaysWhy) {
    settings.FromWord = 10;
    settings.ToWord = 20;
    job.PrintMultiple(
        4, [](int) { return Word("x"); }, Counted);
    EXPECT_EQ(printer.opened, 0);
    EXPECT_EQ(prompt.Messages(),
              std::vector<std::string>{
                  "There is no word in the range chosen: the words are numbered from 0 to 4."});

    testing::ScriptedPrompter empty;
    PrintJob emptyJob{settings, empty, printer.Opener()};
    emptyJob.PrintMultiple(
        -1, [](int) { return Word("x"); }, Counted);
    EXPECT_EQ(empty.Messages(), std::vector<std::string>{"The dictionary holds no word to print."});
}

TEST_F(PrintJobTest, PrintMultipleContinuesAPrintOneDocumentOnANewPage) {
    job.PrintOne(Word("single"));
    prompt.QueueAnswer(Answer::Yes);
    job.PrintMultiple(
        0, [](int) { return Word("multi"); }, Counted);

    const auto drawn = Drawn(printer.log);
    EXPECT_EQ(printer.opened, 1);
    ASSERT_GE(drawn.size(), 5u);
    EXPECT_EQ(drawn[1], Text(1040, 716, "single"));
    EXPECT_EQ(drawn[2], NewPage());
    EXPECT_EQ(drawn[4], Text(1040, 716, "multi"));
}

// While Print Multiple lets events run between words, the other print commands must not end
// or disturb its document.
TEST_F(PrintJobTest, PrintCommandsWaitWhilePrintMultipleRuns) {
    settings.ToWord = 1;
    prompt.QueueAnswer(Answer::Yes);
    job.PrintMultiple(
        1,
        [&](int row) {
            EXPECT_TRUE(job.Busy());
            job.FormFeed();
            job.PrintOne(Word("intruder"));
            job.PrintMultiple(
                1, [](int) { return Word("nested"); }, Counted);
            return Word("w" + std::to_string(row));
        },
        Counted);
    EXPECT_EQ(prompt.Beeps(), 6);
    EXPECT_FALSE(job.Busy());
    EXPECT_EQ(printer.opened, 1);
    int ends = 0;
    for (const auto& call : printer.log)
        ends += call == EndDocument();
    EXPECT_EQ(ends, 1);
}

// After a print that ended in the right column, Print 1 starts a new document at the top of
// the left column.
TEST_F(PrintJobTest, PrintOneAfterARightColumnEndStartsANewDocumentOnTheLeft) {
    printer.pageHeight = 1800; // one card a column: left, right, then left of page 2
    settings.LineSpacing = 400;
    settings.ToWord = 2;
    prompt.QueueAnswer(Answer::Yes);
    job.PrintMultiple(
        2, [](int) { return Word("w"); }, Counted);
    EXPECT_EQ(job.Column, 0);
    printer.log.clear();
    settings.ToWord = 1;
    prompt.QueueAnswer(Answer::Yes);
    job.PrintMultiple(
        2, [](int) { return Word("w"); }, Counted);
    EXPECT_EQ(job.Column, 1);

    printer.log.clear();
    job.PrintOne(Word("one"));
    job.FormFeed();
    EXPECT_EQ(Drawn(printer.log), (std::vector<DrawCall>{Picture(500, 524, 240, 240),
                                                         Text(1040, 716, "one"), EndDocument()}));
}

} // namespace
} // namespace glyphora
