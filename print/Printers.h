// The installed printers as the print options window lists them, and their print quality.
#pragma once

#include <QString>
#include <vector>

namespace glyphora {

struct PrinterEntry {
    QString name;           ///< the device (queue) name printing selects it by
    QString driver;         ///< make and model of its driver
    bool isDefault = false; ///< follows the system's default printer
};

/// Every installed printer, in the printer system's order.
std::vector<PrinterEntry> InstalledPrinters();

/// The list text: name, " [", driver, "]".
QString PrinterListText(const PrinterEntry& printer);

/// The quality code of an installed printer's default resolution (see ResolutionQuality);
/// kDraftQuality for a printer that is not installed.
int PrinterQuality(const QString& name);

} // namespace glyphora
