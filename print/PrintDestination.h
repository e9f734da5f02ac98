// Choosing where a print document goes: the current printer, or a PDF file when there is none.
#pragma once

#include <QString>
#include <memory>
#include <string>

#include "core/Prompter.h"
#include "print/PrintSurface.h"
#include "print/PrinterSurface.h"

namespace glyphora {

/// Opens a document on the printer `wanted` names ("" for the system's default printer, or the
/// first one when no default is set), on its paper and under its title. A machine with no
/// printer prints into a PDF file whose name the user chooses, starting from `proposedPdf`.
/// nullptr when the file dialog was cancelled or the document could not start (after a
/// message); the program goes on either way. The PDF file is never written over
/// `openDictionary` or another dictionary (core/ExportTarget.h).
std::unique_ptr<PrintSurface> OpenPrintDocument(PrintTarget wanted, int quality, Prompter& prompt,
                                                const std::string& proposedPdf,
                                                const std::string& openDictionary);

/// The printer a document on `printerName` goes to: that one while it is installed, else the
/// system's default printer, else the first; "" when there is none (a PDF is printed).
QString ChosenPrinter(const QString& printerName);

/// The printable page of a document that OpenPrintDocument would open on `printerName` and
/// `paper` (the PDF file's page when there is no printer), in twips.
PageArea PrintablePage(const QString& printerName, const std::string& paper);

} // namespace glyphora
