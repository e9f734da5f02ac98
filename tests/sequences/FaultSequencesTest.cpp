// Sequences that once lost or changed words behind the user's back, each in the shortest form
// that showed the fault. Every one runs against the model like the random sequences do.
#include <gtest/gtest.h>

#include <functional>

#include "tests/sequences/Steps.h"

using namespace glyphora::testing;
using namespace glyphora::testing::steps;
using glyphora::Answer;
using glyphora::FlipMode;

namespace {

struct FaultCase {
    const char* name;
    std::function<Sequence()> steps;
    friend void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }
};

class FaultSequence : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultSequence, KeepsTheDictionaryTheUserMade) {
    EXPECT_EQ(RunSequence(GetParam().steps()), "");
}

const std::string kWide = "D21-D21-D21-D21-D21-D21-D21-D21-D21-D21-D21-D21-D21-D21-D21-D21";
constexpr LibraryChoice kExtended = LibraryChoice::Extended;
constexpr Answer kYes = Answer::Yes;
constexpr Answer kNo = Answer::No;

SaveAsChoice File(std::string file, Answer replace = kYes, bool closeInfo = false) {
    SaveAsChoice choice;
    choice.file = std::move(file);
    choice.replace = replace;
    choice.closeInfo = closeInfo;
    return choice;
}

