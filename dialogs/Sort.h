// The "Sort by" window: the key, letter case and direction of a sort.
#pragma once

#include <QDialog>

#include "search/SortWords.h"

class QCheckBox;
class QRadioButton;

namespace glyphora {

/// Modal; OK and Cancel hide it, and it keeps its choices for the next sort.
class Sort final : public QDialog {
    Q_OBJECT

public:
    /// Load: Meaning selected, case sensitive, ascending; SortKey is Cancelled.
    explicit Sort(QWidget* parent = nullptr);

    /// The key of the option chosen at OK; Cancelled after Cancel, closing, or before any OK.
    SortKey ChosenKey() const { return sortKey_; }
    /// The key with the two check boxes.
    SortOptions Options() const;

    /// Shows the window modally and returns the key chosen (Cancelled when cancelled).
    SortKey Ask();

    QRadioButton* optTrClass = nullptr;
    QRadioButton* optTranslit = nullptr;
    QRadioButton* optGardiner = nullptr;
    QRadioButton* optComment = nullptr;
    QRadioButton* optMeaning = nullptr;
    QCheckBox* chkCase = nullptr;
    QCheckBox* ChkReverse = nullptr;

protected:
    void accept() override;
    void reject() override;

private:
    SortKey SelectedKey() const;

    SortKey sortKey_ = SortKey::Cancelled;
};

} // namespace glyphora
