// A caption over a read-only text that keeps the sign shown while the pages change.
#include "compose/SignPanel.h"

#include <QLabel>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace glyphora {

SignPanel::SignPanel(QWidget* parent) : QFrame(parent) {
    setObjectName("SignPanel");
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(this);
    lblSignPanel = new QLabel(tr("&About the sign"), this);
    lblSignPanel->setObjectName("lblSignPanel");
    txtSignInfo = new QTextBrowser(this);
    txtSignInfo->setObjectName("txtSignInfo");
    txtSignInfo->setOpenLinks(false);
    txtSignInfo->setPlaceholderText(
        tr("Click a sign to read here what it shows, what it does in writing and its values. "
           "A double-click picks it."));
    lblSignPanel->setBuddy(txtSignInfo);
    layout->addWidget(lblSignPanel);
    layout->addWidget(txtSignInfo, 1);
}

void SignPanel::ShowSign(const QString& html) {
    txtSignInfo->setHtml(html);
}

QString SignPanel::Text() const {
    return txtSignInfo->toPlainText();
}

} // namespace glyphora
