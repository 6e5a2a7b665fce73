/*
 * Keeps a time-stamped list of the places an object has passed and draws it as one polyline.
 * Advancing the frame moves the clock, drops expired points and may append a new one; drawing
 * turns the age of each point into a width and a colour.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/render/Painter.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Transform.h"

namespace engine {

TrailRenderer::TrailRenderer() : Renderer(Material::DefaultAdditive()) { simulates_ = true; }

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return Vector3(0.0f);
    return points_[static_cast<std::size_t>(index)].position;
}

void TrailRenderer::AdvanceFrame(float gameDelta, float /*realDelta*/) {
    clock_ += gameDelta;
    // Drop the points that have lived their time.
    std::size_t expired = 0;
    while (expired < points_.size() && clock_ - points_[expired].born > time) ++expired;
    // Points are appended in clock order, so the expired ones form a prefix and a single erase
    // removes them. This goes on after emitting stops, which lets the trail run out.
    if (expired > 0) points_.erase(points_.begin(), points_.begin() + static_cast<std::ptrdiff_t>(expired));
    if (!emitting) return;
    const Vector3 here = transform()->position();
    if (points_.empty() || glm::length(here - points_.back().position) >= minVertexDistance)
        points_.push_back({here, clock_});
}

Bounds TrailRenderer::bounds() const {
    Bounds b(transform()->position(), Vector3(0.0f));
    for (const Point& p : points_) b.Encapsulate(p.position);
    b.Expand(std::max(startWidth(), endWidth()));
    return b;
}

void TrailRenderer::Draw(Painter& painter) {
    // Returning on a zero lifetime also protects the division by time below.
    if (points_.empty() || time <= 0.0f) return;
    const Material* m = sharedMaterial();
    Sprite* texture = m && m->mainTexture() ? m->mainTexture() : SpriteLibrary::LineTexture();
    const Color tint = m ? m->Tint() : Color::White();
    worldScratch_.clear();
    widthScratch_.clear();
    colorScratch_.clear();
    auto add = [&](const Vector3& p, float age) {
        // Age 0.25 in a lifetime of 0.5 gives t = 0.5, the middle of both the width curve and the
        // gradient.
        const float t = Mathf::Clamp01(age / time);
        worldScratch_.push_back(p);
        widthScratch_.push_back(widthCurve_.Evaluate(t) * widthMultiplier);
        colorScratch_.push_back(gradient_.Evaluate(t) * tint);
    };
    for (const Point& p : points_) add(p.position, clock_ - p.born);
    // The head follows the object while it emits.
    if (emitting) {
        const Vector3 here = transform()->position();
        // Closes the gap between the last stored point and the object without storing anything;
        // the distance test avoids a zero-length final segment.
        if (glm::length(here - points_.back().position) > 1e-4f) add(here, 0.0f);
    }
    SDL_Texture* tex = texture ? texture->Texture(painter.renderer()) : nullptr;
    painter.Polyline(tex, m ? m->blendMode : BlendMode::Additive, worldScratch_, widthScratch_, colorScratch_);
}

}  // namespace engine
