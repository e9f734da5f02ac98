// A prompter that answers each question as the step being run planned it, and reports every
// question that step did not plan as a failure.
//
// Questions are told apart by their role (the few words or the title that say what is asked),
// not by their whole text: a reworded message is still the same question.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/Prompter.h"

namespace glyphora::testing {

enum class Role {
    StoreItem,         ///< "Do you want to store the current item?"
    SaveItem,          ///< "Do you want to save the current item?" (Next, Random)
    SaveDictionary,    ///< "Do you want to save the current Dictionary?" (Open, Merge, New)
    SaveBeforeQuit,    ///< Quit and the close box
    ConfirmDelete,     ///< "Do you want to delete the current item?"
    StoreBeforeFind,   ///< "Do you want to store this word before searching?"
    NotFound,          ///< the search found nothing
    NoMoreWords,       ///< Find Next or Previous at the end of the dictionary
    SaveBeforeSort,    ///< "Do you want to save before sorting?"
    ProceedSort,       ///< "Do you want to proceed?"
    SortDone,          ///< "Done in ... s"
    ConfirmShuffle,    ///< "Are you sure you want to shuffle the dictionary?"
    SaveBeforeShuffle, ///< "Do you want so save the dictionary?"
    FlipAllWarning,    ///< "It may take a while to flip N words"
    Overlap,           ///< the input box of Sort Gardiner
    ReplaceFile,       ///< a file the user did not name would be replaced
    SaveFailed,        ///< a save was refused by the system
    DictionaryMissing, ///< "Dictionary Not Found"
    LibraryMissing,    ///< the glyph list of a library is missing
    NothingToPaste,
    InvalidPaste,
    NoWordToPrint,
    NothingToCopy,  ///< Copy as of a word without glyphs
    NoWordToReview, ///< Review of a dictionary without words
    TakeHistory,    ///< a review offers the history of another file whose words these are
    ConfirmPrint,
    GiveUpChanges, ///< Undo or Redo with changes of the word shown that are not stored
    OpenDialog,
    SaveDialog,
    Unknown,
};

const char* RoleName(Role role);
const char* AnswerName(Answer answer);

/// The role of a message box, from its text, title and icon.
Role RoleOf(const std::string& text, const std::string& title, Icon icon);

/// One planned question and its answer.
struct PlannedPrompt {
    Role role = Role::Unknown;
    Answer answer = Answer::OK;
    std::optional<std::string> text; ///< the path of a file dialog, the text of an input box
};

class AnsweringPrompter final : public Prompter {
public:
    /// Plans the next question of the step being run.
    void Expect(Role role, Answer answer = Answer::OK);
    void ExpectFile(Role dialog, std::optional<std::string> path);
    void ExpectInput(Role role, std::optional<std::string> text);
    /// Starts a new step: what is left of the old plan is reported by Unused() first.
    void Reset();

    /// Questions that came without being planned, or out of order.
    const std::vector<std::string>& Surprises() const { return surprises_; }
    /// Planned questions that never came.
    std::vector<std::string> Unused() const;
    /// Every question of the step, in order, for the report of a failing sequence.
    const std::vector<std::string>& Asked() const { return asked_; }

    Answer Message(const std::string& text, const std::string& title, Buttons buttons,
                   Icon icon) override;
    std::optional<std::string> Input(const std::string& prompt, const std::string& title,
                                     const std::string& offered) override;
    std::optional<std::string> OpenFile(const std::string& filter,
                                        const std::string& initialPath) override;
    std::optional<std::string> SaveFile(const std::string& filter,
                                        const std::string& initialPath) override;
    void Beep() override {}

private:
    std::optional<PlannedPrompt> Take(Role role, const std::string& shown);

    std::deque<PlannedPrompt> plan_;
    std::vector<std::string> surprises_;
    std::vector<std::string> asked_;
};

} // namespace glyphora::testing
