// The print document that Print 1, Form Feed and Print Multiple share.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "core/Prompter.h"
#include "print/CardPrinter.h"
#include "print/PrintSettings.h"
#include "print/PrintSurface.h"
#include "print/PrintWords.h"

namespace glyphora {

/// Opens a new document on the current printer (or a PDF file); nullptr when that was
/// cancelled or failed, after telling the user.
using DocumentOpener = std::function<std::unique_ptr<PrintSurface>()>;

/// The document opens with the first output and stays open between Print 1 commands, so that
/// several words collect on one sheet, until Form Feed or the end of a Print Multiple.
class PrintJob {
public:
    /// `measure` gives a surface with the page and fonts of the document `open` would open,
    /// which draws nothing: what the sheets of a Print Multiple are counted on.
    PrintJob(const PrintSettings& settings, Prompter& prompt, DocumentOpener open,
             DocumentOpener measure = {})
        : settings_(settings), prompt_(prompt), open_(std::move(open)),
          measure_(std::move(measure)) {}
    ~PrintJob();

    /// Print 1: the word below the cards already collected, with the options last confirmed.
    void PrintOne(const PrintedWord& word);
    /// Form Feed: ends the document, which sends its pages; nothing when none is open.
    void FormFeed();
    /// Print Multiple, once the options window was confirmed: the range limited to rows
    /// 0..wordCount, the question with the sheets it takes (counted with the cards `countAt`
    /// gives, which must be those `wordAt` gives, without showing anything), then the cards or
    /// the sheet (`wordAt` makes a row the current word and gives its card). A document left open
    /// by Print 1 gets a new page first; the document ends with the print. Margins that leave no
    /// room for a card on the document's paper are refused with a message, for Print 1 as well.
    void PrintMultiple(int wordCount, const WordSource& wordAt, const WordSource& countAt);

    bool DocumentOpen() const { return document_ != nullptr; }
    /// True while Print Multiple runs (it lets events run between words).
    bool Busy() const { return busy_; }

    /// 0 while words go into the left column, 1 for the right; kept between commands.
    int Column = 0;

private:
    bool Open();
    bool RoomForACard(PrintSurface& page);
    void End();

    const PrintSettings& settings_;
    Prompter& prompt_;
    DocumentOpener open_;
    DocumentOpener measure_;
    std::unique_ptr<PrintSurface> document_;
    std::unique_ptr<CardPrinter> printer_;
    bool busy_ = false;
};

} // namespace glyphora
