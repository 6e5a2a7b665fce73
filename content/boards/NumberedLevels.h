#pragma once
// The level templates in "LevelResources": one per level a player can select
// ("Level{n}_{chapter}"), all on the Orvane boards until other boards exist.

#include <string>

#include "engine/scene/Registry.h"

namespace engine {
class GameObject;
}

namespace content::board {

// What a level template shows and sets: its number and chapter, and the
// banner that stands in place of the first ball's entrance.
struct LevelTemplateLook {
    int level = 0;
    int chapter = 1;
    std::string title;
    std::string subtitle;
    // The light-and-door effect that opens the level and closes it once won.
    bool withCurtain = false;
};

// A level template: the LevelController on the Orvane boards and its intro
// banner (shown when the first ball is due, gone after a moment or a tap).
engine::GameObject* BuildLevelTemplate(const LevelTemplateLook& look);

// "LevelResources/Level1_1" ... "Level17_1" and "Level20_1".
void RegisterNumberedLevels(engine::Registry& registry);

}  // namespace content::board
