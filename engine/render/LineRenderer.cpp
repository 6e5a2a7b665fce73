/*
 * Turns the point list into world positions, widths and colours and hands them to the painter as
 * one polyline, with a second additive polyline when the material glows. Width and colour are
 * sampled by point index, not by distance along the line. The scratch vectors are refilled on each
 * draw with one entry per point, so their indices match.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/Painter.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Transform.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<std::size_t>(std::max(count, 0))); }

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= positionCount()) return;
    positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return Vector3(0.0f);
    return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetStartWidth(float w) { SetWidth(w, endWidth()); }

void LineRenderer::SetEndWidth(float w) { SetWidth(startWidth(), w); }

// Replaces the whole curve, dropping inner keys, and resets the multiplier because startWidth()
// and endWidth() already include it. With a curve ending at 2 and a multiplier of 3,
// SetStartWidth(1) passes 6 as the end width, and it stays 6.
void LineRenderer::SetWidth(float start, float end) {
    widthMultiplier = 1.0f;
    widthCurve_ = LinearCurve(start, end);
}

Vector3 LineRenderer::WorldPosition(int index) const {
    const Vector3 p = GetPosition(index);
    return useWorldSpace ? p : transform()->TransformPoint(p);
}

Bounds LineRenderer::bounds() const {
    if (positions_.empty()) return Bounds(transform()->position(), Vector3(0.0f));
    Bounds b(WorldPosition(0), Vector3(0.0f));
    float maxWidth = 0.0f;
    for (int i = 0; i < positionCount(); ++i) b.Encapsulate(WorldPosition(i));
    // A linear blend never exceeds the larger of its two keys, so the keys alone give the widest
    // point.
    for (const auto& k : widthCurve_.keys()) maxWidth = std::max(maxWidth, k.value * widthMultiplier);
    b.Expand(maxWidth);
    return b;
}

void LineRenderer::Draw(Painter& painter) {
    const int n = positionCount();
    // Also keeps the division by n - 1 below from dividing by zero.
    if (n < 2) return;
    const Material* m = sharedMaterial();
    Sprite* texture = m && m->mainTexture() ? m->mainTexture() : SpriteLibrary::LineTexture();
    const Color tint = m ? m->Tint() : Color::White();
    worldScratch_.clear();
    widthScratch_.clear();
    colorScratch_.clear();
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n - 1);
        worldScratch_.push_back(WorldPosition(i));
        widthScratch_.push_back(widthCurve_.Evaluate(t) * widthMultiplier);
        colorScratch_.push_back(gradient_.Evaluate(t) * tint);
    }
    SDL_Texture* tex = texture ? texture->Texture(painter.renderer()) : nullptr;
    painter.Polyline(tex, m ? m->blendMode : BlendMode::Alpha, worldScratch_, widthScratch_, colorScratch_, loop);
    if (m && m->HasEmission()) {
        const Color e = m->Emission();
        // Overwrites the colours once the main pass has used them. Only the point's alpha is kept,
        // so the glow fades with the line: emission alpha 0.5 on line alpha 0.5 gives 0.25.
        for (Color& c : colorScratch_) c = Color(e.r, e.g, e.b, e.a * c.a);
        painter.Polyline(tex, BlendMode::Additive, worldScratch_, widthScratch_, colorScratch_, loop);
    }
}

}  // namespace engine
