#pragma once
// A floating score on the board (the pooled "ScoreRoot" template): one sprite
// renderer per digit, slot 0 the least significant. When enabled it resets
// its look and starts its rise animation after AnimationDelay; the animation
// calls RecycleIn at its end, which returns it to the pool.

#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/MethodTable.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Animator;
class GameObject;
class Material;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace orvane {

class Score : public VantorBehaviour2D {
public:
    std::vector<engine::Ref<engine::SpriteRenderer>> ScoreSprites;
    engine::Ref<engine::GameObject> ScoreAnimation;
    float AnimationDelay = 0.0f;

    // Hides every digit slot.
    void ResetScore();
    // Shows the sprite with the material in the slot; an index beyond the
    // slots is ignored. A null material leaves the renderer's own.
    void SetSprite(int index, engine::Sprite* sprite, engine::Material* material);
    void RecycleIn();

    void Awake() override;
    void OnEnable() override;
    const engine::MethodTable* Methods() const override;

private:
    engine::Routine PlayAnimationIn(float delay);

    engine::Ref<engine::Animator> _scoreAnimator;
    // The material each slot last copied, so a repeated one is not copied again.
    std::vector<engine::Ref<engine::Material>> _slotMaterials;
};

}  // namespace orvane
