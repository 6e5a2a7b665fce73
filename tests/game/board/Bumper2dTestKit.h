#pragma once
// A bare board for the hit-target tests: the managers a hit reports to (score,
// balls, board state, missions, effect pool), no gravity, and a ball that can
// be thrown at a part and watched.

#include <gtest/gtest.h>

#include <string>

#include "engine/motion/SpawnPool.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/GlobalDeclarations.h"
#include "tests/game/support/BoardStatics.h"
#include "tests/support/EngineTest.h"

namespace bumper_test {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using orvane::GlobalDeclarations;
using BadgeType = GlobalDeclarations::BadgeType;

class HitTargetTest : public testing_support::EngineTest {
public:
    // For the part builders of case tables.
    GameObject* MakeObject(const std::string& name) { return Create(name); }

protected:
    HitTargetTest() {
        game_test::ResetBoardStatics();
        // A current mission that is none of the hit targets' kinds, so points stay unboosted.
        GlobalDeclarations::ValidMissionTypes = {BadgeType::CollectStars};
        engine::Physics2D::SetGravity({0.0f, 0.0f});
    }
    ~HitTargetTest() override {
        runtime_.reset();
        game_test::ResetBoardStatics();
    }

    // The managers, woken together as in the board scene.
    void BuildManagers() {
        rt().BeginBuild();
        GameObject* pool = Create(GlobalDeclarations::MainPoolName);
        spawnPool = pool->AddComponent<engine::SpawnPool>();
        GameObject* managers = Create("Managers");
        managers->AddComponent<orvane::VantorPoolManager>();
        generator = managers->AddComponent<orvane::BallGenerator2d>();
        board = managers->AddComponent<orvane::BoardStateManager>();
        missions = managers->AddComponent<orvane::OrvaneMissionManager>();
        score = managers->AddComponent<orvane::ScoreManager>();
        rt().EndBuild();
        Step();
        engine::Time::SetTimeScale(1.0f);
    }

    // A ball of the game's mass at `position`, moving with `velocity`.
    engine::CircleCollider2D* Ball(Vector3 position, Vector2 velocity = {0.0f, 0.0f}, float mass = 2.2f) {
        GameObject* ball = Create("Ball");
        ball->SetTag(std::string(GlobalDeclarations::Tags::Ball));
        ball->SetLayer(GlobalDeclarations::Layers::Ball);
        ball->transform()->SetPosition(position);
        auto* body = ball->AddComponent<engine::Rigidbody2D>();
        body->SetGravityScale(0.0f);
        body->SetMass(mass);
        auto* circle = ball->AddComponent<engine::CircleCollider2D>();
        circle->SetRadius(0.25f);
        body->SetMass(mass);
        body->SetVelocity(velocity);
        return circle;
    }

    // One physics step per frame.
    void FixedSteps(int steps) { Step(steps, 0.02); }

    int Score() const { return score ? score->GetCurrentScore() : 0; }

    engine::SpawnPool* spawnPool = nullptr;
    orvane::BallGenerator2d* generator = nullptr;
    orvane::BoardStateManager* board = nullptr;
    orvane::OrvaneMissionManager* missions = nullptr;
    orvane::ScoreManager* score = nullptr;
};

}  // namespace bumper_test
