// The printer a document goes to, falling back to a PDF file the user names.
#include "print/PrintDestination.h"

#include <QPrinterInfo>

#include "core/ExportTarget.h"

namespace glyphora {

namespace {

QString ChosenPrinter(const QString& printerName) {
    if (!printerName.isEmpty() && !QPrinterInfo::printerInfo(printerName).isNull())
        return printerName;
    const QPrinterInfo standard = QPrinterInfo::defaultPrinter();
    if (!standard.isNull())
        return standard.printerName();
    const QStringList names = QPrinterInfo::availablePrinterNames();
    return names.isEmpty() ? QString() : names.front();
}

} // namespace

PageArea PrintablePage(const QString& printerName) {
    const QString printer = ChosenPrinter(printerName);
    // A PDF file is not written until printing begins: any name gives its page.
    return PrinterSurface::PageOf({printer, printer.isEmpty() ? "page.pdf" : QString()});
}

std::unique_ptr<PrintSurface> OpenPrintDocument(const QString& printerName, int quality,
                                                Prompter& prompt, const std::string& proposedPdf,
                                                const std::string& openDictionary) {
    PrintTarget target{ChosenPrinter(printerName), {}};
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
