// The review in the main window: the cards due are shown one by one with the fields the hide
// boxes (or the direction asked) hide, Space reveals them, 1 to 4 rate recall, Ctrl+Z takes a
// rating back, - leaves the word out today and ! until resumed, Escape ends. Also Tools >
// Statistics and the review choices of the Preferences window.
#pragma once

#include <QObject>
#include <QPointer>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ReviewSaving.h"
#include "core/WordRecord.h"
#include "review/ReviewDeck.h"
#include "review/SavedKeys.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QWidget;

namespace glyphora {

class MainWindow;
class Statistics;

class ReviewMode final : public QObject {
    Q_OBJECT

public:
    /// `databasePath` is where the review database lies (opened when first needed); without
    /// one, the database in the per-user data folder the program chose at start.
    explicit ReviewMode(MainWindow& main, std::string databasePath = {});
    ~ReviewMode() override;

    /// Tools > Review: the cards due today, then today's new words.
    void Start();
    /// Escape or End: the main window is as it was, on the last word reviewed.
    void End();
    /// Tools > Statistics.
    void ShowStatistics();

    bool Running() const { return running_; }
    /// Space or Show: the hidden fields appear.
    void Reveal();
    /// 1 to 4 or the rating buttons, once revealed.
    void RateShown(review::Rating rating);
    /// Ctrl+Z or Tools > Undo Rating: the last rating of this review is taken back and its card
    /// asked again.
    void UndoRating();
    /// - or Bury: the word shown is left out until the next review day; ! or Suspend: until it
    /// is resumed (Tools > Suspended from Reviews).
    void LeaveOutShown(bool suspend);
    /// Tools > Suspended from Reviews: suspends the word shown, or resumes it.
    void ToggleSuspendedShownWord();
    /// The offers made when nothing is due.
    void StartMissed();
    void StartAhead();
    /// The directions asked, from the review's own choice box.
    void AskDirections(bool writingToMeaning, bool meaningToWriting);

    QFrame* Panel() const { return panel_; }
    QProgressBar* Bar() const { return bar_; }
    /// Where the review database lies.
    const std::string& DatabasePath();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Page { Question, Answer, Done };

    void BuildPanel();
    void LayOut();
    bool OfferToKeepShownWord();
    void Enter();
    void Begin(review::SessionKind kind);
    void ShowNext();
    void ShowCurrent();
    void ShowPage(Page page);
    void HideQuestionFields(bool hidden);
    void UpdateBar();
    void UpdateDoneOffers();
    void UpdateCommands();
    void ShowDirectionChoice();
    review::WordKey ShownKey() const;
    std::optional<review::WordKey> WordInWindow() const;
    void FileHoldsTheWords();
    review::Seconds Now() const;
    int AnswerMilliseconds() const;

    MainWindow& main_;
    ReviewSaving saving_;
    review::SavedKeys keys_;

    // The review under way.
    bool running_ = false;
    review::DeckState deck_;
    std::string deckDictionary_; ///< the dictionary file deck_ belongs to
    std::vector<std::uint64_t> hashes_;
    std::optional<review::ReviewSession> session_;
    Page page_ = Page::Done;
    bool hideGlyphs_ = false;
    double questionShownAt_ = 0; ///< the clock's seconds since midnight

    QFrame* panel_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QPushButton* show_ = nullptr;
    std::array<QPushButton*, 4> rate_{};
    QPushButton* missed_ = nullptr;
    QPushButton* ahead_ = nullptr;
    QProgressBar* bar_ = nullptr;
    QComboBox* direction_ = nullptr;
    QCheckBox* hideGlyphsBox_ = nullptr;
    QPushButton* undo_ = nullptr;
    QPushButton* bury_ = nullptr;
    QPushButton* suspend_ = nullptr;
    QPushButton* end_ = nullptr;
    QLabel* cover_ = nullptr; ///< hides the glyphs when the learner asked for it
    QPointer<Statistics> statistics_;
};

/// Creates the review mode for the main window and registers Review, Statistics, Undo Rating,
/// Bury Word and Suspended from Reviews.
void RegisterReviewCommands(MainWindow& main);

} // namespace glyphora
