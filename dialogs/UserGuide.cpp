// The guide is Markdown with pictures beside it; Qt's text browser shows both.
#include "dialogs/UserGuide.h"

#include <QAction>
#include <QKeySequence>
#include <QTextBrowser>
#include <QUrl>

namespace glyphora {

std::string UserGuideFile(const std::string& appFolder) {
    return appFolder + "/Guide/user-guide.md";
}

UserGuide::UserGuide(const std::string& guideFile, QWidget* parent)
    : QMainWindow(parent, Qt::Window) {
    setObjectName("frmUserGuide");
    setWindowTitle("Glyphora User Guide");
    browser_ = new QTextBrowser(this);
    browser_->setObjectName("txtGuide");
    browser_->setOpenExternalLinks(true);
    browser_->setSource(QUrl::fromLocalFile(QString::fromLocal8Bit(guideFile.c_str())),
                        QTextDocument::MarkdownResource);
    setCentralWidget(browser_);
    auto* close = new QAction(this);
    close->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence::Close});
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);
    resize(760, 640);
}

} // namespace glyphora
