// Building glyph picture paths from codes that come from files, the clipboard and the keyboard.
#include "glyphs/GlyphPicturePath.h"

namespace glyphora {

bool IsSafeGlyphCode(std::string_view code) {
    if (code.empty() || code == "." || code.find("..") != std::string_view::npos)
        return false;
    for (const char ch : code) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 32 || c == 127 || c == '/' || c == '\\' || c == ':')
            return false;
    }
    return true;
}

std::optional<std::string> GlyphPicturePath(const std::string& appFolder, bool basicLibrary,
                                            bool leftDirection, std::string_view code,
                                            std::string_view folderSuffix) {
    if (!IsSafeGlyphCode(code))
        return std::nullopt;
    std::string path = appFolder;
    path += basicLibrary ? "/Basic/" : "/Extended/";
    path += leftDirection ? "Left" : "Right";
    path += folderSuffix;
    path += '/';
    path += code.front();
    path += '/';
    path += code;
    path += ".GIF";
    return path;
}

} // namespace glyphora
