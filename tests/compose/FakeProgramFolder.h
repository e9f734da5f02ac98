// A throw-away program folder for window tests: list files, tables and small GIF glyph pictures.
#pragma once

#include <QTemporaryDir>
#include <string>

namespace glyphora::testing {

class FakeProgramFolder {
public:
    FakeProgramFolder();

    /// The folder, without a trailing "/".
    std::string Path() const;
    /// Writes `text` to a file below the folder, creating its folders.
    void WriteFile(const std::string& relativePath, const std::string& text) const;
    /// A picture of `widthPixels` x `heightPixels` for `code` in both direction folders.
    void WriteGlyph(const std::string& code, int widthPixels, int heightPixels,
                    bool basicLibrary = true) const;
    /// Its sharp twin, four times as wide and as high, in red (so that a test sees which of the
    /// two was drawn), in both "@4x" direction folders.
    void WriteSharpGlyph(const std::string& code, int widthPixels, int heightPixels,
                         bool basicLibrary = true) const;

private:
    void WritePictures(const std::string& code, const std::string& folderSuffix, int widthPixels,
                       int heightPixels, bool basicLibrary, bool red) const;

    QTemporaryDir dir_;
};

/// A valid one-colour GIF file of the given size, black or red.
void WriteGif(const std::string& path, int widthPixels, int heightPixels, bool red = false);

} // namespace glyphora::testing