const FaultCase kCases[] = {
    // A Compose window kept after Cancel came back as it was left.
    {"NewCancelGoNewStoresTheGlyphTyped",
     [] {
         return Sequence{New({"G17", false}), GoTo(Move::Go, kNo, "2"), New({"G17"}), Store()};
     }},
    {"EditAfterACancelledNewShowsTheWord",
     [] {
         return Sequence{New({"G17", false}), Edit({})};
     }},
    {"GetReplacesTheGlyphsOfTheWordEdited",
     [] {
         return Sequence{Edit({"G17"}), Store()};
     }},
    // First, Last and Go left the new word's flags, and Save stored the word shown instead.
    {"NewOkFirstSave",
     [] {
         return Sequence{New({"G17"}), GoTo(Move::First), Save()};
     }},
    {"NewOkLastStore",
     [] {
         return Sequence{New({"G17"}), GoTo(Move::Last, kYes), Save()};
     }},
    {"GoPastTheLastWordThenType",
     [] {
         return Sequence{GoTo(Move::Go, kNo, "5"), Type(TypedField::Meaning, "sun"), Save()};
     }},
    // A failed save during Quit or the close box ended the program.
    {"FailedSaveAtQuitKeepsTheProgram",
     [] {
         return Sequence{Type(TypedField::Meaning, "sun"), ReadOnly(true), Quit(kYes),
                         SaveAs(File("Mine.gld"))};
     }},
    {"FailedSaveAtTheCloseBoxKeepsTheProgram",
     [] {
         return Sequence{New({"G17"}), ReadOnly(true), CloseBox(kYes), SaveAs(File("Mine.gld"))};
     }},
    // File > New threw unsaved changes away without asking.
    {"NewDictionaryAsksToSave",
     [] {
         return Sequence{Type(TypedField::Meaning, "sun"), Store(),
                         NewDictionary(File("Mine.gld"), kYes)};
     }},
    // A missing glyph list in the preferences ended the program.
    {"MissingGlyphListKeepsTheLibrary",
     [] {
         return Sequence{Type(TypedField::Meaning, "sun"), Preferences(false, true, true, true),
                         Save()};
     }},
    // Extended chosen once made every later Save rewrite the shown word as Extended.
    {"ExtendedChosenBelongsToOneWord",
     [] {
         return Sequence{New({"G17", true, false, kExtended}), Store(), GoTo(Move::First), Save()};
     }},
    // Enter in the notation box pressed OK.
    {"EnterInTheNotationBoxGets",
     [] {
         return Sequence{New({"G17", true, true}), Store()};
     }},
    // A stale typed-in flag asked again right after Store.
    {"StoreClearsTheTypedEdit",
     [] {
         return Sequence{Type(TypedField::Meaning, "sun"), Store(), GoTo(Move::Next)};
     }},
    // A word composed in a wide window was stored with blank space on its left.
    {"WideWindowStillStartsTheWordAtZero",
     [] {
         return Sequence{Widen(15000), New({"G17"}), Store()};
     }},
    // Many glyphs ran outside the composition area and the display area.
    {"WideWordsStayInsideBothAreas",
     [] {
         return Sequence{New({kWide}), Store(), Save()};
     }},
    // ".csv" anywhere in the path was replaced.
    {"OnlyTheExtensionOfCsvChanges",
     [] {
         return Sequence{Open("old.csv/Inner.gld"), Type(TypedField::Meaning, "sun"), Save()};
     }},
    // Save As without an extension, and the caption after saves.
    {"SaveAsAddsTheExtensionAndNamesTheFile", [] { return Sequence{SaveAs(File("Mine"))}; }},
    {"NewDictionaryNamesItsFile",
     [] {
         return Sequence{NewDictionary(File("Mine.gld")), GoTo(Move::First)};
     }},
    // The Preferences window shown again showed the library it had been left with.
    {"PreferencesShowTheLibraryInUse",
     [] {
         return Sequence{Preferences(true, true), New({"G17", false, false, kExtended}),
                         Preferences(true, false)};
     }},
    // Unsaved work the program forgot.
    {"TypewriterTextIsAnEdit",
     [] {
         return Sequence{Type(TypedField::Transliteration, "nfr", true), GoTo(Move::Next)};
     }},
    {"TypewriterTextAtTheCloseBox",
     [] {
         return Sequence{Type(TypedField::Transliteration, "rn", true), CloseBox(kYes)};
     }},
    {"EditedHeaderIsUnsavedWork",
     [] {
         return Sequence{DictionaryInfo("My words"), Quit(kYes)};
     }},
    {"CloseBoxWhileAnotherWindowIsActive",
     [] {
         return Sequence{Type(TypedField::Meaning, "sun"), CloseBox(kYes, true)};
     }},
    {"QuitAfterSaveAsksNothing",
     [] {
         return Sequence{Type(TypedField::Meaning, "sun"), Save(), Quit(kYes)};
     }},
    // Save As of list.csv replaced list.gld without asking.
    {"SaveAsOfCsvAsksBeforeReplacingTheGld",
     [] {
         return Sequence{SaveAs(File("List.gld")), Open("List.csv"), SaveAs(File("List.csv", kNo))};
     }},
    {"SaveOfCsvAsksBeforeReplacingTheGld",
     [] {
         return Sequence{SaveAs(File("List.gld")), Open("List.csv"), Save(kNo)};
     }},
    {"NewDictionaryClosedInfoHasNoOldHeader",
     [] {
         return Sequence{Open("Other.gld"), NewDictionary(File("Mine.gld", kYes, true))};
     }},
    {"BlankDictionarySavesNoRecord",
     [] {
         return Sequence{NewDictionary(File("Mine.gld", kYes, true)), Save(), Open("Mine.gld")};
     }},
    // Random never showed the last word.
    {"RandomReachesTheLastWord", [] { return Sequence{GoTo(Move::Random, kNo, "0", 0.999999)}; }},
    // The same kind of faults, found by the random sequences.
    {"AbandonedInsertLeavesNoCopy",
     [] {
         return Sequence{Insert({"G17"}), GoTo(Move::Next, kNo), Save()};
     }},
    {"CancelledNewKeepsTheWordInProgress",
     [] {
         return Sequence{New({"G17"}), New({"r", false}, kNo), GoTo(Move::Next, kNo)};
     }},
    {"CancelledEditKeepsTheTypedText",
     [] {
         return Sequence{Type(TypedField::Meaning, "sun"), Edit({std::nullopt, false}),
                         GoTo(Move::Next, kYes)};
     }},
    {"DeleteAsksAboutTheNewWord",
     [] {
         return Sequence{New({"G17"}), Delete(kYes, kYes), Save()};
     }},
    {"FoundWordReplacesTheNewWord",
     [] {
         return Sequence{New({"G17"}), Find(TypedField::Meaning, "owl", kNo), Save()};
     }},
    {"FindNextAsksAboutTheNewWord",
     [] {
         return Sequence{Find(TypedField::Meaning, "mouth"), New({"G17"}), FindPrevious(kNo),
                         Save()};
     }},
    {"OpenAfterNoDropsTheNewWord",
     [] {
         return Sequence{New({"G17"}), Open("Other.gld", kNo), Save()};
     }},
    {"SortStoresTheNewWordFirst",
     [] {
         return Sequence{New({"G17"}), Sort(SortBy::Meaning, kNo), Save()};
     }},
    {"SortGardinerKeepsTheTypedText",
     [] {
         return Sequence{Type(TypedField::Meaning, "sun"), SortGardiner("20"), Save()};
     }},
    {"PrintMultipleAsksAboutTheNewWord",
     [] {
         return Sequence{New({"G17"}), PrintMultiple(1), Save()};
     }},
    {"FlipThatDoesNotTurnKeepsTheTypedText",
     [] {
         return Sequence{Type(TypedField::Meaning, "sun"), Flip(FlipMode::Left), Store()};
     }},
    {"FailedSaveAsKeepsTheFileInUse",
     [] {
         return Sequence{Open("Other.gld"), ReadOnly(true), Open("Words.gld"),
                         SaveAs(File("Other.gld"))};
     }},
    {"TypedOnAnEmptyDictionaryIsItsFirstWord",
     [] {
         return Sequence{Open("Header.gld"), Type(TypedField::Meaning, "sun"), Store(), Save()};
     }},
    {"TheBlankRowOfANewDictionaryIsNoWord",
     [] {
         return Sequence{
             Copy(), NewDictionary(File("Mine.gld")), Flip(FlipMode::Invert), Duplicate(), Paste(),
             Save()};
     }},
    {"ShuffleOfNoWordsShowsNoDeletedWord",
     [] {
         return Sequence{Open("Header.gld"), Type(TypedField::Comment, "see p. 3"), Save(),
                         Delete(kYes, kYes), Shuffle(kYes, kNo)};
     }},
    {"MergeOfNoWordsShowsNoDeletedWord",
     [] {
         return Sequence{Open("Header.gld"), Type(TypedField::Meaning, "sun"), Store(),
                         Delete(kYes), Merge("Header.gld")};
     }},
    {"NewDictionaryAfterTheLastWordWasCut",
     [] {
         return Sequence{Open("old.csv/Inner.gld"), Cut(),
                         NewDictionary(File("Words.gld", kYes, true), kYes)};
     }},
    {"MergeIntoANewDictionary",
     [] {
         return Sequence{NewDictionary(File("Mine.gld")), Merge("List.csv"), Save()};
     }},
    // No to storing the word in progress at the start of a review left its insert pending.
    {"ReviewGivesUpTheInsertNotStored",
     [] {
         return Sequence{Insert({"G17"}), Review({}, ReviewEnd::EndButton, kNo), Store(), Save()};
     }},
    // Export of a dictionary without words wrote its blank row as a word.
    {"ExportOfANewDictionaryHasNoWord",
     [] {
         return Sequence{NewDictionary(File("Mine.gld", kYes, true)), Export(ExportTo::Tsv),
                         Export(ExportTo::Mdc)};
     }},
};

INSTANTIATE_TEST_SUITE_P(Sequences, FaultSequence, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
