// The lower table holds no ball at rest outside the places the game holds
// it: a ball put where balls used to come to rest for good either leaves by
// itself or moves on within a few seconds of a flip. The real board, with a
// game under way.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/boards/OrvaneBoardGeometry.h"
#include "content/templates/TableTemplates.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/TapInput.h"
#include "game/table/GameLogic2d.h"
#include "game/table/PowerPanelController.h"
#include "tests/game/support/BoardFixtures.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using namespace orvane;

constexpr double kFrame = 1.0 / 30.0;
// Moved this far from where it lay, a ball is on its way again.
constexpr float kMoved = 0.5f;

class RestingSpotTest : public game_test::RealBoardTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadBoard());
        // Put in play by hand below: no ball of its own in the cannon, and
        // no launcher entrance locking the flippers.
        GameLogic2d::Instance->AutoStart = false;
        StepSeconds(0.5, kFrame);
        // A game under way, flippers free and down.
        engine::Time::SetTimeScale(1.0f);
        GameLogic2d::Instance->State = GlobalDeclarations::STATE::Game;
        GameLogic2d::AreFlippersDisabled = false;
        StepSeconds(0.3, kFrame);
    }

    static void Press(bool right, bool down) {
        TapInput* input = TapInput::Instance.Get();
        if (right) {
            down ? input->RightFlipperPressed(false) : input->RightFlipperLetGo();
        } else {
            down ? input->LeftFlipperPressed(false) : input->LeftFlipperLetGo();
        }
    }
    engine::Ref<GameObject> Drop(Vector2 at) {
        return engine::Ref<GameObject>(
            engine::Instantiate(content::kBallTemplate, {at.x, at.y, 0.0f}, engine::QuaternionIdentity()));
    }
    static Vector2 Where(const engine::Ref<GameObject>& ball) {
        const engine::Vector3 p = ball.Get()->transform()->position();
        return {p.x, p.y};
    }
    // Steps up to `seconds`; true once the ball is gone or has moved on from
    // `from`. A handle, since a drained ball is destroyed.
    bool MovesWithin(const engine::Ref<GameObject>& ball, Vector2 from, double seconds) {
        for (double t = 0.0; t < seconds; t += kFrame) {
            // The game was put in play by hand: a banner it raises must not stop the clock.
            engine::Time::SetTimeScale(1.0f);
            Step(1, kFrame);
            const GameObject* b = ball.Get();
            if (!b || !b->activeInHierarchy()) return true;
            if (glm::length(Where(ball) - from) > kMoved) return true;
        }
        return false;
    }
};

TEST_F(RestingSpotTest, ABallAtAFormerRestingSpotMovesOnWithinThreeSecondsOfAFlipOrLeavesByItself) {
    struct Case {
        const char* what;
        Vector2 at;
        bool right;       // the flipper that would free it
        bool heldUp;      // that flipper is held up as the ball comes
        bool saver;       // the saver is up
    };
    const Case cases[] = {
        {"beside the left flipper's pivot", {-3.25f, -9.08f}, false, false, false},
        {"beside the right flipper's pivot", {3.25f, -9.08f}, true, false, false},
        {"on the right outlane cover", {6.78f, -3.91f}, true, false, false},
        {"on the left outlane cover", {-6.78f, -3.91f}, false, false, false},
        {"on the raised left flipper", {-2.2f, -9.0f}, false, true, false},
        {"on the raised right flipper", {2.2f, -9.0f}, true, true, false},
        {"on the saver barrier below the flipper tips", {0.2f, -12.0f}, false, false, true},
        {"at the foot of the left outlane, on the saver's arm", {-6.9f, -8.2f}, false, false, true},
        // Where the wall flipper once squeezed a ball past the wall's line.
        {"just behind the left wall's line", {-7.68f, -2.5f}, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.saver) PowerPanelController::SaverBallRoot->SetActive(true);
        if (c.heldUp) Press(c.right, true);
        StepSeconds(0.4, kFrame);
        const engine::Ref<GameObject> ball = Drop(c.at);

        // Held up, the flipper cradles the ball: the player lets it drop.
        if (c.heldUp) {
            StepSeconds(1.5, kFrame);
            ASSERT_TRUE(ball.Get()) << "the raised flipper holds the ball";
            const Vector2 cradled = Where(ball);
            Press(c.right, false);
            EXPECT_TRUE(MovesWithin(ball, cradled, 3.0)) << "stays at " << cradled.x << ", " << cradled.y;
        } else if (!MovesWithin(ball, Where(ball), 3.0)) {
            // It came to rest: a flip must set it going.
            const Vector2 resting = Where(ball);
            Press(c.right, true);
            const bool moved = MovesWithin(ball, resting, 0.3);
            Press(c.right, false);
            EXPECT_TRUE(moved || MovesWithin(ball, resting, 2.7))
                << "rests at " << resting.x << ", " << resting.y;
        }
        if (GameObject* b = ball.Get()) engine::Destroy(b);
        if (c.saver) PowerPanelController::SaverBallRoot->SetActive(false);
        StepSeconds(0.2, kFrame);
    }
}

TEST_F(RestingSpotTest, TwoBallsOfAMultiballDoNotWedgeAcrossATopLane) {
    // The middle top lane: one ball low against its right guide, over the
    // post at the guide's foot, and the next one on it (or beside it, if the
    // lane is wide enough) against the left guide; then both side by side
    // just over the two posts.
    const auto& left = content::board::kTopLaneGuides[1];
    const auto& right = content::board::kTopLaneGuides[2];
    constexpr float kRadius = 0.49f;  // a ball's radius and a hair
    const Vector2 low{right[0].x - kRadius, right[0].y + 0.4f};
    const float dx = (right[0].x - kRadius) - (left[0].x + kRadius);
    const float dy = dx < 2.0f * kRadius ? std::sqrt(4.0f * kRadius * kRadius - dx * dx) : 0.0f;
    const engine::Ref<GameObject> lower = Drop(low);
    const engine::Ref<GameObject> upper = Drop({left[0].x + kRadius, low.y + dy});
    EXPECT_TRUE(MovesWithin(lower, low, 2.0));
    EXPECT_TRUE(MovesWithin(upper, {left[0].x + kRadius, low.y + dy}, 2.0));

    const float middle = 0.5f * (left[0].x + right[0].x);
    const Vector2 a{middle - kRadius, left[0].y + 0.35f}, b{middle + kRadius, right[0].y + 0.35f};
    const engine::Ref<GameObject> first = Drop(a);
    const engine::Ref<GameObject> second = Drop(b);
    EXPECT_TRUE(MovesWithin(first, a, 2.0));
    EXPECT_TRUE(MovesWithin(second, b, 2.0));
}

}  // namespace
