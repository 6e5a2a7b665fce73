#pragma once
// The fixture shared by the tests that play in the real "MainMenu" scene: every
// class-wide value the menu and its store touch reset on both sides of the
// test, the settings in the test's own folder, touch input, all the content,
// and a finger tap as a player makes it.

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/input/InputModule.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/AdManager.h"
#include "game/meta/ConfigurePowerUpList.h"
#include "game/meta/InventoryManager.h"
#include "game/meta/LeaderboardsController.h"
#include "game/meta/LevelsMap.h"
#include "game/meta/StoreFront.h"
#include "game/meta/StoreIcons.h"
#include "game/ui/OrvaneMainMenuManager.h"
#include "tests/game/support/BoardStatics.h"
#include "tests/support/EngineTest.h"

namespace game_test {

class RealMainMenuTest : public testing_support::EngineTest {
protected:
    RealMainMenuTest() {
        ResetMenuStatics();
        rt().Module<engine::SettingsModule>().store().Open(dataDir_.path());
        rt().Module<engine::InputModule>();
        content::RegisterAll(rt().registry());
    }
    ~RealMainMenuTest() override { ResetMenuStatics(); }

    static void ResetMenuStatics() {
        ResetBoardStatics();
        orvane::OrvaneMainMenuManager::ResetStatics();
        orvane::LeaderboardsController::ResetStatics();
        orvane::InventoryManager::ResetStatics();
        orvane::AdManager::ResetStatics();
        orvane::LevelsMap::ResetStatics();
        orvane::StoreFront::ResetStatics();
        orvane::StoreIcons::ResetStatics();
        orvane::ConfigurePowerUpList::ResetStatics();
    }

    // A finger down and up on the middle of the button, a frame each, as a
    // player presses it.
    void Tap(engine::GameObject* button) {
        constexpr double frame = 1.0 / 30.0;
        ASSERT_NE(button, nullptr);
        engine::Vector2 corners[4];
        button->GetComponent<engine::RectTransform>()->GetScreenCorners(corners);
        const engine::Vector2 centre = (corners[0] + corners[2]) * 0.5f;
        rt().Module<engine::InputModule>().InjectTouch(0, engine::TouchPhase::Began, centre);
        Step(1, frame);
        rt().Module<engine::InputModule>().InjectTouch(0, engine::TouchPhase::Ended, centre);
        Step(1, frame);
    }
};

}  // namespace game_test
