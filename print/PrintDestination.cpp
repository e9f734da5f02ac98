// The printer a document goes to, falling back to a PDF file the user names.
#include "print/PrintDestination.h"

#include <QPrinterInfo>

#include "core/ExportTarget.h"

namespace glyphora {

QString ChosenPrinter(const QString& printerName) {
    if (!printerName.isEmpty() && !QPrinterInfo::printerInfo(printerName).isNull())
        return printerName;
    const QPrinterInfo standard = QPrinterInfo::defaultPrinter();
    if (!standard.isNull())
        return standard.printerName();
    const QStringList names = QPrinterInfo::availablePrinterNames();
    return names.isEmpty() ? QString() : names.front();
}

PageArea PrintablePage(const QString& printerName, const std::string& paper) {
    PrintTarget target;
    target.printerName = ChosenPrinter(printerName);
    // A PDF file is not written until printing begins: any name gives its page.
    if (target.printerName.isEmpty())
        target.pdfPath = "page.pdf";
    target.paper = paper;
    return PrinterSurface::PageOf(target);
}

std::unique_ptr<PrintSurface> OpenPrintDocument(PrintTarget wanted, int quality, Prompter& prompt,
                                                const std::string& proposedPdf,
                                                const std::string& openDictionary) {
    PrintTarget target = std::move(wanted);
    target.printerName = ChosenPrinter(target.printerName);
    target.pdfPath.clear();
    if (target.printerName.isEmpty()) {
        const auto path = ChooseExportTarget(prompt, "PDF files (*.pdf)|*.pdf", proposedPdf,
                                             openDictionary, "Print", ".pdf");
        if (!path)
            return nullptr;
        target.pdfPath = QString::fromLocal8Bit(path->c_str());
    }
    std::string error;
    auto document = PrinterSurface::Open(target, quality, error);
    if (!document)
        prompt.Message(error, "Print", Buttons::OK, Icon::Exclamation);
    return document;
}

} // namespace glyphora
