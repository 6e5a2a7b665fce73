#pragma once
// A marker where the star controller places a star, one spawn point after
// another, 0.2 s apart. Its sprite renderer gives the star its drawing (layer,
// order, material); it goes once the star stands.

#include "engine/scene/MethodTable.h"
#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class StarSpawnPoint : public VantorBehaviour2D {
public:
    // The delay of the next spawn point's star; 0.2 s when the star controller
    // wakes, 0.2 s more for every spawn point.
    static float SpawnDelay;
    static constexpr float SpawnDelayStep = 0.2f;

    StarSpawnPoint();

    // Scene value: the star belongs to the second floor.
    bool IsSecondFloor = false;

    // Takes the next spawn delay and schedules "SpawnStar" once; later calls
    // do nothing. The spawn point's first frame calls it; the star controller
    // calls it for spawn points under a hidden parent, whose first frame may
    // not come before the stars are needed.
    void ScheduleSpawn();
    bool IsSpawnScheduled() const { return _spawnScheduled; }
    // Delayed call by name: hands the star's place and drawing to the
    // controller, then removes the spawn point.
    void SpawnStar();

    void Start() override;
    const engine::MethodTable* Methods() const override;

    static void ResetStatics();

private:
    bool _spawnScheduled = false;
};

}  // namespace orvane
