// The decorative backgrounds of the small windows: a pale ground with a frieze of our glyphs.
#pragma once

class QPainter;
class QRect;

namespace glyphora {

class GlyphPictureCache;

/// Fills `area` with the windows' pale ground.
void PaintWindowGround(QPainter& painter, const QRect& area);
/// Draws a faint row of glyph pictures (Basic library, facing left) centred in `band`, between
/// two thin rules. Missing pictures are skipped.
void PaintGlyphFrieze(QPainter& painter, const QRect& band, GlyphPictureCache& pictures);

} // namespace glyphora
