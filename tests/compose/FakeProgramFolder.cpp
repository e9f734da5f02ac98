// Writing the fake program folder, with a minimal GIF encoder (Qt reads GIF but cannot write it).
#include "tests/compose/FakeProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace glyphora::testing {
namespace {

void Put16(std::vector<unsigned char>& out, int value) {
    out.push_back(static_cast<unsigned char>(value & 0xFF));
    out.push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
}

// LZW with 2-bit pixels and 3-bit codes: a clear code before every two pixels keeps the code
// width from growing, so no table needs to be built.
std::vector<unsigned char> PixelData(int pixels, unsigned colour) {
    std::vector<unsigned char> bytes;
    unsigned bits = 0;
    int used = 0;
    auto put = [&](unsigned code) {
        bits |= code << used;
        used += 3;
        while (used >= 8) {
            bytes.push_back(static_cast<unsigned char>(bits & 0xFF));
            bits >>= 8;
            used -= 8;
        }
    };
    constexpr unsigned kClear = 4;
    constexpr unsigned kEnd = 5;
    for (int i = 0; i < pixels; ++i) {
        if (i % 2 == 0)
            put(kClear);
        put(colour);
    }
    put(kEnd);
    if (used > 0)
        bytes.push_back(static_cast<unsigned char>(bits & 0xFF));
    return bytes;
}

} // namespace

void WriteGif(const std::string& path, int widthPixels, int heightPixels, bool red) {
    std::vector<unsigned char> out = {'G', 'I', 'F', '8', '9', 'a'};
    Put16(out, widthPixels);
    Put16(out, heightPixels);
    out.insert(out.end(), {0x91, 0, 0});                                   // 4-colour global table
    out.insert(out.end(), {255, 255, 255, 0, 0, 0, 255, 0, 0, 0, 0, 255}); // white, black, ...
    out.push_back(0x2C);
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, widthPixels);
    Put16(out, heightPixels);
    out.push_back(0);
    out.push_back(2); // minimum code size
    const std::vector<unsigned char> data = PixelData(widthPixels * heightPixels, red ? 2 : 1);
    for (std::size_t at = 0; at < data.size(); at += 255) {
        const std::size_t n = std::min<std::size_t>(255, data.size() - at);
        out.push_back(static_cast<unsigned char>(n));
        out.insert(out.end(), data.begin() + static_cast<long>(at),
                   data.begin() + static_cast<long>(at + n));
    }
    out.push_back(0);
    out.push_back(0x3B);
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<long>(out.size()));
    if (!file)
        throw std::runtime_error("cannot write " + path);
}

FakeProgramFolder::FakeProgramFolder() {
    if (!dir_.isValid())
        throw std::runtime_error("no temporary folder");
}

std::string FakeProgramFolder::Path() const {
    return dir_.path().toStdString();
}

void FakeProgramFolder::WriteFile(const std::string& relativePath, const std::string& text) const {
    const std::string path = Path() + "/" + relativePath;
    QDir().mkpath(QFileInfo(QString::fromStdString(path)).path());
    std::ofstream file(path, std::ios::binary);
    file << text;
    if (!file)
        throw std::runtime_error("cannot write " + path);
}

void FakeProgramFolder::WriteGlyph(const std::string& code, int widthPixels, int heightPixels,
                                   bool basicLibrary) const {
    WritePictures(code, "", widthPixels, heightPixels, basicLibrary, false);
}

void FakeProgramFolder::WriteSharpGlyph(const std::string& code, int widthPixels, int heightPixels,
                                        bool basicLibrary) const {
    WritePictures(code, "@4x", 4 * widthPixels, 4 * heightPixels, basicLibrary, true);
}

void FakeProgramFolder::WritePictures(const std::string& code, const std::string& suffix,
                                      int widthPixels, int heightPixels, bool basicLibrary,
                                      bool red) const {
    for (const char* direction : {"Left", "Right"}) {
        const std::string folder = Path() + "/" + (basicLibrary ? "Basic" : "Extended") + "/" +
                                   direction + suffix + "/" + code.substr(0, 1);
        QDir().mkpath(QString::fromStdString(folder));
        WriteGif(folder + "/" + code + ".GIF", widthPixels, heightPixels, red);
    }
}

} // namespace glyphora::testing
