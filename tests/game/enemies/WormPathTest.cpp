// The worm's speed as it loses segments, and the point paths of its route.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/enemies/PiecedEnemyController.h"
#include "game/enemies/SimplePointPath.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

// Each lost segment takes 0.1 off a multiplier of 1, so three lost segments give 0.7 and nine give
// 0.1. The same step would reach zero at ten, which is why the loop checks from there on only that
// the value stays positive.
TEST(WormSpeedTest, EachLostSegmentShortensThePassAndTheMultiplierNeverReachesZero) {
    const std::vector<std::pair<int, float>> table = {{0, 1.0f}, {1, 0.9f}, {3, 0.7f}, {6, 0.4f}, {9, 0.1f}};
    for (const auto& [destroyed, multiplier] : table)
        EXPECT_NEAR(PiecedEnemyController::SpeedMultiplierFor(destroyed), multiplier, 1e-5f) << destroyed;
    for (int destroyed = 10; destroyed <= 40; ++destroyed)
        EXPECT_GT(PiecedEnemyController::SpeedMultiplierFor(destroyed), 0.0f) << destroyed;
}

class SimplePointPathTest : public testing_support::EngineTest {
protected:
    // Puts point i at x = i under the path's own object, so a path of n points ends at x = n - 1.
    SimplePointPath* Path(int points) {
        engine::GameObject* object = Create("Path");
        auto* path = object->AddComponent<SimplePointPath>();
        for (int i = 0; i < points; ++i) {
            engine::GameObject* point = Create("P" + std::to_string(i), object->transform());
            point->transform()->SetPosition({static_cast<float>(i), 0.0f, 0.0f});
            path->PathPoints.emplace_back(point->transform());
        }
        return path;
    }
};

TEST_F(SimplePointPathTest, ALoopingPathPutOnTwiceClosesItsLoopTwice) {
    SimplePointPath* path = Path(4);
    path->LoopPath = true;
    engine::GameObject* walker = Create("Walker");
    path->PutOnPath(walker, false);
    path->PutOnPath(walker, false);
    // Each PutOnPath on a looping path appends the first point again: four points and two calls
    // make six, with both extras equal to point 0.
    const std::vector<engine::Vector3> points = path->GetPathPointsAsVector();
    ASSERT_EQ(points.size(), 6u);
    EXPECT_EQ(points[4], points[0]);
    EXPECT_EQ(points[5], points[0]);
}

TEST_F(SimplePointPathTest, AOnePassPathReportsItsEndOnceAndALoopNever) {
    for (bool loop : {false, true}) {
        SimplePointPath* path = Path(3);
        path->LoopPath = loop;
        path->Duration = 0.5f;
        int finished = 0;
        path->SetMovementFinishedCallback([&finished] { ++finished; });
        engine::GameObject* walker = Create("Walker");
        path->PathWalker = walker;  // put on the path when the path starts
        // Two seconds is four times Duration, which leaves room for a repeated callback to show up
        // in the count.
        StepSeconds(2.0);
        EXPECT_EQ(finished, loop ? 0 : 1) << (loop ? "loop" : "one pass");
        if (!loop) {
            // Three points lie at x = 0, 1 and 2, so the walker has to rest at 2.
            EXPECT_NEAR(walker->transform()->position().x, 2.0f, 1e-3f) << "ends on the last point";
        }
    }
}

}  // namespace
}  // namespace orvane
