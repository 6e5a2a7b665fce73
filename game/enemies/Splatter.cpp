/*
 * Lays a goo decal afresh each time it is enabled. OnEnable first stops what an earlier use left
 * running, then applies the fields set beforehand, lets the decal grow to its size and, with a
 * FadeDuration, starts the stay. After the stay the colour tween runs, and its end hands the decal
 * back through DestroySplatter.
 */
#include "game/enemies/Splatter.h"

#include "engine/motion/Tweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Random.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/VantorPoolManager.h"

namespace orvane {

void Splatter::Awake() {
    VantorBehaviour2D::Awake();
    _renderer = spriteRenderer();
}

void Splatter::OnEnable() {
    // The pool enables its decals while it fills itself: nothing to lay then.
    if (!IsActiveInScene) return;
    engine::Tweens::KillTarget(transform());
    StopMyCoroutines();

    engine::SpriteRenderer* renderer = _renderer.Get();
    if (renderer) {
        renderer->SetColor(SplatterColor);
        renderer->SetSprite(SplatterSprite);
        if (ModifySortOrder)
            renderer->SetSortingOrder(SortOrder ? *SortOrder
                                                : renderer->sortingOrder() + VantorPoolManager::CurrentSplatterOrder);
        // Only a decal on the default layer takes the surface's layer.
        if (renderer->sortingLayerID() == 0) renderer->SetSortingLayerID(SortingLayer);
    }

    // Only z is drawn anew; the x and y angles stay as they were.
    if (RandomRotation) {
        const float angle = engine::Random::Range(GlobalDeclarations::MinSplatterAngle, GlobalDeclarations::MaxSplatterAngle);
        engine::Vector3 euler = transform()->localEulerAngles();
        euler.z = angle;
        transform()->SetLocalEulerAngles(euler);
    }

    if (ShouldFadeIn) {
        engine::Tweens::KillTarget(transform());
        // The full scale is read before the decal is shrunk, since it is the size the tween grows
        // back to.
        const engine::Vector3 scale = transform()->localScale();
        transform()->SetLocalScale(scale * GlobalDeclarations::FadeInInitialScale);
        engine::Tweens::Scale(transform(), scale, GlobalDeclarations::SplatterFadeIn);
    }

    if (FadeDuration > 0.0f) StartHandledCoroutine(StayThenFade());
}

engine::Routine Splatter::StayThenFade() {
    co_await engine::WaitForSeconds(GlobalDeclarations::SplatterStayDuration);
    // The end colour keeps red, green and blue and drops only alpha to 0, so the decal fades
    // without changing hue.
    SetColor(SplatterColor, engine::Color{SplatterColor.r, SplatterColor.g, SplatterColor.b, 0.0f});
}

// Without a renderer no tween starts, so this call does not lead to DestroySplatter either.
void Splatter::SetColor(engine::Color fromColor, engine::Color toColor) {
    engine::SpriteRenderer* renderer = _renderer.Get();
    if (!renderer) return;
    renderer->SetColor(fromColor);
    engine::Tweens::ColorTo(renderer, toColor, FadeDuration).OnComplete([this] { DestroySplatter(); });
}

void Splatter::DestroySplatter() {
    // Scale tweens hang on the transform and colour tweens on the renderer, so both targets are
    // cleared before the decal is handed back.
    engine::Tweens::KillTarget(transform());
    if (engine::SpriteRenderer* renderer = _renderer.Get()) engine::Tweens::KillTarget(renderer);
    // A decal made from a surface's own template is not the pool's: it stays.
    VantorPoolManager::DespawnPooledObject(transform(), 0.0f);
}

}  // namespace orvane
