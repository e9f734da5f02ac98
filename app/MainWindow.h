// The main window `Main`: owner of the shared state, the word display, navigation, the menu bar,
// the toolbar and the command dispatch that every other window plugs its commands into.
#pragma once

#include <QImage>
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Command.h"
#include "app/HideToggleKeys.h"
#include "app/WordInProgress.h"
#include "core/Clock.h"
#include "core/DataFolders.h"
#include "core/Dictionary.h"
#include "core/DictionaryCommands.h"
#include "core/ProgramSettings.h"
#include "core/Prompter.h"
#include "core/StoreCommand.h"
#include "dialogs/ReviewPreferenceHooks.h"
#include "glyphs/GlyphLibrary.h"
#include "glyphs/GlyphSlots.h"
#include "glyphs/TransliterationTables.h"
#include "ui/AppContext.h"
#include "ui/DictionarySignals.h"
#include "ui/FieldBox.h"
#include "ui/GlyphPictureCache.h"
#include "ui/LongTextLabel.h"

class QAbstractButton;
class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QWidget;

namespace glyphora {

class About;
class MainSurface;
class Preferences;

/// The main window. Everything is laid out in twips (ui/Twips.h); "width" in the comments below
/// is the width of the window's client area in twips.
///
/// Life cycle: construct, register the command handlers (RegisterAllCommands does it), then
/// Start(); show the window only when Start() returned true. Ending the program from anywhere
/// (EndProgram, the Quit command, the close sequence) sets Ended(), emits ProgramEnded and
/// leaves the event loop; the window object itself stays alive until its owner deletes it.
class MainWindow final : public QMainWindow {
    Q_OBJECT

public:
    /// `appFolder` is the program folder without a trailing "/"; `arguments` are the command line
    /// arguments after the program name (at most the first one is used, a dictionary path).
    MainWindow(std::string appFolder, std::vector<std::string> arguments, Prompter& prompt,
               Clock& clock, RandomSource& random, QWidget* parent = nullptr);
    ~MainWindow() override;

    /// The start-up sequence: settings, glyph list, dictionary path, about window, LoadWords,
    /// transliteration tables. Returns false when the program is to end instead of running.
    bool Start();
    /// Where the program keeps what it writes (before Start). Without it, Start chooses from the
    /// program folder and the desktop's base folders (ui/UserFolders.h).
    void SetDataFolders(DataFolders folders);

    // ---- Shared state -------------------------------------------------------------------
    /// The bundle of shared state handed to every other window.
    AppContext& Context() { return context_; }
    /// The open dictionary, and its news as signals.
    Dictionary& Document() { return dictionary_; }
    DictionarySignals& DocumentSignals() { return documentSignals_; }
    /// The word in progress on screen (the main window's own flags).
    WordInProgress& Progress() { return progress_; }
    const WordInProgress& Progress() const { return progress_; }

    // ---- Commands -----------------------------------------------------------------------
    /// Registers (or replaces) the handler of a command; its menu items, toolbar button and
    /// buttons become enabled. Commands without a handler stay disabled.
    void SetCommandHandler(Command command, std::function<void()> handler);
    /// Runs the command's handler, if there is one.
    void RunCommand(Command command);
    bool HasCommandHandler(Command command) const;
    /// While a command waits for a window it showed (New word and Edit for the Compose window)
    /// or a review runs, only the commands that change nothing may run (RunsWhileACommandWaits):
    /// the others look disabled in the menus, the toolbar and the buttons, and their keys do
    /// nothing.
    void SetCommandWaiting(bool waiting);
    bool CommandWaiting() const { return context_.state.CommandWaiting; }

    // ---- The review's layout --------------------------------------------------------------
    /// The layout a review asks for: the navigation row (its buttons, the number box and Go)
    /// and Guess give way to the review's panel, the hide boxes are disabled and the field boxes
    /// read-only; while it lasts the window keeps the width it had, also for a narrow word (a
    /// wider one still widens it).
    void EnterReviewLayout();
    /// The normal layout again: the navigation row and Guess shown, every field shown as its
    /// hide box says, the boxes editable, and the window as wide as before the review (unless
    /// the word shown needs more).
    void LeaveReviewLayout();
    bool InReviewLayout() const { return reviewWidth_ > 0; }

    // ---- The history of changes -----------------------------------------------------------
    /// Edit > Undo: takes back the last change of the dictionary and shows the word it leaves
    /// current. Changes of the word shown that are not stored are the latest: with them on
    /// screen, Undo offers to give them up instead, and takes back nothing else.
    void UndoLastChange();
    /// Edit > Redo: does the change undone last again (a word in progress is offered for giving
    /// up first, as Undo does).
    void RedoLastChange();

