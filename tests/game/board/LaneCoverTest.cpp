/*
 * A ball dropped on a cover marks it up at once and queues the turn to its raised angle; the board
 * manager later lowers it. The cover enters the board's LaneCovers list during a frame, so a test
 * builds the managers, makes the cover and steps once before it hits anything. The last test uses
 * the same ball and managers to check that a rock's splatter returns to the spawn pool.
 */
#include "game/board/LaneCover.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Math.h"
#include "game/board/RockCollider.h"
#include "tests/game/board/Bumper2dTestKit.h"

namespace bumper_test {
namespace {

using orvane::LaneCover;

class LaneCoverTest : public HitTargetTest {
protected:
    LaneCover* MakeCover() {
        GameObject* cover = Create("LaneCover");
        // Kept inactive until root and angles are set, so the cover never becomes active half
        // configured.
        cover->SetActive(false);
        cover->AddComponent<engine::BoxCollider2D>()->SetSize({2.0f, 0.2f});
        auto* laneCover = cover->AddComponent<LaneCover>();
        laneCover->CoverRoot = cover;
        laneCover->CoverUpZRotation = 80.0f;
        laneCover->CoverDownZRotation = 0.0f;
        cover->SetActive(true);
        return laneCover;
    }
    void Hit() {
        engine::CircleCollider2D* ball = Ball({0.3f, 1.0f, 0.0f}, {0.0f, -8.0f});
        FixedSteps(6);
        // The ball goes and a frame runs, so the next hit comes from a new ball.
        engine::Destroy(ball->gameObject());
        Step();
    }
    static float Angle(LaneCover* cover) { return engine::AngleZ(cover->transform()->rotation()); }
};

TEST_F(LaneCoverTest, RaisesOnceAfterAHitAndTheBoardLowersItForTheNextBall) {
    BuildManagers();
    LaneCover* cover = MakeCover();
    Step();
    ASSERT_EQ(board->LaneCovers.size(), 1u);

    Hit();
    EXPECT_TRUE(cover->IsUp());
    // The up state precedes the movement: the raise is still only queued here.
    EXPECT_TRUE(cover->IsInvoking("RaiseCover"));
    Hit();  // within the half second: no second raise
    StepSeconds(1.2, 0.02);
    EXPECT_NEAR(Angle(cover), 80.0f, 0.5f);
    EXPECT_FALSE(cover->IsInvoking("RaiseCover"));

    board->LowerLaneCovers();
    EXPECT_FALSE(cover->IsUp());
    StepSeconds(0.7, 0.02);
    EXPECT_NEAR(Angle(cover), 0.0f, 0.5f);

    Hit();
    EXPECT_TRUE(cover->IsUp());
    StepSeconds(1.2, 0.02);
    EXPECT_NEAR(Angle(cover), 80.0f, 0.5f);
}

TEST_F(LaneCoverTest, LoweringWhileRaisingEndsLowered) {
    BuildManagers();
    LaneCover* cover = MakeCover();
    Step();
    cover->RaiseCover();
    StepSeconds(0.2, 0.02);
    // The raise is cut off after 0.2 s; ending near 0 rather than 80 shows it does not carry on
    // over the lowering.
    cover->LowerCover();
    StepSeconds(0.8, 0.02);
    EXPECT_NEAR(Angle(cover), 0.0f, 0.5f);
    EXPECT_FALSE(cover->IsUp());
}

// The rock's dust mark comes from the pool without a lifetime of its own.
TEST_F(LaneCoverTest, RockHitDustGoesBackToThePool) {
    BuildManagers();
    // The factory lambda copies the name because it outlives the loop variable.
    for (const std::string& name : {GlobalDeclarations::RockHitEffect, GlobalDeclarations::RockHitSplatter})
        spawnPool->AddTemplate(name, engine::Template{name, [name] { return engine::GameObject::Create(name); }});
    GameObject* rock = Create("Rock");
    rock->AddComponent<engine::CircleCollider2D>()->SetRadius(0.5f);
    rock->AddComponent<orvane::RockCollider>();
    Step();

    engine::CircleCollider2D* ball = Ball({0.0f, 1.2f, 0.0f}, {0.0f, -8.0f});
    FixedSteps(10);
    engine::Destroy(ball->gameObject());
    GameObject* splatter = GameObject::Find(GlobalDeclarations::RockHitSplatter);
    ASSERT_NE(splatter, nullptr);
    EXPECT_TRUE(spawnPool->IsSpawned(splatter));
    StepSeconds(orvane::RockCollider::SplatterLifetime + 0.3, 0.02);
    EXPECT_FALSE(spawnPool->IsSpawned(splatter));
}

}  // namespace
}  // namespace bumper_test
