// The review's steps: each one drives the real review and tells ReviewHistory what the learner
// did, so that the database can be checked against the rules after the step.
#include "tests/sequences/ReviewSteps.h"

#include <QApplication>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include "app/ReviewMode.h"
#include "tests/sequences/ModelCommands.h"

namespace glyphora::testing {

namespace {

std::string IfAsked(const char* question, Answer answer) {
    return std::string(" (") + question + " " + AnswerName(answer) + ")";
}

const char* ActionName(ReviewAction action) {
    switch (action) {
    case ReviewAction::Again:
        return "1";
    case ReviewAction::Hard:
        return "2";
    case ReviewAction::Good:
        return "3";
    case ReviewAction::Easy:
        return "4";
    case ReviewAction::TakeBack:
        return "Ctrl+Z";
    case ReviewAction::Bury:
        return "-";
    case ReviewAction::Suspend:
        return "!";
    }
    return "?";
}

void Press(MainWindow& main, const char* text, Qt::Key key = Qt::Key_unknown,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != &main)
        target = &main;
    if (key == Qt::Key_unknown)
        QTest::keyClicks(target, text);
    else
        QTest::keyClick(target, key, modifiers);
}

class ReviewActionsStep final : public SequenceStep {
public:
    ReviewActionsStep(std::vector<ReviewAction> actions, Answer offerAnswer)
        : actions_(std::move(actions)), offerAnswer_(offerAnswer) {}

    std::string Describe() const override {
        std::string text = "Review:";
        for (const ReviewAction action : actions_)
            text += action <= ReviewAction::Easy ? std::string(" Show, ") + ActionName(action) + ","
                                                 : std::string(" ") + ActionName(action) + ",";
        return text + " Escape" + IfAsked("take the history along?", offerAnswer_);
    }

protected:
    void Do(Session& s) const override {
        Expected& m = s.model;
        MainWindow& main = s.Main();
        ReviewMode* review = StartReview(s, Answer::No, offerAnswer_);
        if (!review)
            return;
        auto* pages = main.findChild<QStackedWidget*>("stkReview");
        static const char* const kRatings[] = {"cmdAgain", "cmdHard", "cmdGood", "cmdEasy"};
        for (const ReviewAction action : actions_) {
            const bool wordShown = pages && pages->currentIndex() != 2;
            const int row = s.Document().CurrentWord();
            if (wordShown && s.history.IsLeftOut(s, row))
                s.Fail("the review shows the word of row " + std::to_string(row) +
                       ", which was left out");
            if (action == ReviewAction::TakeBack) {
                auto* undo = main.findChild<QPushButton*>("cmdUndoRating");
                if (undo && undo->isEnabled()) {
                    Press(main, "", Qt::Key_Z, Qt::ControlModifier);
                    s.history.RatingTakenBack(s);
                }
                continue;
            }
            if (!wordShown)
                continue;
            if (action == ReviewAction::Bury || action == ReviewAction::Suspend) {
                Press(main, ActionName(action));
                s.history.LeftOut(s, row, action == ReviewAction::Suspend);
                continue;
            }
            if (auto* show = main.findChild<QPushButton*>("cmdShowAnswer");
                show && show->isVisible())
                show->click();
            auto* rate = main.findChild<QPushButton*>(kRatings[static_cast<int>(action) - 1]);
            if (!rate || !rate->isVisible()) {
                s.Fail("the review shows no rating buttons");
                break;
            }
            rate->click();
            s.history.Rated(s, row, review::CardDirection::WritingToMeaning);
        }
        Press(main, "", Qt::Key_Escape);
        if (review->Running()) {
            s.Fail("the review did not end");
            review->End();
        }
        m.ShowRow(std::clamp(s.Document().CurrentWord(), 0, m.LastRow()));
    }

private:
    std::vector<ReviewAction> actions_;
    Answer offerAnswer_;
};

class ToggleSuspendedStep final : public SequenceStep {
public:
    std::string Describe() const override { return "Tools > Suspended from Reviews"; }

protected:
    void Do(Session& s) const override {
        const Dictionary& dictionary = s.Document();
        const bool word = dictionary.HasCurrentRow() &&
                          !review::KeyOf(dictionary.Word(dictionary.CurrentWord())).Empty();
        if (word)
            s.history.ToggleSuspended(s, dictionary.CurrentWord());
        s.Main().RunCommand(glyphora::Command::SuspendWord);
    }
};

} // namespace

ReviewMode* StartReview(Session& s, Answer storeAnswer, Answer offerAnswer) {
    Expected& m = s.model;
    MainWindow& main = s.Main();
    auto* review = main.findChild<ReviewMode*>("ReviewMode");
    if (!review) {
        s.Fail("the program has no review");
        return nullptr;
    }
    if (m.Pending()) {
        s.prompt.Expect(Role::StoreItem, storeAnswer);
        if (storeAnswer == Answer::Cancel) {
            main.RunCommand(glyphora::Command::Review);
            if (review->Running())
                s.Fail("the review started although the user cancelled");
            return nullptr;
        }
        if (storeAnswer == Answer::Yes)
            ModelStore(m);
        else
            ModelAbandon(m);
        m.ShowRow(m.current);
    }
    if (m.words.empty()) {
        s.prompt.Expect(Role::NoWordToReview);
        main.RunCommand(glyphora::Command::Review);
        return nullptr;
    }
    const bool offer = s.history.OfferComes(s);
    if (offer)
        s.prompt.Expect(Role::TakeHistory, offerAnswer);
    main.RunCommand(glyphora::Command::Review);
    if (!review->Running()) {
        s.Fail("the review did not start");
        return nullptr;
    }
    s.history.ReviewStarts(s, offer ? offerAnswer : Answer::No);
    return review;
}

namespace steps {

StepPointer ReviewActions(std::vector<ReviewAction> actions, Answer offerAnswer) {
    return std::make_shared<ReviewActionsStep>(std::move(actions), offerAnswer);
}

StepPointer ToggleSuspended() {
    return std::make_shared<ToggleSuspendedStep>();
}

} // namespace steps

rc::Gen<StepPointer> AnyReviewStep() {
    return rc::gen::weightedOneOf<StepPointer>({
        {4, rc::gen::exec([]() -> StepPointer {
             std::vector<ReviewAction> actions(*rc::gen::inRange<std::size_t>(1, 7));
             for (ReviewAction& action : actions)
                 action = *rc::gen::weightedElement<ReviewAction>({{3, ReviewAction::Again},
                                                                   {1, ReviewAction::Hard},
                                                                   {5, ReviewAction::Good},
                                                                   {1, ReviewAction::Easy},
                                                                   {3, ReviewAction::TakeBack},
                                                                   {1, ReviewAction::Bury},
                                                                   {1, ReviewAction::Suspend}});
             return steps::ReviewActions(std::move(actions),
                                         *rc::gen::element(Answer::Yes, Answer::No));
         })},
        {1, rc::gen::exec([]() -> StepPointer { return steps::ToggleSuspended(); })},
    });
}

} // namespace glyphora::testing
