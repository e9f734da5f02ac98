// The review in the main window: the words due are shown one by one with the fields the hide
// boxes hide, Space reveals them, 1 to 4 rate recall, Escape ends. Also Tools > Statistics and
// the review choices of the Preferences window.
#pragma once

#include <QObject>
#include <QPointer>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/WordRecord.h"
#include "review/ReviewDeck.h"

class QCheckBox;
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

    /// Tools > Review: the words due today, then today's new words.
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
    /// The offers made when nothing is due.
    void StartMissed();
    void StartAhead();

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
    review::ReviewStore* Store(bool quiet);
    bool OfferToKeepShownWord();
    void ReadDeckForReview(review::Seconds now);
    void Enter();
    void Begin(review::SessionKind kind);
    void ShowNext();
    void ShowPage(Page page);
    void HideQuestionFields(bool hidden);
    void UpdateBar();
    void UpdateDoneOffers();
    void SaveRating(const review::RatedWord& rated);
    void StopSaving(const std::string& reason);
    void WordReplaced(int row, const WordRecord& before);
    std::optional<review::ReviewSettings> ReadSettings();
    bool WriteSettings(const review::ReviewSettings& settings);
    review::Seconds Now() const;

    MainWindow& main_;
    std::string path_;
    std::unique_ptr<review::ReviewStore> store_;
    std::string openError_; ///< why the store did not open, the last time it was tried

    // The review under way.
    bool running_ = false;
    bool saving_ = false;
    std::int64_t unsavedId_ = -1; ///< ids for cards the store did not take
    review::DeckState deck_;
    std::vector<review::WordKey> keys_;
    std::optional<review::ReviewSession> session_;
    Page page_ = Page::Done;
    bool hideGlyphs_ = false;

    // The main window as the review found it.
    std::map<QWidget*, bool> visibleBefore_;
    std::map<QWidget*, bool> enabledBefore_;
    std::map<QLineEdit*, bool> readOnlyBefore_;

    QFrame* panel_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QPushButton* show_ = nullptr;
    std::array<QPushButton*, 4> rate_{};
    QPushButton* missed_ = nullptr;
    QPushButton* ahead_ = nullptr;
    QProgressBar* bar_ = nullptr;
    QCheckBox* hideGlyphsBox_ = nullptr;
    QPushButton* end_ = nullptr;
    QLabel* cover_ = nullptr; ///< hides the glyphs when the learner asked for it
    QPointer<Statistics> statistics_;
};

/// Creates the review mode for the main window and registers Review and Statistics.
void RegisterReviewCommands(MainWindow& main);

} // namespace glyphora