    // ---- Drawing the word ---------------------------------------------------------------
    /// Draws row CurrentWord: glyphs (from the word's own library and direction folders),
    /// window width, fields, row number, position bar, word picture. When CurrentWord names no
    /// row in use (a dictionary without words) the screen is emptied instead: a row that is no
    /// longer in use still holds the texts of the word that left it.
    void ShowWord();
    /// Places the pictures of the filled GlyphSlots (read from the given library and direction)
    /// centred in the display area using ComposedWidth/ComposedHeight, hides the other boxes,
    /// and repaints the word picture. For New word and Edit after the Compose window's OK.
    void ShowSlots(bool basicLibrary, bool leftDirection);
    /// Paints the glyphs shown into TemPic (32 twips margin on every side).
    void PaintWordPicture();
    /// The picture of the whole word shown (TemPic), for printing and image export.
    const QImage& WordPicture() const { return wordPicture_; }
    /// Sets the position bar shpProgress to `fraction` of (width - 400).
    void SetProgressBar(double fraction);

    /// One glyph box of the word shown.
    struct ShownGlyph {
        bool shown = false;
        int left = 0; ///< offset in the arrangement, twips
        int top = 0;
        int width = 0; ///< natural size, twips
        int height = 0;
        QImage picture; ///< the sharpest picture of the glyph (GlyphPictureCache::SharpPicture)
        QPoint box;     ///< where the box stands at the normal zoom, twips (Left, Top)
    };
    /// Glyph box `index` (0 to 20) as the display draws it; what printing and Edit take, the
    /// same at every zoom.
    ShownGlyph ShownGlyphAt(int index) const;

    // ---- The zoom of the word display ---------------------------------------------------
    /// Draws the glyphs at `percent` of their natural size (from their sharp pictures), the
    /// display area and the window growing with them; positions stay in twips. Kept in the
    /// settings as WordZoom.
    void SetWordZoom(int percent);
    int WordZoom() const { return settings_.WordZoom; }
    /// The height of the display area at the zoom, twips: 2532 at 100 % and below, 1200 more
    /// for every further 100 %.
    int DisplayHeightTwips() const;

    // ---- The word on screen -------------------------------------------------------------
    /// The texts of the word shown, as the field boxes and RichGardinerlbl hold them.
    ShownWord CurrentShownWord() const;
    /// Fills RichGardinerlbl and the four field boxes without counting it as an edit.
    void SetShownTexts(const ShownWord& shown);
    /// The Store command: copies the word shown into its row. Returns true when stored.
    bool StoreShownWord();
    /// Before a command that rewrites or reorders rows: the word in progress (a new word shown
    /// but not stored, or edits of the word shown) goes into the dictionary first, without a
    /// question, so that the command works on it as a row. False when the Store refused.
    bool StoreWordInProgress() { return !progress_.Pending() || StoreShownWord(); }
    /// Before a command shows another word or changes the rows under the word shown: work in
    /// progress asks "Do you want to store the current item?"; Yes stores it, No gives it up and
    /// shows the current row again. Returns false when the word could not be stored (the
    /// command must then stop).
    bool OfferToStoreShownWord();
    /// Puts back into GlyphSlots the arrangement shown, after a Compose window that was not
    /// confirmed worked on them.
    void RestoreShownSlots() { slots_ = shownSlots_; }
    /// The save command (stores the word shown first, then writes the dictionary file).
    /// Returns false when the file was not written (the message has been shown).
    bool SaveDictionary();
    /// The save-as command. Returns true when saved.
    bool SaveDictionaryAs();
    /// File > New: offers to save, then the save-as command of a new, empty dictionary.
    bool NewDictionary();
    /// The load command (asks to save pending work, open dialog, LoadWords), replacing the
    /// dictionary or merging into it; with `chosenPath`, that file without the dialog.
    void LoadCommand(LoadMode mode = LoadMode::Replace,
                     const std::optional<std::string>& chosenPath = std::nullopt);
    /// LoadWords: reads `path` into the dictionary, shows the first word and sets the caption
    /// "Glyphora Ver: X.Y.Z    Dictionary: NAME".
    void LoadWords(const std::string& path);
    /// True while text typed into the focused field box has not yet counted as an edit (it
    /// does when the box is left or the next command runs).
    bool Changed() const { return changed_; }

