// The licences window: Glyphora's own licence and the notices of everything it ships from
// others, read from the program folder as installed.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QListWidget;
class QPlainTextEdit;

namespace glyphora {

/// One licence or notice the window lists: a name to show and the file it is in.
struct LicenceFile {
    QString name;
    QString path;
};

/// The files of a program folder: its LICENSE (the program's own licence) first, then every
/// text in LICENSES/ in the order of their names, each named by its first line. A file added to
/// LICENSES/ is listed without more ado.
std::vector<LicenceFile> LicenceFilesIn(const std::string& appFolder);

/// Without blocking; Close (also Escape) closes it.
class Licences final : public QDialog {
    Q_OBJECT

public:
    Licences(const std::string& appFolder, QWidget* parent = nullptr);

    QListWidget* lstLicences() const { return list_; }
    QPlainTextEdit* txtLicence() const { return text_; }

private:
    void ShowLicence(int row);

    std::vector<LicenceFile> files_;
    QListWidget* list_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
};

} // namespace glyphora
