/*
 * Builds the switch board in stages that must run in order. The constructor resets static state
 * and chooses the mission, BuildManagers creates the camera and managers, the Make helpers add the
 * parts, and ServeBall takes a ball from the generator. Hit then rolls that ball into a switch and
 * steps the engine until it is pressed or a second has passed. The pointers to managers and gate
 * parts are shared with the tests and stay null until the stage that fills them.
 */
#pragma once
// A small board for the switch, gate and indicator tests: a followed main
// camera, the game flow, the ball generator with the least ball, the score
// and mission managers, and helpers to build switches, gate lights and the
// gate the way the board content does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/motion/AnimationClip.h"
#include "engine/motion/Animator.h"
#include "engine/motion/AnimatorController.h"
#include "engine/motion/CameraController2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/board/MissionIndicator.h"
#include "game/board/MultiBallGate.h"
#include "game/board/MultiBallGateLight.h"
#include "game/board/Switch.h"
#include "game/board/SwitchGroup.h"
#include "game/core/GlobalDeclarations.h"
#include "game/missions/OrvaneMissionManager.h"
#include "game/table/Ball2d.h"
#include "game/table/BallGenerator2d.h"
#include "game/table/GameLogic2d.h"
#include "game/table/GameOverZone.h"
#include "game/table/ScoreManager.h"
#include "tests/game/support/BoardStatics.h"
#include "tests/game/support/LeastBall.h"
#include "tests/support/EngineTest.h"

namespace switch_test {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using orvane::GlobalDeclarations;
using BadgeType = GlobalDeclarations::BadgeType;

// A gate animator with the four clips the gate expects: close first, open fourth.
inline const engine::AnimatorController& TestGateController() {
    // Static because the animator is given its address, so it has to outlive the gates that use
    // it.
    static const engine::AnimatorController controller = [] {
        engine::AnimatorController c;
        c.name = "TestGate";
        // The order of these calls fixes each clip's place, which the gate relies on: Close must
        // stay first and Open fourth.
        c.Add(engine::AnimationClip("Close", 0.3f))
            .Add(engine::AnimationClip("ClosedIdle", 1.0f, true))
            .Add(engine::AnimationClip("OpenIdle", 1.0f, true))
            .Add(engine::AnimationClip("Open", 0.3f));
        return c;
    }();
    return controller;
}

// A lamp clip whose first frame is dark and whose end is lit.
inline const engine::AnimatorController& TestLampController() {
    static const engine::AnimatorController controller = [] {
        engine::AnimationClip on("On", 0.2f);
        // Alpha runs from 0.2 at time 0 to 1.0 at 0.2 s. A test checks for the 0.2 after a reset,
        // so the two must change together.
        on.Curve("", "SpriteRenderer.color.a", engine::AnimationCurve({{0.0f, 0.2f}, {0.2f, 1.0f}}));
        engine::AnimatorController c;
        c.name = "TestLamp";
        c.Add(std::move(on));
        return c;
    }();
    return controller;
}

class SwitchBoardTest : public testing_support::EngineTest {
protected:
    SwitchBoardTest() {
        // Clears what an earlier test in the same process may have left in the statics.
        game_test::ResetBoardStatics();
        rt().Module<engine::SettingsModule>().store().Open(dataDir_.path());
        // Must come before BuildManagers, which looks this template up by name in the registry.
        game_test::RegisterLeastBall(rt().registry());
        engine::Physics2D::SetGravity({0.0f, 0.0f});
        // Far below the board, so a ball served at y = -6 or rolling free is not taken as lost.
        orvane::GameOverZone::GameOverPosition = {0.0f, -1000.0f, 0.0f};
        // A mission other than multiball is current unless a test says otherwise.
        GlobalDeclarations::ValidMissionTypes = {BadgeType::CollectStars};
    }
    ~SwitchBoardTest() override {
        // Objects are destroyed while the statics they may refer to are still set; only then are
        // the statics cleared.
        runtime_.reset();
        game_test::ResetBoardStatics();
    }

    // The managers; call after the test has set what the first mission draws.
    void BuildManagers() {
        // The managers are created inside one build bracket, so their fields, such as the ball
        // prefab and pool size, are set before it ends and the first step runs.
        rt().BeginBuild();
        GameObject* cameraObject = Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(16.0f);
        follow = cameraObject->AddComponent<engine::CameraController2D>();
        GameObject* managers = Create("Managers");
        logic = managers->AddComponent<orvane::GameLogic2d>();
        generator = managers->AddComponent<orvane::BallGenerator2d>();
        generator->ballPrefab = rt().registry().FindTemplate(game_test::kLeastBallTemplate);
        // One ball is enough for these tests, which serve a single ball.
        generator->BallPoolSize = 1;
        score = managers->AddComponent<orvane::ScoreManager>();
        missions = managers->AddComponent<orvane::OrvaneMissionManager>();
        rt().EndBuild();
        Step();
        // Comes after the first step, so the tests start at normal speed even if the managers
        // changed the scale.
        engine::Time::SetTimeScale(1.0f);
    }

