/*
 * Follows a block of coins from showing them one by one to its end. Coins are taken by calling
 * their trigger handler; each reports to the block 0.2 s later, and once the count reaches the
 * number of members the block leaves the mission system's list and ends two seconds after that.
 * Further tests show a finished block again, which must start from zero with fresh coins, and give
 * a block a member that can never be collected. The checks sit shortly before and after the due
 * times, so they depend on the order and length of the waits.
 */
#include "game/board/CurrencyBlock.h"

#include <gtest/gtest.h>

#include "game/missions/MissionSystem.h"
#include "tests/game/board/CurrencyBlockTestKit.h"

namespace collectibles_test {
namespace {

using orvane::Coin2d;
using orvane::MissionSystem;

class CurrencyBlockTest : public CollectiblesTest {};

TEST_F(CurrencyBlockTest, CoinsAppearOneAfterAnotherAndGoLiveOneAndAHalfSecondsLater) {
    MakeCoinBlock({false, false, false}, 0.1f);
    const std::vector<Coin2d*> coins = CoinsOf(blockObject);
    ASSERT_EQ(coins.size(), 3u);
    EXPECT_EQ(block->MemberCount(), 3);
    // Frame times are 0.02 s apart; coin i appears at 0.1 i and is live at 0.1 i + 1.5.
    struct Check {
        double at;
        std::vector<bool> shown, live;
    };
    // Each check falls 0.04 s after a due time. At 1.54 the first coin is live (1.5) but the
    // second is not (1.6); at 1.74 the third is live too (1.7).
    const Check checks[] = {
        {0.04, {true, false, false}, {false, false, false}},
        {0.14, {true, true, false}, {false, false, false}},
        {0.24, {true, true, true}, {false, false, false}},
        {1.54, {true, true, true}, {true, false, false}},
        {1.74, {true, true, true}, {true, true, true}},
    };
    double now = 0.0;
    for (const Check& c : checks) {
        // Check times count from the start, so just the difference to the previous check is
        // waited.
        Seconds(c.at - now);
        now = c.at;
        for (std::size_t i = 0; i < coins.size(); ++i) {
            EXPECT_EQ(IsShown(coins[i]), c.shown[i]) << "coin " << i << " at " << c.at;
            EXPECT_EQ(IsLive(coins[i]), c.live[i]) << "coin " << i << " at " << c.at;
        }
    }
    // Each coin sits where its spawn point was, grown to the point's scale.
    Seconds(2.0);
    for (std::size_t i = 0; i < coins.size(); ++i) {
        EXPECT_NEAR(coins[i]->transform()->position().x, 2.0f * static_cast<float>(i), 1e-4f);
        EXPECT_NEAR(coins[i]->transform()->localScale().x, 0.6f, 1e-3f);
    }
}

struct FinishCase {
    const char* name;
    // True removes the CurrencyBlock component and leaves the object active; false hides the
    // object and keeps the component.
    bool destroyOnDeath;
};

class CurrencyBlockFinishTest : public CollectiblesTest, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(CurrencyBlockFinishTest, FinishesTwoSecondsAfterTheLastCoinIsTaken) {
    const FinishCase& c = GetParam();
    MakeCoinBlock({false, true, false}, 0.1f);
    block->DestroyOnDeath = c.destroyOnDeath;
    GameObject* reward = Create("Reward");
    reward->SetActive(false);
    block->EnableOnDeath = reward;
    engine::Collider2D* ball = MakeBall();
    Seconds(2.0);
    // Makes sure the block is listed to begin with; otherwise the empty list checked later would
    // prove nothing.
    ASSERT_EQ(MissionSystem::CurrencyBlocks().size(), 1u);

