#pragma once
// Fixtures shared by the tests that play on boards: the real board scene
// loaded fresh, and a stand-in badge pop-up for menus built by hand (the
// board HUD builds the real one; without it the menus refuse to freeze play).

#include <gtest/gtest.h>

#include <string>

#include "content/Content.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "game/core/GlobalDeclarations.h"
#include "game/missions/SceneLevelManager.h"
#include "game/table/BoardStateManager.h"
#include "game/ui/MenuLogic2d.h"
#include "tests/game/support/BoardStatics.h"
#include "tests/support/EngineTest.h"

namespace game_test {

class RealBoardTest : public testing_support::EngineTest {
protected:
    // Every class-wide value fresh, the settings in this test's own folder,
    // then the board scene with all its content.
    bool LoadBoard() {
        ResetBoardStatics();
        rt().Module<engine::SettingsModule>().store().Open(dataDir_.path());
        content::RegisterAll(rt().registry());
        return rt().LoadSceneNow(std::string(orvane::GlobalDeclarations::Scenes::OrvaneBoard));
    }
    // The board's class-wide values go with the runtime, so no later test sees them.
    void TearDown() override {
        EngineTest::TearDown();
        ResetBoardStatics();
    }
};

// The real board half a second in, with its state manager and level board at hand.
class LevelBoardTest : public RealBoardTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadBoard());
        StepSeconds(0.5, 1.0 / 30.0);
        state = orvane::BoardStateManager::Instance.Get();
        ASSERT_NE(state, nullptr);
        const orvane::SceneLevelManager* level = orvane::SceneLevelManager::Instance.Get();
        ASSERT_NE(level, nullptr);
        board = level->LevelBoardObject();
        ASSERT_NE(board, nullptr);
    }

    orvane::BoardStateManager* state = nullptr;
    engine::GameObject* board = nullptr;
};

// At the scene's root: a level manager clears the children of its own object.
inline engine::GameObject* AddBadgePopUp(orvane::MenuLogic2d& menus) {
    engine::GameObject* badge = engine::GameObject::Create("BadgeUnlockedPopUp");
    badge->SetActive(false);
    menus.BadgeUnlockedPopUp = badge;
    return badge;
}

}  // namespace game_test
