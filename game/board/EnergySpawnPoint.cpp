/*
 * Swaps a placed marker for a pooled energy ball. Awake schedules Spawn by name after a random
 * delay, and Spawn copies the marker's parent, layer, position, scale and sorting onto the ball
 * before it destroys the marker. When no ball can be had, Spawn logs a warning and leaves the
 * marker in the scene.
 */
#include "game/board/EnergySpawnPoint.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Log.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"
#include "game/board/EnergyBall.h"
#include "game/core/VantorPoolManager.h"

namespace orvane {

EnergySpawnPoint::EnergySpawnPoint() { callbackFlags_ = 0; }

void EnergySpawnPoint::Awake() {
    VantorBehaviour2D::Awake();
    Invoke("Spawn", engine::Random::Range(2.0f, 3.0f));
}

void EnergySpawnPoint::Spawn() {
    engine::GameObject* atomObject = VantorPoolManager::GetEnergyBall();
    EnergyBall* atom = atomObject ? atomObject->GetComponent<EnergyBall>() : nullptr;
    if (!atom) {
        engine::Log::Warning("EnergySpawnPoint: no energy atom to place at " + gameObject()->name());
        return;
    }
    atomObject->SetActive(true);
    atomObject->transform()->SetParent(transform()->parent(), true);
    atomObject->SetLayer(gameObject()->layer());
    // A marker without a sprite renderer hands over order 0 and layer 0.
    int order = 0;
    int layer = 0;
    if (engine::SpriteRenderer* marker = spriteRenderer()) {
        order = marker->sortingOrder();
        layer = marker->sortingLayerID();
    }
    atom->SetInitialValues(transform()->position(), order, transform()->localScale(), layer);
    engine::Destroy(gameObject());
}

const engine::MethodTable* EnergySpawnPoint::Methods() const {
    // The name here must match the string given to Invoke in Awake.
    static const engine::MethodTable table =
        engine::MethodTable::Of<EnergySpawnPoint>({{"Spawn", &EnergySpawnPoint::Spawn}});
    return &table;
}

}  // namespace orvane
