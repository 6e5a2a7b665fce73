#pragma once
// The board features of the Orvane tables, each group built by its own
// function onto the board it belongs to. The level board builds its frame
// (arch, orbit, top lanes) and the second floor's root first, then calls these
// in the order below; the base board calls BuildBaseFeatures after its own
// walls, slingshots and flippers. Links between groups (a switch group that
// opens the rainbow road, the coins that road shows) are made by the level
// board after all groups are built, by object name.

namespace engine {
class Registry;
class Transform;
struct Template;
}  // namespace engine

namespace content::board {

// The parts a level-board feature group builds on.
struct LevelBoardParts {
    engine::Transform* board = nullptr;        // the level board's root
    engine::Transform* secondFloor = nullptr;  // shown only while a ball is up there
};

// Bumpers, ring ropes, balloon letters, rocks.
void BuildBumperFeatures(const LevelBoardParts& parts);
// The ramp to the second floor, the second floor's floor, exit holes and jumps, the rainbow road.
void BuildFloorFeatures(const LevelBoardParts& parts);
// Coin blocks and spawn points, energy atoms.
void BuildCollectibleFeatures(const LevelBoardParts& parts);
// Star spawn points and the star controller.
void BuildStarFeatures(const LevelBoardParts& parts);
// Switches, the switch group, the multiball gate with its lights, mission indicators.
void BuildSwitchFeatures(const LevelBoardParts& parts);
// Theater seats on the second floor, lane lights in the top lanes.
void BuildTheaterFeatures(const LevelBoardParts& parts);
// Guardians and their landing points.
void BuildGuardianFeatures(const LevelBoardParts& parts);
// Lights, decor, the top machine, planets, sirens, neon laser paths and the background grid.
void BuildDecorFeatures(const LevelBoardParts& parts);

// The ball zones (rolling surfaces, the orbit's lanes, the launch area) and
// the devices riding on other groups' parts; built after every other group.
void BuildZoneFeatures(const LevelBoardParts& parts);
// Drop targets, worm spawn zones, the boss health bar holder.
void BuildEnemyFeatures(const LevelBoardParts& parts);
// The drop target's template, for the board scene's enemy manager.
const engine::Template* EnemyShootingTargetTemplate();
// The worm boss's pool template "WormBoss", registered with the effect templates.
void RegisterEnemyTemplates(engine::Registry& registry);

// The mini plunger, the wall flipper and its zone, the breakout paddle.
void BuildFlipperDevices(const LevelBoardParts& parts);

// On the base board: lane covers over the outlanes, slingshot kicks and lights.
void BuildBaseFeatures(engine::Transform* base);

}  // namespace content::board
