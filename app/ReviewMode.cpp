// The review mode: a panel over the navigation row, the fields hidden as the hide boxes or the
// direction asked say, ratings saved one transaction each, and the main window given back as it
// was.
#include "app/ReviewMode.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <cmath>

#include "app/MainWindow.h"
#include "core/StoreCommand.h"
#include "dialogs/Statistics.h"
#include "review/ReviewLocations.h"
#include "review/ReviewStatistics.h"
#include "ui/Latin1.h"
#include "ui/PlaceTwips.h"
#include "ui/Twips.h"

namespace glyphora {

namespace {

using namespace review;

constexpr const char* kTitle = "Review";
// The panel covers the navigation row and the position bar, down to the designed height.
constexpr int kPanelLeft = 120, kPanelHeight = 1050;

// "10 min", "1 day", "3 days", "2.5 months", "1.2 years".
QString Interval(const CardSchedule& outcome, Seconds now) {
    if (outcome.scheduledDays == 0)
        return QString("%1 min").arg(std::max<Seconds>(1, (outcome.due - now + 30) / 60));
    const int days = outcome.scheduledDays;
    if (days < 31)
        return days == 1 ? QString("1 day") : QString("%1 days").arg(days);
    if (days < 365)
        return QString("%1 months").arg(days / 30.44, 0, 'f', 1);
    return QString("%1 years").arg(days / 365.25, 0, 'f', 1);
}

const char* const kRatingNames[] = {"Again", "Hard", "Good", "Easy"};

} // namespace

ReviewMode::ReviewMode(MainWindow& main, std::string databasePath)
    : QObject(&main), main_(main), saving_(main.Context().prompt, std::move(databasePath)) {
    setObjectName("ReviewMode");
    BuildPanel();
    main_.installEventFilter(this);
    // The display area, the glyphs and the navigation row move and grow with the zoom and the
    // window: the cover and the panel follow them.
    main_.DispAreaShp()->installEventFilter(this);
    main_.cmdNext()->installEventFilter(this);
    for (int i = 0; i < kSlotCount; ++i)
        main_.mainGlyphPic(i)->installEventFilter(this);
    // A word's history stays under the key its file holds until the file takes the new one.
    DictionarySignals& document = main_.DocumentSignals();
    keys_.Reset(main_.Document().DictionaryPath());
    connect(&document, &DictionarySignals::DictionaryReset, this,
            [this] { keys_.Reset(main_.Document().DictionaryPath()); });
    connect(&document, &DictionarySignals::WordReplaced, this,
            [this](int row, const WordRecord& before) {
                keys_.Replaced(main_.Document(), row, before);
            });
    connect(&document, &DictionarySignals::ModifiedChanged, this, [this](bool modified) {
        if (!modified)
            FileHoldsTheWords();
    });
    // Save As of a dictionary without changes: the file at the new path holds its words.
    connect(&document, &DictionarySignals::PathChanged, this, [this] {
        if (!main_.Document().DictionaryChanged())
            FileHoldsTheWords();
    });
    // Tools > Suspended from Reviews shows whether the word shown is suspended.
    if (QAction* suspended = main_.ActionOf(Command::SuspendWord)) {
        suspended->setCheckable(true);
        for (QObject* holder : suspended->associatedObjects())
            if (auto* menu = qobject_cast<QMenu*>(holder))
                connect(menu, &QMenu::aboutToShow, this, [this, suspended] {
                    const auto word = WordInWindow();
                    DatabasePath();
                    suspended->setEnabled(word.has_value());
                    suspended->setChecked(
                        word && saving_.Suspended(main_.Document().DictionaryPath(), *word)
                                    .value_or(false));
                });
    }
    main_.ReviewPreferences.read = [this] {
        DatabasePath();
        return saving_.ReadSettings();
    };
    main_.ReviewPreferences.write = [this](const ReviewSettings& s) {
        DatabasePath();
        return saving_.WriteSettings(s);
    };
}

// The main window's members are gone by now (it deletes its children last): only the
// application is left to let go of.
ReviewMode::~ReviewMode() {
    qApp->removeEventFilter(this);
}

void ReviewMode::BuildPanel() {
    QWidget* surface = main_.centralWidget();
    panel_ = new QFrame(surface);
    panel_->setObjectName("fraReview");
    panel_->setFrameShape(QFrame::StyledPanel);
    panel_->setAutoFillBackground(true);

    pages_ = new QStackedWidget(panel_);
    pages_->setObjectName("stkReview");
    auto* question = new QWidget;
    auto* questionRow = new QHBoxLayout(question);
    questionRow->setContentsMargins(0, 0, 0, 0);
    show_ = new QPushButton("Show (Space)", question);
    show_->setObjectName("cmdShowAnswer");
    show_->setToolTip("Show the hidden fields");
    questionRow->addWidget(show_);
    connect(show_, &QPushButton::clicked, this, &ReviewMode::Reveal);

    auto* answer = new QWidget;
    auto* answerRow = new QHBoxLayout(answer);
    answerRow->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 4; ++i) {
        auto* button = new QPushButton(answer);
        button->setObjectName(QString("cmd") + kRatingNames[i]);
        answerRow->addWidget(button);
        connect(button, &QPushButton::clicked, this,
                [this, i] { RateShown(static_cast<Rating>(i + 1)); });
        rate_[static_cast<std::size_t>(i)] = button;
    }
    rate_[0]->setToolTip("Not recalled: the word comes back in this review");
    rate_[1]->setToolTip("Recalled with much effort");
    rate_[2]->setToolTip("Recalled (Space does the same)");
    rate_[3]->setToolTip("Recalled at once");

