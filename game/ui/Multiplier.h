#pragma once
// A floating multiplier sign on the board (the pooled "MultiplierRoot"
// template). When enabled it plays the first clip of its child
// "ScoreAnimation".

#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class GameObject;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace orvane {

class Multiplier : public VantorBehaviour2D {
public:
    engine::Ref<engine::SpriteRenderer> MultiplierSprite;
    engine::Ref<engine::GameObject> ParticleEffectsRoot;

    void SetSprite(engine::Sprite* sprite);
    // Tints every particle system under ParticleEffectsRoot.
    void SetParticleColors(engine::Color color);

    void OnEnable() override;
};

}  // namespace orvane
