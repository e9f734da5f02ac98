// Writing a grey picture as a GIF file (Qt reads GIF but cannot write it).
#pragma once

#include <string>

class QImage;

namespace glyphora::tools {

/// Writes a Format_Grayscale8 picture as a GIF with a palette of `levels` evenly spaced greys
/// from black to white (256: index = grey level; fewer: each pixel takes the nearest grey).
/// `levels` is a power of two from 2 to 256. Returns "" on success, otherwise what went wrong.
std::string WriteGreyGif(const std::string& path, const QImage& image, int levels = 256);

} // namespace glyphora::tools