    // Without a parent the switch stands on its own; with one, a SwitchGroup on that parent can
    // find it.
    orvane::Switch* MakeSwitch(const std::string& name, Vector2 at, engine::Transform* parent = nullptr) {
        GameObject* object = Create(name, parent);
        object->transform()->SetPosition({at.x, at.y, 0.0f});
        object->SetLayer(GlobalDeclarations::Layers::Bumper);
        object->AddComponent<engine::SpriteRenderer>()->SetSprite("RoundedBox");
        // Narrow and tall, so a ball coming from the side meets a flat face 0.2 from the centre
        // and is pushed straight back.
        object->AddComponent<engine::BoxCollider2D>()->SetSize({0.4f, 0.8f});
        auto* sw = object->AddComponent<orvane::Switch>();
        sw->PressedSprite = engine::SpriteLibrary::Get("RoundedBoxOutline");
        return sw;
    }

    // Returns the animator because its enabled state is what tells lit from dark. The lamp has no
    // collider, so it needs no position and cannot get in the ball's way.
    engine::Animator* MakeGateLight(const std::string& name) {
        GameObject* object = Create(name);
        object->AddComponent<engine::SpriteRenderer>()->SetSprite("Circle");
        auto* lamp = object->AddComponent<engine::Animator>();
        lamp->SetController(&TestLampController());
        object->AddComponent<orvane::MultiBallGateLight>();
        return lamp;
    }

    // Also fills gateCenter, cameraCenter and arrow, so a second gate would replace the first
    // one's parts in these fields.
    orvane::MultiBallGate* MakeGate(Vector2 at) {
        GameObject* object = Create("MultiBallGate");
        object->transform()->SetPosition({at.x, at.y, 0.0f});
        object->SetLayer(GlobalDeclarations::Layers::SceneObjects);
        auto* trigger = object->AddComponent<engine::CircleCollider2D>();
        trigger->SetRadius(0.5f);
        // A trigger, so the ball enters the gate instead of bouncing off it.
        trigger->SetIsTrigger(true);
        gateCenter = Create("GateCenter", object->transform());
        cameraCenter = Create("MultiBallCameraCenter", object->transform());
        cameraCenter->transform()->SetPosition({0.0f, 0.0f, 0.0f});
        arrow = Create("Arrow", object->transform());
        object->AddComponent<engine::Animator>()->SetController(&TestGateController());
        auto* gate = object->AddComponent<orvane::MultiBallGate>();
        // The references are set right after the component is added; BuildBoard calls this inside
        // its build bracket, so they are in place before the next step.
        gate->GateCenter = gateCenter;
        gate->MultiBallCameraCenter = cameraCenter;
        gate->Arrow = arrow;
        return gate;
    }

    // A ball in play, served by the generator (so it is the main ball).
    orvane::Ball2d* ServeBall(Vector2 at, Vector2 velocity = {0.0f, 0.0f}) {
        // Needs BuildManagers to have run, since generator is null before that. When the generator
        // gives no ball, the velocity is skipped and null is returned.
        orvane::Ball2d* ball = generator->SpawnBall({at.x, at.y, 0.0f}, GlobalDeclarations::PowerUps::NormalBall);
        if (ball) ball->rigidbody2D()->SetVelocity(velocity);
        return ball;
    }

    // Rolls `ball` into the switch from its right (or from its left), up to a second.
    bool Hit(orvane::Ball2d* ball, orvane::Switch* target, float fromSide = 1.0f, float dy = 0.0f) {
        // For a switch at (-4, 2) and fromSide 1 the ball starts at (-2.8, 2) with speed -8; with
        // -1 it starts at (-5.2, 2) with speed +8. A non-zero dy makes the hit off-centre.
        const Vector3 at = target->transform()->position();
        ball->transform()->SetPosition({at.x + fromSide * 1.2f, at.y + dy, 0.0f});
        ball->rigidbody2D()->SetVelocity({-fromSide * 8.0f, 0.0f});
        // Stops on the step of the press, so callers can read the ball's speed just after the
        // push. A switch that is already down returns true without a step.
        for (int i = 0; i < 50 && !target->GetIsPressed(); ++i) Step(1, 0.02);
        return target->GetIsPressed();
    }

    // Looks at the animator, not at the sprite's alpha, so a lamp counts as lit from the start of
    // its clip.
    static bool LampLit(const engine::Animator* lamp) { return lamp->enabled(); }

    // From here to missions, set by BuildManagers and owned by the runtime.
    engine::Camera* camera = nullptr;
    engine::CameraController2D* follow = nullptr;
    orvane::GameLogic2d* logic = nullptr;
    orvane::BallGenerator2d* generator = nullptr;
    orvane::ScoreManager* score = nullptr;
    orvane::OrvaneMissionManager* missions = nullptr;
    // These three are children of the gate, set by MakeGate.
    GameObject* gateCenter = nullptr;
    GameObject* cameraCenter = nullptr;
    GameObject* arrow = nullptr;
};

}  // namespace switch_test
