// The level board "BoardResources/OrvaneBoard": the upper playfield of the
// open-ended table. The top arch closes the outer walls; behind the orbit
// rail a lane runs from one side of the table over the top to the other;
// under the rail, three top lanes. The feature groups of LevelFeatures.h
// fill the middle, and the second floor floats over its upper part.
#include <string>

#include "content/boards/BoardContent.h"
#include "content/boards/LevelFeatures.h"
#include "content/boards/NeonPieces.h"
#include "content/boards/OrvaneBoardGeometry.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Log.h"
#include "engine/scene/Transform.h"
#include "game/board/RainbowRoadRamp.h"
#include "game/board/RampManager.h"
#include "game/board/SwitchGroup.h"
#include "game/core/GlobalDeclarations.h"

namespace content::board {

namespace {

using orvane::GlobalDeclarations;

void BuildTopArch(Transform* board) { NeonWall("TopArch", board, ArcPoints(kTopArch), WallNeon()); }

// The inner rail: the left straight, the arc over the top lanes, the right straight.
std::vector<Vector2> OrbitRailPoints() {
    std::vector<Vector2> rail = Points(kLeftOrbitRail);
    const std::vector<Vector2> arc = ArcPoints(kOrbitRailArc);
    rail.insert(rail.end(), arc.begin() + 1, arc.end());
    const std::vector<Vector2> right = MirroredPoints(kLeftOrbitRail);
    rail.insert(rail.end(), right.rbegin() + 1, right.rend());
    return rail;
}

void BuildOrbit(Transform* board) {
    GameObject* orbit = MakeObject("Orbit", board);
    orbit->SetTag("ORBIT");
    NeonWall("OrbitRail", orbit->transform(), OrbitRailPoints(), OrbitNeon());
    NeonPost("LeftOrbitPost", orbit->transform(), kLeftOrbitPost, kOrbitPostRadius, OrbitNeon());
    NeonPost("RightOrbitPost", orbit->transform(), Mirror(kLeftOrbitPost), kOrbitPostRadius, OrbitNeon());

    // Arrows at both mouths show the way in.
    const Point mouths[] = {{-6.75f, 1.3f}, {6.75f, 1.3f}};
    for (const Point& mouth : mouths) {
        GameObject* arrow = MakeObject("OrbitArrow", orbit->transform(), ToVector3(mouth));
        AddSprite(arrow, "Chevron", OrbitNeon().core.WithAlpha(0.8f), GlobalDeclarations::SortingLayers::BoardElements,
                  2, 0.7f);
        AddGlow(arrow, OrbitNeon().glow, 2.2f, GlobalDeclarations::SortingLayers::BoardElements, 1);
    }
}

void BuildTopLanes(Transform* board) {
    GameObject* lanes = MakeObject("TopLanes", board);
    int index = 0;
    for (const auto& guide : kTopLaneGuides) {
        NeonWall("TopLaneGuide" + std::to_string(++index), lanes->transform(), Points(guide), LaneNeon());
        NeonPost("TopLanePost" + std::to_string(index), lanes->transform(), guide[0], 0.16f, LaneNeon());
    }
    // A soft light in each lane, where the lane lights will stand.
    const float laneCentres[] = {-1.8f, 0.0f, 1.8f};
    for (float x : laneCentres) {
        GameObject* light = MakeObject("LaneGlow", lanes->transform(), {x, 10.1f, 0.0f});
        AddSprite(light, "GlowSoft", LaneNeon().glow, GlobalDeclarations::SortingLayers::BoardElements, 0, 1.6f)
            ->SetSharedMaterial(engine::Material::DefaultAdditive());
    }
}

template <class T>
T* ComponentAt(Transform* board, const char* path) {
    Transform* found = board->Find(path);
    T* component = found ? found->gameObject()->GetComponentInChildren<T>(true) : nullptr;
    if (!component) engine::Log::Warning(std::string("OrvaneBoard: nothing to link at ") + path);
    return component;
}

// Links between feature groups, made once every group stands: the right
// switches bring in the rainbow road ramp, which shows its coins and puts
// those switches back up when it leaves.
void LinkFeatures(Transform* board) {
    Transform* rampObject = board->Find("RainbowRoadRamp");
    if (auto* group = ComponentAt<orvane::SwitchGroup>(board, "SwitchFeatures/RightSwitches"))
        group->EnableOnDeath = rampObject ? rampObject->gameObject() : nullptr;
    if (auto* manager = ComponentAt<orvane::RampManager>(board, "RainbowRoadRamp")) {
        Transform* coins = board->Find("RampCoins");
        manager->CoinGroup = coins ? coins->gameObject() : nullptr;
    }
    if (auto* road = ComponentAt<orvane::RainbowRoadRamp>(board, "RainbowRoadTrack"))
        road->SwitchGroup = ComponentAt<orvane::SwitchGroup>(board, "SwitchFeatures/RightSwitches");
}

GameObject* BuildOrvaneLevelBoard() {
    GameObject* root = GameObject::Create("OrvaneBoard");
    root->SetTag(std::string(GlobalDeclarations::Tags::Board));
    BuildTopArch(root->transform());
    BuildOrbit(root->transform());
    BuildTopLanes(root->transform());

    const LevelBoardParts parts{root->transform(), MakeObject("SecondFloor", root->transform())->transform()};
    BuildFloorFeatures(parts);
    BuildBumperFeatures(parts);
    BuildCollectibleFeatures(parts);
    BuildStarFeatures(parts);
    BuildSwitchFeatures(parts);
    BuildTheaterFeatures(parts);
    BuildGuardianFeatures(parts);
    BuildFlipperDevices(parts);
    BuildDecorFeatures(parts);
    BuildEnemyFeatures(parts);
    LinkFeatures(root->transform());
    BuildZoneFeatures(parts);
    return root;
}

}  // namespace

void RegisterOrvaneLevelBoard(engine::Registry& registry) {
    registry.AddTemplate(GlobalDeclarations::BoardResourcesFolder + "/OrvaneBoard", &BuildOrvaneLevelBoard);
}

}  // namespace content::board
