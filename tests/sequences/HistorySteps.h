// Edit > Undo and Redo as steps of the sequences, and the round trip every sequence ends with:
// undoing everything gives back the dictionary as opened, redoing everything the one made.
#pragma once

#include "tests/sequences/Steps.h"

namespace glyphora::testing {

namespace steps {

/// Edit > Undo from the menu; `giveUp` answers the offer to give up changes of the word shown.
StepPointer Undo(Answer giveUp = Answer::Yes);
/// Edit > Redo from the menu, `giveUp` as for Undo.
StepPointer Redo(Answer giveUp = Answer::Yes);

} // namespace steps

/// Undo until nothing is left to take back, then Redo until nothing is left to do again, every
/// step checked against the model as any other. Nothing when the program has ended.
void UndoAndRedoEverything(Session& session);

} // namespace glyphora::testing
