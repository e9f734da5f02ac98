// A multi-word print in the layout chosen, and the pages it makes, known before it is made.
#pragma once

#include <functional>

#include "print/CardPrinter.h"
#include "print/PrintSettings.h"
#include "print/PrintSurface.h"
#include "print/PrintedWord.h"

namespace glyphora {

/// Gives a row's card.
using WordSource = std::function<PrintedWord(int row)>;

/// Prints rows first..last on `surface` as `settings.Layout` sets them out: cards through
/// `cards`, or a vocabulary sheet, which starts a page of its own after Print 1's cards. Returns
/// the number of pages the print made.
int PrintWords(PrintSurface& surface, CardPrinter& cards, int first, int last,
               const PrintSettings& settings, const WordSource& wordAt);

/// The pages that PrintWords makes of rows first..last on a new document, laid out on `measure`
/// (a surface with the document's page and fonts) without drawing anything.
int CountPages(PrintSurface& measure, int first, int last, const PrintSettings& settings,
               const WordSource& wordAt);

} // namespace glyphora
