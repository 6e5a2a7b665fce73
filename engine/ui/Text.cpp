/*
 * Turns a string into a textured quad placed in a rectangle, with an optional caret bar on top.
 * Populate works in two units: glyphs are rasterised in screen pixels so they stay sharp, then
 * sizes are divided by the scale to return to the rectangle's units. The raster is cached with the
 * inputs it was made from and rebuilt when one of them differs.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"

namespace engine {

namespace {
TextAlignment LineAlignment(TextAnchor anchor) {
    // Anchors run row by row, three to a row: 5 is column 2 (right) of row 1 (middle).
    const int column = static_cast<int>(anchor) % 3;
    return column == 0 ? TextAlignment::Left : column == 1 ? TextAlignment::Center : TextAlignment::Right;
}

// Bytes of the first `characters` UTF-8 characters.
std::size_t PrefixBytes(const std::string& s, int characters) {
    std::size_t i = 0;
    for (int n = 0; i < s.size() && n < characters; ++n) {
        // Steps over a lead byte, then its continuation bytes (10xxxxxx). Two characters of "aéb"
        // take 3 bytes; a count past the end gives the whole string.
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}
}  // namespace

Text::Text() = default;
// Defined here, where Sprite is a complete type, because the unique_ptr member needs that to
// delete it.
Text::~Text() = default;

Vector2 Text::preferredSize() const {
    if (text_.empty()) return Vector2(0.0f);
    float widest = 0.0f;
    int lines = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text_.find('\n', start);
        const std::string_view line(text_.data() + start, (end == std::string::npos ? text_.size() : end) - start);
        int w = 0, h = 0;
        if (!line.empty() && Font::MeasureText(line, fontSize_, fontStyle_, w, h))
            widest = std::max(widest, static_cast<float>(w));
        // Empty lines count too: "a\n\nb" is three lines high, and a trailing '\n' adds one.
        ++lines;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return {widest, static_cast<float>(lines * Font::LineHeight(fontSize_, fontStyle_))};
}

void Text::Populate(UiMesh& mesh, const Rect& rect, float pixelScale) {
    if (text_.empty() && caret_ < 0) return;
    const float scale = std::max(pixelScale, 1e-3f);
    const int pixels = std::clamp(static_cast<int>(std::lround(static_cast<float>(fontSize_) * scale)), 4, 512);
    // 0 stands for no wrapping, so a very narrow rectangle is held at 1 pixel or more.
    const int wrapPixels = wrap_ ? std::max(1, static_cast<int>(rect.width * scale)) : 0;
    const TextAlignment lineAlignment = LineAlignment(alignment_);

    // Rasterise again only when what shows changed.
    if (!text_.empty() && (!raster_ || rasterText_ != text_ || rasterPixels_ != pixels || rasterWrap_ != wrapPixels ||
                           rasterStyle_ != fontStyle_ || rasterAlignment_ != lineAlignment)) {
        // Colour is no part of the cache key: it goes into the vertices, so a tint change costs no
        // new raster.
        raster_ = std::make_unique<Sprite>(
            Font::RenderTextSprite("Text", text_, pixels, fontStyle_, wrapPixels, lineAlignment));
        rasterText_ = text_;
        rasterPixels_ = pixels;
        rasterWrap_ = wrapPixels;
        rasterStyle_ = fontStyle_;
        rasterAlignment_ = lineAlignment;
    }

    // The text's block in the rectangle, by the anchor's row and column.
    const bool haveText = !text_.empty() && raster_ && raster_->width() > 1;
    // Without visible text the block is one line high and has no width, which still gives the
    // caret a place.
    const Vector2 size = haveText ? Vector2(raster_->width() / scale, raster_->height() / scale)
                                  : Vector2(0.0f, static_cast<float>(Font::LineHeight(pixels, fontStyle_)) / scale);
    const int a = static_cast<int>(alignment_);
    const int column = a % 3, row = a / 3;
    const float x = column == 0 ? rect.xMin() : column == 1 ? rect.center().x - size.x * 0.5f : rect.xMax() - size.x;
    // y grows upwards: in a rectangle from 0 to 100, a block 40 high starts at 60, 30 or 0 for the
    // top, middle and bottom rows.
    const float y = row == 0 ? rect.yMax() - size.y : row == 1 ? rect.center().y - size.y * 0.5f : rect.yMin();
    const Color color = DrawColor();

    if (haveText) {
        // Only lent to the mesh: raster_ keeps ownership, so the mesh must be drawn before the
        // next rasterising.
        mesh.sprite = raster_.get();
        const Vector2 corners[4] = {{x, y}, {x + size.x, y}, {x + size.x, y + size.y}, {x, y + size.y}};
        static const Vector2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        mesh.AddQuad(corners, uv, color);
    }
    if (caret_ < 0) return;

    // The caret: a thin bar after the characters before it, on the first line.
    int before = 0, h = 0;
    const std::string prefix = text_.substr(0, PrefixBytes(text_, caret_));
    if (!prefix.empty()) Font::MeasureText(prefix, pixels, fontStyle_, before, h);
    const float lineHeight = static_cast<float>(Font::LineHeight(pixels, fontStyle_)) / scale;
    float lineX = x;
    if (haveText && lineAlignment != TextAlignment::Left) {
        // A single centred or right-aligned line starts inside the block.
        int full = 0;
        Font::MeasureText(text_, pixels, fontStyle_, full, h);
        const float slack = size.x - static_cast<float>(full) / scale;
        // A line of 120 in a block of 200 leaves 80: centred it starts 40 in, right-aligned 80 in.
        lineX += lineAlignment == TextAlignment::Center ? slack * 0.5f : slack;
    }
    const float cx = lineX + static_cast<float>(before) / scale;
    // At least two screen pixels wide, so the bar does not vanish at small scales.
    const float top = y + size.y, width = std::max(2.0f / scale, lineHeight * 0.06f);
    const Vector2 bar[4] = {{cx, top - lineHeight}, {cx + width, top - lineHeight}, {cx + width, top}, {cx, top}};
    mesh.AddFlatQuad(bar, color);
}

}  // namespace engine
