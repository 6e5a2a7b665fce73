#pragma once
// Fixtures shared by the tests that play on boards: the real board scene
// loaded fresh, and a stand-in badge pop-up for menus built by hand (the
// board HUD builds the real one; without it the menus refuse to freeze play).

#include <gtest/gtest.h>

#include <string>

#include "content/Content.h"
#include "engine/input/InputModule.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/RectTransform.h"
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

// The real board played by hand at the game's own pace: frames and seconds
// stepped, waits with a limit, and a finger's tap where a player puts it.
class PlayedBoardTest : public RealBoardTest {
protected:
    static constexpr double kFrame = 1.0 / 30.0;
    static constexpr int kFinger = 0;

    engine::InputModule& input() { return rt().Module<engine::InputModule>(); }
    void Frames(int n) { Step(n, kFrame); }
    void Seconds(double s) { StepSeconds(s, kFrame); }
    // Steps until `done` holds or `limit` seconds have passed; true when it held.
    template <class Done>
    bool StepUntil(Done done, double limit) {
        for (double t = 0.0; t < limit; t += kFrame) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    static engine::Vector2 ScreenCentre(const engine::GameObject* object) {
        engine::Vector2 corners[4];
        object->GetComponent<engine::RectTransform>()->GetScreenCorners(corners);
        return (corners[0] + corners[2]) * 0.5f;
    }
    // Down and up two frames apart, long enough for the board to see the touch.
    void Tap(engine::Vector2 at) {
        input().InjectTouch(kFinger, engine::TouchPhase::Began, at);
        Frames(2);
        input().InjectTouch(kFinger, engine::TouchPhase::Ended, at);
        Frames(2);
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
