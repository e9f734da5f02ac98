// Handing the word's picture to other programs: the clipboard, a bitmap file, glyph borders.
#pragma once

#include <QImage>
#include <span>
#include <string>

#include "core/AtomicFile.h"
#include "core/Prompter.h"

class QClipboard;
class QLabel;

namespace glyphora {

/// The file name offered for a word's picture: its Gardiner notation with ":" and "*" as "-".
/// Path separators and control characters become "-" too, so the name stays a plain file name
/// inside the Images folder; "." and ".." offer no name.
std::string ProposedImageName(const std::string& gardinerNotation);

/// The picture as exported: opaque (transparent parts white), with the resolution the word's
/// picture has (four times the screen's for the main window's), so that its size in twips is
/// its size on screen.
QImage ExportedWordImage(const QImage& wordPicture);

/// Copy word image: empties the clipboard and puts the picture on it as a bitmap.
void CopyWordImage(QClipboard& clipboard, const QImage& wordPicture);

/// Save word image: the save dialog in `imagesFolder` (AppFolder/Images, or the user's Pictures)
/// offers the proposed name; the picture is written there as a BMP file, replacing a file of
/// that name once it is complete. A cancelled dialog ends the command; a file that cannot be
/// written is reported (naming it and the reason), and the file that was there stays as it was.
/// A name that is `openDictionary` or another dictionary is refused (core/ExportTarget.h).
void SaveWordImage(const QImage& wordPicture, const std::string& gardinerNotation,
                   const std::string& imagesFolder, const std::string& openDictionary,
                   Prompter& prompt, const WriteFaults& faults = {});

/// Show borders: a single-line border around every glyph box when `shown`, none otherwise; a
/// box with a picture grows or shrinks so that the picture keeps its size.
void SetGlyphBorders(std::span<QLabel* const> glyphBoxes, bool shown);

} // namespace glyphora
