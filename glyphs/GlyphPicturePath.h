// Where a glyph's picture lies in the program folder, refusing codes that could leave it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace glyphora {

/// True when a code can name a picture file: not empty, no path separator, no "..", no drive
/// letter, no NUL or other control character.
bool IsSafeGlyphCode(std::string_view code);

/// AppFolder/<Basic|Extended>/<Left|Right><folderSuffix>/<first character>/<code>.GIF, or
/// nullopt for a code that IsSafeGlyphCode refuses (shown as a missing picture). The suffix
/// "@4x" names the folders of the pictures drawn four times finer.
std::optional<std::string> GlyphPicturePath(const std::string& appFolder, bool basicLibrary,
                                            bool leftDirection, std::string_view code,
                                            std::string_view folderSuffix = "");

} // namespace glyphora
