/*
 * Puts one shared string into whichever label kinds sit on this object, a UI text, a text mesh or
 * both.
 */
#include "game/ui/SetSelectMissionText.h"

#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalStrings.h"

namespace orvane {

void SetSelectMissionText::Start() {
    if (auto* label = GetComponent<engine::Text>()) label->SetText(GlobalStrings::TapToStartMission);
    if (auto* mesh = GetComponent<engine::TextMesh>()) mesh->SetText(GlobalStrings::TapToStartMission);
}

}  // namespace orvane