    auto* done = new QWidget;
    auto* doneRow = new QHBoxLayout(done);
    doneRow->setContentsMargins(0, 0, 0, 0);
    missed_ = new QPushButton(done);
    missed_->setObjectName("cmdReviewMissed");
    ahead_ = new QPushButton(done);
    ahead_->setObjectName("cmdStudyAhead");
    ahead_->setToolTip("The words due in the next 7 days, before their time");
    doneRow->addWidget(missed_);
    doneRow->addWidget(ahead_);
    connect(missed_, &QPushButton::clicked, this, &ReviewMode::StartMissed);
    connect(ahead_, &QPushButton::clicked, this, &ReviewMode::StartAhead);

    pages_->addWidget(question);
    pages_->addWidget(answer);
    pages_->addWidget(done);

    bar_ = new QProgressBar(panel_);
    bar_->setObjectName("barReview");
    bar_->setTextVisible(true);
    hideGlyphsBox_ = new QCheckBox(tr("Hide glyphs"), panel_);
    hideGlyphsBox_->setObjectName("chkReviewHideGlyphs");
    hideGlyphsBox_->setToolTip("Ask for the writing too: the glyphs appear with the answer");
    hideGlyphsBox_->setFocusPolicy(Qt::NoFocus);
    connect(hideGlyphsBox_, &QCheckBox::toggled, this, [this](bool hide) {
        hideGlyphs_ = hide;
        if (running_ && page_ == Page::Question)
            HideQuestionFields(true);
        deck_.settings.hideGlyphs = hide;
        if (saving_.Saving())
            saving_.WriteSettings(deck_.settings);
    });
    direction_ = new QComboBox(panel_);
    direction_->setObjectName("cboReviewDirection");
    direction_->addItems(
        {tr("Writing \u2192 meaning"), tr("Meaning \u2192 writing"), tr("Both ways")});
    direction_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    direction_->setToolTip(tr("Which way the words are asked: each way has a schedule of its own"));
    direction_->setFocusPolicy(Qt::NoFocus);
    connect(direction_, &QComboBox::activated, this,
            [this](int index) { AskDirections(index != 1, index != 0); });
    undo_ = new QPushButton(tr("Undo"), panel_);
    undo_->setObjectName("cmdUndoRating");
    undo_->setToolTip(tr("Take the last rating back and ask the word again (Ctrl+Z)"));
    undo_->setFocusPolicy(Qt::NoFocus);
    connect(undo_, &QPushButton::clicked, this, &ReviewMode::UndoRating);
    bury_ = new QPushButton(tr("Bury"), panel_);
    bury_->setObjectName("cmdBuryWord");
    bury_->setToolTip(tr("Leave this word out until tomorrow's review (-)"));
    bury_->setFocusPolicy(Qt::NoFocus);
    connect(bury_, &QPushButton::clicked, this, [this] { LeaveOutShown(false); });
    suspend_ = new QPushButton(tr("Suspend"), panel_);
    suspend_->setObjectName("cmdSuspendWord");
    suspend_->setToolTip(tr("Leave this word out of every review until Tools > Suspended from "
                            "Reviews resumes it (!)"));
    suspend_->setFocusPolicy(Qt::NoFocus);
    connect(suspend_, &QPushButton::clicked, this, [this] { LeaveOutShown(true); });
    end_ = new QPushButton(tr("End (Esc)"), panel_);
    end_->setObjectName("cmdEndReview");
    connect(end_, &QPushButton::clicked, this, &ReviewMode::End);

