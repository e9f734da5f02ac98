// The review mode: a panel over the navigation row, the fields hidden as the hide boxes say,
// ratings saved one transaction each, and the main window given back as it was.
#include "app/ReviewMode.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <cmath>
#include <filesystem>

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
    : QObject(&main), main_(main), path_(std::move(databasePath)) {
    setObjectName("ReviewMode");
    BuildPanel();
    main_.installEventFilter(this);
    // The display area, the glyphs and the navigation row move and grow with the zoom and the
    // window: the cover and the panel follow them.
    main_.DispAreaShp()->installEventFilter(this);
    main_.cmdNext()->installEventFilter(this);
    for (int i = 0; i < kSlotCount; ++i)
        main_.mainGlyphPic(i)->installEventFilter(this);
    connect(&main_.DocumentSignals(), &DictionarySignals::WordReplaced, this,
            &ReviewMode::WordReplaced);
    main_.ReviewPreferences.read = [this] { return ReadSettings(); };
    main_.ReviewPreferences.write = [this](const ReviewSettings& s) { return WriteSettings(s); };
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
    hideGlyphsBox_ = new QCheckBox("Hide the glyphs", panel_);
    hideGlyphsBox_->setObjectName("chkReviewHideGlyphs");
    hideGlyphsBox_->setToolTip("Ask for the writing too: the glyphs appear with the answer");
    hideGlyphsBox_->setFocusPolicy(Qt::NoFocus);
    connect(hideGlyphsBox_, &QCheckBox::toggled, this, [this](bool hide) {
        hideGlyphs_ = hide;
        cover_->setVisible(running_ && hide && page_ == Page::Question);
        cover_->raise();
        deck_.settings.hideGlyphs = hide;
        if (saving_ && store_)
            store_->SaveSettings(deck_.settings);
    });
    end_ = new QPushButton("End (Esc)", panel_);
    end_->setObjectName("cmdEndReview");
    connect(end_, &QPushButton::clicked, this, &ReviewMode::End);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(bar_, 1);
    bottom->addWidget(hideGlyphsBox_);
    bottom->addWidget(end_);
    auto* layout = new QVBoxLayout(panel_);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(4);
    layout->addWidget(pages_, 1);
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
    if (path_.empty())
        path_ = ReviewDatabaseIn(main_.Context().settings.UserDataFolder);
    return path_;
}

Seconds ReviewMode::Now() const {
    return main_.Context().clock.SecondsSinceEpoch();
}

