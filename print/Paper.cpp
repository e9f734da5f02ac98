// Paper sizes through Qt's page sizes, the printer's through CUPS, the desktop's through LC_PAPER.
#include "print/Paper.h"

#include <QCoreApplication>
#include <QPrinterInfo>
#include <cstdint>
#include <langinfo.h>

#include "print/PrintDestination.h"

namespace glyphora {

QPageSize DesktopPaper() {
#ifdef __GLIBC__
    // glibc gives the paper of LC_PAPER in millimetres (as an int in the pointer's place).
    const auto width =
        static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo(_NL_PAPER_WIDTH)));
    const auto height =
        static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo(_NL_PAPER_HEIGHT)));
    if (width == 216 && height == 279)
        return QPageSize(QPageSize::Letter);
#endif
    return QPageSize(QPageSize::A4);
}

std::optional<QPageSize> PaperNamed(const std::string& key, const QList<QPageSize>& offered) {
    const QString wanted = QString::fromStdString(key);
    for (const QPageSize& size : offered)
        if (size.key().compare(wanted, Qt::CaseInsensitive) == 0)
            return size;
    for (int id = 0; id <= int(QPageSize::LastPageSize); ++id) {
        const auto sizeId = static_cast<QPageSize::PageSizeId>(id);
        if (sizeId != QPageSize::Custom &&
            QPageSize::key(sizeId).compare(wanted, Qt::CaseInsensitive) == 0)
            return QPageSize(sizeId);
    }
    return std::nullopt;
}

std::vector<PaperChoice> PaperChoices(const QString& printerName) {
    const QPrinterInfo printer = QPrinterInfo::printerInfo(ChosenPrinter(printerName));
    std::vector<PaperChoice> choices;
    const QPageSize own = printer.isNull() ? DesktopPaper() : printer.defaultPageSize();
    const char* label = printer.isNull() ? QT_TRANSLATE_NOOP("Paper", "Desktop's paper (%1)")
                                         : QT_TRANSLATE_NOOP("Paper", "Printer's paper (%1)");
    choices.push_back({"", QCoreApplication::translate("Paper", label).arg(own.name())});
    QList<QPageSize> sizes{QPageSize(QPageSize::A4), QPageSize(QPageSize::Letter)};
    if (!printer.isNull())
        sizes += printer.supportedPageSizes();
    for (const QPageSize& size : sizes) {
        const std::string key = size.key().toStdString();
        bool listed = false;
        for (const PaperChoice& choice : choices)
            listed |= choice.key == key;
        if (!listed && size.isValid())
            choices.push_back({key, size.name()});
    }
    return choices;
}

} // namespace glyphora
