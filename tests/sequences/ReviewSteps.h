// The review's own steps for the sequences: ratings, ratings taken back, words buried and
// suspended in a review, and Tools > Suspended from Reviews. ReviewHistory checks after every
// step that the review database holds what they and the other steps (Duplicate, Edit, Store,
// Save, Save As, Quit) make of the histories.
#pragma once

#include <vector>

#include "tests/sequences/Steps.h"

namespace glyphora {
class ReviewMode;
}

namespace glyphora::testing {

/// Tools > Review as a step starts it: `storeAnswer` for a word in progress, `offerAnswer` for
/// the offer of another file's history, each where it comes. The review mode when a review
/// runs, nullptr when none does (the model knows why).
ReviewMode* StartReview(Session& s, Answer storeAnswer, Answer offerAnswer);

/// What the learner does with a word a review shows.
enum class ReviewAction { Again = 1, Hard, Good, Easy, TakeBack, Bury, Suspend };

namespace steps {

/// Tools > Review, the actions in turn on the words it shows, then Escape. `offerAnswer`
/// answers the offer of another file's history, where one comes.
StepPointer ReviewActions(std::vector<ReviewAction> actions, Answer offerAnswer = Answer::No);
/// Tools > Suspended from Reviews on the word shown.
StepPointer ToggleSuspended();

} // namespace steps

/// Random review steps, for AnyStep.
rc::Gen<StepPointer> AnyReviewStep();

} // namespace glyphora::testing
