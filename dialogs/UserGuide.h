// The user guide window: the guide installed with the program, with its pictures and links.
#pragma once

#include <QMainWindow>
#include <string>

class QTextBrowser;

namespace glyphora {

/// Shows the guide of the program folder (Guide/user-guide.md) without blocking. Links inside
/// the guide move within it; links to the web open in the desktop's browser.
class UserGuide final : public QMainWindow {
    Q_OBJECT

public:
    /// `guideFile` is the guide's Markdown file.
    explicit UserGuide(const std::string& guideFile, QWidget* parent = nullptr);
    QTextBrowser* Browser() const { return browser_; }

private:
    QTextBrowser* browser_ = nullptr;
};

/// The guide's file in a program folder.
std::string UserGuideFile(const std::string& appFolder);

} // namespace glyphora
