/*
 * Drives one pooled multiplier sign: enabling it restarts the score animation, while the setters
 * change its sprite and particle colour and can be called in either order.
 */
#include "game/ui/Multiplier.h"

#include "engine/motion/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/core/HelperMethods.h"

namespace orvane {

void Multiplier::OnEnable() {
    engine::Transform* child = transform()->Find("ScoreAnimation");
    // A template without the child, its animator or any clip simply shows no animation.
    if (!child) return;
    engine::Animator* animator = child->gameObject()->GetComponent<engine::Animator>();
    if (!animator) return;
    const auto& clips = animator->animationClips();
    if (!clips.empty()) animator->Play(clips.front().name);
}

void Multiplier::SetSprite(engine::Sprite* sprite) {
    if (engine::SpriteRenderer* renderer = MultiplierSprite.Get()) renderer->SetSprite(sprite);
}

void Multiplier::SetParticleColors(engine::Color color) {
    HelperMethods::ChangeParticleRendererColor(ParticleEffectsRoot.Get(), color, false, false);
}

}  // namespace orvane
