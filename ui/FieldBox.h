// The one-line box of a dictionary field: any length, shown whole, at a bounded cost.
#pragma once

#include <QLineEdit>
#include <QString>

namespace glyphora {

/// A line edit for a text of any length. Up to kLongText characters it is a plain QLineEdit.
/// Qt lays out the whole text of a line edit at once, some 70 bytes a character (a 10 MB field
/// cost 700 MB), so a longer text is kept whole in the box and the line edit gets only a window
/// of kWindow characters of it around the cursor, moved along as the cursor comes near either
/// end of the window. All of the text can be read, moved through and edited; Home and End reach
/// its real ends. A selection keeps both its ends while it spans at most kWindow - 2 kMargin
/// characters; a longer one is cut at the window's edge (Select All selects the window). Moving
/// the window is no edit: it emits no textChanged.
///
/// text(), setText() and clear() of this class stand for the whole text (they hide QLineEdit's,
/// which see only the window): code that holds the box as a QLineEdit uses FieldText and
/// SetFieldText instead.
class FieldBox : public QLineEdit {
    Q_OBJECT

public:
    static constexpr int kLongText = 16384;
    static constexpr int kWindow = 8192;
    /// How near the cursor may come to an end of the window before the window moves.
    static constexpr int kMargin = 1024;

    explicit FieldBox(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    void clear() { setText(QString()); }
    /// True while only a window of the text is in the line edit.
    bool Windowed() const { return windowed_; }
    /// Where the window starts in the whole text.
    int WindowStart() const { return start_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FollowCursor();
    void ShowWindowAround(int position);

    // The whole text as last set or gathered, shared with whoever gave it (no copy); the
    // window holds its characters start_ to start_ + length_, changed by any edit since.
    QString whole_;
    bool windowed_ = false;
    int start_ = 0;
    int length_ = 0;
    bool edited_ = false; ///< the window differs from its part of whole_
};

/// The whole text of a box, whether it is a FieldBox or a plain line edit.
QString FieldText(const QLineEdit* box);
/// Sets the whole text of a box, whether it is a FieldBox or a plain line edit.
void SetFieldText(QLineEdit* box, const QString& text);

} // namespace glyphora
