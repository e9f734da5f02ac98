// Grey pictures to GIF files through giflib.
#include "tools/GifWriter.h"

#include <QImage>
#include <gif_lib.h>

#include <memory>

namespace glyphora::tools {
namespace {

struct ColorMapDeleter {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

} // namespace

std::string WriteGreyGif(const std::string& path, const QImage& image) {
    if (image.format() != QImage::Format_Grayscale8 || image.isNull())
        return path + ": not a grey picture";
    std::unique_ptr<ColorMapObject, ColorMapDeleter> palette(GifMakeMapObject(256, nullptr));
    if (!palette)
        return path + ": out of memory";
    for (int level = 0; level < 256; ++level) {
        const auto value = static_cast<GifByteType>(level);
        palette->Colors[level] = GifColorType{value, value, value};
    }

    int error = 0;
    GifFileType* gif = EGifOpenFileName(path.c_str(), false, &error);
    if (!gif)
        return path + ": " + GifErrorString(error);
    const int width = image.width();
    const int height = image.height();
    bool ok = EGifPutScreenDesc(gif, width, height, 8, 255, palette.get()) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < height; ++y) {
        // giflib takes a non-const line but only reads it.
        auto* line = const_cast<GifByteType*>(image.constScanLine(y));
        ok = EGifPutLine(gif, line, width) == GIF_OK;
    }
    std::string message = ok ? "" : path + ": " + GifErrorString(gif->Error);
    if (EGifCloseFile(gif, &error) != GIF_OK && message.empty())
        message = path + ": " + GifErrorString(error);
    return message;
}

} // namespace glyphora::tools
