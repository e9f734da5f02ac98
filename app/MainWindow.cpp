// Building the main window: its controls in twips, the menus, toolbar and command buttons from
// the command table, the dispatch, the resize rule and the window's own mouse and key events.
#include "app/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>
#include <limits>
#include <string_view>
#include <tuple>
#include <vector>

#include "app/CommandRegistration.h"
#include "app/CommandTable.h"
#include "app/DisplayArea.h"
#include "app/MainLayout.h"
#include "app/OutsideChanges.h"
#include "app/ToolbarIcons.h"
#include "dialogs/About.h"
#include "dialogs/Preferences.h"
#include "ui/PlaceTwips.h"
#include "ui/StorableTextValidator.h"
#include "ui/Twips.h"

namespace glyphora {

namespace L = layout;

/// The window's own surface: the central widget that sees presses and double-clicks that no
/// control took.
class MainSurface final : public QWidget {
public:
    explicit MainSurface(MainWindow& main) : QWidget(&main), main_(main) {}

protected:
    void mousePressEvent(QMouseEvent* event) override {
        main_.SurfacePressed(event->button(), event->position().toPoint(),
                             event->globalPosition().toPoint());
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        // Only a double-click on the surface itself; controls that let it through do not count.
        if (!childAt(event->position().toPoint()))
            main_.SurfaceDoubleClicked();
    }

private:
    MainWindow& main_;
};

namespace {

QLabel* Caption(QWidget* parent, const char* name, const char* text, int left, int top, int width) {
    auto* label = new QLabel(text, parent);
    if (*name)
        label->setObjectName(name);
    PlaceTwips(label, left, top, width, L::kLabelHeight);
    return label;
}

} // namespace

MainWindow::MainWindow(std::string appFolder, std::vector<std::string> arguments, Prompter& prompt,
                       Clock& clock, RandomSource& random, QWidget* parent)
    : QMainWindow(parent),
      pictures_(appFolder), context_{dictionary_, settings_, glyphs_, slots_, tables_,
                                     state_,      prompt,    clock,   random, pictures_},
      arguments_(std::move(arguments)) {
    settings_.AppFolder = std::move(appFolder);
    setObjectName("Main");
    // "[*]" is where the caption shows unsaved work (setWindowModified).
    setWindowTitle("Glyphora[*]");
    // A dictionary file dropped anywhere on the window opens (DroppedFiles.cpp).
    setAcceptDrops(true);

    LoadTransliterationFont();
    BuildControls();
    BuildMenus();
    BuildToolbar();
    BuildCommandButtons();

    statusBar()->setObjectName("StatusBar");
    statusBar()->setFixedHeight(TwipsToPixels(L::kStatusBarHeight));
    setMinimumWidth(TwipsToPixels(L::kMinimumWidth));
    const int barsHeight = menuBar()->sizeHint().height() + statusBar()->sizeHint().height();
    resize(TwipsToPixels(L::kMinimumWidth), TwipsToPixels(L::kDesignHeight) + barsHeight);
    LayOutForWidth(L::kMinimumWidth);

    FollowDocument();
    RegisterOwnCommands();
    RegisterAllCommands(*this);
    AddWindowKeys();
    SetTabOrder();
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow() {
    qApp->removeEventFilter(this);
}

void MainWindow::LoadTransliterationFont() {
    const QDir fonts(QString::fromLocal8Bit((settings_.AppFolder + "/Fonts").c_str()));
    for (const QString& file : fonts.entryList({"*.ttf", "*.otf", "*.TTF", "*.OTF"}, QDir::Files))
        QFontDatabase::addApplicationFont(fonts.filePath(file));
    transliterationFont_ = std::make_unique<QFont>(font());
    if (QFontDatabase::families().contains("Transliteration")) {
        transliterationFont_->setFamily("Transliteration");
        transliterationFont_->setPointSizeF(transliterationFont_->pointSizeF() * 1.3);
    }
}

const QFont& MainWindow::TransliterationFont() const {
    return *transliterationFont_;
}

void MainWindow::BuildControls() {
    surface_ = new MainSurface(*this);
    surface_->setObjectName("MainSurface");
    setCentralWidget(surface_);

    // The glyph boxes stand on its canvas, which scrolls for a word larger than the area; its
    // presses are the surface's.
    auto* display = new DisplayArea(surface_);
    display->pressed = [this](Qt::MouseButton button, QPoint globalPos) {
        if (button == Qt::RightButton)
            PopUpFieldEditMenu(globalPos);
    };
    display->doubleClicked = [this] { SurfaceDoubleClicked(); };
    dispAreaShp_ = display;

    // The guide lines of the window design cross the display area; start-up hides them.
    for (const auto& [name, shape, left, top, width, height] :
         {std::tuple{"Line1", QFrame::HLine, L::kDisplayLeft,
                     L::kDisplayTop + L::kDisplayHeight / 2,
                     L::kMinimumWidth - L::kDisplayWidthLess, 15},
          std::tuple{"Line2", QFrame::VLine,
                     L::kDisplayLeft + (L::kMinimumWidth - L::kDisplayWidthLess) / 2,
                     L::kDisplayTop, 15, L::kDisplayHeight}}) {
        auto* line = new QFrame(surface_);
        line->setObjectName(name);
        line->setFrameShape(shape);
        line->setAttribute(Qt::WA_TransparentForMouseEvents);
        PlaceTwips(line, left, top, width, height);
    }

    for (int i = 0; i < kSlotCount; ++i) {
        auto* box = new QLabel(display->Canvas());
        box->setObjectName(QString("mainGlyphPic_%1").arg(i));
        box->setFrameShape(QFrame::NoFrame);
        box->setAttribute(Qt::WA_NoMousePropagation);
        box->hide();
        glyphPics_[static_cast<std::size_t>(i)] = box;
    }

    auto* hideLabel = Caption(surface_, "lblHide", "Hide", L::kHideLabelLeft, L::kHideLabelTop,
                              L::kHideLabelWidth);
    hideLabel->setAlignment(Qt::AlignCenter);

    struct FieldRow {
        Field field;
        FieldBox** box;
        const char* boxName;
        const char* labelName;
        const char* label;
        const char* boxTip;
        const char* hideName;
        const char* hideTip;
        int labelTop;
        int top;
        int height;
    };
    const FieldRow rows[] = {
        {GardinerNotation, &gardinerTxt_, "GardinerTxt", "lblGardiner", "Gardiner's Notation",
         "Displays the Gardiner's Notation", "ChkHideGardiner", "Hide the Gardiner's notation",
         L::kGardinerLabelTop, L::kGardinerTop, L::kBoxHeight},
        {Transliteration, &transLitTxt_, "TransLitTxt", "lblTranslit", "Transliteration",
         "Transliteration of the word displayed", "ChkHideTrans", "Hide the transliteration",
         L::kTransLitLabelTop, L::kTransLitTop, L::kTransLitHeight},
        {Meaning, &meaningTxt_, "MeaningTxt", "lblMeaning", "Meaning", "Meaning of the word",
         "ChkHideMeaning", "Hide the Meaning", L::kMeaningLabelTop, L::kMeaningTop, L::kBoxHeight},
        {Comment, &commentTxt_, "CommentTxt", "Commentlbl", "Comment", "Comment", "ChkHideComment",
         "Hide the comment", L::kCommentLabelTop, L::kCommentTop, L::kBoxHeight},
    };
    for (const FieldRow& row : rows) {
        Caption(surface_, row.labelName, row.label, L::kFieldLeft, row.labelTop, 2400);
        // A FieldBox holds a text of any length: a cut one would go back into the row with the
        // Store that every save runs first.
        auto* box = new FieldBox(surface_);
        box->setObjectName(row.boxName);
        box->setToolTip(row.boxTip);
        PlaceTwips(box, L::kFieldLeft, row.top, 2000, row.height);
        *row.box = box;
        WatchFieldBox(box);
        KeepStorable(box, row.field == Transliteration, settings_.AppFolder, context_.prompt);
        auto* hide = new QCheckBox(surface_);
        hide->setObjectName(row.hideName);
        hide->setToolTip(row.hideTip);
        PlaceTwips(hide, L::kHideLeft, row.top + (row.height - 240) / 2, L::kHideWidth, 240);
        connect(hide, &QCheckBox::toggled, box, [box](bool hidden) { box->setVisible(!hidden); });
        hideChecks_[row.field] = hide;
    }
    transLitTxt_->setFont(TransliterationFont());

    // The enriched notation lies below the designed area.
    Caption(surface_, "lblEnriched", "Enriched Notation", L::kFieldLeft, L::kEnrichedLabelTop,
            2400);
    richGardinerlbl_ = new LongTextLabel(surface_);
    richGardinerlbl_->setObjectName("RichGardinerlbl");
    richGardinerlbl_->setWordWrap(true);
    richGardinerlbl_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    richGardinerlbl_->setTextFormat(Qt::PlainText);
    richGardinerlbl_->setFrameShape(QFrame::Panel);
    richGardinerlbl_->setFrameShadow(QFrame::Sunken);
    PlaceTwips(richGardinerlbl_, L::kFieldLeft, L::kEnrichedTop, 2000, L::kEnrichedHeight);
    auto* hideEnriched = new QCheckBox(surface_);
    hideEnriched->setObjectName("ChkHideEnriched");
    PlaceTwips(hideEnriched, L::kHideLeft, L::kEnrichedTop + (L::kEnrichedHeight - 240) / 2,
               L::kHideWidth, 240);
    connect(hideEnriched, &QCheckBox::toggled, richGardinerlbl_,
            [this](bool hidden) { richGardinerlbl_->setVisible(!hidden); });
    hideChecks_[EnrichedNotation] = hideEnriched;

    // The navigation row.
    struct NavigationRow {
        const char* name;
        const char* caption;
        const char* tip;
        int left;
        Command command;
    };
    const NavigationRow navigation[] = {
        {"cmdFirst", "|<--", "Go to first Word", L::kFirstLeft, Command::First},
        {"cmdPrev", "<--", "Go to previous Word", L::kPrevLeft, Command::Previous},
        {"cmdNext", "-->", "Go to next Word", L::kNextLeft, Command::Next},
        {"cmdLast", "-->|", "Go to last Word", L::kLastLeft, Command::Last},
        {"cmdGo", "Go", "", L::kGoLeft, Command::Go},
    };
    for (const NavigationRow& row : navigation) {
        auto* button = new QPushButton(row.caption, surface_);
        button->setObjectName(row.name);
        if (*row.tip)
            button->setToolTip(row.tip);
        PlaceTwips(button, row.left, L::kNavigationTop,
                   row.command == Command::Go ? L::kGoWidth : L::kNavigationButtonWidth,
                   L::kNavigationHeight);
        connect(button, &QPushButton::clicked, this,
                [this, command = row.command] { RunCommand(command); });
        commandControls_[row.command].push_back(button);
        navigationRow_.push_back(button);
        if (row.command == Command::Next)
            cmdNext_ = button;
    }
    auto* numberLabel = new QLabel("N.", surface_);
    numberLabel->setObjectName("lblNumber");
    numberLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PlaceTwips(numberLabel, L::kNumberLabelLeft, L::kNavigationTop, L::kNumberLabelWidth - 60,
               L::kNavigationHeight);
    txtNumber_ = new QLineEdit(surface_);
    txtNumber_->setObjectName("txtNumber");
    navigationRow_.push_back(numberLabel);
    navigationRow_.push_back(txtNumber_);
    PlaceTwips(txtNumber_, L::kNumberLeft, L::kNavigationTop, L::kNumberWidth,
               L::kNavigationHeight);
    numberLabel->setBuddy(txtNumber_);
    // Enter in the number box goes there, as the Go button does.
    connect(txtNumber_, &QLineEdit::returnPressed, this, [this] { RunCommand(Command::Go); });

    shpProgress_ = new QFrame(surface_);
    shpProgress_->setObjectName("shpProgress");
    shpProgress_->setStyleSheet("QFrame#shpProgress { background: #1f3b63; border: none; }");
    shpProgress_->setAttribute(Qt::WA_TransparentForMouseEvents);
    PlaceTwips(shpProgress_, L::kProgressLeft, L::kProgressTop, 0, L::kProgressHeight);
    shpProgress_->hide();
}

void MainWindow::BuildMenus() {
    const auto build = [this](std::span<const MenuRow> rows, QMenuBar* bar) {
        std::vector<QMenu*> open;
        QMenu* first = nullptr;
        for (const MenuRow& row : rows) {
            switch (row.kind) {
            case MenuRow::Kind::Menu: {
                QMenu* menu = nullptr;
                if (!open.empty())
                    menu = open.back()->addMenu(row.caption);
                else if (bar)
                    menu = bar->addMenu(row.caption);
                else
                    menu = new QMenu(row.caption, this);
                menu->setObjectName(row.name);
                menu->menuAction()->setObjectName(QString(row.name) + "_item");
                if (!first)
                    first = menu;
                open.push_back(menu);
                break;
            }
            case MenuRow::Kind::Item: {
                QAction* action = open.back()->addAction(row.caption);
                action->setObjectName(row.name);
                if (*row.shortcut)
                    action->setShortcuts(QKeySequence::listFromString(row.shortcut));
                const Command command = *row.command;
                connect(action, &QAction::triggered, this,
                        [this, command] { RunCommand(command); });
                commandControls_[command].push_back(action);
                break;
            }
            case MenuRow::Kind::Separator:
                open.back()->addSeparator()->setObjectName(row.name);
                break;
            case MenuRow::Kind::EndMenu:
                open.pop_back();
                break;
            }
        }
        return first;
    };
    build(MenuBarRows(), menuBar());
    fieldEditMenu_ = build(FieldEditMenuRows(), nullptr);
    connect(RecentMenu(), &QMenu::aboutToShow, this, [this] { FillRecentMenu(); });
}

// Tab goes down the fields, along the navigation row, then down the column of hide boxes.
void MainWindow::SetTabOrder() {
    const std::vector<QWidget*> order{gardinerTxt_,
                                      transLitTxt_,
                                      cmdTransGuess_,
                                      meaningTxt_,
                                      commentTxt_,
                                      findChild<QWidget*>("cmdFirst"),
                                      findChild<QWidget*>("cmdPrev"),
                                      cmdNext_,
                                      findChild<QWidget*>("cmdLast"),
                                      txtNumber_,
                                      findChild<QWidget*>("cmdGo"),
                                      HideCheck(GardinerNotation),
                                      HideCheck(Transliteration),
                                      HideCheck(Meaning),
                                      HideCheck(Comment),
                                      HideCheck(EnrichedNotation)};
    for (std::size_t i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
}

void MainWindow::AddWindowKeys() {
    for (const KeyRow& row : WindowKeyRows()) {
        auto* action = new QAction(this);
        action->setShortcuts(QKeySequence::listFromString(row.keys));
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this,
                [this, command = row.command] { RunCommand(command); });
        commandControls_[row.command].push_back(action);
        addAction(action);
    }
}

void MainWindow::BuildToolbar() {
    fraToolbar_ = new QFrame(surface_);
    fraToolbar_->setObjectName("fraToolbar");
    PlaceTwips(fraToolbar_, L::kToolbarLeft, L::kToolbarTop, L::kToolbarWidth, L::kToolButtonSize);
    const auto rows = ToolbarRows();
    const int size = TwipsToPixels(L::kToolButtonSize);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto* button = new QToolButton(fraToolbar_);
        button->setObjectName(QString("cmdTool_%1").arg(i));
        button->setToolTip(rows[i].toolTip);
        button->setIcon(ToolIcon(rows[i]));
        button->setIconSize(QSize(size - 3, size - 3));
        button->setAutoRaise(true);
        // Takes the focus when clicked like any button, so that a field box being left records
        // its edit; Tab passes it by, as it passes every toolbar by.
        button->setFocusPolicy(Qt::ClickFocus);
        button->setGeometry(TwipsToPixels(rows[i].left), 0, size, size);
        connect(button, &QToolButton::clicked, this,
                [this, index = static_cast<int>(i)] { ToolbarClicked(index); });
        commandControls_[rows[i].command].push_back(button);
        toolButtons_.push_back(button);
    }
}

void MainWindow::BuildCommandButtons() {
    int left = 120;
    for (const ButtonRow& row : CommandButtonRows()) {
        auto* button = new QPushButton(row.caption, surface_);
        button->setObjectName(row.name);
        button->setToolTip(row.toolTip);
        PlaceTwips(button, left, L::kHiddenButtonsTop, 900, L::kNavigationHeight);
        left += 960;
        if (row.command) {
            const Command command = *row.command;
            connect(button, &QPushButton::clicked, this, [this, command] { RunCommand(command); });
            commandControls_[command].push_back(button);
        }
        if (std::string_view(row.name) == "cmdTransGuess")
            cmdTransGuess_ = button;
        else
            button->hide();
    }
    // Guess stands beside the transliteration box; LayOutForWidth keeps its Left.
    PlaceTwips(cmdTransGuess_, 0, L::kTransLitTop, L::kGuessWidth, L::kTransLitHeight);
    // Guess would write a transliteration into the box the learner is hiding.
    connect(HideCheck(Transliteration), &QCheckBox::toggled, cmdTransGuess_,
            [this](bool hidden) { cmdTransGuess_->setVisible(!hidden); });
}

void MainWindow::SetCommandHandler(Command command, std::function<void()> handler) {
    handlers_[command] = std::move(handler);
    UpdateCommandEnabled(command);
}

bool MainWindow::HasCommandHandler(Command command) const {
    const auto found = handlers_.find(command);
    return found != handlers_.end() && found->second;
}

void MainWindow::RunCommand(Command command) {
    const auto found = handlers_.find(command);
    if (found == handlers_.end() || !found->second || ended_)
        return;
    // While New word or Edit waits for the Compose window, nothing may change the dictionary
    // or the word under it: such commands are refused without a word.
    if (context_.state.CommandWaiting && !RunsWhileACommandWaits(command))
        return;
    // A copy: the handler may replace itself while it runs.
    const std::function<void()> handler = found->second;
    // A command run by a shortcut leaves the focus in the box being typed in: what was typed
    // there counts as an edit all the same, so that no prompt to keep it is skipped.
    CommitPendingEdit();
    handler();
    if (!ended_)
        UpdateModifiedMark();
}

void MainWindow::SetCommandWaiting(bool waiting) {
    context_.state.CommandWaiting = waiting;
    for (const auto& [command, controls] : commandControls_)
        UpdateCommandEnabled(command);
}

// A command that cannot run now looks so: without a handler, while another command waits for
// its window (only the harmless ones run then), Undo and Redo with nothing to take back.
void MainWindow::UpdateCommandEnabled(Command command) {
    bool enabled = HasCommandHandler(command) &&
                   (!context_.state.CommandWaiting || RunsWhileACommandWaits(command));
    if (command == Command::Undo)
        enabled = enabled && (dictionary_.CanUndo() || progress_.Pending() || changed_);
    else if (command == Command::Redo)
        enabled = enabled && dictionary_.CanRedo();
    for (QObject* control : commandControls_[command]) {
        if (auto* action = qobject_cast<QAction*>(control))
            action->setEnabled(enabled);
        else if (auto* widget = qobject_cast<QWidget*>(control))
            widget->setEnabled(enabled);
    }
}

QAction* MainWindow::ActionOf(Command command) const {
    const auto found = commandControls_.find(command);
    if (found == commandControls_.end())
        return nullptr;
    for (QObject* control : found->second)
        if (auto* action = qobject_cast<QAction*>(control))
            return action;
    return nullptr;
}

QCheckBox* MainWindow::HideCheck(Field field) const {
    const auto found = hideChecks_.find(field);
    return found == hideChecks_.end() ? nullptr : found->second;
}

void MainWindow::ToolbarClicked(int index) {
    const auto rows = ToolbarRows();
    if (index >= 0 && index < static_cast<int>(rows.size()))
        RunCommand(rows[static_cast<std::size_t>(index)].command);
    if (!ended_)
        cmdNext_->setFocus(Qt::OtherFocusReason);
}

int MainWindow::WidthTwips() const {
    return layoutWidth_;
}

void MainWindow::SetWidthTwips(int twips) {
    resize(TwipsToPixels(twips), height());
    LayOutForWidth(twips);
}

void MainWindow::LayOutForWidth(int widthTwips) {
    const int w = std::max(widthTwips, L::kMinimumWidth);
    layoutWidth_ = w;
    PlaceTwips(dispAreaShp_, L::kDisplayLeft, L::kDisplayTop, w - L::kDisplayWidthLess,
               DisplayHeightTwips());
    for (QLineEdit* box : {gardinerTxt_, meaningTxt_, commentTxt_})
        box->resize(TwipsToPixels(w - L::kFieldWidthLess), box->height());
    richGardinerlbl_->resize(TwipsToPixels(w - L::kFieldWidthLess), richGardinerlbl_->height());
    const int transLitWidth = w - L::kTransLitWidthLess;
    transLitTxt_->resize(TwipsToPixels(transLitWidth), transLitTxt_->height());
    cmdTransGuess_->move(TwipsToPixels(L::kFieldLeft + transLitWidth + L::kGuessGap),
                         cmdTransGuess_->y());
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (isMinimized())
        return;
    if (PixelsToTwips(width()) < L::kMinimumWidth)
        resize(TwipsToPixels(L::kMinimumWidth), height());
    // A width set in twips keeps its exact value while the window has the pixels it asked for.
    if (width() != TwipsToPixels(layoutWidth_))
        LayOutForWidth(PixelsToTwips(width()));
    PlaceGlyphs();
    SetProgressBar(progressFraction_);
    // The enriched notation's hide box lies below the designed area: Tab stops there only while
    // the window is tall enough to show it.
    QCheckBox* hideEnriched = HideCheck(EnrichedNotation);
    const bool seen = surface_->rect().contains(hideEnriched->geometry());
    hideEnriched->setFocusPolicy(seen ? Qt::StrongFocus : Qt::NoFocus);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this &&
        TakeDrop(event))
        return true;
    if ((event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) &&
        IsFieldBox(watched)) {
        FieldFocusChanged(watched, event->type() == QEvent::FocusIn,
                          static_cast<QFocusEvent*>(event)->reason());
    } else if (watched->isWidgetType()) {
        // The key still goes on to the control that has the focus.
        const auto* widget = static_cast<QWidget*>(watched);
        if (const auto field = hideKeys_.Observe(*event, widget->window() == this))
            HideCheck(*field)->toggle();
    }
    return QMainWindow::eventFilter(watched, event);
}

