#pragma once
// Holds the object of the coin-shower bonus level. Nothing starts that level;
// the manager only keeps it reachable. One per board scene; it publishes
// itself in Instance when it wakes.

#include "engine/scene/Object.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace orvane {

class BonusLevelManager : public VantorBehaviour2D {
public:
    BonusLevelManager();

    static engine::Ref<BonusLevelManager> Instance;

    // Scene value.
    engine::Ref<engine::GameObject> CoinShower;

    // CoinShower whatever the kind: there is only the one.
    engine::GameObject* GetBonusLevelByType(GlobalDeclarations::BonusLevelType _bonusLevelType) const;

    static void ResetStatics();

    void Awake() override;
};

}  // namespace orvane
