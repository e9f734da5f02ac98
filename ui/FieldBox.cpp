// Keeping a long text whole while the line edit lays out a window of it.
#include "ui/FieldBox.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QSignalBlocker>
#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <limits>

namespace glyphora {
namespace {

bool MatchesAny(const QKeyEvent* event, std::initializer_list<QKeySequence::StandardKey> keys) {
    return std::any_of(keys.begin(), keys.end(), [event](auto key) { return event->matches(key); });
}

} // namespace

FieldBox::FieldBox(QWidget* parent) : QLineEdit(parent) {
    // Fields have any length: QLineEdit's default limit of 32767 would cut a long one before
    // Store copies it back.
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textChanged, this, [this] { edited_ = windowed_; });
    // Queued: the line edit is still inside its own key handling when it reports the move.
    connect(this, &QLineEdit::cursorPositionChanged, this, &FieldBox::FollowCursor,
            Qt::QueuedConnection);
}

QString FieldBox::text() const {
    if (!windowed_)
        return QLineEdit::text();
    if (!edited_)
        return whole_;
    return whole_.first(start_) + QLineEdit::text() + whole_.sliced(start_ + length_);
}

void FieldBox::setText(const QString& text) {
    windowed_ = text.size() > kLongText;
    whole_ = windowed_ ? text : QString();
    // As a line edit does, the cursor goes to the end of the text.
    start_ = windowed_ ? static_cast<int>(text.size()) - kWindow : 0;
    length_ = windowed_ ? kWindow : 0;
    QLineEdit::setText(windowed_ ? text.sliced(start_) : text);
    edited_ = false;
}

void FieldBox::FollowCursor() {
    if (!windowed_)
        return;
    const int cursor = cursorPosition();
    const int shown = static_cast<int>(QLineEdit::text().size());
    const int whole = static_cast<int>(text().size());
    if ((cursor < kMargin && start_ > 0) || (cursor > shown - kMargin && start_ + shown < whole))
        ShowWindowAround(start_ + cursor);
}

void FieldBox::ShowWindowAround(int position) {
    // The end of a selection opposite the cursor, in the whole text.
    int anchor = -1;
    if (hasSelectedText()) {
        const int first = start_ + selectionStart();
        const int last = first + static_cast<int>(selectedText().size());
        anchor = start_ + cursorPosition() == first ? last : first;
    }
    if (edited_)
        whole_ = text();
    edited_ = false;
    const int length = static_cast<int>(whole_.size());
    // A selection that fits keeps both its ends in the window.
    const bool bothFit = anchor >= 0 && std::abs(position - anchor) <= kWindow - 2 * kMargin;
    const int centre = bothFit ? (position + anchor) / 2 : position;
    start_ = std::clamp(centre - kWindow / 2, 0, std::max(0, length - kWindow));
    length_ = std::min(kWindow, length - start_);
    const QSignalBlocker quiet(this); // the text stays what it was: no textChanged
    QLineEdit::setText(whole_.sliced(start_, length_));
    const int cursor = position - start_;
    if (anchor >= 0) {
        const int kept = std::clamp(anchor - start_, 0, length_);
        setSelection(kept, cursor - kept);
    } else {
        setCursorPosition(cursor);
    }
}

void FieldBox::keyPressEvent(QKeyEvent* event) {
    if (windowed_) {
        // Home and End go to the ends of the whole text, not of the window.
        using K = QKeySequence;
        const bool home = MatchesAny(event, {K::MoveToStartOfLine, K::MoveToStartOfBlock,
                                             K::MoveToStartOfDocument, K::SelectStartOfLine,
                                             K::SelectStartOfBlock, K::SelectStartOfDocument});
        const bool end =
            MatchesAny(event, {K::MoveToEndOfLine, K::MoveToEndOfBlock, K::MoveToEndOfDocument,
                               K::SelectEndOfLine, K::SelectEndOfBlock, K::SelectEndOfDocument});
        if (home)
            ShowWindowAround(0);
        else if (end)
            ShowWindowAround(static_cast<int>(text().size()));
    }
    QLineEdit::keyPressEvent(event);
}

QString FieldText(const QLineEdit* box) {
    if (const auto* field = qobject_cast<const FieldBox*>(box))
        return field->text();
    return box->text();
}

void SetFieldText(QLineEdit* box, const QString& text) {
    if (auto* field = qobject_cast<FieldBox*>(box))
        field->setText(text);
    else
        box->setText(text);
}

} // namespace glyphora
