// The dictionary information window `frmHeader`: the seven header texts of the dictionary.
#pragma once

#include <QDialog>
#include <array>

#include "ui/AppContext.h"
#include "ui/FieldBox.h"

namespace glyphora {

/// Modal. OK stores the seven texts into DictionaryHeader (refusing "R" or "L" as the name),
/// marks the dictionary changed when they differ from the header, and closes with Accepted;
/// the close box closes with Rejected and changes nothing.
class DictionaryInfo final : public QDialog {
    Q_OBJECT

public:
    DictionaryInfo(AppContext& context, QWidget* parent = nullptr);

    /// Puts other texts than DictionaryHeader into the seven boxes (the save-as of a new
    /// dictionary starts from empty boxes and today's date).
    void SetBoxTexts(const HeaderTexts& texts);
    FieldBox* txtHeader(int index) const { return boxes_.at(static_cast<std::size_t>(index)); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Confirm();

    AppContext& context_;
    std::array<FieldBox*, kFieldCount> boxes_{};
};

} // namespace glyphora
