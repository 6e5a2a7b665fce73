/*
 * Plays a whole effect from its start whenever its object is enabled and cancels its tweens when
 * the object is disabled. Awake gathers the particle systems once, so systems added later are not
 * replayed, while flashes and spins are read afresh on each Replay. A replay clears and restarts
 * the systems, then puts each flash and spin in its start state and tweens it from there.
 */
#include "content/effects/EffectPlayback.h"

#include "engine/motion/Tweens.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace content {

EffectPlayback::EffectPlayback() { callbackFlags_ = 0; }

void EffectPlayback::Awake() {
    // Looked up once: the effect's hierarchy never changes after it is built.
    for (engine::ParticleSystem* system : gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true))
        systems_.emplace_back(system);
}

void EffectPlayback::OnEnable() { Replay(); }

void EffectPlayback::OnDisable() { KillTweens(); }

void EffectPlayback::Replay() {
    // Each system from empty, so no particle of the last showing survives.
    for (const auto& ref : systems_) {
        engine::ParticleSystem* system = ref.Get();
        if (!system) continue;
        system->Stop(false, engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
        system->Play(false);
    }

    // Replay can be called while an earlier run is still going. The old tweens must go before the
    // start values are set, or they would pull the same targets away again.
    KillTweens();
    for (const Flash& flash : flashes) {
        engine::SpriteRenderer* renderer = flash.renderer.Get();
        if (!renderer) continue;
        engine::Transform* t = renderer->transform();
        t->SetLocalScale(engine::Vector3(flash.startScale, flash.startScale, 1.0f));
        renderer->SetColor(renderer->color().WithAlpha(flash.startAlpha));
        engine::Tweens::Scale(t, engine::Vector3(flash.endScale, flash.endScale, 1.0f), flash.duration)
            .SetDelay(flash.delay)
            .SetEase(engine::Ease::OutQuad);
        engine::Tweens::Fade(renderer, flash.endAlpha, flash.duration).SetDelay(flash.delay).SetEase(engine::Ease::InQuad);
    }
    for (const Spin& spin : spins) {
        engine::Transform* t = spin.transform.Get();
        if (!t) continue;
        t->SetLocalEulerAngles(engine::Vector3(0.0f));
        // With incremental loops each round adds to the last: 180 degrees, then on to 360, with no
        // snap back to 0.
        engine::Tweens::LocalRotate(t, engine::Vector3(0.0f, 0.0f, spin.degrees), spin.duration,
                                    engine::RotateMode::FastBeyond360)
            .SetEase(engine::Ease::Linear)
            .SetLoops(spin.loops, engine::LoopType::Incremental);
    }
}

void EffectPlayback::KillTweens() {
    for (const Flash& flash : flashes) {
        if (engine::SpriteRenderer* renderer = flash.renderer.Get()) {
            // The fade runs on the renderer and the scale on its transform, so both are killed.
            engine::Tweens::KillTarget(renderer);
            engine::Tweens::KillTarget(renderer->transform());
        }
    }
    for (const Spin& spin : spins)
        if (engine::Transform* t = spin.transform.Get()) engine::Tweens::KillTarget(t);
}

}  // namespace content
