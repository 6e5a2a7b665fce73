#pragma once
// Replays a pooled effect every time the pool hands it out again: restarts
// each particle system below it from an empty start and runs its flashes
// (sprites that grow and fade) and spins from their first frame. Pooled
// objects are re-enabled, not rebuilt, so a one-shot effect needs this to
// show more than once.

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace content {

class EffectPlayback : public engine::Behaviour {
public:
    // A sprite that goes from one size and alpha to another.
    struct Flash {
        engine::Ref<engine::SpriteRenderer> renderer;
        float startScale = 0.2f;
        float endScale = 1.0f;
        float startAlpha = 1.0f;
        float endAlpha = 0.0f;
        float duration = 0.3f;
        float delay = 0.0f;
    };
    // An object that turns about the view axis while the effect plays.
    struct Spin {
        engine::Ref<engine::Transform> transform;
        float degrees = 180.0f;
        float duration = 1.0f;
        // -1: turns for as long as the effect is out.
        int loops = 1;
    };

    std::vector<Flash> flashes;
    std::vector<Spin> spins;

    EffectPlayback();

    // Restarts everything from its first frame.
    void Replay();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void KillTweens();

    std::vector<engine::Ref<engine::ParticleSystem>> systems_;
};

}  // namespace content
