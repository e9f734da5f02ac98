// A label for a dictionary text of any length, which it keeps whole but shows only the start of.
#pragma once

#include <QLabel>
#include <QString>

namespace glyphora {

/// A label cannot scroll: of a long text it can show only the first lines. Laying out all of a
/// text of megabytes would cost some 70 bytes a character, so the label lays out only its first
/// kShownChars characters, followed by "...", and keeps the whole text for text().
/// text() and setText() stand for the whole text (they hide QLabel's).
class LongTextLabel : public QLabel {
    Q_OBJECT

public:
    static constexpr int kShownChars = 4096;

    explicit LongTextLabel(QWidget* parent = nullptr) : QLabel(parent) {}

    QString text() const { return whole_; }
    void setText(const QString& text);

private:
    QString whole_;
};

} // namespace glyphora
