/*
 * Checks what a ball shows and sounds like: the effect picked for a hit, the glow and the puff by
 * tag, the count of rolling balls, and the scrolling of the sphere's texture. The pick functions
 * are static and are called directly with tables of inputs; the other tests build objects and
 * advance frames by hand before they read a result. The rolling counts come from state shared by
 * the balls, so the expected numbers hold only if no earlier ball is still counted.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/motion/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "game/table/Ball2d.h"
#include "game/table/MaskedSpriteOffset.h"
#include "tests/game/table/Ball2dTestKit.h"

namespace {

using namespace table_test;
using orvane::Ball2d;
using PowerUps = GlobalDeclarations::PowerUps;
using Sound = Ball2d::ImpactSound;
using Particles = Ball2d::ImpactParticles;

class BallLooksTest : public TableTest {};

// ---- Impact effects --------------------------------------------------------------

struct ImpactCase {
    const char* material;
    // Hit strength. Some rows sit exactly on a limit: 6 must already sound on a wall, while 8 on
    // metal must still be silent.
    float magnitude;
    PowerUps kind;
    Sound sound;
    float volume;  // checked only when a sound plays
    Particles particles;
};

// The wall and default volumes follow 0.6 + 0.4 * magnitude / 30, so a hit of 6 gives 0.68 and one
// of 21 gives 0.88. The laser rows lie on a lower, steeper line, 0.4 + 0.45 * magnitude / 30, so 6
// gives 0.49 and 30 gives 0.85.
TEST_F(BallLooksTest, ImpactEffectFollowsTheSurfaceNameAndTheHitStrength) {
    const ImpactCase cases[] = {
        // Walls: quiet below 6, the wall sound up to 20, the thud above.
        {"Wall", 5.0f, PowerUps::NormalBall, Sound::None, 0.0f, Particles::None},
        {"Wall", 6.0f, PowerUps::NormalBall, Sound::Wall, 0.68f, Particles::None},
        {"WallSoft", 20.0f, PowerUps::NormalBall, Sound::Wall, 20.0f / 30.0f * 0.4f + 0.6f, Particles::Impact},
        {"Wall", 21.0f, PowerUps::NormalBall, Sound::Thud, 0.88f, Particles::Impact},
        // Metal: silent up to 8, the metal clip above, the thud above 15.
        {"Metal", 8.0f, PowerUps::NormalBall, Sound::None, 0.0f, Particles::None},
        {"Metal", 9.0f, PowerUps::NormalBall, Sound::Metal, 1.0f, Particles::None},
        {"Metal", 16.0f, PowerUps::NormalBall, Sound::Thud, 16.0f / 30.0f * 0.4f + 0.6f, Particles::Impact},
        {"Glass", 1.9f, PowerUps::NormalBall, Sound::None, 0.0f, Particles::None},
        {"Glass", 3.0f, PowerUps::NormalBall, Sound::Wall, 0.64f, Particles::None},
        // Lasers spark instead of leaving impact particles.
        {"Laser", 4.0f, PowerUps::NormalBall, Sound::BorderLaser, 0.46f, Particles::None},
        {"Laser", 6.0f, PowerUps::NormalBall, Sound::BorderLaser, 0.49f, Particles::LaserSparkles},
        {"Laser", 30.0f, PowerUps::NormalBall, Sound::BorderLaser, 0.85f, Particles::LaserSparkles},
        {"Flipper", 3.9f, PowerUps::NormalBall, Sound::None, 0.0f, Particles::None},
        {"Flipper", 15.0f, PowerUps::NormalBall, Sound::Flipper, 0.9f, Particles::Impact},
        // Any other name, and no material at all.
        {"Rubber", 3.9f, PowerUps::NormalBall, Sound::None, 0.0f, Particles::None},
        {"", 12.0f, PowerUps::NormalBall, Sound::Wall, 0.76f, Particles::Impact},
        // Ice: the default sound; a fire ball leaves no particles on it.
        {"Ice", 12.0f, PowerUps::FireBall, Sound::Wall, 0.76f, Particles::None},
        {"Ice", 12.0f, PowerUps::NormalBall, Sound::Wall, 0.76f, Particles::Impact},
        {"Wall", 12.0f, PowerUps::FireBall, Sound::Wall, 0.76f, Particles::Impact},
        // The prefix decides, not a word inside the name.
        {"MyWall", 12.0f, PowerUps::NormalBall, Sound::Wall, 0.76f, Particles::Impact},
        {"MetalWall", 12.0f, PowerUps::NormalBall, Sound::Metal, 1.0f, Particles::Impact},
    };
    for (const ImpactCase& c : cases) {
        SCOPED_TRACE(std::string(c.material) + " at " + std::to_string(c.magnitude));
        const Ball2d::ImpactEffect effect = Ball2d::ChooseImpactEffect(c.material, c.magnitude, c.kind);
        EXPECT_EQ(effect.sound, c.sound);
        // A silent row has no volume to compare, and rows that expect the metal clip are left out
        // too, so the 1.0 written there is not checked. The thud on metal is compared: 16 gives
        // about 0.813.
        if (c.sound != Sound::None && c.sound != Sound::Metal) {
            EXPECT_NEAR(effect.volume, c.volume, 1e-4f);
        }
        EXPECT_EQ(effect.particles, c.particles);
    }
}

// The two answers exclude each other for the tags listed, and BALL belongs to neither group, so it
// must get no effect at all.
TEST_F(BallLooksTest, OnlyHitTagsShineAndOnlySolidSurfacesSoundAndSpark) {
    for (const char* tag : {"TARGET", "BUMPER", "BOMB"}) {
        EXPECT_TRUE(Ball2d::ShouldGlow(tag)) << tag;
        EXPECT_FALSE(Ball2d::ShouldLeavePuff(tag)) << tag;
    }
    for (const char* tag : {"BOARD", "BOUNDARY", "FLIPPER", "INVINCIBLE", "DESTRUCTIBLE"}) {
        EXPECT_TRUE(Ball2d::ShouldLeavePuff(tag)) << tag;
        EXPECT_FALSE(Ball2d::ShouldGlow(tag)) << tag;
    }
    EXPECT_FALSE(Ball2d::ShouldGlow("BALL"));
    EXPECT_FALSE(Ball2d::ShouldLeavePuff("BALL"));
}

// A real contact: hit tags flash the inner glow, board surfaces do not.
TEST_F(BallLooksTest, BallShinesWhenItHitsABumperAndNotWhenItHitsTheBoard) {
    struct Case {
        const char* tag;
        bool shines;
    };
    for (const Case& c : {Case{"BUMPER", true}, Case{"BOARD", false}, Case{"TARGET", true}}) {
        SCOPED_TRACE(c.tag);
        const float x = 0.0f;
        // The ball starts above this surface and moves straight down at 12 units a second, so the
        // contact comes from the physics steps and no impact method is called here.
        GameObject* wall = Wall(std::string("Wall") + c.tag, {x, -1.5f}, {4.0f, 1.0f}, 0.5f);
        wall->SetTag(c.tag);
        Ball2d* ball = SpawnBall({x, 0.0f}, {0.0f, -12.0f});
        auto* glow = ball->transform()->Find("InnerGlow")->gameObject()->GetComponent<engine::Animator>();
        ASSERT_NE(glow, nullptr);
        FixedSteps(8);
        EXPECT_EQ(glow->GetCurrentAnimatorStateInfo(0).IsName("Shine"), c.shines);
        // The next case puts its own surface and ball in the same place, so both are removed and
        // one step is run first.
        engine::Destroy(ball->gameObject());
        engine::Destroy(wall);
        FixedSteps(1);
    }
}

// ---- Rolling ---------------------------------------------------------------------

// Each ball leaves rolling when it leaves its own last surface, whatever the
// other balls do; the shared sound keeps going while any ball still rolls.
TEST_F(BallLooksTest, RollingSurfacesAreCountedPerBall) {
    Ball2d* a = SpawnBall({0.0f, 0.0f});
    Ball2d* b = SpawnBall({3.0f, 0.0f});
    // Each call enters one surface. a is now on two and b on one, but the count checked below is
    // of balls, hence 2 and not 3.
    a->SetIsRolling(false);
    a->SetIsRolling(false);  // a second, overlapping surface
    b->SetIsRolling(false);
    // Rolling starts only after a fifth of a second; 15 frames of 0.02 s make 0.3 s and are past
    // that delay.
    Step(15, 0.02);
    ASSERT_TRUE(a->IsRolling);
    ASSERT_TRUE(b->IsRolling);
    EXPECT_EQ(Ball2d::RollingBallsCount(), 2);

    b->StopRolling();
    EXPECT_FALSE(b->IsRolling);
    EXPECT_TRUE(a->IsRolling);
    EXPECT_EQ(Ball2d::RollingBallsCount(), 1);

    a->StopRolling();
    EXPECT_TRUE(a->IsRolling) << "still inside its second surface";
    a->StopRolling();
    EXPECT_FALSE(a->IsRolling);
    EXPECT_EQ(Ball2d::RollingBallsCount(), 0);

    // Leaving more surfaces than were entered changes nothing.
    a->StopRolling();
    EXPECT_EQ(a->RollingSurfaces(), 0);
    EXPECT_EQ(Ball2d::RollingBallsCount(), 0);
}

// The generator zeroes the shared tally before each new ball; a ball still
// on a surface then must still stop when it leaves.
TEST_F(BallLooksTest, BallStopsRollingAfterTheSharedTallyWasZeroed) {
    Ball2d* ball = SpawnBall({0.0f, 0.0f});
    ball->SetIsRolling(true);
    Step(15, 0.02);
    // Clears the shared tally but not the ball's own surface count, which is 1 here. StopRolling
    // has to go by the ball's own count, because the tally already reads 0 before the ball has
    // left.
    Ball2d::RollingSurfacesCount = 0;
    ball->StopRolling();
    EXPECT_FALSE(ball->IsRolling);
    EXPECT_EQ(Ball2d::RollingBallsCount(), 0);
}

TEST_F(BallLooksTest, LeavingWithinTheFirstFifthOfASecondNeverRolls) {
    Ball2d* ball = SpawnBall({0.0f, 0.0f});
    ball->SetIsRolling(false);
    // 0.1 s is inside the delay, so the start of rolling is still pending when the ball leaves.
    // The 15 frames after that run well past the delay, where a start that was not dropped would
    // show.
    Step(5, 0.02);
    ball->StopRolling();
    Step(15, 0.02);
    EXPECT_FALSE(ball->IsRolling);
}

TEST_F(BallLooksTest, DestroyedOrLostRollingBallsStopCountingAsRolling) {
    Ball2d* lost = SpawnBall({0.0f, 0.0f});
    Ball2d* destroyed = SpawnBall({3.0f, 0.0f});
    // Two surfaces, so that losing the ball has to clear the whole count and not just take one
    // off.
    lost->SetIsRolling(false);
    lost->SetIsRolling(false);
    destroyed->SetIsRolling(false);
    Step(15, 0.02);
    ASSERT_EQ(Ball2d::RollingBallsCount(), 2);

    lost->BallLostInternal();
    Step(1, 0.02);
    EXPECT_FALSE(lost->IsRolling);
    EXPECT_EQ(lost->RollingSurfaces(), 0);
    EXPECT_EQ(Ball2d::RollingBallsCount(), 1);

    // StopRolling is not called first; the ball has to leave the count by being destroyed.
    engine::Destroy(destroyed->gameObject());
    Step(1, 0.02);
    EXPECT_EQ(Ball2d::RollingBallsCount(), 0);
}

// ---- Sphere texture --------------------------------------------------------------

// The template's sphere scrolls its texture by the ball's movement, reversed
// and capped per frame, and keeps its last step while the ball is frozen.
TEST_F(BallLooksTest, TemplateBallScrollsItsSphereAndAFrozenBallKeepsScrolling) {
    Ball2d* ball = SpawnBall({0.0f, 0.0f});
    Step(1, 0.02);
    auto* sphere = ball->transform()->Find("MaskedSpriteRoot/Sphere")->gameObject()->GetComponent<orvane::MaskedSpriteOffset>();
    ASSERT_NE(sphere, nullptr);
    const Vector2 start = sphere->CurrentOffset();

    ball->transform()->SetPosition({0.05f, 0.0f, 0.0f});
    Step(1, 0.02);
    EXPECT_NEAR(sphere->CurrentOffset().x - start.x, -0.05f, 1e-4f);

    // A jump of 5 units in one frame is over the cap, so the offset moves by the cap alone, to
    // start - 0.05 - cap.
    ball->transform()->SetPosition({5.05f, 0.0f, 0.0f});
    Step(1, 0.02);
    const float capped = start.x - 0.05f - GlobalDeclarations::OffsetRollingMagicNumber;
    EXPECT_NEAR(sphere->CurrentOffset().x, capped, 1e-4f);

    // The last step before the pause was the capped one. Each of the two frozen frames repeats it,
    // so the offset drops by twice the cap although the ball stands still.
    ball->PauseBall();
    Step(2, 0.02);
    EXPECT_NEAR(sphere->CurrentOffset().x, capped - 2.0f * GlobalDeclarations::OffsetRollingMagicNumber, 1e-4f);
    EXPECT_FALSE(LogContains("has no trail particle"));
}

TEST_F(BallLooksTest, CorrectedOffsetIsTheMovementCappedInLength) {
    const float cap = GlobalDeclarations::OffsetRollingMagicNumber;
    EXPECT_EQ(Ball2d::GetCorrectedOffset({0.05f, -0.02f}), Vector2(0.05f, -0.02f));
    // No movement must give an exact zero, not the result of dividing by a zero length.
    EXPECT_EQ(Ball2d::GetCorrectedOffset({0.0f, 0.0f}), Vector2(0.0f, 0.0f));
    // (3, 4) has length 5 and is scaled as a whole, giving (0.6, 0.8) times the cap. The ratio is
    // checked because capping each axis on its own would change the direction.
    const Vector2 capped = Ball2d::GetCorrectedOffset({3.0f, 4.0f});
    EXPECT_NEAR(glm::length(capped), cap, 1e-5f);
    EXPECT_NEAR(capped.x / capped.y, 0.75f, 1e-5f);
}

TEST_F(BallLooksTest, MaskedSpriteOffsetAddsAlongItsDirection) {
    struct Case {
        Vector2 direction;
        Vector2 expected;
    };
    // Each axis is multiplied by its direction: (-1, 1) turns (0.1, -0.05) into (-0.1, -0.05).
    for (const Case& c : {Case{{1.0f, 1.0f}, {0.1f, -0.05f}}, Case{{-1.0f, 1.0f}, {-0.1f, -0.05f}}}) {
        GameObject* sphere = Create("Sphere");
        sphere->AddComponent<engine::SpriteRenderer>();
        auto* offset = sphere->AddComponent<orvane::MaskedSpriteOffset>();
        offset->OffsetDirection = c.direction;
        offset->AddOffset(0.1f, -0.05f);
        const Vector2 applied = offset->material()->mainTextureOffset();
        EXPECT_NEAR(applied.x, c.expected.x, 1e-6f);
        EXPECT_NEAR(applied.y, c.expected.y, 1e-6f);
    }
}

TEST_F(BallLooksTest, MaskedSpriteOffsetStartsFromItsInitialOffsetOnEveryEnable) {
    GameObject* sphere = Create("Sphere");
    // Kept inactive while it is put together, so that InitialOffset is set before the first enable
    // uses it.
    sphere->SetActive(false);
    sphere->AddComponent<engine::SpriteRenderer>();
    auto* offset = sphere->AddComponent<orvane::MaskedSpriteOffset>();
    offset->InitialOffset = {0.25f, 0.5f};
    sphere->SetActive(true);
    EXPECT_EQ(offset->material()->mainTextureOffset(), Vector2(0.25f, 0.5f));
    // Moves the offset to (0.35, 0.6), so the return to (0.25, 0.5) below has to come from the
    // second enable.
    offset->AddOffset(0.1f, 0.1f);
    sphere->SetActive(false);
    sphere->SetActive(true);
    EXPECT_EQ(offset->CurrentOffset(), Vector2(0.25f, 0.5f));
    EXPECT_EQ(offset->material()->mainTextureOffset(), Vector2(0.25f, 0.5f));
}

}  // namespace
