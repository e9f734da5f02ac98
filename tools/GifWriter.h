// Writing a grey picture as a GIF file (Qt reads GIF but cannot write it).
#pragma once

#include <string>

class QImage;

namespace glyphora::tools {

/// Writes a Format_Grayscale8 picture as a GIF with a 256-grey palette (index = grey level).
/// Returns "" on success, otherwise what went wrong.
std::string WriteGreyGif(const std::string& path, const QImage& image);

} // namespace glyphora::tools
