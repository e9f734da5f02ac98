// Grey pictures to GIF files through giflib.
#include "tools/GifWriter.h"

#include <QImage>
#include <gif_lib.h>

#include <bit>
#include <cmath>
#include <memory>
#include <vector>

namespace glyphora::tools {
namespace {

struct ColorMapDeleter {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

} // namespace

std::string WriteGreyGif(const std::string& path, const QImage& image, int levels) {
    if (image.format() != QImage::Format_Grayscale8 || image.isNull())
        return path + ": not a grey picture";
    if (levels < 2 || levels > 256 || !std::has_single_bit(unsigned(levels)))
        return path + ": cannot write " + std::to_string(levels) + " grey levels";
    std::unique_ptr<ColorMapObject, ColorMapDeleter> palette(GifMakeMapObject(levels, nullptr));
    if (!palette)
        return path + ": out of memory";
    const int top = levels - 1;
    for (int index = 0; index < levels; ++index) {
        const auto value = static_cast<GifByteType>(index * 255 / top);
        palette->Colors[index] = GifColorType{value, value, value};
    }
    // Each grey goes to the nearest level of the palette.
    GifByteType nearest[256];
    for (int grey = 0; grey < 256; ++grey)
        nearest[grey] = static_cast<GifByteType>(std::lround(grey * top / 255.0));

    int error = 0;
    GifFileType* gif = EGifOpenFileName(path.c_str(), false, &error);
    if (!gif)
        return path + ": " + GifErrorString(error);
    const int width = image.width();
    const int height = image.height();
    const int bits = std::bit_width(unsigned(top));
    bool ok = EGifPutScreenDesc(gif, width, height, bits, top, palette.get()) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_OK;
    std::vector<GifByteType> line(static_cast<std::size_t>(width));
    for (int y = 0; ok && y < height; ++y) {
        const uchar* grey = image.constScanLine(y);
        for (int x = 0; x < width; ++x)
            line[std::size_t(x)] = nearest[grey[x]];
        ok = EGifPutLine(gif, line.data(), width) == GIF_OK;
    }
    std::string message = ok ? "" : path + ": " + GifErrorString(gif->Error);
    if (EGifCloseFile(gif, &error) != GIF_OK && message.empty())
        message = path + ": " + GifErrorString(error);
    return message;
}

} // namespace glyphora::tools
