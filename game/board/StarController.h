#pragma once
// The board's single star registry. It places a star for every star spawn
// point, counts the stars still to take, completes the stars mission when
// the last one is taken and brings them all back 3 s later. The mission
// manager asks it for the stars left and forwards mission changes to it.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Math.h"
#include "engine/scene/MethodTable.h"
#include "engine/scene/Object.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Material;
struct Template;
}  // namespace engine

namespace orvane {

class Star2d;

class StarController : public VantorBehaviour2D {
public:
    using BadgeType = GlobalDeclarations::BadgeType;

    static engine::Ref<StarController> Instance;
    // Second-floor stars placed and not yet taken.
    static int TheaterRelatedStars;

    StarController();

    // Registered stars, in registration order.
    std::vector<engine::Ref<Star2d>> Stars;
    // Scene value: the star template used when the board state manager names
    // none.
    const engine::Template* StarPrefab = nullptr;

    // Registers a star once; a star already known is not counted again.
    void AddStarToList(Star2d* newStar);
    // Places a star from the template, as a child of the controller. Returns
    // it, or null without a template.
    Star2d* SpawnAt(engine::Vector3 position, int layer, int sortingLayerId, int sortingOrder, bool isSecondFloor,
                    const std::vector<std::string>& matchingObjectiveIds, std::shared_ptr<engine::Material> material);
    // One star fewer; the last one completes the stars mission.
    void CollectStar();
    // Delayed call by name: every registered star comes back.
    void ResetStars();
    void NotifyMissionListeners(BadgeType currentMission);
    int GetCurrentStars() const { return _currentStars; }
    int GetTotalStars() const { return _totalStars; }

    void Awake() override;
    void Start() override;
    const engine::MethodTable* Methods() const override;

    static void ResetStatics();

private:
    void ScheduleSleepingSpawnPoints();

    int _totalStars = 0;
    int _currentStars = 0;
    const engine::Template* _starPrefab = nullptr;
};

}  // namespace orvane
