// Build-time generator of a glyph library's pictures: one GIF per sign and direction, drawn
// from a hieroglyph font at one scale for the whole library, and its twin at four times the
// resolution for print, export and zoomed or high-density screens.
//
// Usage: glyphora-glyph-pictures <font> <signs catalogue> <library folder>
// The catalogue holds "code glyph-index" lines. The library folder receives
// Left/<first character>/<code>.GIF (as the font draws the sign), the mirrored Right/..., and
// the same crops drawn four times finer in Left@4x/... and Right@4x/...
#include "tools/GifWriter.h"
#include "tools/GlyphRaster.h"

#include <QGuiApplication>
#include <QRawFont>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace glyphora::tools;

namespace {

// A seated man fills the full height of a sign square; the whole library is scaled so that
// it comes out this many pixels high.
constexpr const char* kReferenceCode = "A1";
constexpr qreal kReferenceHeight = 40.0;
// Outlines are taken at this size and scaled from there.
constexpr qreal kOutlinePixelSize = 1000.0;
// The twins' resolution, as the folder names say.
constexpr int kSharpFactor = 4;
// Sixteen greys smooth the edges of a picture that fine as well as 256 do, in a third of the
// disk space.
constexpr int kSharpGreyLevels = 16;
constexpr const char* kFolders[] = {"Left", "Right", "Left@4x", "Right@4x"};

struct Sign {
    std::string code;
    quint32 glyph = 0;
    QPainterPath outline;
};

bool ReadCatalogue(const std::string& path, std::vector<Sign>& signs) {
    std::ifstream in(path);
    if (!in)
        return false;
    Sign sign;
    while (in >> sign.code >> sign.glyph)
        signs.push_back(sign);
    return in.eof() && !signs.empty();
}

bool CreateFolders(const fs::path& library, const std::vector<Sign>& signs) {
    std::error_code error;
    for (const char* direction : kFolders) {
        // Pictures of signs that a changed catalogue no longer holds must not linger.
        fs::remove_all(library / direction, error);
        if (error)
            return false;
    }
    std::set<char> initials;
    for (const Sign& sign : signs)
        initials.insert(sign.code[0]);
    for (const char* direction : kFolders)
        for (char initial : initials) {
            fs::create_directories(library / direction / std::string(1, initial), error);
            if (error)
                return false;
        }
    return true;
}

std::string PicturePath(const fs::path& library, const char* direction, const std::string& code) {
    return (library / direction / std::string(1, code[0]) / (code + ".GIF")).string();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <font> <signs catalogue> <library folder>\n", argv[0]);
        return 2;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const fs::path library = argv[3];

    QRawFont font(QString::fromLocal8Bit(argv[1]), kOutlinePixelSize);
    if (!font.isValid()) {
        std::fprintf(stderr, "%s: cannot load the font\n", argv[1]);
        return 1;
    }
    std::vector<Sign> signs;
    if (!ReadCatalogue(argv[2], signs)) {
        std::fprintf(stderr, "%s: cannot read the signs catalogue\n", argv[2]);
        return 1;
    }
    for (Sign& sign : signs)
        sign.outline = font.pathForGlyph(sign.glyph);
    const auto reference = std::find_if(signs.begin(), signs.end(),
                                        [](const Sign& s) { return s.code == kReferenceCode; });
    if (reference == signs.end() || reference->outline.isEmpty()) {
        std::fprintf(stderr, "%s: the catalogue has no %s\n", argv[2], kReferenceCode);
        return 1;
    }
    const qreal scale = kReferenceHeight / reference->outline.boundingRect().height();
    if (!CreateFolders(library, signs)) {
        std::fprintf(stderr, "%s: cannot prepare the picture folders\n", argv[3]);
        return 1;
    }

    // Outlines are shared read-only; each worker draws into pictures of its own.
    std::atomic<std::size_t> next{0};
    std::mutex errorLock;
    std::string firstError;
    auto work = [&] {
        for (std::size_t i = next++; i < signs.size(); i = next++) {
            const GlyphRaster left = RasterizeGlyph(signs[i].outline, scale, kSharpFactor);
            const std::string& code = signs[i].code;
            std::string error = WriteGreyGif(PicturePath(library, "Left", code), left.picture);
            if (error.empty())
                error = WriteGreyGif(PicturePath(library, "Right", code),
                                     left.picture.mirrored(true, false));
            if (error.empty())
                error = WriteGreyGif(PicturePath(library, "Left@4x", code), left.sharp,
                                     kSharpGreyLevels);
            if (error.empty())
                error = WriteGreyGif(PicturePath(library, "Right@4x", code),
                                     left.sharp.mirrored(true, false), kSharpGreyLevels);
            if (!error.empty()) {
                const std::lock_guard lock(errorLock);
                if (firstError.empty())
                    firstError = error;
                next = signs.size();
            }
        }
    };
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < workers; ++t)
        threads.emplace_back(work);
    for (std::thread& thread : threads)
        thread.join();
    if (!firstError.empty()) {
        std::fprintf(stderr, "%s\n", firstError.c_str());
        return 1;
    }
    std::printf("%s: %zu signs, scale %.4f\n", argv[3], signs.size(), scale);
    return 0;
}
