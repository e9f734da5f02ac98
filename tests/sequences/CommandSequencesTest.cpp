// Random sequences of the main window's commands against the model: after every step the
// dictionary in memory, the window and every file must be what the model says.
#include <gtest/gtest.h>

#include <iostream>

#include "tests/sequences/HistorySteps.h"

using namespace glyphora::testing;

// How many sequences, how long, and from which seed come from RC_PARAMS (see the CTest entry and
// scripts/soak-sequences).
TEST(CommandSequences, KeepTheDictionaryTheUserMade) {
    const bool held = rc::check("every command sequence keeps the dictionary the user made", [] {
        const Sequence sequence = *rc::state::gen::commands(Plan{}, &AnyStep);
        Session session;
        rc::state::runAll(sequence, Plan{}, session);
        UndoAndRedoEverything(session);
    });
    std::cout << "sequences run: " << Session::SessionsRun()
              << ", steps run: " << Session::StepsRun() << std::endl;
    EXPECT_TRUE(held);
}
