/*
 * Drives the mission banner, the coin and energy display and the camera freeze by stepping the
 * engine's clock. Banner times are tested from both sides, with one check shortly before the
 * expected moment and one shortly after. Coins pass from the round's static counter into the
 * inventory when they are stored, so those checks compare against the amount held at the start.
 */
#include <gtest/gtest.h>

#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/GlobalStrings.h"
#include "game/meta/InventoryManager.h"
#include "game/missions/OrvaneMissionManager.h"
#include "game/ui/CameraSmoothness.h"
#include "game/ui/GameHudController.h"
#include "game/ui/MissionOverlay.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

// The round's coins, the energy value and the camera freeze are static, so they are cleared on
// both sides of each test.
class HudTest : public testing_support::EngineTest {
protected:
    HudTest() { ResetAll(); }
    ~HudTest() override { ResetAll(); }
    static void ResetAll() {
        GlobalDeclarations::ResetStatics();
        GlobalStrings::ResetStatics();
        MissionOverlay::ResetStatics();
        GameHudController::ResetStatics();
        OrvaneMissionManager::ResetStatics();
        CameraSmoothness::ResetStatics();
    }
};

TEST_F(HudTest, BannerShowsAfterItsDelayForEightSeconds) {
    auto* overlay = Create("Banner")->AddComponent<MissionOverlay>();
    auto* icon = Create("Icon")->AddComponent<engine::Image>();
    overlay->MissionIcon = icon;
    overlay->ShowCurrentGoal(1.0f, "STARS COMPLETE", nullptr, "+10 points");
    StepSeconds(0.9);
    EXPECT_EQ(overlay->ShowCount(), 0);
    StepSeconds(0.2);
    EXPECT_TRUE(overlay->IsShowing());
    EXPECT_EQ(overlay->ShownText(), "STARS COMPLETE");
    EXPECT_EQ(overlay->ShownRewardText(), "+10 points");
    // No icon: the icon image is see-through.
    EXPECT_FLOAT_EQ(icon->color().a, 0.0f);
    // The banner came up at about 1.0 second and should go at about 9.0. This brings the clock to
    // 8.8, and the next step to 9.2.
    StepSeconds(7.7);
    EXPECT_TRUE(overlay->IsShowing());
    StepSeconds(0.4);
    EXPECT_FALSE(overlay->IsShowing());
}

TEST_F(HudTest, CurrentGoalWaitsFourSecondsMoreWhileABannerShows) {
    auto* overlay = Create("Banner")->AddComponent<MissionOverlay>();
    overlay->ShowCurrentGoal(0.0f, "FIRST", nullptr, "");
    Step(2);
    ASSERT_EQ(overlay->ShowCount(), 1);
    overlay->ShowCurrentGoal(2.0f);
    // The delay of 2 seconds plus the extra 4 makes 6.0, so the second banner is still absent at
    // 5.9 and present at 6.1.
    StepSeconds(5.9);
    EXPECT_EQ(overlay->ShowCount(), 1);
    StepSeconds(0.2);
    EXPECT_EQ(overlay->ShowCount(), 2);
    // A blank reward line becomes the 2X prompt.
    EXPECT_EQ(overlay->ShownRewardText(), "Complete mission for a 2X Reward!");
}

TEST_F(HudTest, BannerTimersStandStillWhileTheGameIsFrozen) {
    auto* overlay = Create("Banner")->AddComponent<MissionOverlay>();
    overlay->ShowCurrentGoal(0.5f, "FROZEN", nullptr, "");
    engine::Time::SetTimeScale(0.0f);
    // Four times the banner's delay, yet none of it counts at a time scale of 0. The full 0.5
    // seconds are still to run afterwards.
    StepSeconds(2.0);
    EXPECT_EQ(overlay->ShowCount(), 0);
    engine::Time::SetTimeScale(1.0f);
    StepSeconds(0.6);
    EXPECT_EQ(overlay->ShowCount(), 1);
}

TEST_F(HudTest, StoredCoinsGainOnlyWhatWasCollectedSinceTheLastStore) {
    auto* hud = Create("Hud")->AddComponent<GameHudController>();
    hud->EnergyPercentage = Create("Label")->AddComponent<engine::Text>();
    const int before = InventoryManager::GetCoinAmount();
    OrvaneMissionManager::CurrentEnergyPercentage = 0.426f;
    hud->AddCoinAmmount(10);
    hud->AddCoinAmmount(20);
    EXPECT_EQ(GameHudController::CoinsThisRound, 30);
    // The percentage is cut off, not rounded: 0.426 gives 42, where rounding would give 43.
    EXPECT_EQ(hud->EnergyText(), "42%");
    EXPECT_EQ(hud->EnergyPercentage->text(), "42%");
    hud->StoreEarnedCoins();
    EXPECT_EQ(InventoryManager::GetCoinAmount(), before + 30);

    // The doubled-coins reward adds the round's coins again, stored once more.
    hud->AddCoinAmmount(GameHudController::CoinsThisRound);
    hud->StoreEarnedCoins();
    // The round's counter now stands at 60, but 30 of those were stored before, so only 30 more
    // may be added. Storing the whole counter again would give before + 90.
    EXPECT_EQ(InventoryManager::GetCoinAmount(), before + 60);
    EXPECT_EQ(GameHudController::CoinsThisRound, 60);

    hud->Initialize(10000);
    EXPECT_EQ(hud->EnergyText(), "0%");
    EXPECT_EQ(hud->CurrentEnergyAmmount(), 0);
}

TEST_F(HudTest, FrozenCameraStaysWhereItWas) {
    engine::GameObject* camera = Create("Camera");
    camera->AddComponent<CameraSmoothness>();
    Step();
    CameraSmoothness::FreezeCameraMovement = true;
    // Moved while frozen, the camera must be put back where the previous step left it, at the
    // origin.
    camera->transform()->SetPosition({3.0f, 4.0f, -10.0f});
    Step();
    EXPECT_EQ(camera->transform()->position(), (engine::Vector3{0.0f, 0.0f, 0.0f}));
    CameraSmoothness::FreezeCameraMovement = false;
    // The position has to be set again because the frozen step undid the first move.
    camera->transform()->SetPosition({3.0f, 4.0f, -10.0f});
    Step();
    EXPECT_EQ(camera->transform()->position(), (engine::Vector3{3.0f, 4.0f, -10.0f}));
}

}  // namespace
}  // namespace orvane
