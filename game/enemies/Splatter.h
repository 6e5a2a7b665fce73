#pragma once
// The goo decal an invader or a laser shot leaves on a surface. The effect
// pool fills its fields on the inactive decal and then activates it; a decal
// enabled without IsActiveInScene (the pool filling itself) does nothing.

#include <cstdint>
#include <optional>

#include "engine/routine/Routine.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace orvane {

class Splatter : public VantorBehaviour2D {
public:
    // ---- Written by the pool before it activates the decal.
    engine::Color SplatterColor{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Sprite* SplatterSprite = nullptr;
    // Explicit sort order; empty when the surface has no sorting data.
    std::optional<std::int32_t> SortOrder;
    std::int32_t SortingLayer = 0;
    bool IsActiveInScene = false;
    // 0: the decal stays; above 0: it fades out over this time after its stay.
    float FadeDuration = 0.0f;

    // ---- Template values.
    bool ShouldFadeIn = true;
    bool RandomRotation = false;
    bool ModifySortOrder = true;

    // The sprite takes `from` and fades to `to` over FadeDuration; then the
    // decal goes back to the pool (one the pool did not spawn stays).
    void SetColor(engine::Color fromColor, engine::Color toColor);

    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine StayThenFade();
    void DestroySplatter();

    engine::Ref<engine::SpriteRenderer> _renderer;
};

}  // namespace orvane
