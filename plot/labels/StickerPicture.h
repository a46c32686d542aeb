#pragma once
// The picture of a note sticker: its text lines typeset with DrawLabelLine
// in the sticker colour at the sticker font height, one under the other with
// a left margin of a third of the font height, on the shape of the sticker
// style: 1 the text alone, 2 a rounded frame (corners of half the font
// height) in the frame colour of the background number, 3 the frame filled
// with the background colour, 4 the filled shape without a visible frame;
// style 0 shows nothing.  Everything outside the text and the shape is
// transparent.  A line is cut at "//"; a line that starts with "//" is left
// out.

#include "document/Stickers.h"
#include "document/TstringData.h"

#include <QColor>
#include <QImage>

namespace veltar {

// The background and frame colours by background number 0..3 (0xBBGGRR);
// white backgrounds and black frames while the palette is monochrome.
std::int32_t StickerBackgroundColour(int number);
std::int32_t StickerFrameColour(int number);

// The sticker's cell height in pixels for a font height in points.
int StickerCellHeight(int points);

// An ARGB32 picture (premultiplied); a null image for style 0 or no lines.
QImage StickerPicture(const TextLines& lines, const StickerDefaults& style);

} // namespace veltar
