// The Search window: the text to find, the field to search and the matching options.
#pragma once

#include <QDialog>
#include <QPointer>

#include "search/FindWord.h"
#include "ui/AppContext.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace glyphora {

/// Shown without blocking. OK hides it and it keeps its settings for the next Find; Cancel and
/// closing it hide it unconfirmed, and its owner then destroys it, so the next Find starts afresh.
class Search final : public QDialog {
    Q_OBJECT

public:
    /// Load: points the typewriter at the search box and clears SearchConfirmed. `transLitTxt`
    /// is the main window's transliteration box, which the typewriter serves again afterwards.
    Search(AppContext& context, QLineEdit* transLitTxt, QWidget* parent = nullptr);

    /// Set by OK, cleared at load and by Cancel.
    bool SearchConfirmed() const { return searchConfirmed_; }
    /// The field of the option chosen at the last OK (Meaning 5, Transliteration 4, Gardiner's
    /// notation 3, Comment 6); 0 before.
    int SearchField() const { return searchField_; }
    /// The text and the options as they stand.
    SearchOptions Options() const;

    QLineEdit* txtSearch = nullptr;
    QRadioButton* optMeaning = nullptr;
    QRadioButton* optTranslit = nullptr;
    QRadioButton* optGardiner = nullptr;
    QRadioButton* optComment = nullptr;
    QCheckBox* ChkExact = nullptr;
    QCheckBox* chkExactWord = nullptr;
    QCheckBox* chkCase = nullptr;
    QCheckBox* chkIgnoreVariants = nullptr;
    QPushButton* cmdTypewriter = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void accept() override;
    /// Cancel, Esc and the title bar's close button.
    void reject() override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UseFieldFont(bool transliteration);
    void SetTextColor(const QColor& color);
    int SelectedField() const;
    void TargetTransLitTxt();

    AppContext& context_;
    QPointer<QLineEdit> transLitTxt_;
    bool searchConfirmed_ = false;
    int searchField_ = 0;
};

} // namespace glyphora
