#pragma once
#include "engine/scene/Registry.h"

namespace content {

// Registers every scene, template and asset of the game, and the build list.
void RegisterAll(engine::Registry& registry);

// Each content area registers its own part.
void RegisterCollisionMatrix(engine::Registry& registry);  // content/physics
void RegisterDemo(engine::Registry& registry);             // content/demo (scene "Demo")
void RegisterDemoUi(engine::Registry& registry);           // content/demo (UI and sound of the demo)
void RegisterSounds(engine::Registry& registry);           // content/sounds
void RegisterMotion(engine::Registry& registry);           // content/clips (shake presets, clips)
void RegisterGameSounds(engine::Registry& registry);       // content/sounds (the sound manager's template)
void RegisterEffects(engine::Registry& registry);          // content/effects (pooled effects, effect managers)
void RegisterStartupScenes(engine::Registry& registry);    // content/scenes (intro and title)
void RegisterBallTemplates(engine::Registry& registry);    // content/templates (ball, flippers, zones)
void RegisterBoards(engine::Registry& registry);           // content/boards (board scene, level, base and level boards)
void RegisterHud(engine::Registry& registry);              // content/ui (HUD, launcher, board panels)

}  // namespace content
