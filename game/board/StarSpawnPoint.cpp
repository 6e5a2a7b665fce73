/*
 * Staggers the stars by giving each marker a delay from a shared counter, then passes its
 * position, layer and drawing to the star controller. Either its own first frame or the controller
 * may schedule it; a flag lets the first call win.
 */
#include "game/board/StarSpawnPoint.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/board/StarController.h"

namespace orvane {

float StarSpawnPoint::SpawnDelay = StarSpawnPoint::SpawnDelayStep;

StarSpawnPoint::StarSpawnPoint() { callbackFlags_ = 0; }

void StarSpawnPoint::ResetStatics() { SpawnDelay = SpawnDelayStep; }

void StarSpawnPoint::Start() { ScheduleSpawn(); }

void StarSpawnPoint::ScheduleSpawn() {
    if (_spawnScheduled) return;
    _spawnScheduled = true;
    Invoke("SpawnStar", SpawnDelay);
    // Three markers scheduled in the same frame wait 0.2, 0.4 and 0.6 s, so their stars appear one
    // by one.
    SpawnDelay += SpawnDelayStep;
}

void StarSpawnPoint::SpawnStar() {
    engine::GameObject* object = gameObject();
    if (!object) return;
    if (StarController* controller = StarController::Instance.Get()) {
        const engine::SpriteRenderer* drawing = spriteRenderer();
        controller->SpawnAt(transform()->position(), object->layer(), drawing ? drawing->sortingLayerID() : 0,
                            drawing ? drawing->sortingOrder() : 0, IsSecondFloor, MatchingObjectiveIds,
                            drawing ? drawing->sharedMaterialHandle() : nullptr);
    }
    // The marker goes even when there was no controller to place a star.
    engine::Destroy(object);
}

const engine::MethodTable* StarSpawnPoint::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable::Of<StarSpawnPoint>({{"SpawnStar", &StarSpawnPoint::SpawnStar}});
    return &table;
}

}  // namespace orvane
