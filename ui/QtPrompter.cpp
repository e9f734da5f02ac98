// Real dialogs behind the prompt seam.
#include "ui/QtPrompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <algorithm>

#include "ui/Latin1.h"

namespace glyphora {

QString ToQtFilter(const std::string& filter) {
    const QStringList parts = ToQt(filter).split('|');
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        const QString pattern = parts[i + 1].trimmed();
        // Qt reads the patterns from the parentheses; add them when the description lacks them.
        out << (description.contains('(') ? description : description + " (" + pattern + ")");
    }
    return out.join(";;");
}

namespace {

void SetIcon(QMessageBox& box, Icon icon) {
    switch (icon) {
    case Icon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case Icon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case Icon::Warning:
    case Icon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case Icon::Stop:
        box.setIcon(QMessageBox::Critical);
        break;
    }
}

} // namespace

Answer QtPrompter::Message(const std::string& text, const std::string& title, Buttons buttons,
                           Icon icon) {
    QMessageBox box(parent_);
    box.setWindowTitle(ToQt(title.empty() ? programTitle_ : title));
    box.setText(ToQt(text));
    SetIcon(box, icon);
    switch (buttons) {
    case Buttons::OK:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Buttons::OKCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case Buttons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Ok:
        return Answer::OK;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
    }
}

std::optional<std::string> QtPrompter::Input(const std::string& prompt, const std::string& title,
                                             const std::string& offered) {
    bool ok = false;
    const QString text = QInputDialog::getText(parent_, ToQt(title.empty() ? programTitle_ : title),
                                               ToQt(prompt), QLineEdit::Normal, ToQt(offered), &ok);
    if (!ok)
        return std::nullopt;
    return FromQt(text);
}

std::optional<std::string> QtPrompter::OpenFile(const std::string& filter,
                                                const std::string& initialPath) {
    const QString path = QFileDialog::getOpenFileName(
        parent_, QString(), QString::fromLocal8Bit(initialPath.c_str()), ToQtFilter(filter));
    if (path.isEmpty())
        return std::nullopt;
    return path.toLocal8Bit().toStdString();
}

namespace {

// The extension of the first pattern of a filter such as "Dictionary (*.gld)": "gld"; none for
// "*.*".
QString SuffixOf(const QString& filter) {
    const qsizetype star = filter.indexOf("*.");
    if (star < 0)
        return {};
    QString suffix;
    for (qsizetype i = star + 2; i < filter.size() && filter[i].isLetterOrNumber(); ++i)
        suffix += filter[i];
    return suffix;
}

} // namespace

// A name typed without an extension gets the one of the filter chosen (".gld" at first), so
// that the file written is the one the dialog asked about replacing.
std::optional<std::string> QtPrompter::SaveFile(const std::string& filter,
                                                const std::string& initialPath) {
    QFileDialog dialog(parent_, QString(), QString::fromLocal8Bit(initialPath.c_str()),
                       ToQtFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(SuffixOf(dialog.selectedNameFilter()));
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog,
        [&dialog](const QString& chosen) { dialog.setDefaultSuffix(SuffixOf(chosen)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString path = dialog.selectedFiles().first();
    if (path.isEmpty())
        return std::nullopt;
    return path.toLocal8Bit().toStdString();
}

void QtPrompter::Beep() {
    QApplication::beep();
}

int QtPrompter::Choose(const std::string& text, const std::string& title,
                       const std::vector<std::string>& choices, Icon icon) {
    QMessageBox box(parent_);
    box.setWindowTitle(ToQt(title.empty() ? programTitle_ : title));
    box.setText(ToQt(text));
    SetIcon(box, icon);
    std::vector<QPushButton*> buttons;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        const bool last = i + 1 == choices.size();
        buttons.push_back(box.addButton(ToQt(choices[i]), last     ? QMessageBox::RejectRole
                                                          : i == 0 ? QMessageBox::AcceptRole
                                                                   : QMessageBox::ActionRole));
    }
    if (!buttons.empty()) {
        box.setDefaultButton(buttons.front());
        box.setEscapeButton(buttons.back());
    }
    box.exec();
    const auto pressed = std::find(buttons.begin(), buttons.end(), box.clickedButton());
    return pressed == buttons.end() ? static_cast<int>(choices.size()) - 1
                                    : static_cast<int>(pressed - buttons.begin());
}

} // namespace glyphora