    // What acts on the word shown beside the pages; the review's own choices below.
    auto* top = new QHBoxLayout;
    top->addWidget(pages_, 1);
    top->addWidget(undo_);
    top->addWidget(bury_);
    top->addWidget(suspend_);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(bar_, 1);
    bottom->addWidget(direction_);
    bottom->addWidget(hideGlyphsBox_);
    bottom->addWidget(end_);
    auto* layout = new QVBoxLayout(panel_);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(4);
    layout->addLayout(top, 1);
    layout->addLayout(bottom);
    panel_->hide();

    cover_ = new QLabel("?", surface);
    cover_->setObjectName("lblReviewCover");
    cover_->setAlignment(Qt::AlignCenter);
    cover_->setStyleSheet("QLabel#lblReviewCover { background: white; color: #b8b8b8; "
                          "border: 1px solid #8c8c8c; font-size: 40px; }");
    cover_->hide();
}

void ReviewMode::LayOut() {
    // Where the navigation row stands, which the zoom moves down.
    PlaceTwips(panel_, kPanelLeft, 0, main_.WidthTwips() - 2 * kPanelLeft, kPanelHeight);
    panel_->move(panel_->x(), main_.cmdNext()->y());
    cover_->setGeometry(main_.DispAreaShp()->geometry());
}

const std::string& ReviewMode::DatabasePath() {
    // The folders are chosen when the program starts, after the commands are registered.
    if (saving_.DatabasePath().empty())
        saving_.DatabasePathIs(ReviewDatabaseIn(main_.Context().settings.UserDataFolder));
    return saving_.DatabasePath();
}

Seconds ReviewMode::Now() const {
    return main_.Context().clock.SecondsSinceEpoch();
}

// From the question to the rating, on the clock's seconds of the day; a minute at most, so
// that a learner called away does not count as a slow one.
int ReviewMode::AnswerMilliseconds() const {
    double seconds = main_.Context().clock.SecondsSinceMidnight() - questionShownAt_;
    if (seconds < 0)
        seconds += 86400;
    return static_cast<int>(std::lround(std::clamp(seconds, 0.0, 60.0) * 1000));
}

WordKey ReviewMode::ShownKey() const {
    return keys_.ReviewKey(main_.Document(), *session_->CurrentRow());
}

// Saved (or back by Undo to what the file holds): the histories follow the words' new keys.
void ReviewMode::FileHoldsTheWords() {
    SavedKeys::Save save = keys_.Saved(main_.Document());
    DatabasePath();
    saving_.AfterSave(save.previousPath, main_.Document().DictionaryPath(), std::move(save.moves));
}

// The key of the word the main window shows, if it shows one.
std::optional<WordKey> ReviewMode::WordInWindow() const {
    const Dictionary& dictionary = main_.Document();
    if (!dictionary.HasCurrentRow())
        return std::nullopt;
    WordKey word = keys_.ReviewKey(dictionary, dictionary.CurrentWord());
    if (word.Empty())
        return std::nullopt;
    return word;
}

bool ReviewMode::OfferToKeepShownWord() {
    if (!main_.Progress().Pending())
        return true;
    const Answer answer = main_.Context().prompt.Message(
        "Do you want to store the current item?", kTitle, Buttons::YesNoCancel, Icon::Question);
    if (answer == Answer::Cancel)
        return false;
    if (answer == Answer::Yes && !main_.StoreShownWord())
        return false;
    // A word not stored is given up whole (an insert, a Compose OK, Extended chosen), and the
    // window shows the row again before the review shows any other.
    main_.Progress().Clear();
    main_.ShowWord();
    return true;
}

void ReviewMode::Start() {
    if (running_ || !OfferToKeepShownWord())
        return;
    const Dictionary& dictionary = main_.Document();
    hashes_ = keys_.ReviewHashes(dictionary);
    if (hashes_.empty()) {
        main_.Context().prompt.Message("The dictionary holds no word to review.", kTitle,
                                       Buttons::OK, Icon::Information);
        return;
    }
    DatabasePath();
    if (deckDictionary_ != dictionary.DictionaryPath())
        deck_ = {};
    deck_ = saving_.StartReview(dictionary.DictionaryPath(), hashes_, Now(), std::move(deck_));
    deckDictionary_ = dictionary.DictionaryPath();
    Enter();
    Begin(SessionKind::Due);
}

