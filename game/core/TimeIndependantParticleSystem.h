#pragma once
// Runs its particle system, children included, on real time, so the effect
// goes on while the game is paused.

#include <vector>

#include "engine/scene/MethodTable.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class ParticleSystem;
}

namespace orvane {

class TimeIndependantParticleSystem : public VantorBehaviour2D {
public:
    // Bound in the scene: starts the effect again from its beginning.
    void Play();

    void Awake() override;
    void Update() override;
    const engine::MethodTable* Methods() const override;

private:
    void Advance(bool restart);

    engine::Ref<engine::ParticleSystem> pSystem;
    // pSystem and the systems below it (hidden ones too), gathered once when
    // it wakes rather than searched for every frame.
    std::vector<engine::Ref<engine::ParticleSystem>> _family;
};

}  // namespace orvane
