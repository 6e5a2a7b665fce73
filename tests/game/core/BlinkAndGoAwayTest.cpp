#include "game/core/BlinkAndGoAway.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/table/GameLogic2d.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

constexpr double kFrame = 1.0 / 64.0;
const engine::Color kShield{0.2f, 0.6f, 1.0f, 0.8f};
const engine::Color kDim = kShield.WithAlpha(0.8f * 0.6f);

class BlinkAndGoAwayTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        GameLogic2d::ResetStatics();
        GameLogic2d::InvincibilityActivated = true;
    }
    void TearDown() override {
        EngineTest::TearDown();
        GameLogic2d::ResetStatics();
    }
    // An inactive shield, so the scene values are in place when it wakes; a
    // negative count keeps the default.
    BlinkAndGoAway* MakeShield(int timesToBlink, bool withSprite = true) {
        engine::GameObject* object = Create("Shield");
        object->SetActive(false);
        if (withSprite) {
            sprite = object->AddComponent<engine::SpriteRenderer>();
            sprite->SetColor(kShield);
        }
        auto* blink = object->AddComponent<BlinkAndGoAway>();
        if (timesToBlink >= 0) blink->TimesToBlink = timesToBlink;
        return blink;
    }
    void RunFor(double seconds) { Step(static_cast<int>(std::lround(seconds / kFrame)), kFrame); }

    engine::SpriteRenderer* sprite = nullptr;
};

TEST_F(BlinkAndGoAwayTest, BlinksDimAndBackThenEndsInvincibilityAndHides) {
    BlinkAndGoAway* shield = MakeShield(2);
    engine::GameObject* object = shield->gameObject();
    // Every enabling blinks again from the start.
    for (int enabling = 0; enabling < 2; ++enabling) {
        SCOPED_TRACE(enabling);
        GameLogic2d::InvincibilityActivated = true;
        object->SetActive(true);
        struct Sample {
            double after;  // seconds since the last sample
            engine::Color color;
        };
        // 0.3 s dim, 0.3 s own colour, twice: samples in the middle of each.
        const Sample samples[] = {{0.0, kDim}, {0.15, kDim}, {0.3, kShield}, {0.3, kDim}, {0.3, kShield}};
        for (const Sample& sample : samples) {
            RunFor(sample.after);
            EXPECT_EQ(sprite->color(), sample.color);
            EXPECT_TRUE(object->activeSelf());
            EXPECT_TRUE(GameLogic2d::InvincibilityActivated);
        }
        RunFor(0.2);  // 1.25 s: the blinking ended at 1.2 s
        EXPECT_FALSE(object->activeSelf());
        EXPECT_FALSE(GameLogic2d::InvincibilityActivated);
        EXPECT_EQ(sprite->color(), kShield);
    }
}

TEST_F(BlinkAndGoAwayTest, DefaultTenBlinksHideTheObjectSixSecondsLater) {
    // At the game's 30 frames a second, 0.3 s is not a whole number of frames;
    // the twenty waits must not add up their overshoots.
    constexpr double kGameFrame = 1.0 / 30.0;
    BlinkAndGoAway* shield = MakeShield(-1);
    shield->gameObject()->SetActive(true);
    Step(178, kGameFrame);  // 5.93 s
    EXPECT_TRUE(shield->gameObject()->activeSelf());
    Step(4, kGameFrame);  // 6.07 s
    EXPECT_FALSE(shield->gameObject()->activeSelf());
}

TEST_F(BlinkAndGoAwayTest, NoBlinksOrNoSpriteHideAtOnce) {
    struct Case {
        const char* name;
        int timesToBlink;
        bool withSprite;
    };
    for (const Case& c : {Case{"zero blinks", 0, true}, Case{"no sprite", 3, false}}) {
        SCOPED_TRACE(c.name);
        GameLogic2d::InvincibilityActivated = true;
        BlinkAndGoAway* shield = MakeShield(c.timesToBlink, c.withSprite);
        shield->gameObject()->SetActive(true);
        EXPECT_FALSE(shield->gameObject()->activeSelf());
        EXPECT_FALSE(GameLogic2d::InvincibilityActivated);
    }
}

}  // namespace
}  // namespace orvane
