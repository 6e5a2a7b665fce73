// The ramps are reached by flipper shots: on the real board, a ball leaving
// a flipper up and towards that flipper's own side, as the hit table sends a
// ball struck between the pivot and the middle of the flipper, climbs the
// left ramp to the second floor, or runs the rainbow road (when the right
// switches have called it in) to its end.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "content/templates/TableTemplates.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/GlobalDeclarations.h"
#include "tests/game/support/BoardFixtures.h"

namespace {

using engine::GameObject;
using engine::Vector2;
namespace GD = orvane;

constexpr double kFrame = 1.0 / 30.0;
// Below the speed cap of 55: a strike's impulse reaches the cap at power 0.6.
constexpr float kShotSpeed = 48.0f;

class RampReachTest : public game_test::LevelBoardTest {
protected:
    // A ball just over a flipper's bar at `along` (0 pivot, 1 tip), shot at
    // `degrees` from straight up (negative to the left).
    GameObject* Shoot(bool right, float along, float degrees) {
        const float side = right ? 1.0f : -1.0f;
        const Vector2 pivot{3.3f * side, -10.05f}, tip{0.96f * side, -11.4f};
        const Vector2 at = pivot + (tip - pivot) * along + Vector2(0.0f, 0.7f);
        GameObject* ball = engine::Instantiate(content::kBallTemplate, {at.x, at.y, 0.0f}, engine::QuaternionIdentity());
        // One step at rest first: a ball's first step measures its move from
        // where it was made, which would cap a shot given at once.
        Step(1, 1.0 / 60.0);
        const float radians = degrees * engine::Mathf::Deg2Rad;
        ball->GetComponent<engine::Rigidbody2D>()->SetVelocity(
            {kShotSpeed * std::sin(radians), kShotSpeed * std::cos(radians)});
        return ball;
    }
    void Play(double seconds, const std::function<bool()>& done) {
        for (double t = 0.0; t < seconds && !done(); t += kFrame) {
            // Pop-ups of the game under way must not stop the clock here.
            engine::Time::SetTimeScale(1.0f);
            Step(1, kFrame);
        }
    }
};

TEST_F(RampReachTest, ShotsToAFlippersOwnSideClimbTheRamps) {
    GameObject* rampManager = board->transform()->Find("RainbowRoadRamp")->gameObject();
    // A fan of shots from each flipper: struck at points along it, leaving
    // up and out to its own side. Play on the board is never quite the same
    // twice (bumpers, balloons and guardians move), so the fan is counted.
    struct Side {
        const char* what;
        bool right;
        int climbed = 0;
    };
    Side sides[] = {{"left flipper to the left ramp", false}, {"right flipper to the rainbow road", true}};
    const float alongs[] = {0.25f, 0.4f, 0.55f, 0.7f, 0.85f};
    const float angles[] = {10.0f, 12.0f, 14.0f, 16.0f, 18.0f, 20.0f, 22.0f};
    for (Side& side : sides) {
        for (float along : alongs) {
            for (float angle : angles) {
                // The right switches call the rainbow road ramp in.
                if (!rampManager->activeSelf()) {
                    rampManager->SetActive(true);
                    engine::Time::SetTimeScale(1.0f);
                    StepSeconds(1.5, kFrame);
                }
                // A handle: the ball may drain and be destroyed during the shot.
                const engine::Ref<GameObject> ball = Shoot(side.right, along, side.right ? angle : -angle);
                bool upstairs = false;
                Play(3.0, [&] {
                    const GameObject* b = ball.Get();
                    if (!b) return true;
                    upstairs = upstairs || b->layer() == GD::GlobalDeclarations::Layers::SecondFloorBall;
                    return side.right ? !rampManager->activeSelf() : upstairs;
                });
                if (side.right ? !rampManager->activeSelf() : upstairs) ++side.climbed;
                if (GameObject* b = ball.Get()) engine::Destroy(b);
                Step(2, kFrame);
            }
        }
    }
    for (const Side& side : sides) EXPECT_GE(side.climbed, 2) << side.what;
}

}  // namespace
