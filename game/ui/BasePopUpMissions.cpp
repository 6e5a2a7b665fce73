/*
 * Looks up the labels, ticks and fills of the rows once in Awake and keeps them in arrays, so the
 * accessors only check the index and read a slot. Any part may be missing: lookups then give null,
 * and callers test the result before using it. OnEnable hands over to the subclass's
 * SetMissionText, which finds the rows through these accessors.
 */
#include "game/ui/BasePopUpMissions.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace orvane {

namespace {

engine::GameObject* Child(engine::Transform* root, const std::string& path) {
    engine::Transform* found = root ? root->Find(path) : nullptr;
    return found ? found->gameObject() : nullptr;
}

bool InRange(int row) { return row >= 0 && row < BasePopUpMissions::kRows; }

}  // namespace

void BasePopUpMissions::Awake() {
    VantorBehaviour2D::Awake();
    engine::Transform* root = transform();
    for (int i = 0; i < kRows; ++i) {
        // Rows count from 0 in code but from 1 in the scene: i = 0 looks for "Mission1/Label", i =
        // 2 for "Mission3/Label".
        const std::string row = "Mission" + std::to_string(i + 1) + "/";
        engine::GameObject* label = Child(root, row + "Label");
        engine::GameObject* fill = Child(root, row + "BlockFill");
        _missionLabels[static_cast<std::size_t>(i)] = label ? label->GetComponent<engine::Text>() : nullptr;
        _missionTicks[static_cast<std::size_t>(i)] = Child(root, row + "Tick");
        _missionFills[static_cast<std::size_t>(i)] = fill ? fill->GetComponent<engine::Image>() : nullptr;
    }
}

void BasePopUpMissions::OnEnable() { SetMissionText(); }

void BasePopUpMissions::DisableAllMissions() {
    for (int i = 0; i < kRows; ++i) {
        // The row is reached through its label, so a row without a label stays as it is, while its
        // tick is still hidden.
        if (engine::GameObject* row = MissionRow(i)) row->SetActive(false);
        if (engine::GameObject* tick = MissionTick(i)) tick->SetActive(false);
    }
}

engine::Text* BasePopUpMissions::MissionLabel(int row) const {
    return InRange(row) ? _missionLabels[static_cast<std::size_t>(row)].Get() : nullptr;
}

engine::GameObject* BasePopUpMissions::MissionTick(int row) const {
    return InRange(row) ? _missionTicks[static_cast<std::size_t>(row)].Get() : nullptr;
}

engine::Image* BasePopUpMissions::MissionFill(int row) const {
    return InRange(row) ? _missionFills[static_cast<std::size_t>(row)].Get() : nullptr;
}

// Nothing is cached for the row itself; an index outside 0 to 2 already yields a null label and so
// a null row.
engine::GameObject* BasePopUpMissions::MissionRow(int row) const {
    engine::Text* label = MissionLabel(row);
    engine::Transform* parent = label ? label->transform()->parent() : nullptr;
    return parent ? parent->gameObject() : nullptr;
}

}  // namespace orvane
