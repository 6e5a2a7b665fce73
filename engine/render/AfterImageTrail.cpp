/*
 * Keeps the copies in a ring buffer, where first_ is the slot of the oldest and count_ the number
 * alive. AdvanceFrame ages them, drops the expired ones from the front and, when the interval has
 * passed, has Spawn snapshot the source at the back. Draw derives fade and size from age alone and
 * changes no stored copy.
 */
#include "engine/render/AfterImageTrail.h"

#include <cmath>

#include "engine/render/Painter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace engine {

AfterImageTrail::AfterImageTrail() { simulates_ = true; }

// Only the fractional part of the hue counts, so -0.25 equals 0.75. For 0.25, h is 1.5 and x is
// 0.5, which gives (0.5, 1, 0).
Color AfterImageTrail::HueToColor(float hue) {
    // Full saturation and value.
    const float h = (hue - std::floor(hue)) * 6.0f;
    const float x = 1.0f - std::fabs(std::fmod(h, 2.0f) - 1.0f);
    // A tiny negative hue can round up to h = 6; the modulo brings it back to red.
    switch (static_cast<int>(h) % 6) {
        case 0: return {1, x, 0};
        case 1: return {x, 1, 0};
        case 2: return {0, 1, x};
        case 3: return {0, x, 1};
        case 4: return {x, 0, 1};
        default: return {1, 0, x};
    }
}

void AfterImageTrail::SetTrailActive(bool active) {
    if (active && !trailActive_) sinceSpawn_ = interval;  // the first copy comes at once
    trailActive_ = active;
}

void AfterImageTrail::Clear() {
    first_ = 0;
    count_ = 0;
}

// Index 0 is the oldest copy. An index out of range gives a shared blank image with no sprite.
const AfterImageTrail::Image& AfterImageTrail::ImageAt(int index) const {
    static const Image none{};
    if (index < 0 || index >= count_ || images_.empty()) return none;
    return images_[static_cast<std::size_t>((first_ + index) % static_cast<int>(images_.size()))];
}

SpriteRenderer* AfterImageTrail::Source() {
    // The cached pointer is used only while its object is alive; otherwise the renderer on this
    // object takes its place.
    if (source_ && IsAlive(source_)) return source_;
    source_ = gameObject() ? gameObject()->GetComponent<SpriteRenderer>() : nullptr;
    return source_;
}

void AfterImageTrail::Spawn(SpriteRenderer& source) {
    const int capacity = std::max(maxImages, 1);
    // A changed maxImages rebuilds the ring at the next spawn and drops the copies in it. The
    // capacity is at least 1, so the modulo never divides by zero.
    if (static_cast<int>(images_.size()) != capacity) {
        images_.assign(static_cast<std::size_t>(capacity), Image{});
        first_ = 0;
        count_ = 0;
    }
    // A full ring drops its oldest copy.
    if (count_ == capacity) {
        // With capacity 4 and first_ 2, a full ring moves to first_ 3 and count_ 3, and the new
        // copy lands in slot (3 + 3) % 4 = 2, the one just freed.
        first_ = (first_ + 1) % capacity;
        --count_;
    }
    Image& img = images_[static_cast<std::size_t>((first_ + count_) % capacity)];
    ++count_;
    source.WorldCorners(img.corners);
    img.sprite = source.sprite();
    img.flipX = source.flipX();
    img.flipY = source.flipY();
    img.age = 0.0f;
    Color c = source.color() * color;
    if (rainbow) {
        const Color h = HueToColor(hue_);
        // The hue replaces the tinted colour, but its alpha is kept.
        c = Color(h.r, h.g, h.b, c.a);
        hue_ += hueStep;
        hue_ -= std::floor(hue_);
    }
    img.color = c;
}

void AfterImageTrail::AdvanceFrame(float gameDelta, float /*realDelta*/) {
    // Age the copies; the oldest leave from the front.
    for (int i = 0; i < count_; ++i)
        images_[static_cast<std::size_t>((first_ + i) % static_cast<int>(images_.size()))].age += gameDelta;
    // Copies enter at age 0 and age together, so the front is always the oldest and the loop can
    // stop at the first one still alive.
    while (count_ > 0 && ImageAt(0).age >= lifetime) {
        first_ = (first_ + 1) % static_cast<int>(images_.size());
        --count_;
    }
    if (!trailActive_ || gameDelta <= 0.0f) return;
    SpriteRenderer* source = Source();
    if (!source || !source->sprite()) return;
    sinceSpawn_ += gameDelta;
    if (sinceSpawn_ < interval) return;
    // Starting again from zero limits a long frame to one copy.
    sinceSpawn_ = 0.0f;
    Spawn(*source);
}

Bounds AfterImageTrail::bounds() const {
    Bounds b(transform()->position(), Vector3(0.0f));
    for (int i = 0; i < count_; ++i)
        for (const Vector3& c : ImageAt(i).corners) b.Encapsulate(c);
    return b;
}

void AfterImageTrail::Draw(Painter& painter) {
    const Material* m = sharedMaterial();
    const BlendMode blend = m ? m->blendMode : BlendMode::Alpha;
    const Color tint = m ? m->Tint() : Color::White();
    for (int i = 0; i < count_; ++i) {
        const Image& img = ImageAt(i);
        if (!img.sprite) continue;
        // Halfway through the default lifetime, t is 0.5, alpha 0.65 * 0.5 = 0.325 and scale
        // 0.775.
        const float t = lifetime > 0.0f ? Mathf::Clamp01(img.age / lifetime) : 1.0f;
        const float alpha = startAlpha * (1.0f - t);
        const float s = Mathf::LerpUnclamped(1.0f, endScale, t);
        // Corners 0 and 2 are opposite, so their midpoint is the centre to shrink towards.
        const Vector3 centre = (img.corners[0] + img.corners[2]) * 0.5f;
        Vector3 corners[4];
        for (int k = 0; k < 4; ++k) corners[k] = centre + (img.corners[k] - centre) * s;
        const Vector2 px0 = painter.ToPixels(corners[0]), px2 = painter.ToPixels(corners[2]);
        SDL_Texture* tex = img.sprite->Texture(painter.renderer(), std::max(std::abs(px2.x - px0.x), std::abs(px2.y - px0.y)));
        if (!tex) continue;
        const float u0 = img.flipX ? 1.0f : 0.0f, u1 = img.flipX ? 0.0f : 1.0f;
        const float v0 = img.flipY ? 0.0f : 1.0f, v1 = img.flipY ? 1.0f : 0.0f;
        const Vector2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
        const Color c = img.color * tint;
        painter.Quad(tex, blend, corners, uv, c.WithAlpha(c.a * alpha));
    }
}

}  // namespace engine
