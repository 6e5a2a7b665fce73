#pragma once
// A group of coins: the block's descendants tagged "CURRENCY". Enabling the
// block sets its coins up one after another; when the last one is taken the
// block reports to the level objectives and finishes 2 s later.

#include <optional>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace orvane {

class Coin2d;

class CurrencyBlock : public VantorBehaviour2D {
public:
    CurrencyBlock();

    // Stagger between the coins' appearances, in seconds.
    float DelayBetweenCoins = 0.1f;
    // Activated when the block finishes; may be empty.
    engine::Ref<engine::GameObject> EnableOnDeath;
    // At the end: true removes the block behaviour (its object stays), false
    // deactivates the block's object.
    bool DestroyOnDeath = true;

    // Finds the members (first time only) and sets up every coin among them.
    // The count of taken coins starts again from 0, so a block shown again
    // must be taken whole again; coins the pool took back after the last
    // round are replaced by fresh ones from the pool in the same places.
    void InitializeGroup();
    // A coin of the block has been taken.
    void CheckIfGroupIsFinished();
    // Activates the members one by one, DelayBetweenCoins apart (an engine
    // routine; nothing on the board starts it).
    engine::Routine EnableDeferred(int currentIndex);

    int Collected() const { return _collected; }
    // 0 until the first set-up.
    int MemberCount() const { return _allChildren ? static_cast<int>(_allChildren->size()) : 0; }
    bool IsFinishing() const { return _finishing; }

    // Activates members[from], members[from + 1], ... `delay` apart; shared
    // with the energy block, whose atoms come up the same way.
    static engine::Routine EnableInTurn(const std::optional<std::vector<engine::Ref<engine::Transform>>>& members,
                                        int from, float delay);
    // The descendants of `root` (itself included) that are active and tagged
    // "CURRENCY", in hierarchy order.
    static std::vector<engine::Ref<engine::Transform>> FindMembers(engine::Transform* root);

    void OnEnable() override;
    void Start() override;

private:
    // Where and how a member coin lay when the group was first set up.
    struct CoinPlacement {
        bool isCoin = false;
        engine::Vector3 position{0.0f};
        int sortingOrder = 0;
        engine::Vector3 scale{1.0f};
        int sortingLayer = 0;
        bool isRed = false;
        int physicsLayer = 0;
    };

    engine::Routine _DoGroupFinishProcess();
    // Lists the block with the level objectives, once while it is listed.
    void Register();
    // The member's coin, or a new one from the pool when the old one has left
    // the block; null when the member is no coin or the pool has none.
    Coin2d* CoinOfMember(std::size_t index);

    std::vector<CoinPlacement> _placements;
    std::optional<std::vector<engine::Ref<engine::Transform>>> _allChildren;
    int _collected = 0;
    bool _finishing = false;
    // Listed with the level objectives: from the first frame until the group
    // finishes, and again each time the block is shown after that.
    bool _registered = false;
    bool _started = false;
    engine::RoutineHandle _finishHandle;
};

}  // namespace orvane
