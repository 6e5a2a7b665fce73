// The drain, the game-over line, the tilt bar and the ball zones. The zones
// are trigger boxes on the Default layer, which meets the lower floor's balls
// whatever collisions an IgnoreBoxesArea has switched off; a board that puts
// a zone on a raised floor sets that floor's layer on it.

#include <string>

#include "content/templates/TableTemplates.h"
#include "content/templates/TemplateParts.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "game/core/GlobalDeclarations.h"
#include "engine/physics/AreaEffector2D.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/AutoDestroy.h"
#include "game/table/BallInAreaTrigger.h"
#include "game/table/BallInGameTrigger.h"
#include "game/table/BaseAreaEffector.h"
#include "game/table/BaseTrigger.h"
#include "game/table/DisableObjectsOnTrigger.h"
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

// A trigger box whose area force pushes ramp balls up the table, gently:
// less than their weight, so nothing ever comes to rest against it.
GameObject* BuildAreaForce() {
    GameObject* zone = TriggerBox("AreaForce", kZoneSize);
    zone->GetComponent<engine::BoxCollider2D>()->SetUsedByEffector(true);
    auto* force = zone->AddComponent<engine::AreaEffector2D>();
    force->SetUseGlobalAngle(true);
    force->SetForceAngle(90.0f);
    force->SetForceMagnitude(12.0f);
    force->SetColliderMask(1 << GlobalDeclarations::Layers::HigherFloor);
    zone->AddComponent<orvane::BaseAreaEffector>();
    return zone;
}

GameObject* BuildCustomTrailSpark() {
    GameObject* spark = GameObject::Create("CustomTrailSpark");
    spark->transform()->SetLocalScale({0.35f, 0.35f, 1.0f});
    auto* renderer = spark->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite("Spark");
    renderer->SetColor(engine::Color(1.0f, 0.92f, 0.55f, 0.8f));
    renderer->SetSortingLayerName(GlobalDeclarations::SortingLayers::SecondFloor);
    renderer->SetSortingOrder(28);
    renderer->SetSharedMaterial(engine::Material::DefaultAdditive());
    // Each point leaves its own spark, so each takes itself away.
    spark->AddComponent<orvane::AutoDestroy>()->lifeTime = 0.5f;
    return spark;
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
    AddTemplate(registry, kDisableObjectsZoneTemplate,
                [] { return Zone<orvane::DisableObjectsOnTrigger>("DisableObjectsZone", kZoneSize); });
    AddTemplate(registry, kAreaForceTemplate, &BuildAreaForce);
    AddTemplate(registry, kCustomTrailSparkTemplate, &BuildCustomTrailSpark);
}

}  // namespace content::table_templates