    // ---- What the window tells the user ---------------------------------------------------
    /// Says in the status bar what a command did ("Saved 224 words to Words.gld").
    void ShowStatus(const std::string& text);
    /// The caption as the desktop shows it: "*" after the dictionary's name while there is
    /// unsaved work, which windowTitle() marks with Qt's "[*]".
    QString ShownCaption() const;
    /// Marks the caption while a word or the dictionary has unsaved changes.
    void UpdateModifiedMark();

    // ---- Ending -------------------------------------------------------------------------
    /// The Quit command (prompt with Cancel, WriteSettings, end).
    void Quit();
    /// Ends the program at once: closes every other window without prompts, leaves the event
    /// loop. Safe to call from inside any handler.
    void EndProgram();
    bool Ended() const { return ended_; }

    // ---- Controls, by the names the windows and tests use --------------------------------
    FieldBox* GardinerTxt() const { return gardinerTxt_; }
    FieldBox* TransLitTxt() const { return transLitTxt_; }
    FieldBox* MeaningTxt() const { return meaningTxt_; }
    FieldBox* CommentTxt() const { return commentTxt_; }
    LongTextLabel* RichGardinerlbl() const { return richGardinerlbl_; }
    QLineEdit* txtNumber() const { return txtNumber_; }
    QPushButton* cmdNext() const { return cmdNext_; }
    QPushButton* cmdTransGuess() const { return cmdTransGuess_; }
    QLabel* mainGlyphPic(int index) const { return glyphPics_.at(static_cast<std::size_t>(index)); }
    QFrame* DispAreaShp() const { return dispAreaShp_; }
    QFrame* shpProgress() const { return shpProgress_; }
    QCheckBox* HideCheck(Field field) const;
    /// The pop-up menu mnuFieldEdit (not in the menu bar).
    QMenu* FieldEditMenu() const { return fieldEditMenu_; }
    /// File > Open Recent: one item per remembered dictionary, the latest first.
    QMenu* RecentMenu() const;
    /// The menu item of a command (the first one in the table), or nullptr.
    QAction* ActionOf(Command command) const;
    /// The transliteration font ("Transliteration" from AppFolder/Fonts, else the default).
    const QFont& TransliterationFont() const;
    /// Width of the client area in twips.
    int WidthTwips() const;
    /// Gives the window a width in twips and lays the controls out for it (the resize rule).
    void SetWidthTwips(int twips);

    // ---- Hooks other windows fill ---------------------------------------------------------
    /// The review choices the Preferences window shows and saves (unset: it shows none).
    ReviewPreferenceHooks ReviewPreferences;

signals:
    void ProgramEnded();
    /// The Preferences window's OK: a glyph lookup window is to be built anew from the list.
    void GlyphListChanged();
    /// A right press inside the display area opened FieldEditMenu() at `globalPos`.
    void FieldEditMenuShown(QPoint globalPos);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class MainSurface;

    DictionaryCommandContext FileCommandContext(LoadMode mode = LoadMode::Replace);
    void ActOn(CommandOutcome outcome);
    void BuildControls();
    void BuildMenus();
    void BuildToolbar();
    void BuildCommandButtons();
    void LoadTransliterationFont();
    void LayOutForWidth(int widthTwips);
    void TakeSlots(bool basicLibrary, bool leftDirection);
    void PlaceGlyphs();
    void ScaleGlyphPictures();
    int WidthForWord(int composedWidth) const;
    // The screen's limits (WindowOnScreen.cpp): the largest client area that keeps the window
    // inside the screen's available area, pixels; the display area's and the window's largest
    // height and width that fit, twips; the window fitted to its screen again.
    QSize ClientRoom() const;
    int DisplayHeightRoom() const;
    int WidthRoom() const;
    void FitToScreen();
    void FitWidthToWord();
    void ShowEmptyScreen();
    double ZoomFactor() const { return settings_.WordZoom / 100.0; }
    void RegisterZoomCommands();
    void LayOutForZoom();
    void UpdateCommandEnabled(Command command);
    void UpdateHistoryCommands();
    bool GiveUpShownChanges();
    void ShowTakenBack(const std::string& pathBefore);
    void RegisterOwnCommands();
    void ToolbarClicked(int index);
    bool OfferToKeepShownWord(bool save);
    void Navigate(Command command);
    void GoToTypedNumber();
    void ShowRandomWord();
    void OpenPreferences();
    void OpenAbout();
    void OpenDictionaryInfo();
    void WatchFieldBox(QLineEdit* box);
    bool IsFieldBox(const QObject* object) const;
    void FieldFocusChanged(QObject* box, bool gained, Qt::FocusReason reason);
    void CommitPendingEdit();
    void SurfaceDoubleClicked();
    void PopUpFieldEditMenu(QPoint globalPos);
    void SurfacePressed(Qt::MouseButton button, QPoint localPos, QPoint globalPos);
    bool CloseSequence();
    void WriteSettingsFile();
    std::string SettingsPath() const;
    void SetCaptionText(const std::string& caption);
    void ReportSave(bool saved);
    void RememberDictionaryInUse();
    void RememberWindowAndDictionary();
    void RememberWordPlaceInUse();
    void RestoreWindowPlace();
    void FillRecentMenu();
    void OpenRecentDictionary();
    void FollowDocument();
    bool TakeDrop(QEvent* event);
    void AddWindowKeys();
    void SetTabOrder();
    void OpenUserGuide();

