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
};

struct PrintJobTest : ::testing::Test {
    PrintSettings settings = MeaningAndGlyphs();
    testing::ScriptedPrompter prompt;
    Printer printer;
    PrintJob job{settings, prompt, printer.Opener()};
};

// A glyph 480 high moves the text 480 / 4 - 120 = 0 down; a word takes 240 + 140 twips.
TEST_F(PrintJobTest, PrintOneCollectsWordsOnOneDocumentUntilFormFeed) {
    job.PrintOne(Word("a"));
    job.PrintOne(Word("b"));
    EXPECT_TRUE(job.DocumentOpen());
    EXPECT_EQ(printer.opened, 1);

    job.FormFeed();
    EXPECT_FALSE(job.DocumentOpen());
    // A new document starts at the page's top-left corner.
    job.PrintOne(Word("c"));
    EXPECT_EQ(printer.opened, 2);

    EXPECT_EQ(
        Drawn(printer.log),
        (std::vector<DrawCall>{Picture(500, 0, 240, 240), Text(540, 0, "  a"),
                               Picture(500, 380, 240, 240), Text(1040, 380, "  b"), EndDocument(),
                               Picture(500, 0, 240, 240), Text(540, 0, "  c")}));
    EXPECT_TRUE(prompt.records.empty());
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
    job.PrintMultiple(0, [](int) { return Word("x"); });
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

    job.PrintMultiple(5, [&](int row) {
        shown.push_back(row);
        return Word("w" + std::to_string(row));
    });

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
    job.PrintMultiple(200, [](int) { return Word("x"); });
    EXPECT_EQ(printer.opened, 0);
}

TEST_F(PrintJobTest, TheRangeIsLimitedToTheWords) {
    settings.FromWord = -5;
    settings.ToWord = 1e9;
    prompt.QueueAnswer(Answer::Yes);
    std::vector<int> shown;
    job.PrintMultiple(2, [&](int row) {
        shown.push_back(row);
        return Word("x");
    });
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2}));
    // The estimate counts the words that print.
    EXPECT_EQ(prompt.Messages().front(),
              "Are you sure you want to print?\n(this will require about 1 sheet of paper)");
}

TEST_F(PrintJobTest, ARangeBeyondTheWordsPrintsNothingAndSaysWhy) {
    settings.FromWord = 10;
    settings.ToWord = 20;
    job.PrintMultiple(4, [](int) { return Word("x"); });
    EXPECT_EQ(printer.opened, 0);
    EXPECT_EQ(prompt.Messages(),
              std::vector<std::string>{
                  "There is no word in the range chosen: the words are numbered from 0 to 4."});

    testing::ScriptedPrompter empty;
    PrintJob emptyJob{settings, empty, printer.Opener()};
    emptyJob.PrintMultiple(-1, [](int) { return Word("x"); });
    EXPECT_EQ(empty.Messages(), std::vector<std::string>{"The dictionary holds no word to print."});
}

TEST_F(PrintJobTest, PrintMultipleContinuesAPrintOneDocumentOnANewPage) {
    job.PrintOne(Word("single"));
    prompt.QueueAnswer(Answer::Yes);
    job.PrintMultiple(0, [](int) { return Word("multi"); });

    const auto drawn = Drawn(printer.log);
    EXPECT_EQ(printer.opened, 1);
    ASSERT_GE(drawn.size(), 3u);
    EXPECT_EQ(drawn[2], NewPage());
    EXPECT_EQ(drawn[4], Text(1040, 500, "  multi"));
}

// While Print Multiple lets events run between words, the other print commands must not end
// or disturb its document.
TEST_F(PrintJobTest, PrintCommandsWaitWhilePrintMultipleRuns) {
    settings.ToWord = 1;
    prompt.QueueAnswer(Answer::Yes);
    job.PrintMultiple(1, [&](int row) {
        EXPECT_TRUE(job.Busy());
        job.FormFeed();
        job.PrintOne(Word("intruder"));
        job.PrintMultiple(1, [](int) { return Word("nested"); });
        return Word("w" + std::to_string(row));
    });
    EXPECT_EQ(prompt.Beeps(), 6);
    EXPECT_FALSE(job.Busy());
    EXPECT_EQ(printer.opened, 1);
    int ends = 0;
    for (const auto& call : printer.log)
        ends += call == EndDocument();
    EXPECT_EQ(ends, 1);
}

// After a print that ended in the right column, the glyphs of Print 1 start from 6200 while its
// text follows the position of the new document.
TEST_F(PrintJobTest, PrintOneAfterARightColumnEndKeepsTheColumn) {
    printer.pageHeight = 1300; // one word fills a column: left, right, then left of page 2
    settings.ToWord = 2;
    prompt.QueueAnswer(Answer::Yes);
    job.PrintMultiple(2, [](int) { return Word("w"); });
    EXPECT_EQ(job.Column, 1);

    printer.log.clear();
    job.PrintOne(Word("one"));
    EXPECT_EQ(Drawn(printer.log),
              (std::vector<DrawCall>{Picture(6200, 0, 240, 240), Text(540, 0, "  one")}));
}

} // namespace
} // namespace glyphora
