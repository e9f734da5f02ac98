// The Lookup window's panel that tells about the sign last clicked, to be read at leisure.
#pragma once

#include <QFrame>

class QLabel;
class QTextBrowser;

namespace glyphora {

class SignPanel : public QFrame {
    Q_OBJECT
public:
    explicit SignPanel(QWidget* parent);

    /// Shows what a sign is (rich text, see SignHtml) until another sign is shown.
    void ShowSign(const QString& html);
    /// The text shown, as plain text.
    QString Text() const;

    QLabel* lblSignPanel;      ///< the panel's caption
    QTextBrowser* txtSignInfo; ///< the sign's text, selectable and scrollable
};

} // namespace glyphora
