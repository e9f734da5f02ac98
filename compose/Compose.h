// The Compose window: 21 glyph slots that the user fills, arranges by dragging and confirms.
#pragma once

#include <QDialog>
#include <QImage>
#include <QPointer>
#include <QRect>
#include <array>
#include <functional>
#include <string>

#include "ui/AppContext.h"
#include "ui/LongTextLabel.h"

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;

namespace glyphora {

class GlyphBox;
class Lookup;

/// What Load copies for Edit from the main window's word display; the glyphs' codes are the
/// GlyphSlots of the word shown.
struct ShownArrangement {
    bool editing = false;   ///< Edit: the slots start as the word shown; New word: empty
    int dispAreaLeft = 120; ///< DispAreaShp, twips
    int dispAreaTop = 480;
    std::array<QImage, kSlotCount> pictures;    ///< mainGlyphPic(i)
    std::array<QPoint, kSlotCount> positions{}; ///< mainGlyphPic(i) Left and Top, twips
    std::string gardinerNotation;               ///< GardinerTxt
};

class Compose : public QDialog {
    Q_OBJECT
public:
    /// Load: runs once, when the window is created. For Edit (`shown.editing`) the slots start as
    /// the word shown, whether or not it is a new word not stored yet; otherwise they are emptied.
    Compose(AppContext& context, const ShownArrangement& shown, QWidget* parent = nullptr);
    ~Compose() override;

    int TotSelected = 0;                          ///< glyphs placed
    std::array<QRect, kSlotCount> DesignGeometry; ///< each slot's place at Load, twips

    /// Width of the client area in twips; the resize rule keeps it at 6960 or more.
    int WidthTwips() const;
    void SetWidthTwips(int twips);

    /// The lookup window while it exists (created by the first pick, destroyed by a library
    /// switch).
    Lookup* LookupWindow() const;
    /// Whether the lookup window offers its Typewriter button (TypewriterRequested).
    void OfferTypewriter(bool offered);

    // Handlers, run by the controls and callable from tests.
    void Activate();
    void Pick(int slot);
    void RecordDrag(int slot);
    void DeleteKey(int slot);
    void DeleteLast();
    void Get();
    void Ok();
    void Cancel();
    /// Destroys the lookup window, so that the next pick builds it from the current glyph list.
    void DestroyLookup();

    /// The window ended with OK and glyphs placed (DialogOK).
    bool DialogOK() const { return dialogOk_; }
    /// The Extended library was chosen in this window, or glyphs were taken from it
    /// (ExtendedChosen): the word becomes an Extended one.
    bool ExtendedChosen() const { return extendedChosen_; }

    // Controls, by the names the program and the tests know.
    QMenuBar* menuBar;
    QMenu* mnuLibrary;
    QAction* mnuBasic;
    QAction* mnuExtended;
    QWidget* client; ///< the client area below the menu bar; coordinates are relative to it
    QGroupBox* Frame1;
    QRadioButton* OptBasic;
    QRadioButton* OptExtended;
    QPushButton* cmdDelLast;
    std::array<GlyphBox*, kSlotCount> GlyphPic;
    QFrame* ComposeShp;
    LongTextLabel* RichGardinerlbl;
    QLabel* MdC;
    QLineEdit* txtMdC;
    QPushButton* cmdGet;
    /// Get groups codes typed in a row into quadrats by the signs' proportions (remembered).
    QCheckBox* chkGroupQuadrats;
    LongTextLabel* Gardinerlbl;
    QPushButton* OkCmd;
    QPushButton* cmdCancel;

    /// The colours of an active and of an inactive slot.
    QColor ButtonFace() const;
    QColor ApplicationWorkspace() const;
    /// ComposeShp in twips, exact (the box on screen is rounded to pixels).
    QRect ComposeAreaTwips() const;

signals:
    /// The lookup window's Typewriter button was pressed.
    void TypewriterRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void Load(const ShownArrangement& shown);
    void SyncLibraryMarks();
    void SwitchLibrary(bool basic, bool fromMenu);
    void SetSlotPicture(int slot, const QImage& picture);
    void MakeTarget(int slot, const QColor& background);
    void MakeInactive(int slot);
    void ResetToDesign(int slot);
    void ClearSlots();
    void MarkExtendedGlyphs();
    void LayOutForWidth(int twips);

    AppContext& ctx_;
    QRect composeArea_{120, 3000, 6372, 2532}; ///< ComposeShp in exact twips
    QPointer<Lookup> lookup_;
    bool typewriterOffered_ = false;
    bool picking_ = false;
    bool dialogOk_ = false;
    bool extendedChosen_ = false;
};

} // namespace glyphora
