/*
 * Draws text as one quad whose texture is rasterised near the size it covers on screen. Two caches
 * work side by side: one holds a measured size for bounds, which needs no raster, and the other
 * holds the raster for drawing. Both paths place the text through the same anchor offset and scale
 * it by the height of one line.
 */
#include "engine/render/TextMesh.h"

#include <cmath>

#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"

namespace engine {

TextMesh::TextMesh() = default;
TextMesh::~TextMesh() = default;

Vector2 TextMesh::WorldSize() const {
    if (text_.empty()) return Vector2(0.0f);
    // The cached size is for one unit per line and is scaled on return, so changing the font size
    // or character size needs no new measurement.
    if (measured_ && measuredText_ == text_ && measuredStyle_ == fontStyle) return measuredSize_ * lineHeight();
    // Measured at a reference size, for one unit per line: lines are split at '\n'.
    constexpr int kReference = 64;
    float widest = 0.0f;
    int lines = 0;
    std::size_t start = 0;
    // The <= lets a trailing newline count: "a\n" gives two lines, the second one empty.
    while (start <= text_.size()) {
        const std::size_t end = text_.find('\n', start);
        const std::string_view line(text_.data() + start, (end == std::string::npos ? text_.size() : end) - start);
        int w = 0, h = 0;
        if (!line.empty() && Font::MeasureText(line, kReference, fontStyle, w, h)) widest = std::max(widest, static_cast<float>(w));
        ++lines;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    const float unitsPerPixel = 1.0f / static_cast<float>(kReference);
    measuredSize_ = {widest * unitsPerPixel,
                     static_cast<float>(lines) * static_cast<float>(Font::LineHeight(kReference, fontStyle)) * unitsPerPixel};
    measuredText_ = text_;
    measuredStyle_ = fontStyle;
    measured_ = true;
    return measuredSize_ * lineHeight();
}

Vector2 TextMesh::AnchorOffset(Vector2 size) const {
    // Offset of the text's bottom-left corner from the object's position.
    const int a = static_cast<int>(anchor);
    // Relies on the enum listing the anchors row by row from the top, three to a row: MiddleRight
    // is 5, so column 2 and row 1, which shifts the text by its full width and half its height.
    const int column = a % 3, row = a / 3;
    const float x = column == 0 ? 0.0f : column == 1 ? -size.x * 0.5f : -size.x;
    const float y = row == 0 ? -size.y : row == 1 ? -size.y * 0.5f : 0.0f;
    return {x, y};
}

Bounds TextMesh::bounds() const {
    const Vector2 size = WorldSize();
    const Vector2 o = AnchorOffset(size);
    Bounds b(transform()->TransformPoint(Vector3(o, 0.0f)), Vector3(0.0f));
    // All four corners are included because a rotated object can have its extremes at any of them.
    b.Encapsulate(transform()->TransformPoint(Vector3(o + size, 0.0f)));
    b.Encapsulate(transform()->TransformPoint(Vector3(o.x, o.y + size.y, 0.0f)));
    b.Encapsulate(transform()->TransformPoint(Vector3(o.x + size.x, o.y, 0.0f)));
    return b;
}

void TextMesh::Draw(Painter& painter) {
    if (text_.empty() || fontSize_ <= 0 || characterSize <= 0.0f) return;
    // Rasterise at the pixel size one line covers on screen (within reason).
    const float scale = std::fabs(transform()->lossyScale().y);
    // With a line height of 1.3, scale 1 and 100 pixels per unit this gives 112; the clamp keeps
    // tiny or huge text between 6 and 256.
    const int pixels = std::clamp(static_cast<int>(std::lround(lineHeight() * scale * painter.pixelsPerUnit() * 0.86f)), 6, 256);
    // A size drift of up to an eighth is tolerated, so a smooth zoom does not rasterise every
    // frame: at 112 wanted pixels, a raster made for 98 to 126 is kept. Colour is not compared
    // because it is applied as a tint.
    if (!raster_ || rasterText_ != text_ || std::abs(rasterPixels_ - pixels) > std::max(1, pixels / 8) ||
        rasterStyle_ != fontStyle || rasterAlignment_ != alignment) {
        raster_ = std::make_unique<Sprite>(Font::RenderTextSprite("TextMesh", text_, pixels, fontStyle, 0, alignment));
        rasterText_ = text_;
        rasterPixels_ = pixels;
        rasterStyle_ = fontStyle;
        rasterAlignment_ = alignment;
        rasterLineHeight_ = std::max(Font::LineHeight(pixels, fontStyle), 1);
    }
    if (raster_->width() <= 1) return;
    SDL_Texture* tex = raster_->Texture(painter.renderer());
    if (!tex) return;
    // The raster's lines are LineHeight(pixels) tall; one line is lineHeight() world units.
    const float unitsPerPixel = lineHeight() / static_cast<float>(rasterLineHeight_);
    const Vector2 size(raster_->width() * unitsPerPixel, raster_->height() * unitsPerPixel);
    const Vector2 o = AnchorOffset(size);
    const Transform* t = transform();
    const Vector3 corners[4] = {t->TransformPoint(Vector3(o, 0.0f)), t->TransformPoint(Vector3(o.x + size.x, o.y, 0.0f)),
                                t->TransformPoint(Vector3(o + size, 0.0f)), t->TransformPoint(Vector3(o.x, o.y + size.y, 0.0f))};
    // The corners start at the bottom left while texture rows start at the top, so v begins at 1.
    static const Vector2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    const Material* m = sharedMaterial();
    const Color tint = m ? color_ * m->Tint() : color_;
    painter.Quad(tex, m ? m->blendMode : BlendMode::Alpha, corners, uv, tint);
    if (m && m->HasEmission()) {
        const Color e = m->Emission();
        painter.Quad(tex, BlendMode::Additive, corners, uv, Color(e.r, e.g, e.b, e.a * tint.a));
    }
}

}  // namespace engine