    const std::vector<Coin2d*> coins = CoinsOf(blockObject);
    // All three are touched in one frame, so their reports fall due together: none at 0.1 s, three
    // at 0.24 s.
    for (Coin2d* coin : coins) coin->OnTriggerEnter2D(*ball);
    // The block hears of the last coin 0.2 s after the touch, and leaves the
    // level's list of blocks then.
    Seconds(0.1);
    EXPECT_EQ(block->Collected(), 0);
    Seconds(0.14);
    EXPECT_EQ(block->Collected(), 3);
    EXPECT_TRUE(block->IsFinishing());
    EXPECT_TRUE(MissionSystem::CurrencyBlocks().empty());
    // Two seconds after that the block ends.
    Seconds(1.9);
    EXPECT_FALSE(reward->activeSelf()) << c.name;
    Seconds(0.1);
    EXPECT_TRUE(reward->activeSelf()) << c.name;
    // One more frame, so that a destroyed component is really gone before it is looked up.
    Step(1, kFrame);
    const bool blockGone = blockObject->GetComponent<orvane::CurrencyBlock>() == nullptr;
    EXPECT_EQ(blockGone, c.destroyOnDeath) << c.name;
    EXPECT_EQ(blockObject->activeSelf(), c.destroyOnDeath) << c.name;
    EXPECT_EQ(hud->CoinsThisRound, GD::RedCoinValue + 2 * GD::BaseCoinValue);
}

INSTANTIATE_TEST_SUITE_P(Endings, CurrencyBlockFinishTest,
                         ::testing::Values(FinishCase{"behaviour removed", true}, FinishCase{"object hidden", false}),
                         [](const ::testing::TestParamInfo<FinishCase>& info) {
                             // Named by the flag, as the row names contain spaces, which
                             // GoogleTest does not allow in test names.
                             return info.param.destroyOnDeath ? "DestroyOnDeath" : "DeactivateOnDeath";
                         });

TEST_F(CurrencyBlockTest, ABlockShownAgainMustBeTakenWholeAgain) {
    MakeCoinBlock({false, false, false}, 0.1f);
    block->DestroyOnDeath = false;
    engine::Collider2D* ball = MakeBall();
    Seconds(2.0);
    for (Coin2d* coin : CoinsOf(blockObject)) coin->OnTriggerEnter2D(*ball);
    // Covers the 0.2 s report and the two seconds to the end, so the block has hidden itself by
    // now.
    Seconds(3.0);
    ASSERT_FALSE(blockObject->activeSelf());
    // Counts the entries for this block instead of testing for one, so a block listed twice shows
    // up as 2.
    const auto listed = [this] {
        int count = 0;
        for (const auto& entry : MissionSystem::CurrencyBlocks()) count += entry.Get() == blockObject ? 1 : 0;
        return count;
    };
    EXPECT_EQ(listed(), 0) << "a finished block stays with the level objectives";
    // The taken coins went back to the pool; showing the block brings coins
    // back, and the level objectives count it again, once.
    blockObject->SetActive(true);
    EXPECT_EQ(block->Collected(), 0);
    EXPECT_FALSE(block->IsFinishing());
    EXPECT_EQ(listed(), 1);
    // Hidden and shown once more without being finished: it is still listed, and showing it must
    // not add a second entry.
    blockObject->SetActive(false);
    blockObject->SetActive(true);
    EXPECT_EQ(listed(), 1);
    Seconds(2.0);
    // Fetched again, because the coins taken in the first round went back to the pool and older
    // pointers may not be this block's coins.
    std::vector<Coin2d*> coins = CoinsOf(blockObject);
    ASSERT_EQ(coins.size(), 3u);
    for (const Coin2d* coin : coins) EXPECT_TRUE(IsLive(coin));
    EXPECT_NEAR(coins[2]->transform()->position().x, 4.0f, 1e-4f);

    // Two of three do not finish it; the third does.
    coins[0]->OnTriggerEnter2D(*ball);
    coins[1]->OnTriggerEnter2D(*ball);
    Seconds(1.0);
    EXPECT_EQ(block->Collected(), 2);
    EXPECT_FALSE(block->IsFinishing());
    coins[2]->OnTriggerEnter2D(*ball);
    Seconds(0.3);
    EXPECT_TRUE(block->IsFinishing());
}

// The odd child counts as a member but has no coin to report for it. The count stops at 1 of 2, so
// the block stays active, even 3 s after the touch when a full block would have ended.
TEST_F(CurrencyBlockTest, AMemberWithoutACoinKeepsTheBlockFromFinishing) {
    GameObject* root = Create("Block");
    GameObject* odd = Create("NotACoin", root->transform());
    odd->SetTag(std::string(GD::Tags::Currency));
    GameObject* point = Create("Point", root->transform());
    point->AddComponent<engine::SpriteRenderer>();
    point->AddComponent<orvane::CoinSpawnPoint>();
    auto* group = root->AddComponent<orvane::CurrencyBlock>();
    engine::Collider2D* ball = MakeBall();
    Seconds(2.0);
    EXPECT_EQ(group->MemberCount(), 2);
    for (Coin2d* coin : CoinsOf(root)) coin->OnTriggerEnter2D(*ball);
    Seconds(3.0);
    EXPECT_EQ(group->Collected(), 1);
    EXPECT_FALSE(group->IsFinishing());
    EXPECT_TRUE(root->activeSelf());
}

}  // namespace
}  // namespace collectibles_test
