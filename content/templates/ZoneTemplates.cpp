// The drain, the game-over line, the tilt bar and the ball zones. The zones
// are trigger boxes on the Default layer, which meets every ball layer, so a
// zone keeps seeing a ball whatever floor it is on and whatever collisions an
// IgnoreBoxesArea has switched off.

#include <string>

#include "content/templates/TableTemplates.h"
#include "content/templates/TemplateParts.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "game/core/GlobalDeclarations.h"
#include "game/table/BallInAreaTrigger.h"
#include "game/table/BallInGameTrigger.h"
#include "game/table/BaseTrigger.h"
#include "game/table/GameOverZone.h"
#include "game/table/IgnoreBoxesArea.h"
#include "game/table/InsideRamp.h"
#include "game/table/SpeedDampen.h"
#include "game/table/TiltBar.h"

namespace content::table_templates {

namespace {

using engine::GameObject;
using engine::Vector2;
using orvane::GlobalDeclarations;

// Default sizes; the board sets its own on the BoxCollider2D.
constexpr Vector2 kDrainSize{15.0f, 1.3f};
constexpr Vector2 kZoneSize{2.0f, 2.0f};
constexpr Vector2 kBallInGameSize{1.6f, 0.8f};
constexpr Vector2 kGridAreaSize{6.0f, 6.0f};

GameObject* TriggerBox(const std::string& name, Vector2 size) {
    GameObject* zone = GameObject::Create(name);
    auto* box = zone->AddComponent<engine::BoxCollider2D>();
    box->SetSize(size);
    box->SetIsTrigger(true);
    return zone;
}

template <class Behaviour>
GameObject* Zone(const std::string& name, Vector2 size) {
    GameObject* zone = TriggerBox(name, size);
    zone->AddComponent<Behaviour>();
    return zone;
}

GameObject* BuildDrain() {
    GameObject* drain = TriggerBox("DeadZone", kDrainSize);
    drain->SetTag(std::string(GlobalDeclarations::Tags::DeadZone));
    return drain;
}

GameObject* BuildGameOverZone() {
    GameObject* line = GameObject::Create("GameOverZone");
    line->AddComponent<orvane::GameOverZone>();
    return line;
}

GameObject* BuildTiltBar() {
    GameObject* bar = GameObject::Create("TiltBar");
    bar->AddComponent<orvane::TiltBar>();
    return bar;
}

void AddTemplate(engine::Registry& registry, std::string_view name, GameObject* (*build)()) {
    registry.AddTemplate(std::string(name), build);
}

}  // namespace

void RegisterZones(engine::Registry& registry) {
    AddTemplate(registry, kDrainTemplate, &BuildDrain);
    AddTemplate(registry, kGameOverZoneTemplate, &BuildGameOverZone);
    AddTemplate(registry, kTiltBarTemplate, &BuildTiltBar);
    AddTemplate(registry, kBallInGameZoneTemplate,
                [] { return Zone<orvane::BallInGameTrigger>("BallInGameZone", kBallInGameSize); });
    AddTemplate(registry, kGridAreaTemplate, [] { return Zone<orvane::BallInAreaTrigger>("GridArea", kGridAreaSize); });
    AddTemplate(registry, kInsideRampTemplate, [] { return Zone<orvane::InsideRamp>("InsideRamp", kZoneSize); });
    AddTemplate(registry, kRollingSurfaceTemplate, [] { return Zone<orvane::BaseTrigger>("RollingSurface", kZoneSize); });
    AddTemplate(registry, kIgnoreBoxesAreaTemplate,
                [] { return Zone<orvane::IgnoreBoxesArea>("IgnoreBoxesArea", kZoneSize); });
    AddTemplate(registry, kSpeedDampenTemplate, [] { return Zone<orvane::SpeedDampen>("SpeedDampen", kZoneSize); });
}

}  // namespace content::table_templates
