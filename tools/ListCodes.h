// The codes of a glyph list file, for checking that data names only signs that exist.
#pragma once

#include <set>
#include <string>

namespace glyphora::tools {

/// Every field of the list file; false (and `error`) when it cannot be read.
bool ReadListCodes(const std::string& path, std::set<std::string>& codes, std::string& error);

} // namespace glyphora::tools
