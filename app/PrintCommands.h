// The print commands of the main window: Print 1, Form Feed, Print Multiple.
#pragma once

#include <QObject>
#include <QString>

#include "print/PrintJob.h"
#include "print/PrintSettings.h"
#include "print/PrintedWord.h"

namespace glyphora {

class MainWindow;
class frmPrintOptions;

/// The state of printing for the whole run (PrintSettings, the current printer, the open
/// document, the column, the options window), a child of the main window.
class PrintCommands final : public QObject {
public:
    /// `open` starts a print document; by default on the current printer, or a PDF file the
    /// user names when there is no printer. `measure` gives a surface with that document's page
    /// and fonts, which draws nothing, to count a print's sheets on.
    explicit PrintCommands(MainWindow& main, DocumentOpener open = {}, DocumentOpener measure = {});

    /// Hands the three commands to the main window.
    void Register();

    void PrintOne();
    void FormFeed();
    void PrintMultiple();

    const PrintSettings& Settings() const { return settings_; }
    const PrintJob& Job() const { return job_; }

private:
    QString DictionaryTitle() const;
    std::unique_ptr<PrintSurface> OpenOnPrinter();
    std::unique_ptr<PrintSurface> MeasureOnPrinter();
    PrintedWord CountedWord(int row) const;
    PrintedWord ShownWord() const;
    PrintedWord ShowRow(int row);

    MainWindow& main_;
    PrintSettings settings_;
    QString currentPrinter_;
    PrintJob job_;
    frmPrintOptions* options_ = nullptr; // a child of the main window, built once
};

/// Registers the print commands with the main window; their state lives as long as it.
void RegisterPrintCommands(MainWindow& main);

} // namespace glyphora