// The window follows the dictionary: the unsaved mark, and the name the settings keep.
void MainWindow::FollowDocument() {
    connect(&documentSignals_, &DictionarySignals::ModifiedChanged, this,
            [this] { UpdateModifiedMark(); });
    connect(&documentSignals_, &DictionarySignals::HistoryChanged, this,
            [this] { UpdateHistoryCommands(); });
    connect(&documentSignals_, &DictionarySignals::PathChanged, this, [this] {
        if (!dictionary_.DictionaryPath().empty())
            settings_.DictionaryName = dictionary_.DictionaryName();
    });
    // The file the dictionary belongs to is the one locked and watched (Undo of a merge gives
    // back the file before it).
    connect(&documentSignals_, &DictionarySignals::PathChanged, this,
            [this] { onDisk_.Follow(dictionary_.DictionaryPath()); });
    // What other programs do to the dictionary's file.
    new OutsideChanges(*this, onDisk_);
}

void MainWindow::SurfaceDoubleClicked() {
    RunCommand(Command::EditWord);
}

void MainWindow::SurfacePressed(Qt::MouseButton button, QPoint localPos, QPoint globalPos) {
    // The display area's frame and canvas are the surface's, its glyphs and scroll bars not.
    const QWidget* child = surface_->childAt(localPos);
    const auto* display = static_cast<DisplayArea*>(dispAreaShp_);
    const bool surface = !child || child == dispAreaShp_ || child == display->viewport() ||
                         child == display->Canvas();
    if (button != Qt::RightButton || !surface)
        return;
    const QRect area = dispAreaShp_->geometry();
    // Bounds included on every side.
    if (localPos.x() >= area.left() && localPos.x() <= area.left() + area.width() &&
        localPos.y() >= area.top() && localPos.y() <= area.top() + area.height())
        PopUpFieldEditMenu(globalPos);
}

