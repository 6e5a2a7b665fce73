#pragma once
// A fixed three-row score list: each time it is enabled, every row shows its
// name and its score one digit a slot, the ones in slot 1 and zeros in the
// slots past the score's first digit (4500 fills slots 1 to 7 with
// 0, 0, 5, 4, 0, 0, 0).
//
// A row object holds a child "Name" (a label) and a child "Score" with seven
// children "PointsSlot (1)" to "PointsSlot (7)", each with a label "Value".

#include <array>
#include <string>

#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class GameObject;
}

namespace orvane {

class ScoreList : public VantorBehaviour2D {
public:
    static constexpr int SlotCount = 7;

    ScoreList();

    // ---- Scene values (each may be left empty).
    engine::Ref<engine::GameObject> FirstScore;
    engine::Ref<engine::GameObject> SecondScore;
    engine::Ref<engine::GameObject> ThirdScore;

    // The digit of each slot, slot 1 first; every slot beyond the score's
    // digits is "0". A negative score shows the digits of its magnitude.
    static std::array<std::string, SlotCount> SlotDigits(int score);

    void OnEnable() override;

private:
    static void FillRow(engine::GameObject* row, const std::string& name, int score);
};

}  // namespace orvane
