// The glyph lookup window: pages of the glyph list by Gardiner category, and the pick of a glyph.
#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "ui/AppContext.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace glyphora {

class GlyphBox;
class SignPanel;

inline constexpr int kLookupCells = 25;

/// The 27 items of cmbCategory, "@" then A to Z; item k is category row k + 1.
extern const std::array<const char*, 27> kCategoryNames;

class Lookup : public QDialog {
    Q_OBJECT
public:
    /// Load: fills cmbCategory and shows the first monoliteral page.
    explicit Lookup(AppContext& context, QWidget* parent = nullptr);
    ~Lookup() override;

    int Start = 1;     ///< GlyphList position of the glyph in the first cell
    int Displayed = 0; ///< cells filled on the page shown

    void ShowPage();
    void ShowMonoliteralPage();

    /// cmdTypewriter asks for the typewriter (TypewriterRequested); disabled until offered.
    void OfferTypewriter(bool offered);

    // The window's controls, named as the program's other windows and the tests know them.
    QLabel* lblLibrary;
    QCheckBox* chkShowTrans;
    QLabel* lblCategory;
    std::array<GlyphBox*, kLookupCells> picGlyph;
    std::array<QLabel*, kLookupCells> lblGlyph;
    std::array<QLabel*, kLookupCells> lblTranslit;
    QPushButton* cmdFirst;
    QPushButton* cmdPrevcat;
    QPushButton* cmdPrev;
    QPushButton* cmdNext;
    QPushButton* cmdNextCat;
    QPushButton* cmdLast;
    QLineEdit* txtGlyph;
    QPushButton* cmdGo;
    QLineEdit* txtTrans;
    QPushButton* cmdGoTrans;
    QPushButton* cmdTypewriter;
    QComboBox* cmbCategory;
    SignPanel* signPanel; ///< what the sign last clicked is, beside the page

signals:
    /// cmdTypewriter was pressed: the typewriter is to open beside this window.
    void TypewriterRequested();

private:
    void ShowPageFollowingCategory(bool followCategory);
    void ShowCategory(int row);
    void ShowEmptyPage(int row);
    void FillCell(int cell, int position);
    void HideCellsFrom(int cell);
    void SelectCategoryItem(int item);
    int CurrentCategoryRow() const;
    QString LibraryCaption() const;

    void NextPage();
    void PreviousPage();
    void NextCategory();
    void PreviousCategory();
    void GoToCode();
    void GoToTransliteration();
    void Pick(int cell);
    void ShowSignOf(int cell);

    bool eventFilter(QObject* watched, QEvent* event) override;

    AppContext& ctx_;
};

} // namespace glyphora
