// Words in and out in the forms other hieroglyph tools speak: Copy as Unicode hieroglyphs, MdC
// text or Unicode transliteration, the paste of hieroglyphs and MdC text, and File > Export.
#pragma once

#include <QString>
#include <string>

namespace glyphora {

class MainWindow;

/// Registers Copy as (three commands) and Export with the main window.
void RegisterExchangeCommands(MainWindow& main);

/// The Paste of a clipboard text that is not a "|" record: Unicode hieroglyphs (with or without
/// joiners) or an MdC text become a new word after the current one, laid out in quadrats with
/// the current library and direction, and it becomes current. Otherwise "Invalid Paste Item",
/// with the reason when one is known. Returns true when the table changed; `approximated` is then
/// the message on what the word draws otherwise than the text asks, or "", for the caller to
/// show once the word is shown.
bool PasteNotationAfterCurrent(MainWindow& main, const QString& text, std::string& approximated);

} // namespace glyphora
