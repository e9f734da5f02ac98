// Installed printers through Qt's printer information (CUPS on Linux).
#include "print/Printers.h"

#include <QPrinter>
#include <QPrinterInfo>

#include "print/PrintQuality.h"

namespace glyphora {

std::vector<PrinterEntry> InstalledPrinters() {
    std::vector<PrinterEntry> printers;
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
        printers.push_back({info.printerName(), info.makeAndModel(), info.isDefault()});
    return printers;
}

QString PrinterListText(const PrinterEntry& printer) {
    return printer.name + " [" + printer.driver + "]";
}

int PrinterQuality(const QString& name) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull())
        return kDraftQuality;
    const QPrinter printer(info, QPrinter::HighResolution);
    return ResolutionQuality(printer.resolution());
}

} // namespace glyphora
