// The notation box of the Compose window takes Unicode hieroglyphs as well as typed codes.
#pragma once

#include <string>

#include "core/Prompter.h"

class QLineEdit;

namespace glyphora {

/// Whenever the box's text holds hieroglyphs (typed, pasted or dropped), they are replaced by
/// their codes, the joiners by ":" and "*", so that Get reads them as a grouped notation
/// ("𓈖𓐰𓂋" becomes "N35:D21"). Characters of the hieroglyph blocks without a code are left
/// out with a message naming them. The tables come from `appFolder`.
void AcceptHieroglyphs(QLineEdit* box, const std::string& appFolder, Prompter& prompt);

} // namespace glyphora
