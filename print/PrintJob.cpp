// Opening, continuing and ending the print document for the three print commands.
#include "print/PrintJob.h"

#include <algorithm>
#include <cmath>

#include "print/PaperEstimate.h"

namespace glyphora {

PrintJob::~PrintJob() {
    // Pages still collected when the program ends are sent rather than lost.
    if (document_) {
        printer_->Finish();
        document_->EndDocument();
    }
}

bool PrintJob::Open() {
    if (document_)
        return true;
    document_ = open_();
    if (!document_)
        return false;
    printer_ = std::make_unique<CardPrinter>(*document_);
    return true;
}

bool PrintJob::RoomForACard(PrintSurface& page) {
    const auto problem = NoRoomForACard(settings_, page.PageWidth(), page.PageHeight());
    if (problem)
        prompt_.Message(problem->message, "Print", Buttons::OK, Icon::Exclamation);
    return !problem;
}

void PrintJob::End() {
    if (!document_)
        return;
    printer_->Finish();
    Column = printer_->Column();
    const bool sent = document_->EndDocument();
    const std::string failure = sent ? std::string() : document_->FailureMessage();
    printer_.reset();
    document_.reset();
    if (!sent)
        prompt_.Message(failure.empty()
                            ? "The printer reported an error: the pages may not have been printed."
                            : failure,
                        "Print", Buttons::OK, Icon::Exclamation);
}

void PrintJob::PrintOne(const PrintedWord& word) {
    if (busy_) {
        prompt_.Beep();
        return;
    }
    if (!Open() || !RoomForACard(*document_))
        return;
    printer_->PrintWord(word, settings_);
    Column = printer_->Column();
}

void PrintJob::FormFeed() {
    if (busy_) {
        prompt_.Beep();
        return;
    }
    End();
}

void PrintJob::PrintMultiple(int wordCount, const WordSource& wordAt, const WordSource& countAt) {
    if (busy_) {
        prompt_.Beep();
        return;
    }
    // Rows outside the table's words would print what lies beyond the dictionary.
    const double first = std::max(std::nearbyint(settings_.FromWord), 0.0);
    const double last = std::min(std::nearbyint(settings_.ToWord), double(wordCount));
    if (wordCount < 0) {
        prompt_.Message("The dictionary holds no word to print.", "Print", Buttons::OK,
                        Icon::Exclamation);
        return;
    }
    if (first > last) {
        prompt_.Message("There is no word in the range chosen: the words are numbered from 0 to " +
                            std::to_string(wordCount) + ".",
                        "Print", Buttons::OK, Icon::Exclamation);
        return;
    }
    // The sheets are counted on the document's page: margins that leave no room for a card there
    // are refused before the question.
    std::optional<int> sheets;
    if (const std::unique_ptr<PrintSurface> measure = measure_ ? measure_() : nullptr) {
        if (!RoomForACard(*measure))
            return;
        sheets = CountPages(*measure, int(first), int(last), settings_, countAt);
    }
    if (!ConfirmPrint(prompt_, sheets))
        return;
    if (!Open() || !RoomForACard(*document_))
        return;
    busy_ = true;
    PrintWords(*document_, *printer_, int(first), int(last), settings_, wordAt);
    busy_ = false;
    End();
}

} // namespace glyphora