void MainWindow::PopUpFieldEditMenu(QPoint globalPos) {
    fieldEditMenu_->popup(globalPos);
    emit FieldEditMenuShown(globalPos);
}

void MainWindow::RegisterOwnCommands() {
    SetCommandHandler(Command::NewDictionary, [this] { NewDictionary(); });
    SetCommandHandler(Command::OpenDictionary, [this] { LoadCommand(LoadMode::Replace); });
    SetCommandHandler(Command::LoadDictionary, [this] { LoadCommand(LoadMode::Replace); });
    SetCommandHandler(Command::MergeDictionary, [this] { LoadCommand(LoadMode::Merge); });
    SetCommandHandler(Command::SaveDictionary, [this] { SaveDictionary(); });
    SetCommandHandler(Command::SaveDictionaryAs, [this] { SaveDictionaryAs(); });
    SetCommandHandler(Command::Quit, [this] { Quit(); });
    SetCommandHandler(Command::StoreWord, [this] { StoreShownWord(); });
    SetCommandHandler(Command::Undo, [this] { UndoLastChange(); });
    SetCommandHandler(Command::Redo, [this] { RedoLastChange(); });
    for (Command command : {Command::First, Command::Previous, Command::Next, Command::Last})
        SetCommandHandler(command, [this, command] { Navigate(command); });
    SetCommandHandler(Command::Go, [this] { GoToTypedNumber(); });
    SetCommandHandler(Command::RandomWord, [this] { ShowRandomWord(); });
    SetCommandHandler(Command::Options, [this] { OpenPreferences(); });
    SetCommandHandler(Command::AboutProgram, [this] { OpenAbout(); });
    SetCommandHandler(Command::AboutDictionary, [this] { OpenDictionaryInfo(); });
    SetCommandHandler(Command::OpenRecentDictionary, [this] { OpenRecentDictionary(); });
    SetCommandHandler(Command::UserGuide, [this] { OpenUserGuide(); });
    RegisterZoomCommands();
}

} // namespace glyphora
