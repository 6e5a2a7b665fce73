/*
 * Advances a group of particle systems by hand with the unscaled frame time. Awake gathers the
 * group, Update moves it on by one frame, and Play takes the same path with the restart flag set.
 */
#include "game/core/TimeIndependantParticleSystem.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace orvane {

void TimeIndependantParticleSystem::Awake() {
    VantorBehaviour2D::Awake();
    pSystem = GetComponent<engine::ParticleSystem>();
    _family.clear();
    // Without a system on this object the children are not gathered either, and Advance has
    // nothing to do.
    if (!pSystem) return;
    _family.emplace_back(pSystem);
    for (engine::ParticleSystem* system : gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true))
        if (system != pSystem.Get()) _family.emplace_back(system);
}

void TimeIndependantParticleSystem::Update() { Advance(/*restart=*/false); }

void TimeIndependantParticleSystem::Play() { Advance(/*restart=*/true); }

void TimeIndependantParticleSystem::Advance(bool restart) {
    const float realDelta = engine::Time::unscaledDeltaTime();
    for (const engine::Ref<engine::ParticleSystem>& entry : _family) {
        engine::ParticleSystem* system = entry.Get();
        // Hidden or switched-off systems sit out, as in the engine's own advance.
        if (!system || !system->isActiveAndEnabled()) continue;
        // The children have their own entries in _family, so including them here would advance
        // them more than once per frame.
        system->Simulate(realDelta, /*withChildren=*/false, restart);
    }
}

const engine::MethodTable* TimeIndependantParticleSystem::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<TimeIndependantParticleSystem>(
        {{"Play", &TimeIndependantParticleSystem::Play}}, VantorBehaviour2D::Methods());
    return &table;
}

}  // namespace orvane
