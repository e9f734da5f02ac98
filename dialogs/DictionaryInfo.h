// The dictionary information window `frmHeader`: the seven header texts of the dictionary.
#pragma once

#include <QDialog>
#include <array>

#include "ui/AppContext.h"
#include "ui/FieldBox.h"

namespace glyphora {

/// Modal. Shows the dictionary's header; OK closes with Accepted (refusing "R" or "L" as the
/// name), after which Texts() are the seven texts confirmed: the caller makes them the header
/// (ApplyHeaderTexts). The close box closes with Rejected. The window itself changes only the
/// ShowDictionaryInfo setting of its check box.
class DictionaryInfo final : public QDialog {
    Q_OBJECT

public:
    DictionaryInfo(AppContext& context, QWidget* parent = nullptr);

    /// Puts other texts than DictionaryHeader into the seven boxes (the save-as of a new
    /// dictionary starts from empty boxes and today's date).
    void SetBoxTexts(const HeaderTexts& texts);
    FieldBox* txtHeader(int index) const { return boxes_.at(static_cast<std::size_t>(index)); }
    /// The texts of the seven boxes.
    HeaderTexts Texts() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Confirm();

    AppContext& context_;
    std::array<FieldBox*, kFieldCount> boxes_{};
};

} // namespace glyphora