void ReviewMode::Enter() {
    running_ = true;
    main_.SetCommandWaiting(true);
    main_.EnterReviewLayout();
    hideGlyphs_ = deck_.settings.hideGlyphs;
    {
        const QSignalBlocker quiet(hideGlyphsBox_);
        hideGlyphsBox_->setChecked(hideGlyphs_);
    }
    ShowDirectionChoice();
    LayOut();
    panel_->show();
    panel_->raise();
    cover_->raise();
    // Newest filter first: the review's keys are seen before the main window's own.
    qApp->installEventFilter(this);
}

void ReviewMode::End() {
    if (!running_)
        return;
    running_ = false;
    qApp->removeEventFilter(this);
    session_.reset();
    panel_->hide();
    cover_->hide();
    main_.LeaveReviewLayout();
    main_.SetCommandWaiting(false);
    main_.cmdNext()->setFocus(Qt::OtherFocusReason);
    UpdateCommands();
}

void ReviewMode::Begin(SessionKind kind) {
    // Another program may have rated meanwhile: each review starts from the database as it is.
    if (session_)
        deck_ = saving_.Reread(std::move(deck_), Now());
    session_.emplace(StartSession(deck_, hashes_, kind, Now()));
    ShowNext();
}

void ReviewMode::ShowDirectionChoice() {
    const ReviewSettings& s = deck_.settings;
    direction_->setCurrentIndex(s.meaningToWriting ? (s.writingToMeaning ? 2 : 1) : 0);
}

void ReviewMode::AskDirections(bool writingToMeaning, bool meaningToWriting) {
    deck_.settings.writingToMeaning = writingToMeaning;
    deck_.settings.meaningToWriting = meaningToWriting;
    ShowDirectionChoice();
    if (saving_.Saving())
        saving_.WriteSettings(deck_.settings);
    // The cards asked change: the review starts again with them.
    if (running_)
        Begin(SessionKind::Due);
}

void ReviewMode::StartMissed() {
    if (running_ && page_ == Page::Done)
        Begin(SessionKind::Missed);
}

void ReviewMode::StartAhead() {
    if (running_ && page_ == Page::Done)
        Begin(SessionKind::Ahead);
}

void ReviewMode::ShowNext() {
    if (!session_->Advance(Now())) {
        ShowPage(Page::Done);
        return;
    }
    ShowCurrent();
}

void ReviewMode::ShowCurrent() {
    main_.Document().SetCurrentWord(*session_->CurrentRow());
    main_.ShowWord();
    ShowPage(Page::Question);
}

void ReviewMode::HideQuestionFields(bool hidden) {
    // From the writing, the hide boxes choose what is asked (with none ticked, the meaning and
    // the transliteration); from the meaning, everything else is asked, the glyphs too.
    const bool fromMeaning = session_ && session_->CurrentRow() &&
                             session_->CurrentDirection() == CardDirection::MeaningToWriting;
    std::vector<Field> asked;
    if (fromMeaning) {
        asked = {EnrichedNotation, GardinerNotation, Transliteration, Comment};
    } else {
        for (Field field : {EnrichedNotation, GardinerNotation, Transliteration, Meaning, Comment})
            if (main_.HideCheck(field)->isChecked())
                asked.push_back(field);
        if (asked.empty())
            asked = {Transliteration, Meaning};
    }
    const std::map<Field, QWidget*> widgets{{EnrichedNotation, main_.RichGardinerlbl()},
                                            {GardinerNotation, main_.GardinerTxt()},
                                            {Transliteration, main_.TransLitTxt()},
                                            {Meaning, main_.MeaningTxt()},
                                            {Comment, main_.CommentTxt()}};
    for (const auto& [field, widget] : widgets) {
        const bool isAsked = std::find(asked.begin(), asked.end(), field) != asked.end();
        widget->setVisible(!(hidden && isAsked));
    }
    cover_->setGeometry(main_.DispAreaShp()->geometry());
    cover_->setVisible(hidden && (hideGlyphs_ || fromMeaning));
    // Drawing a word raises its glyphs: the cover goes back on top.
    cover_->raise();
}

