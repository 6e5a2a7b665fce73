// The loadout reaches play: the power-up in the booster slots is the ball the
// next board's generator serves.
#include <gtest/gtest.h>

#include <string>

#include "content/Content.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Runtime.h"
#include "game/core/GlobalDeclarations.h"
#include "game/meta/InventoryManager.h"
#include "game/table/BallGenerator2d.h"
#include "tests/game/support/BoardFixtures.h"

namespace orvane {
namespace {

using PU = GlobalDeclarations::PowerUps;

class LoadoutOnTheBoardTest : public game_test::RealBoardTest {
protected:
    // The slots are filled before the scene loads, so the board starts with them already stored.
    // The result is the ball kind the generator holds after three frames.
    PU ServedAfterLoading(PU slot1, PU slot2, PU slot3) {
        game_test::ResetBoardStatics();
        rt().Module<engine::SettingsModule>().store().Open(dataDir_.path());
        InventoryManager::SetEquipmentForSlot(1, slot1);
        InventoryManager::SetEquipmentForSlot(2, slot2);
        InventoryManager::SetEquipmentForSlot(3, slot3);
        content::RegisterAll(rt().registry());
        EXPECT_TRUE(rt().LoadSceneNow(std::string(GlobalDeclarations::Scenes::OrvaneBoard)));
        Step(3, 1.0 / 30.0);
        BallGenerator2d* generator = BallGenerator2d::Instance.Get();
        // If the board has no generator the result is MetalBall, a kind neither test expects, so
        // the comparison fails instead of passing as an ordinary ball.
        return generator ? generator->SpawnBallType : PU::MetalBall;
    }
};

// NormalBall in slot 1 counts as empty, so the search moves on and HealBall in slot 2 wins over
// SaverBall in slot 3.
TEST_F(LoadoutOnTheBoardTest, TheFirstFilledSlotIsTheBallServed) {
    EXPECT_EQ(ServedAfterLoading(PU::NormalBall, PU::HealBall, PU::SaverBall), PU::HealBall);
}

TEST_F(LoadoutOnTheBoardTest, EmptySlotsServeOrdinaryBalls) {
    EXPECT_EQ(ServedAfterLoading(PU::NormalBall, PU::NormalBall, PU::NormalBall), PU::NormalBall);
}

}  // namespace
}  // namespace orvane
