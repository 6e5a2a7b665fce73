#include "content/scenes/IntroCard.h"

#include "engine/platform/VideoPlayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"

namespace content::startup {

namespace {

// Parts of the clip, as fractions of its length.
constexpr float kFadeInEnd = 0.15f;
constexpr float kSubtitleStart = 0.3f;
constexpr float kFadeOutStart = 0.8f;
constexpr float kRingEnd = 0.35f;

void SetAlpha(engine::TextMesh* text, float alpha) {
    if (text) text->SetColor(text->color().WithAlpha(alpha));
}

void SetAlpha(engine::SpriteRenderer* sprite, float alpha) {
    if (sprite) sprite->SetColor(sprite->color().WithAlpha(alpha));
}

}  // namespace

void IntroCard::Start() { Show(-1.0f); }

void IntroCard::LateUpdate() {
    const engine::VideoPlayer* player = video.Get();
    Show(player && player->cardVisible() ? player->progress() : -1.0f);
}

void IntroCard::Show(float progress) {
    using engine::Mathf::InverseLerp;
    if (progress < 0.0f) {
        SetAlpha(title.Get(), 0.0f);
        SetAlpha(subtitle.Get(), 0.0f);
        SetAlpha(glow.Get(), 0.0f);
        SetAlpha(shockRing.Get(), 0.0f);
        return;
    }
    const float in = InverseLerp(0.0f, kFadeInEnd, progress);
    const float out = 1.0f - InverseLerp(kFadeOutStart, 1.0f, progress);
    const float shown = in * out;
    SetAlpha(title.Get(), shown);
    SetAlpha(subtitle.Get(), InverseLerp(kSubtitleStart, kSubtitleStart + kFadeInEnd, progress) * out);
    // The flash is brightest as the name lands, then settles to a halo.
    SetAlpha(glow.Get(), shown * (0.55f + 0.45f * (1.0f - InverseLerp(kFadeInEnd, kRingEnd, progress))));

    // A slow push in over the whole clip.
    if (engine::TextMesh* text = title.Get()) {
        const float scale = engine::Mathf::Lerp(0.92f, 1.06f, progress);
        text->transform()->SetLocalScale({scale, scale, 1.0f});
    }
    // The shock ring races out and thins away.
    if (engine::SpriteRenderer* ring = shockRing.Get()) {
        const float t = InverseLerp(0.0f, kRingEnd, progress);
        const float size = engine::Mathf::Lerp(1.0f, 12.0f, t);
        ring->transform()->SetLocalScale({size, size, 1.0f});
        SetAlpha(ring, (1.0f - t) * 0.8f);
    }
}

}  // namespace content::startup
