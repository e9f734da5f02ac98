// Telling questions apart by their role, and answering them from the step's plan.
#include "tests/sequences/AnsweringPrompter.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace glyphora::testing {
namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool Has(const std::string& lowerText, const char* words) {
    return lowerText.find(words) != std::string::npos;
}

} // namespace

const char* AnswerName(Answer answer) {
    switch (answer) {
    case Answer::OK:
        return "OK";
    case Answer::Cancel:
        return "Cancel";
    case Answer::Yes:
        return "Yes";
    case Answer::No:
        return "No";
    }
    return "?";
}

namespace {

// What a question nobody planned gets: the answer that changes least.
Answer SafestAnswer(Buttons buttons) {
    switch (buttons) {
    case Buttons::OK:
        return Answer::OK;
    case Buttons::OKCancel:
        return Answer::Cancel;
    case Buttons::YesNo:
        return Answer::No;
    case Buttons::YesNoCancel:
        return Answer::Cancel;
    }
    return Answer::Cancel;
}

} // namespace

const char* RoleName(Role role) {
    static constexpr std::array kNames{"store the current item?",
                                       "save the current item?",
                                       "save the current dictionary?",
                                       "save before quitting?",
                                       "delete the current item?",
                                       "store before searching?",
                                       "not found",
                                       "no more words",
                                       "save before sorting?",
                                       "proceed?",
                                       "sort done",
                                       "shuffle?",
                                       "save before shuffling?",
                                       "flip all?",
                                       "overlap",
                                       "replace the file?",
                                       "save failed",
                                       "dictionary not found",
                                       "library missing",
                                       "nothing to paste",
                                       "invalid paste item",
                                       "no word to print",
                                       "no glyphs to copy",
                                       "no word to review",
                                       "take the history along?",
                                       "print?",
                                       "give up the changes?",
                                       "open dialog",
                                       "save dialog",
                                       "unknown question"};
    static_assert(kNames.size() == static_cast<std::size_t>(Role::Unknown) + 1);
    return kNames[static_cast<std::size_t>(role)];
}

Role RoleOf(const std::string& text, const std::string& title, Icon icon) {
    const std::string t = Lower(text);
    if (Has(t, "store the current item"))
        return Role::StoreItem;
    if (Has(t, "do you want to give them up"))
        return Role::GiveUpChanges;
    if (Has(t, "save the current item"))
        return Role::SaveItem;
    if (Has(t, "save the current dictionary"))
        return Role::SaveDictionary;
    if (Has(t, "before quitting"))
        return Role::SaveBeforeQuit;
    if (title == "Confirm Delete")
        return Role::ConfirmDelete;
    if (Has(t, "before searching"))
        return Role::StoreBeforeFind;
    if (title == "Not Found")
        return Role::NotFound;
    if (title == "END OF FILE")
        return Role::NoMoreWords;
    if (Has(t, "before sorting"))
        return Role::SaveBeforeSort;
    if (Has(t, "proceed"))
        return Role::ProceedSort;
    if (title == "DONE")
        return Role::SortDone;
    if (Has(t, "shuffle the dictionary"))
        return Role::ConfirmShuffle;
    if (title == "Confirm" && Has(t, "save the dictionary"))
        return Role::SaveBeforeShuffle;
    if (Has(t, "take a while to flip"))
        return Role::FlipAllWarning;
    if (Has(t, "already exists"))
        return Role::ReplaceFile;
    if (title == "Dictionary Not Found")
        return Role::DictionaryMissing;
    if (Has(t, "could not save"))
        return Role::SaveFailed;
    if (Has(t, "list.csv"))
        return Role::LibraryMissing;
    if (Has(t, "nothing to paste"))
        return Role::NothingToPaste;
    if (Has(t, "invalid paste item"))
        return Role::InvalidPaste;
    if (Has(t, "no word to print"))
        return Role::NoWordToPrint;
    if (Has(t, "no glyphs to copy"))
        return Role::NothingToCopy;
    if (Has(t, "no word to review"))
        return Role::NoWordToReview;
    if (Has(t, "take that history along"))
        return Role::TakeHistory;
    if (title == "Confirm Print")
        return Role::ConfirmPrint;
    // A stop message about a save that does not use the usual wording is still a failed save.
    if (icon == Icon::Stop && (Has(t, "read only") || Has(t, "save")))
        return Role::SaveFailed;
    return Role::Unknown;
}

void AnsweringPrompter::Expect(Role role, Answer answer) {
    plan_.push_back({role, answer, std::nullopt});
}

void AnsweringPrompter::ExpectFile(Role dialog, std::optional<std::string> path) {
    plan_.push_back({dialog, path ? Answer::OK : Answer::Cancel, std::move(path)});
}

void AnsweringPrompter::ExpectInput(Role role, std::optional<std::string> text) {
    plan_.push_back({role, text ? Answer::OK : Answer::Cancel, std::move(text)});
}

void AnsweringPrompter::Reset() {
    plan_.clear();
    surprises_.clear();
    asked_.clear();
}

std::vector<std::string> AnsweringPrompter::Unused() const {
    std::vector<std::string> unused;
    for (const PlannedPrompt& p : plan_)
        unused.push_back(RoleName(p.role));
    return unused;
}

std::optional<PlannedPrompt> AnsweringPrompter::Take(Role role, const std::string& shown) {
    if (!plan_.empty() && plan_.front().role == role) {
        PlannedPrompt planned = std::move(plan_.front());
        plan_.pop_front();
        asked_.push_back(std::string(RoleName(role)) + " " + AnswerName(planned.answer));
        return planned;
    }
    const std::string expected =
        plan_.empty() ? "no question" : std::string("\"") + RoleName(plan_.front().role) + "\"";
    surprises_.push_back("asked \"" + std::string(RoleName(role)) + "\" (" + shown +
                         ") where the step expected " + expected);
    asked_.push_back(std::string(RoleName(role)) + " (unexpected)");
    return std::nullopt;
}

Answer AnsweringPrompter::Message(const std::string& text, const std::string& title,
                                  Buttons buttons, Icon icon) {
    const auto planned = Take(RoleOf(text, title, icon), title + ": " + text);
    return planned ? planned->answer : SafestAnswer(buttons);
}

std::optional<std::string> AnsweringPrompter::Input(const std::string& prompt,
                                                    const std::string& title, const std::string&) {
    const auto planned = Take(Role::Overlap, title + ": " + prompt);
    return planned ? planned->text : std::nullopt;
}

std::optional<std::string> AnsweringPrompter::OpenFile(const std::string&,
                                                       const std::string& initialPath) {
    const auto planned = Take(Role::OpenDialog, "starting at " + initialPath);
    return planned ? planned->text : std::nullopt;
}

std::optional<std::string> AnsweringPrompter::SaveFile(const std::string&,
                                                       const std::string& initialPath) {
    const auto planned = Take(Role::SaveDialog, "starting at " + initialPath);
    return planned ? planned->text : std::nullopt;
}

} // namespace glyphora::testing
