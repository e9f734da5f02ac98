// Listing the licence files of the program folder and showing the one chosen.
#include "dialogs/Licences.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace glyphora {
namespace {

// The first line that is not blank: the title every notice of LICENSES/ opens with.
QString TitleOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QFileInfo(path).completeBaseName();
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (!line.isEmpty())
            return line;
    }
    return QFileInfo(path).completeBaseName();
}

} // namespace

std::vector<LicenceFile> LicenceFilesIn(const std::string& appFolder) {
    const QDir folder(QString::fromLocal8Bit(appFolder.c_str()));
    std::vector<LicenceFile> files;
    files.push_back({QObject::tr("Glyphora: the GNU General Public License, version 3 or later"),
                     folder.filePath("LICENSE")});
    const QDir notices(folder.filePath("LICENSES"));
    for (const QString& name : notices.entryList({"*.txt"}, QDir::Files, QDir::Name)) {
        const QString path = notices.filePath(name);
        files.push_back({TitleOf(path), path});
    }
    return files;
}

Licences::Licences(const std::string& appFolder, QWidget* parent)
    : QDialog(parent), files_(LicenceFilesIn(appFolder)) {
    setObjectName("frmLicences");
    setWindowTitle(tr("Licences"));

    list_ = new QListWidget(this);
    list_->setObjectName("lstLicences");
    for (const LicenceFile& file : files_)
        list_->addItem(file.name);
    // Titles are sentences: they wrap instead of being cut.
    list_->setWordWrap(true);
    list_->setTextElideMode(Qt::ElideNone);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setSpacing(2);
    list_->setFixedWidth(280);

    text_ = new QPlainTextEdit(this);
    text_->setObjectName("txtLicence");
    text_->setReadOnly(true);
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setMinimumSize(640, 420);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setObjectName("cmdClose");
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* panes = new QHBoxLayout;
    panes->addWidget(list_);
    panes->addWidget(text_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(panes, 1);
    layout->addWidget(buttons);

    connect(list_, &QListWidget::currentRowChanged, this, &Licences::ShowLicence);
    list_->setCurrentRow(0);
}

void Licences::ShowLicence(int row) {
    if (row < 0 || row >= static_cast<int>(files_.size()))
        return;
    QFile file(files_[static_cast<std::size_t>(row)].path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        text_->setPlainText(
            tr("The file %1 cannot be read: %2.")
                .arg(QDir::toNativeSeparators(file.fileName()), file.errorString()));
        return;
    }
    text_->setPlainText(QString::fromUtf8(file.readAll()));
}

} // namespace glyphora
