// The user's commands as steps of a sequence: each one is generated with its own answers to every
// question it may meet, runs on the real main window and on the model, and shows itself as the
// words a user would write down ("New: Get "r", OK").
//
// The model lives in the Session beside the window rather than in RapidCheck's model object,
// because a few results are taken from the window when they happen (the layout an OK of the
// Compose window produces, the order a sort leaves equal keys in); every step may run in every
// state, so the sequences need no preconditions and shrink freely.
#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <rapidcheck.h>
#include <rapidcheck/state.h>

#include "glyphs/FlipWord.h"
#include "tests/sequences/ModelCommands.h"
#include "tests/sequences/Session.h"

namespace glyphora::testing {

/// RapidCheck's model: nothing, see above.
struct Plan {};

class SequenceStep : public rc::state::Command<Plan, Session> {
public:
    void run(const Plan&, Session& session) const final;
    void show(std::ostream& out) const final { out << Describe(); }
    virtual std::string Describe() const = 0;

protected:
    virtual void Do(Session& session) const = 0;
};

using StepPointer = std::shared_ptr<const rc::state::Command<Plan, Session>>;
using Sequence = std::vector<StepPointer>;

/// A random step, weighted towards what users do most.
rc::Gen<StepPointer> AnyStep(const Plan&);

/// Runs a sequence on a fresh program; returns the report of the first broken rule, or "".
std::string RunSequence(const Sequence& steps);

enum class LibraryChoice { Keep, Basic, Extended };
enum class Move { First, Previous, Next, Last, Go, Random };
enum class TypedField { Gardiner, Transliteration, Meaning, Comment };
enum class SortBy { Meaning, Transliteration, Gardiner, Comment, Classic };
enum class CopyForm { Hieroglyphs, Mdc, Transliteration };
enum class ExportTo { Cancelled, Tsv, Mdc, MissingFolder };
/// How a review ends: Escape, the End button, or the close box of the main window.
enum class ReviewEnd { Escape, EndButton, CloseBox };

/// The steps, by their parameters, for the sequences written out as regression cases.
namespace steps {

struct ComposeChoice {
    std::optional<std::string> notation; ///< typed into the notation box and got; nullopt: none
    bool ok = true;                      ///< OK, else Cancel
    bool getByEnter = false;             ///< Enter in the notation box instead of the Get button
    LibraryChoice library = LibraryChoice::Keep;
};

StepPointer New(ComposeChoice compose, Answer storeAnswer = Answer::No);
StepPointer Insert(ComposeChoice compose, Answer storeAnswer = Answer::No);
StepPointer Edit(ComposeChoice compose, Answer storeAnswer = Answer::No);
StepPointer Type(TypedField field, std::string text, bool typewriter = false);
StepPointer Store();
StepPointer Duplicate(Answer storeAnswer = Answer::No);
StepPointer Delete(Answer answer = Answer::Yes, Answer storeAnswer = Answer::No);
StepPointer Cut(Answer storeAnswer = Answer::No);
StepPointer Copy();
StepPointer Paste(Answer storeAnswer = Answer::No);
StepPointer GoTo(Move move, Answer answer = Answer::No, std::string number = "0",
                 double random = 0.5);
StepPointer Find(TypedField field, std::string text, Answer storeAnswer = Answer::No,
                 bool ok = true);
StepPointer FindNext(Answer storeAnswer = Answer::No);
StepPointer FindPrevious(Answer storeAnswer = Answer::No);
StepPointer Sort(SortBy key, Answer saveAnswer = Answer::No, Answer proceed = Answer::Yes,
                 bool ok = true);
StepPointer Shuffle(Answer confirm, Answer saveAnswer = Answer::No, SaveAsChoice saveAs = {});
StepPointer SortGardiner(std::optional<std::string> overlap);
StepPointer Flip(FlipMode mode);
StepPointer FlipAll(FlipMode mode, bool ok = true);
StepPointer PrintOne();
StepPointer FormFeed();
StepPointer PrintMultiple(int to, bool print = true, Answer confirm = Answer::Yes,
                          Answer storeAnswer = Answer::No);
/// Copy as Unicode hieroglyphs, MdC text or Unicode transliteration.
StepPointer CopyAs(CopyForm form);
StepPointer Export(ExportTo to);
/// Review: `ratings` (1 to 4) for the words shown in turn, each after Show; `tried` a command
/// tried while the review runs (it must change nothing); then the end, with `endAnswer` for a
/// question of the close box. `storeAnswer` answers the offer to store a word in progress.
StepPointer Review(std::vector<int> ratings, ReviewEnd end, Answer storeAnswer = Answer::No,
                   std::optional<glyphora::Command> tried = std::nullopt,
                   Answer endAnswer = Answer::No);
StepPointer Statistics();
StepPointer Save(Answer replace = Answer::Yes);
StepPointer SaveAs(SaveAsChoice choice);
StepPointer Open(std::optional<std::string> file, Answer saveAnswer = Answer::No);
StepPointer Merge(std::optional<std::string> file, Answer saveAnswer = Answer::No);
/// File > Open Recent, the item at `index` of the list (nothing when the list is shorter).
StepPointer OpenRecent(int index, Answer saveAnswer = Answer::No);
StepPointer NewDictionary(SaveAsChoice choice, Answer saveAnswer = Answer::No);
StepPointer Preferences(bool basic, bool left, bool ok = true, bool listMissing = false);
StepPointer Quit(Answer answer);
/// The close box; `anotherWindowActive`: the user was working in another window of the program
/// (the typewriter) when closing the main window.
StepPointer CloseBox(Answer answer, bool anotherWindowActive = false);
/// Zoom In (`direction` above 0), Zoom Out (below 0) or Reset Zoom.
StepPointer Zoom(int direction);
/// The user widens the main window to `widthTwips`.
StepPointer Widen(int widthTwips);
StepPointer ReadOnly(bool readOnly);
StepPointer DictionaryInfo(std::optional<std::string> name, bool closeBox = false);

} // namespace steps

} // namespace glyphora::testing
