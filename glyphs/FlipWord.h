// Direction flipping: a word's glyphs mirrored inside their own width, for one word or all.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/Dictionary.h"
#include "core/ProgramSettings.h"
#include "core/Prompter.h"
#include "core/StoreCommand.h"
#include "glyphs/EnrichedNotation.h"
#include "glyphs/GlyphSlots.h"

namespace glyphora {

/// The flip modes of FlipWord and of the Flip All items: to the left, to the right, invert.
enum class FlipMode : int { Left = 0, Right = 1, Invert = 2 };

/// Natural size in twips of a glyph's picture in a library folder (Basic when `basicLibrary`)
/// and a direction folder (Left when `leftDirection`). The command-line tool reads them from
/// the GIF headers (GifSizeCache), the windows from their picture cache; either way each
/// picture is read once.
using FolderPictureSizeOf =
    std::function<PictureSize(bool basicLibrary, bool leftDirection, const std::string& code)>;

/// The sizes of the pictures a word shows: the folders its own Library ("B" Basic, anything
/// else Extended) and Direction ("L" Left, anything else Right) name.
PictureSizeOf WordPictureSizes(const FolderPictureSizeOf& sizes, std::string_view library,
                               std::string_view direction);

/// Mirrors the filled slots from slot 0 up to the first empty one inside their own width: with
/// R the largest Left + width, each Left becomes R - (Left + width). Tops and order stay.
void MirrorSlots(GlyphSlots& slots, const PictureSizeOf& sizeOf);

/// A word's new direction and, when its glyphs could be read, its new enriched notation.
struct FlippedWord {
    std::string_view direction;                  ///< "L" or "R"
    std::optional<std::string> enrichedNotation; ///< nullopt: the text stays as it is
};

/// The flip of a word given by its fields, as FlipWord applies it; nullopt when the mode asks
/// for the direction the word already has.
std::optional<FlippedWord> FlipFields(std::string_view direction, std::string_view library,
                                      std::string_view enrichedNotation, FlipMode mode,
                                      const FolderPictureSizeOf& sizes);

/// The direction a word in `direction` turns to under `mode` ("L" or "R"), or nullopt when the
/// mode asks for the direction it already has.
std::optional<std::string_view> FlippedDirection(std::string_view direction, FlipMode mode);

/// FlipFields's new notation for a word of `direction` and `library` that turns over, appended
/// to `out` (Flip All on many rows gathers them in one block). `slots` is room the caller keeps
/// from word to word. Returns false, with `out` as it was, when the notation cannot be read.
bool AppendFlippedNotation(std::string& out, std::string_view direction, std::string_view library,
                           std::string_view enrichedNotation, const FolderPictureSizeOf& sizes,
                           GlyphSlots& slots);

/// `FlipWord(mode)` on one row. Left on an "L" word and Right on an "R" word change nothing;
/// otherwise Direction turns over and the enriched notation is mirrored with the widths of the
/// pictures the word showed before, written with a blank before every number that is not
/// negative ("A1( 500, 0) - G17( 0, 0) "). A word without glyphs only changes direction, and so
/// does a word whose notation cannot be read, which keeps its text. Returns true when the row
/// changed.
bool FlipWord(WordRecord& word, FlipMode mode, const FolderPictureSizeOf& sizes);

enum class ShownFlip { Unchanged, Flipped, Refused };

/// The flip of the word shown (the Flip button and the Word menu), once the caller has stored a
/// new word in progress: row CurrentWord is flipped, `request.shown.enrichedNotation` becomes its
/// new notation (the caption of RichGardinerlbl) and the shown word is stored with the Store
/// command, the edits on screen with it. Only that row changes. The caller shows the word again
/// afterwards (and the Left command marks it edited).
ShownFlip FlipShownWord(Dictionary& dictionary, const ProgramSettings& settings,
                        StoreRequest& request, FlipMode mode, const FolderPictureSizeOf& sizes,
                        Prompter& prompt);

/// Called after each word of a long command with the row just done and the number of words;
/// returning false stops the command after that word.
using WordDone = std::function<bool(int row, int count)>;

enum class FlipAllOutcome { Done, Cancelled };

/// Flip All: FlipWord on every row from 0 to WordCount, `afterWord` after each one (the main
/// window checks Cancel there and lets events run every few hundred words); the rows that turned
/// change as one change of the dictionary, once the loop is over (a cancelled one keeps the rows
/// done). A word in progress must have been stored first. Does not touch CurrentWord.
FlipAllOutcome FlipAllWords(Dictionary& dictionary, FlipMode mode, const FolderPictureSizeOf& sizes,
                            const WordDone& afterWord = {});

} // namespace glyphora
