// Undo and Redo on the real window and on the model's history.
#include "tests/sequences/HistorySteps.h"

#include <QAction>

#include "tests/sequences/ModelCommands.h"

namespace glyphora::testing {
namespace {

class HistoryStep final : public SequenceStep {
public:
    HistoryStep(bool redo, Answer giveUp) : redo_(redo), giveUp_(giveUp) {}

    std::string Describe() const override {
        return std::string(redo_ ? "Redo" : "Undo") + " (give up the changes? " +
               AnswerName(giveUp_) + ")";
    }

protected:
    void Do(Session& s) const override {
        Expected& m = s.model;
        // With nothing to do again Redo asks nothing; Undo always takes the changes on screen
        // first.
        const bool acts =
            redo_ ? m.done < static_cast<int>(m.history.size()) : m.Pending() || m.done > 0;
        bool takesStep = acts;
        if (acts && m.Pending()) {
            s.prompt.Expect(Role::GiveUpChanges, giveUp_);
            if (giveUp_ == Answer::Yes) {
                ModelAbandon(m);
                m.ShowRow(m.current);
            }
            // Undo stops at the changes on screen; Redo goes on once they are given up.
            takesStep = redo_ && giveUp_ == Answer::Yes;
        }
        if (takesStep) {
            if (redo_)
                m.RedoStep();
            else
                m.UndoStep();
        }
        // As a user does it: from the menu, where an item that cannot run now is disabled.
        QAction* item =
            s.Main().ActionOf(redo_ ? glyphora::Command::Redo : glyphora::Command::Undo);
        if (item->isEnabled() != acts)
            s.Fail(std::string(redo_ ? "Redo" : "Undo") + " is " +
                   (item->isEnabled() ? "enabled" : "disabled") + " where it " +
                   (acts ? "has something to do" : "has nothing to do"));
        item->trigger();
    }

private:
    bool redo_;
    Answer giveUp_;
};

} // namespace

namespace steps {

StepPointer Undo(Answer giveUp) {
    return std::make_shared<HistoryStep>(false, giveUp);
}

StepPointer Redo(Answer giveUp) {
    return std::make_shared<HistoryStep>(true, giveUp);
}

} // namespace steps

void UndoAndRedoEverything(Session& session) {
    const Expected& m = session.model;
    if (m.ended)
        return;
    // A sequence holds at most a few hundred steps of history; a longer loop is a fault.
    constexpr int kMostSteps = 1000;
    for (int i = 0; i < kMostSteps && (m.Pending() || m.done > 0); ++i)
        steps::Undo(Answer::Yes)->run(Plan{}, session);
    for (int i = 0; i < kMostSteps && m.done < static_cast<int>(m.history.size()); ++i)
        steps::Redo(Answer::Yes)->run(Plan{}, session);
}

} // namespace glyphora::testing