void ReviewMode::ShowPage(Page page) {
    page_ = page;
    pages_->setCurrentIndex(static_cast<int>(page));
    switch (page) {
    case Page::Question:
        HideQuestionFields(true);
        show_->setFocus(Qt::OtherFocusReason);
        questionShownAt_ = main_.Context().clock.SecondsSinceMidnight();
        break;
    case Page::Answer: {
        HideQuestionFields(false);
        const Seconds now = Now();
        // The intervals offered are those of the card as the database holds it now.
        if (const auto fresh = saving_.Fresh({ShownKey(), session_->CurrentDirection()}))
            session_->Refresh(*fresh);
        const auto outcomes = session_->Outcomes(now);
        for (std::size_t i = 0; i < 4; ++i)
            rate_[i]->setText(QString("%1  %2\n%3")
                                  .arg(i + 1)
                                  .arg(kRatingNames[i])
                                  .arg(Interval(outcomes[i], now)));
        rate_[2]->setFocus(Qt::OtherFocusReason);
        break;
    }
    case Page::Done:
        HideQuestionFields(false);
        UpdateDoneOffers();
        // A Space too many after the last rating only ends the review; an offer is taken
        // with the mouse or Tab and Space.
        end_->setFocus(Qt::OtherFocusReason);
        break;
    }
    UpdateBar();
    UpdateCommands();
}

void ReviewMode::UpdateBar() {
    const int rated = session_ ? session_->Rated() : 0;
    const int remaining = session_ ? session_->Remaining() : 0;
    bar_->setRange(0, std::max(1, rated + remaining));
    bar_->setValue(rated);
    const int words = session_ ? session_->WordsRated() : 0;
    if (page_ != Page::Done)
        bar_->setFormat(tr("%1 left").arg(remaining));
    else if (rated == 0)
        bar_->setFormat(tr("Nothing is due today"));
    else if (words == rated)
        bar_->setFormat(tr("Done: %1 rated").arg(rated));
    else
        bar_->setFormat(tr("Done: %1 ratings, %2 words").arg(rated).arg(words));
}

// The menu's review items and the panel's buttons, as the review stands.
void ReviewMode::UpdateCommands() {
    const bool canUndo = running_ && session_ && session_->CanUndo();
    const bool wordShown = running_ && page_ != Page::Done;
    undo_->setEnabled(canUndo);
    // Without a word shown they have nothing to act on, and the offers need their room.
    bury_->setVisible(wordShown);
    suspend_->setVisible(wordShown);
    if (QAction* undo = main_.ActionOf(Command::UndoRating))
        undo->setEnabled(canUndo);
    if (QAction* bury = main_.ActionOf(Command::BuryWord))
        bury->setEnabled(wordShown);
}

void ReviewMode::UpdateDoneOffers() {
    const Seconds now = Now();
    const int missed = StartSession(deck_, hashes_, SessionKind::Missed, now).Remaining();
    const int ahead = StartSession(deck_, hashes_, SessionKind::Ahead, now).Remaining();
    missed_->setText(tr("Review again the words I missed today (%1)").arg(missed));
    missed_->setEnabled(missed > 0);
    ahead_->setText(tr("Study ahead (%1)").arg(ahead));
    ahead_->setEnabled(ahead > 0);
}

void ReviewMode::Reveal() {
    if (running_ && page_ == Page::Question)
        ShowPage(Page::Answer);
}

void ReviewMode::RateShown(Rating rating) {
    if (!running_ || page_ != Page::Answer)
        return;
    const WordKey word = ShownKey();
    const SavedRating saved =
        saving_.Rate({word, session_->CurrentDirection()}, session_->CurrentCard(word), rating,
                     Now(), deck_.settings.Scheduler(), AnswerMilliseconds());
    session_->Rated(saved);
    ApplyRating(deck_, saved);
    ShowNext();
}

void ReviewMode::UndoRating() {
    if (!running_ || !session_ || !session_->CanUndo())
        return;
    const SavedRating last = session_->LastRating();
    if (!saving_.Undo(last))
        return;
    TakeBackRating(deck_, last);
    session_->Undo();
    ShowCurrent();
}

void ReviewMode::LeaveOutShown(bool suspend) {
    if (!running_ || page_ == Page::Done)
        return;
    const ReviewDays days(deck_.settings.rolloverHour);
    if (!saving_.LeaveOut(ShownKey(), suspend, days.DayOf(Now())))
        return;
    session_->LeaveOutCurrentWord();
    ShowNext();
}