ReviewStore* ReviewMode::Store(bool quiet) {
    if (store_)
        return store_.get();
    store_ = ReviewStore::Open(DatabasePath(), openError_);
    if (!store_ && !quiet)
        main_.Context().prompt.Message("The review database " + DatabasePath() +
                                           " cannot be used: " + openError_ + ".",
                                       kTitle, Buttons::OK, Icon::Exclamation);
    return store_.get();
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

void ReviewMode::ReadDeckForReview(Seconds now) {
    const std::string identity = DictionaryIdentity(main_.Document().DictionaryPath());
    Prompter& prompt = main_.Context().prompt;
    const std::string unsaved = "\n\nThe review goes on, but its ratings are not saved.";
    ReviewStore* store = Store(true);
    std::string problem;
    if (!store) {
        problem = "cannot be used: " + openError_ + ".";
    } else if (auto deck = ReadDeck(*store, identity, now)) {
        deck_ = std::move(*deck);
        saving_ = !store->ReadOnly();
        if (!saving_)
            prompt.Message("The review database " + DatabasePath() + " can only be read." + unsaved,
                           kTitle, Buttons::OK, Icon::Exclamation);
        return;
    } else {
        problem = "cannot be used: " + store->LastError() + ".";
        // A damaged file is left as it is; the next review opens it afresh.
        store_.reset();
    }
    deck_ = DeckState{};
    saving_ = false;
    prompt.Message("The review database " + DatabasePath() + " " + problem + unsaved, kTitle,
                   Buttons::OK, Icon::Exclamation);
}

void ReviewMode::Start() {
    if (running_ || !OfferToKeepShownWord())
        return;
    keys_ = KeysOfRows(main_.Document());
    if (keys_.empty()) {
        main_.Context().prompt.Message("The dictionary holds no word to review.", kTitle,
                                       Buttons::OK, Icon::Information);
        return;
    }
    ReadDeckForReview(Now());
    unsavedId_ = -1;
    Enter();
    Begin(SessionKind::Due);
}

void ReviewMode::Enter() {
    running_ = true;
    main_.SetCommandWaiting(true);
    QWidget* surface = main_.centralWidget();
    visibleBefore_.clear();
    enabledBefore_.clear();
    readOnlyBefore_.clear();
    // The navigation row lies under the panel; the hide boxes and Guess would show what is
    // being asked.
    for (const char* name : {"cmdFirst", "cmdPrev", "cmdNext", "cmdLast", "lblNumber", "txtNumber",
                             "cmdGo", "cmdTransGuess"})
        if (auto* widget = surface->findChild<QWidget*>(name)) {
            visibleBefore_[widget] = !widget->isHidden();
            widget->hide();
        }
    for (Field field : {EnrichedNotation, GardinerNotation, Transliteration, Meaning, Comment}) {
        QCheckBox* box = main_.HideCheck(field);
        enabledBefore_[box] = box->isEnabled();
        box->setEnabled(false);
    }
    for (QLineEdit* box :
         {main_.GardinerTxt(), main_.TransLitTxt(), main_.MeaningTxt(), main_.CommentTxt()}) {
        readOnlyBefore_[box] = box->isReadOnly();
        box->setReadOnly(true);
        visibleBefore_[box] = !box->isHidden();
    }
    visibleBefore_[main_.RichGardinerlbl()] = !main_.RichGardinerlbl()->isHidden();
    hideGlyphs_ = deck_.settings.hideGlyphs;
    {
        const QSignalBlocker quiet(hideGlyphsBox_);
        hideGlyphsBox_->setChecked(hideGlyphs_);
    }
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
    for (const auto& [widget, visible] : visibleBefore_)
        widget->setVisible(visible);
    for (const auto& [widget, enabled] : enabledBefore_)
        widget->setEnabled(enabled);
    for (const auto& [box, readOnly] : readOnlyBefore_)
        box->setReadOnly(readOnly);
    main_.SetCommandWaiting(false);
    main_.cmdNext()->setFocus(Qt::OtherFocusReason);
}

void ReviewMode::Begin(SessionKind kind) {
    session_.emplace(StartSession(deck_, keys_, kind, Now()));
    ShowNext();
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
    main_.Document().SetCurrentWord(*session_->CurrentRow());
    main_.ShowWord();
    ShowPage(Page::Question);
}

void ReviewMode::HideQuestionFields(bool hidden) {
    // The hide boxes choose what is asked; with none ticked, the meaning and transliteration.
    std::vector<Field> asked;
    for (Field field : {EnrichedNotation, GardinerNotation, Transliteration, Meaning, Comment})
        if (main_.HideCheck(field)->isChecked())
            asked.push_back(field);
    if (asked.empty())
        asked = {Transliteration, Meaning};
    const std::map<Field, QWidget*> widgets{{EnrichedNotation, main_.RichGardinerlbl()},
                                            {GardinerNotation, main_.GardinerTxt()},
                                            {Transliteration, main_.TransLitTxt()},
                                            {Meaning, main_.MeaningTxt()},
                                            {Comment, main_.CommentTxt()}};
    for (const auto& [field, widget] : widgets) {
        const bool isAsked = std::find(asked.begin(), asked.end(), field) != asked.end();
        widget->setVisible(!(hidden && isAsked));
    }
    cover_->setVisible(hidden && hideGlyphs_);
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
        break;
    case Page::Answer: {
        HideQuestionFields(false);
        const Seconds now = Now();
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
}

void ReviewMode::UpdateBar() {
    const int rated = session_ ? session_->Rated() : 0;
    const int remaining = session_ ? session_->Remaining() : 0;
    bar_->setRange(0, std::max(1, rated + remaining));
    bar_->setValue(rated);
    if (page_ != Page::Done)
        bar_->setFormat(QString("%1 left").arg(remaining));
    else if (rated == 0)
        bar_->setFormat("Nothing is due today");
    else
        bar_->setFormat(QString("Done: %1 rated").arg(rated));
}

void ReviewMode::UpdateDoneOffers() {
    const Seconds now = Now();
    const int missed = StartSession(deck_, keys_, SessionKind::Missed, now).Remaining();
    const int ahead = StartSession(deck_, keys_, SessionKind::Ahead, now).Remaining();
    missed_->setText(QString("Review again the words I missed today (%1)").arg(missed));
    missed_->setEnabled(missed > 0);
    ahead_->setText(QString("Study ahead (%1)").arg(ahead));
    ahead_->setEnabled(ahead > 0);
}

void ReviewMode::Reveal() {
    if (running_ && page_ == Page::Question)
        ShowPage(Page::Answer);
}

void ReviewMode::RateShown(Rating rating) {
    if (!running_ || page_ != Page::Answer)
        return;
    SaveRating(session_->Rate(rating, Now()));
    ShowNext();
}

void ReviewMode::SaveRating(const RatedWord& rated) {
    std::int64_t id = rated.review.card;
    if (saving_) {
        if (const auto saved = store_->Record(deck_.dictionary, rated.key, rated.after,
                                              rated.introduced, rated.review))
            id = *saved;
        else
            StopSaving(store_->LastError());
    }
    if (id == 0)
        id = unsavedId_--;
    session_->SetCardId(rated.entry, id);
    ApplyRating(deck_, rated, id);
}

void ReviewMode::StopSaving(const std::string& reason) {
    saving_ = false;
    main_.Context().prompt.Message(
        "The rating could not be saved in the review database " + DatabasePath() + ": " + reason +
            ".\n\nThe review goes on, but its ratings are no longer saved. The dictionary is "
            "not affected.",
        kTitle, Buttons::OK, Icon::Exclamation);
}

void ReviewMode::WordReplaced(int row, const WordRecord& before) {
    const Dictionary& dictionary = main_.Document();
    const WordKey from = KeyOf(before);
    const WordKey to = KeyOf(dictionary.Word(row));
    if (from == to || from.Empty() || to.Empty())
        return;
    // No database yet: there is no history to move.
    std::error_code error;
    if (!store_ && !std::filesystem::exists(DatabasePath(), error))
        return;
    // Editing goes on whatever the review database says: the history stays where it was.
    if (ReviewStore* reviews = Store(true))
        if (const auto id = reviews->Dictionary(DictionaryIdentity(dictionary.DictionaryPath())))
            reviews->Rekey(*id, from, to);
}

std::optional<ReviewSettings> ReviewMode::ReadSettings() {
    ReviewStore* store = Store(true);
    return store ? store->Settings() : std::nullopt;
}

bool ReviewMode::WriteSettings(const ReviewSettings& settings) {
    ReviewStore* store = Store(true);
    if (store && store->SaveSettings(settings))
        return true;
    main_.Context().prompt.Message("The review choices could not be saved in " + DatabasePath() +
                                       ": " + (store ? store->LastError() : "it cannot be opened") +
                                       ".",
                                   kTitle, Buttons::OK, Icon::Exclamation);
    return false;
}

void ReviewMode::ShowStatistics() {
    ReviewStore* store = Store(false);
    if (!store)
        return;
    const Dictionary& dictionary = main_.Document();
    const Seconds now = Now();
    const auto deck = ReadDeck(*store, DictionaryIdentity(dictionary.DictionaryPath()), now);
    const auto stats =
        deck ? ComputeStatistics(*store, *deck, KeysOfRows(dictionary), now) : std::nullopt;
    if (!stats) {
        main_.Context().prompt.Message("The review database " + DatabasePath() +
                                           " cannot be used: " + store->LastError() + ".",
                                       kTitle, Buttons::OK, Icon::Exclamation);
        store_.reset();
        return;
    }
    delete statistics_;
    statistics_ = new Statistics(*stats, deck->settings.desiredRetention,
                                 dictionary.DictionaryName(), &main_);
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
    if (type != QEvent::KeyPress)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != &main_)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->isAutoRepeat())
        return true;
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
}

} // namespace glyphora
