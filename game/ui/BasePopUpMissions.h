#pragma once
// The three-row objective list on pop-ups. The rows are found under the
// object when it wakes: "Mission1/Label", "Mission1/Tick", "Mission1/BlockFill"
// and the same under "Mission2" and "Mission3"; a row is the label's parent.
// Subclasses fill the rows from their own source of objectives.

#include <array>

#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace orvane {

class BasePopUpMissions : public VantorBehaviour2D {
public:
    static constexpr int kRows = 3;

    // Set by the pop-up panel before it asks for the text.
    int CurrentLevel = 0;

    void Awake() override;
    // The rows are filled again on every enabling.
    void OnEnable() override;

    virtual void SetMissionText() = 0;
    // Hides every row and its tick.
    void DisableAllMissions();

    engine::Text* MissionLabel(int row) const;
    engine::GameObject* MissionTick(int row) const;
    engine::Image* MissionFill(int row) const;
    engine::GameObject* MissionRow(int row) const;

protected:
    BasePopUpMissions() { callbackFlags_ = 0; }

    std::array<engine::Ref<engine::Text>, kRows> _missionLabels;
    std::array<engine::Ref<engine::GameObject>, kRows> _missionTicks;
    std::array<engine::Ref<engine::Image>, kRows> _missionFills;
};

}  // namespace orvane
