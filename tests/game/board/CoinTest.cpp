/*
 * Checks how a coin is taken, mostly by calling its trigger handler directly on a coin that a
 * block has brought out, and in two tests by sending a ball across it. A take sets the coin's flag
 * at once and adds to the round's total through the HUD; the coin then flies off, reports to its
 * block and to the coin batch, and returns to the pool. A coin goes live 1.5 s after it appears,
 * so tests that take one first wait 2 s.
 */
#include "game/board/Coin2d.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/motion/SpawnPool.h"
#include "engine/scene/Random.h"
#include "game/core/VantorPoolManager.h"
#include "tests/game/board/CurrencyBlockTestKit.h"

namespace collectibles_test {
namespace {

using orvane::Coin2d;

class CoinTest : public CollectiblesTest {
protected:
    // True once the pool no longer counts the coin as spawned; without a pool the answer is false.
    static bool InPool(const Coin2d* coin) {
        engine::SpawnPool* pool = orvane::VantorPoolManager::Instance->MainSpawnPool.Get();
        return pool && !pool->IsSpawned(coin->gameObject());
    }
};

TEST_F(CoinTest, ATakenCoinAddsItsValueWhateverTheMultipliers) {
    struct Case {
        const char* name;
        bool red;
        int multiplier;
        int coins;
    };
    const Case cases[] = {{"yellow", false, 1, GD::BaseCoinValue},
                          {"red", true, 1, GD::RedCoinValue},
                          {"red under a big multiplier", true, 8, GD::RedCoinValue}};
    engine::Collider2D* ball = MakeBall();
    for (const Case& c : cases) {
        orvane::Ball2d::GlobalScoreMultiplier = c.multiplier;
        // The total is static and would carry over from the case before.
        orvane::GameHudController::CoinsThisRound = 0;
        MakeCoinBlock({c.red});
        Seconds(2.0);
        Coin2d* coin = CoinsOf(blockObject).at(0);
        EXPECT_EQ(coin->IsRedCoin(), c.red) << c.name;
        coin->OnTriggerEnter2D(*ball);
        EXPECT_TRUE(coin->isCollected) << c.name;
        EXPECT_EQ(orvane::GameHudController::CoinsThisRound, c.coins) << c.name;
        // Outlasts the 0.7 s until the coin is back in the pool, so the block is not destroyed in
        // the middle of a flight.
        Seconds(1.0);
        engine::Destroy(blockObject);
        Step(1, kFrame);
    }
}

TEST_F(CoinTest, OnlyABallTakesACoinAndOnlyOnce) {
    MakeCoinBlock({false});
    Seconds(2.0);
    Coin2d* coin = CoinsOf(blockObject).at(0);
    GameObject* rock = Create("Rock");
    auto* rockCollider = rock->AddComponent<engine::CircleCollider2D>();
    // The refused touch must also leave the coin free to be taken, which the first ball below
    // relies on.
    coin->OnTriggerEnter2D(*rockCollider);
    EXPECT_FALSE(coin->isCollected);
    EXPECT_EQ(orvane::GameHudController::CoinsThisRound, 0);

    // Two balls in the same frame: the first takes it, the second finds it taken.
    engine::Collider2D* first = MakeBall();
    engine::Collider2D* second = MakeBall(Vector3(3.0f, -50.0f, 0.0f));
    coin->OnTriggerEnter2D(*first);
    coin->OnTriggerEnter2D(*second);
    Seconds(1.0);
    EXPECT_EQ(orvane::GameHudController::CoinsThisRound, GD::BaseCoinValue);
    EXPECT_EQ(block->Collected(), 1);
}

TEST_F(CoinTest, WithoutAHudTheTakeStillFliesCountsAndReturnsTheCoin) {
    engine::Destroy(hud->gameObject());
    Step(1, kFrame);
    // Two coins, so that taking one does not finish the block.
    MakeCoinBlock({false, false});
    Seconds(2.0);
    Coin2d* coin = CoinsOf(blockObject).at(0);
    const Vector3 start = coin->transform()->position();
    coin->OnTriggerEnter2D(*MakeBall());
    EXPECT_TRUE(coin->isCollected);
    // Told to the block and the coin batch 0.2 s in, back in the pool at 0.7 s.
    Seconds(0.1);
    EXPECT_EQ(animations->CoinsGrabbed(), 0);
    // 0.22 s after the touch, just past the report at 0.2 s; the wait of 0.5 s further down
    // reaches 0.72 s, just past the return at 0.7 s.
    Seconds(0.12);
    EXPECT_EQ(animations->CoinsGrabbed(), 1);
    EXPECT_EQ(block->Collected(), 1);
    const Vector3 moved = coin->transform()->position() - start;
    EXPECT_GT(std::fabs(moved.x) + std::fabs(moved.y), 0.0f);
    EXPECT_FALSE(InPool(coin));
    Seconds(0.5);
    EXPECT_TRUE(InPool(coin));
    EXPECT_EQ(orvane::GameHudController::CoinsThisRound, 0);
}

// Each axis is held to the distance limits by itself, whichever its sign. The fixed seed makes the
// 400 draws, 800 axis values, the same on each run, so seeing both signs does not depend on luck.
TEST_F(CoinTest, TheFlightNeverEndsWithinTwoUnitsOnEitherAxis) {
    engine::Random::InitState(7);
    bool sawNegative = false, sawPositive = false;
    for (int i = 0; i < 400; ++i) {
        const Vector3 offset = Coin2d::DrawFlightOffset();
        for (float axis : {offset.x, offset.y}) {
            EXPECT_GE(std::fabs(axis), GD::MinCoinDistance);
            EXPECT_LE(std::fabs(axis), GD::MaxCoinDistance);
            (axis < 0.0f ? sawNegative : sawPositive) = true;
        }
        EXPECT_EQ(offset.z, 0.0f);
    }
    EXPECT_TRUE(sawNegative && sawPositive);
}

TEST_F(CoinTest, ABallRollingThroughALiveCoinTakesIt) {
    MakeCoinBlock({false});
    Seconds(2.0);
    Coin2d* coin = CoinsOf(blockObject).at(0);
    engine::Collider2D* ball = MakeBall(Vector3(0.0f, -2.0f, 0.0f));
    // From y = -2 at 8 units a second the ball reaches y = 0 after 0.25 s, so half a second covers
    // the whole crossing.
    ball->gameObject()->GetComponent<engine::Rigidbody2D>()->SetVelocity({0.0f, 8.0f});
    Seconds(0.5);
    EXPECT_TRUE(coin->isCollected);
    EXPECT_EQ(orvane::GameHudController::CoinsThisRound, GD::BaseCoinValue);
}

TEST_F(CoinTest, AHiddenCoinCannotBeTaken) {
    // Points lie 2 apart, so the third coin belongs at x = 4, right in the ball's path. The ball
    // passes y = 0 at 0.25 s and is at 6 after the full second.
    MakeCoinBlock({false, false, false}, 1.0f);
    engine::Collider2D* ball = MakeBall(Vector3(4.0f, -2.0f, 0.0f));
    // The third coin shows at 2 s and goes live at 3.5 s; the ball crosses it before.
    ball->gameObject()->GetComponent<engine::Rigidbody2D>()->SetVelocity({0.0f, 8.0f});
    Seconds(1.0);
    EXPECT_FALSE(CoinsOf(blockObject).at(2)->isCollected);
    EXPECT_EQ(orvane::GameHudController::CoinsThisRound, 0);
}

}  // namespace
}  // namespace collectibles_test
