// The level template "LevelResources/Level10000_1": the open-ended level on
// the Orvane boards. It configures no objectives and is never won; its intro
// banner stands in place of the first ball's entrance, shows for a moment (or
// until tapped) and then calls the arm in. The numbered levels register with
// it, so that every level a player can select has its template.
#include "content/boards/BoardContent.h"
#include "content/boards/NumberedLevels.h"
#include "engine/scene/Registry.h"
#include "game/core/GlobalDeclarations.h"
#include "game/missions/SceneLevelManager.h"

namespace content::board {

namespace {

constexpr int kOpenLevel = 10000;
constexpr int kOpenChapter = 1;

engine::GameObject* BuildOpenLevel() {
    LevelTemplateLook look;
    look.level = kOpenLevel;
    look.chapter = kOpenChapter;
    look.title = "OPEN SPACE";
    look.subtitle = "endless run - keep the base alive";
    return BuildLevelTemplate(look);
}

}  // namespace

void RegisterOpenLevel(engine::Registry& registry) {
    registry.AddTemplate(orvane::GlobalDeclarations::LevelResourcesFolder + "/" +
                             orvane::SceneLevelManager::FormatLevelName(kOpenLevel, kOpenChapter),
                         &BuildOpenLevel);
    RegisterNumberedLevels(registry);
}

}  // namespace content::board
