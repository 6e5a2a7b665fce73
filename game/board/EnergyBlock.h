#pragma once
// A group of energy atoms: the block's descendants tagged "CURRENCY", set up
// 4 to 5 s after the block is enabled (so its spawn points have placed their
// atoms by then). When every atom is taken it reports to the level
// objectives, puts its mission indicators out and finishes 2 s later.

#include <optional>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/MethodTable.h"
#include "engine/scene/Object.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace orvane {

class EnergyBlock : public VantorBehaviour2D {
public:
    using BadgeType = GlobalDeclarations::BadgeType;

    EnergyBlock();

    // Stagger between the atoms' appearances, in seconds.
    float DelayBetweenCoins = 0.1f;
    // Activated when the block finishes; may be empty.
    engine::Ref<engine::GameObject> EnableOnDeath;
    // At the end: true removes the block behaviour, false leaves it as it is.
    bool DestroyOnDeath = true;

    // Also the delayed call "InitializeGroup".
    void InitializeGroup();
    void CheckIfGroupIsFinished();
    engine::Routine EnableDeferred(int currentIndex);
    // Puts out the mission indicators of the block's objective id.
    void DisableAssociatedIndicators();
    // The mission manager's news of a new mission.
    void MissionChanged(BadgeType currMission);
    // One taken atom came back; never below 0.
    void NotifyEnergyReset();

    int Collected() const { return _collected; }
    int MemberCount() const { return _allChildren ? static_cast<int>(_allChildren->size()) : 0; }
    bool HasMembers() const { return _allChildren.has_value(); }

    void OnEnable() override;
    void Start() override;
    const engine::MethodTable* Methods() const override;

private:
    engine::Routine _DoGroupFinishProcess();

    std::optional<std::vector<engine::Ref<engine::Transform>>> _allChildren;
    int _collected = 0;
    bool _finishing = false;
};

}  // namespace orvane