    // Shared state, owned here for the whole run.
    ProgramSettings settings_;
    Dictionary dictionary_;
    DictionarySignals documentSignals_{dictionary_};
    DictionaryOnDisk onDisk_; ///< the lock of the dictionary's file and what it held
    WordInProgress progress_;
    GlyphLibrary glyphs_;
    GlyphSlots slots_;
    TransliterationTables tables_;
    WindowState state_;
    GlyphPictureCache pictures_;
    AppContext context_;
    std::vector<std::string> arguments_;

    // The arrangement shown in the glyph boxes (kept apart from GlyphSlots, which the Compose
    // window works on while it is open), so that a resize can centre it again.
    struct PlacedGlyph {
        bool shown = false;
        int left = 0;
        int top = 0;
    };
    std::array<PlacedGlyph, kSlotCount> placed_{};
    std::array<QImage, kSlotCount> shownPictures_{}; ///< the picture of each glyph box
    std::array<QImage, kSlotCount> sharpPictures_{}; ///< and its sharpest twin
    // The glyph boxes' pictures as drawn at a zoom and device pixel ratio.
    std::array<QPixmap, kSlotCount> drawnPictures_{};
    double drawnFor_ = 0;   ///< zoom x device pixel ratio of drawnPictures_, 0 when stale
    GlyphSlots shownSlots_; ///< the arrangement the glyph boxes show
    int placedWidth_ = 0;
    int placedHeight_ = 0;
    bool shownSlotsLeft_ = true; ///< the word shown is written from the left
    QImage wordPicture_;

    // Controls.
    MainSurface* surface_ = nullptr;
    QFrame* fraToolbar_ = nullptr;
    std::vector<QAbstractButton*> toolButtons_;
    QFrame* dispAreaShp_ = nullptr;
    std::array<QLabel*, kSlotCount> glyphPics_{};
    FieldBox* gardinerTxt_ = nullptr;
    FieldBox* transLitTxt_ = nullptr;
    FieldBox* meaningTxt_ = nullptr;
    FieldBox* commentTxt_ = nullptr;
    LongTextLabel* richGardinerlbl_ = nullptr;
    std::map<Field, QCheckBox*> hideChecks_;
    QLineEdit* txtNumber_ = nullptr;
    QPushButton* cmdNext_ = nullptr;
    QPushButton* cmdTransGuess_ = nullptr;
    QFrame* shpProgress_ = nullptr;
    std::vector<QWidget*> navigationRow_; ///< the buttons, the number box and its label
    int reviewWidth_ = 0; ///< the width the window had when a review began; 0 outside one
    QMenu* fieldEditMenu_ = nullptr;
    std::unique_ptr<QFont> transliterationFont_;

    // Command dispatch.
    std::map<Command, std::function<void()>> handlers_;
    std::map<Command, std::vector<QObject*>> commandControls_;

    QPointer<Preferences> preferences_;
    QPointer<About> about_;
    QPointer<QWidget> userGuide_;

    std::optional<DataFolders> dataFolders_;
    /// The dictionary File > Open Recent, or a file dropped onto the window, asks to open.
    std::string dictionaryToOpen_;

    int layoutWidth_ = 0; ///< the width in twips the controls are laid out for
    // The controls below the display area at their design Top (pixels), which a zoom moves
    // down as the area grows.
    std::vector<std::pair<QWidget*, int>> belowDisplay_;
    int displayGrowth_ = 0; ///< pixels the display area has grown by
    double progressFraction_ = 0;
    bool changed_ = false;
    bool fillingFields_ = false;
    HideToggleKeys hideKeys_;
    QString lastStatus_;   ///< the status bar's last message, which stays until the next one
    bool started_ = false; ///< Start() has finished: loads no longer happen at start-up
    bool ended_ = false;
    bool closing_ = false;
    bool settingsToReplace_ = false; ///< the settings file held no settings: rewrite at the end
};

} // namespace glyphora