// Tools > Suspended from Reviews: the word shown, in or out of a review.
void ReviewMode::ToggleSuspendedShownWord() {
    const auto word = WordInWindow();
    if (!word)
        return;
    if (running_) {
        LeaveOutShown(true);
        return;
    }
    DatabasePath();
    const std::string& path = main_.Document().DictionaryPath();
    const auto suspended = saving_.Suspended(path, *word);
    saving_.Suspend(path, *word, !suspended.value_or(false));
}

void ReviewMode::ShowStatistics() {
    DatabasePath();
    const Dictionary& dictionary = main_.Document();
    // The directions studied first: both, or the one asked.
    const auto settings = saving_.ReadSettings();
    std::optional<CardDirection> shown;
    if (settings && settings->Directions().size() == 1)
        shown = settings->Directions().front();
    const auto figures = saving_.Statistics(dictionary.DictionaryPath(),
                                            keys_.ReviewHashes(dictionary), Now(), shown);
    if (!figures)
        return;
    delete statistics_;
    statistics_ = new Statistics(figures->first, figures->second.desiredRetention,
                                 dictionary.DictionaryName(), shown, &main_);
    // The figures of another direction, asked for in the window.
    statistics_->SetDirectionSource([this](std::optional<CardDirection> direction) {
        const Dictionary& d = main_.Document();
        const auto again =
            saving_.Statistics(d.DictionaryPath(), keys_.ReviewHashes(d), Now(), direction);
        return again ? std::optional<ReviewStatistics>(again->first) : std::nullopt;
    });
    statistics_->setAttribute(Qt::WA_DeleteOnClose);
    statistics_->show();
}

bool ReviewMode::eventFilter(QObject* watched, QEvent* event) {
    if (!running_)
        return false;
    const QEvent::Type type = event->type();
    if (type == QEvent::Move || type == QEvent::Resize) {
        if (watched == &main_ || watched == main_.DispAreaShp() || watched == main_.cmdNext())
            LayOut();
        return false;
    }
    // A glyph drawn or raised (a new word, the zoom) would come over the cover.
    if (type == QEvent::ZOrderChange || type == QEvent::Show) {
        for (int i = 0; i < kSlotCount; ++i)
            if (watched == main_.mainGlyphPic(i))
                cover_->raise();
        return false;
    }
    const bool undoKey = (type == QEvent::KeyPress || type == QEvent::ShortcutOverride) &&
                         static_cast<QKeyEvent*>(event)->matches(QKeySequence::Undo);
    // Ctrl+Z takes a rating back: it is kept from the shortcuts of the main window.
    if (type == QEvent::ShortcutOverride && undoKey) {
        event->accept();
        return true;
    }
    if (type != QEvent::KeyPress)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != &main_)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->isAutoRepeat())
        return true;
    if (undoKey) {
        UndoRating();
        return true;
    }
    if (key->text() == "-" || key->text() == "!") {
        LeaveOutShown(key->text() == "!");
        return true;
    }
    switch (key->key()) {
    case Qt::Key_Escape:
        End();
        return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (page_ == Page::Question) {
            Reveal();
        } else if (page_ == Page::Answer) {
            RateShown(Rating::Good);
        } else if (auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
                   button && panel_->isAncestorOf(button)) {
            button->click();
        }
        return true;
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
    case Qt::Key_4:
        RateShown(static_cast<Rating>(key->key() - Qt::Key_0));
        return true;
    // The flash-card keys (Ctrl then G or M) would show a hidden field.
    case Qt::Key_Control:
    case Qt::Key_G:
    case Qt::Key_M:
        return true;
    default:
        return false;
    }
}

void RegisterReviewCommands(MainWindow& main) {
    auto* review = new ReviewMode(main);
    main.SetCommandHandler(Command::Review, [review] { review->Start(); });
    main.SetCommandHandler(Command::Statistics, [review] { review->ShowStatistics(); });
    main.SetCommandHandler(Command::UndoRating, [review] { review->UndoRating(); });
    main.SetCommandHandler(Command::BuryWord, [review] { review->LeaveOutShown(false); });
    main.SetCommandHandler(Command::SuspendWord, [review] { review->ToggleSuspendedShownWord(); });
}

} // namespace glyphora
