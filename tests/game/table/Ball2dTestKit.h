/*
 * Supplies the fixture and helpers with which tests put single balls, flippers and walls on an
 * otherwise empty table. The constructor resets the statics, then installs sorting layers,
 * templates, zero gravity and a remote game-over line; the destructor destroys the runtime before
 * it resets the statics again. Tests spawn objects straight from templates, advance in steps of
 * 0.02 s and read the result from the ball's body, transform and layer. A test that wants gravity
 * or a nearer game-over line sets it in its own body, after the constructor has run.
 */
#pragma once
// A small table for the ball, flipper and zone tests: the table templates
// registered, the game's sorting layers, no gravity unless a test asks for
// it, the game-over line far below, and every class-wide value of the table
// classes back at its start.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Content.h"
#include "content/templates/TableTemplates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/HelperMethods.h"
#include "game/enemies/FreezeLogic.h"
#include "game/table/Ball2d.h"
#include "game/table/BallGenerator2d.h"
#include "game/table/BallInAreaTrigger.h"
#include "game/table/BaseAreaEffector.h"
#include "game/table/DisableAfterIntro.h"
#include "game/table/DontGoThroughThings.h"
#include "game/table/Flipper2d.h"
#include "game/table/GameLogic2d.h"
#include "game/table/GameOverZone.h"
#include "game/table/IgnoreBoxesArea.h"
#include "game/table/TiltBar.h"
#include "tests/support/EngineTest.h"

namespace table_test {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using orvane::GlobalDeclarations;

// Runs at both ends of each TableTest, so a test may change statics such as the rolling surface
// count without restoring them. A table class that gains static state needs a line here.
inline void ResetTableStatics() {
    GlobalDeclarations::ResetStatics();
    orvane::HelperMethods::ResetStatics();
    orvane::Ball2d::ResetStatics();
    orvane::GameOverZone::ResetStatics();
    orvane::BallInAreaTrigger::ResetStatics();
    orvane::IgnoreBoxesArea::ResetStatics();
    orvane::TiltBar::ResetStatics();
    orvane::BaseAreaEffector::ResetStatics();
    orvane::DisableAfterIntro::ResetStatics();
    orvane::DontGoThroughThings::ResetStatics();
    orvane::GameLogic2d::ResetStatics();
    orvane::BallGenerator2d::ResetStatics();
    orvane::FreezeLogic::ResetStatics();
}

class TableTest : public testing_support::EngineTest {
protected:
    TableTest() {
        // Comes first because the game-over position set further down is itself one of the statics
        // being reset.
        ResetTableStatics();
        std::vector<std::string> layers(GlobalDeclarations::SortingLayerOrder.begin(),
                                        GlobalDeclarations::SortingLayerOrder.end());
        engine::SortingLayer::SetLayers(layers);
        content::RegisterBallTemplates(rt().registry());
        engine::Physics2D::SetGravity({0.0f, 0.0f});
        // Far enough down that a ball drifting or falling in a short test is not taken for lost.
        // The loss tests raise the line instead, for example to y = -13 with a ball lying at -14.
        orvane::GameOverZone::GameOverPosition = Vector3(0.0f, -1000.0f, 0.0f);
    }
    ~TableTest() override {
        // The runtime goes first, while the statics its objects may use are still in place. Left
        // to the base class it would die after this body, and whatever the dying objects wrote to
        // the statics would reach the next test.
        runtime_.reset();
        ResetTableStatics();
        // The sorting layers are engine-wide and not part of ResetTableStatics, so they are
        // emptied separately.
        engine::SortingLayer::SetLayers(std::vector<std::string>{});
    }

    // One frame of exactly one physics step.
    void FixedSteps(int steps) { Step(steps, 0.02); }

    // Bypasses the ball generator, so the ball is in no generator's list. The scene owns it; the
    // returned pointer is good only while the ball lives.
    orvane::Ball2d* SpawnBall(Vector2 at, Vector2 velocity = {0.0f, 0.0f}) {
        GameObject* object = engine::Instantiate(content::kBallTemplate, {at.x, at.y, 0.0f}, engine::QuaternionIdentity());
        auto* ball = object->GetComponent<orvane::Ball2d>();
        // Written after the ball has woken and not limited here: a speed of 60 stays 60 until the
        // next physics step caps it at 55.
        ball->rigidbody2D()->SetVelocity(velocity);
        return ball;
    }

    orvane::Flipper2d* SpawnFlipper(bool right, Vector2 pivot = {0.0f, 0.0f}) {
        GameObject* object =
            engine::Instantiate(right ? content::kFlipperRightTemplate : content::kFlipperLeftTemplate,
                                {pivot.x, pivot.y, 0.0f}, engine::QuaternionIdentity());
        return object->GetComponent<orvane::Flipper2d>();
    }

    // A static wall of the given size.
    GameObject* Wall(const std::string& name, Vector2 at, Vector2 size, float bounciness = 0.0f,
                     float friction = 0.4f) {
        GameObject* wall = Create(name);
        wall->transform()->SetPosition({at.x, at.y, 0.0f});
        auto* box = wall->AddComponent<engine::BoxCollider2D>();
        box->SetSize(size);
        // The material takes friction before bounciness, the reverse of this function's
        // parameters. Both are floats, so a swap would compile unnoticed.
        box->SetSharedMaterial(engine::PhysicsMaterial2D{"Wall", friction, bounciness});
        return wall;
    }

    static Vector2 Velocity(const orvane::Ball2d* ball) { return ball->rigidbody2D()->velocity(); }
    static Vector2 Position(const orvane::Ball2d* ball) { return Vector2(ball->transform()->position()); }
    static int Layer(const orvane::Ball2d* ball) { return ball->gameObject()->layer(); }
};

}  // namespace table_test
