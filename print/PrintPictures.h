// The glyph pictures a long print draws: each decoded while it is held, in little memory, and let
// go again, so that a print of any length stays within a fixed amount of memory.
#pragma once

#include <QImage>
#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

#include "glyphs/EnrichedNotation.h"
#include "print/RecordCard.h"

namespace glyphora {

class PrintPictures {
public:
    /// What the decoded pictures held may take before the least recently used are let go.
    static constexpr std::size_t kDefaultBudget = std::size_t(64) << 20;

    explicit PrintPictures(std::string appFolder, std::size_t budget = kDefaultBudget);

    /// The picture a card draws of a glyph, as GlyphPictureCache::SharpPicture chooses it: the
    /// "@4x" twin when it is exactly four times as wide and high, else the picture itself; in 8-bit
    /// grey where it is grey, as the program's pictures are. Its size is the picture's natural
    /// size, read from the GIF headers. Size 0 x 0 for a missing picture.
    CardPicture Picture(bool basicLibrary, bool leftDirection, const std::string& code);

    /// The bytes of the decoded pictures held now.
    std::size_t HeldBytes() const { return held_; }

private:
    struct Sign {
        PictureSize size;                     ///< natural, twips
        std::string path;                     ///< of the file drawn: the twin or the picture
        QImage picture;                       ///< null while not held
        std::list<std::string>::iterator use; ///< its place in uses_, while held
    };
    Sign& Find(bool basicLibrary, bool leftDirection, const std::string& code);
    void Hold(const std::string& key, Sign& sign);

    std::string appFolder_;
    std::size_t budget_;
    std::unordered_map<std::string, Sign> signs_; ///< by library, direction and code
    std::list<std::string> uses_;                 ///< the held ones, the latest first
    std::size_t held_ = 0;
};

} // namespace glyphora
