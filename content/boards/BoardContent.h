#pragma once
// The pieces of the board content, each registering its own scene or template.

#include "engine/scene/Registry.h"

namespace content::board {

// "BoardBaseResources/OrvaneBase": the lower half of the table.
void RegisterOrvaneBase(engine::Registry& registry);
// "BoardResources/OrvaneBoard": the upper playfield.
void RegisterOrvaneLevelBoard(engine::Registry& registry);
// "LevelResources/Level10000_1": the open-ended level and its intro.
void RegisterOpenLevel(engine::Registry& registry);
// The scene "OrvaneBoard" with its managers, camera and HUD.
void RegisterOrvaneBoardScene(engine::Registry& registry);

}  // namespace content::board
