/*
 * Checks the saver's arm in two parts: the curve drawn through its markers, and the arm's answer
 * to a press on its side of the screen. The first test calls DrawLine directly and compares the
 * dense drawn line with the short list of points it returns. The second wires tacks, markers,
 * light, line and collider into one arm, then sets the TapInput flag by hand and steps one frame
 * at a time. TapInput's statics outlive a fixture, so the constructor resets them.
 */
#include "game/table/SaverBallArm.h"

#include <gtest/gtest.h>

#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/TapInput.h"
#include "game/table/CurvedLineRenderer.h"
#include "game/table/Point.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

class SaverBallArmTest : public testing_support::EngineTest {
protected:
    SaverBallArmTest() { TapInput::ResetStatics(); }

    engine::GameObject* Marker(const char* name, engine::Transform* parent, engine::Vector3 at) {
        engine::GameObject* marker = Create(name, parent);
        marker->transform()->SetPosition(at);
        marker->AddComponent<Point>();
        return marker;
    }
};

TEST_F(SaverBallArmTest, CurveSamplesEachGapBySegmentSizeAndKeepsTheMarkersForTheCollider) {
    struct Case {
        float gap;
        // The counts fit a step of 0.15: a gap of 0.29 holds one whole step, so just the two
        // markers are drawn, while 1.0 holds six, giving 2 + 5 = 7 points.
        int drawn;  // both markers plus whole segments - 1 in between
    };
    const Case cases[] = {{0.2f, 2}, {0.29f, 2}, {0.3f, 3}, {1.0f, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        engine::GameObject* owner = Create("Curve");
        auto* line = owner->AddComponent<engine::LineRenderer>();
        auto* curve = owner->AddComponent<CurvedLineRenderer>();
        Marker("A", owner->transform(), {0.0f, 0.0f, 0.0f});
        Marker("B", owner->transform(), {c.gap, 0.0f, 0.0f});
        const std::vector<engine::Vector2> points = curve->DrawLine();
        // However many points are drawn, the returned list holds the two markers alone, so a
        // collider built from it stays small.
        ASSERT_EQ(points.size(), 2u);
        EXPECT_FLOAT_EQ(points[1].x, c.gap);
        ASSERT_EQ(line->positionCount(), c.drawn);
        EXPECT_FLOAT_EQ(line->startWidth(), 0.1f);
        for (int i = 1; i < c.drawn; ++i) EXPECT_GT(line->GetPosition(i).x, line->GetPosition(i - 1).x);
    }
}

TEST_F(SaverBallArmTest, PressingItsSideStretchesAndRedrawsOnTheSameFrame) {
    TapInput* input = Create("Input")->AddComponent<TapInput>();
    engine::GameObject* armObject = Create("Arm");
    armObject->AddComponent<engine::LineRenderer>();
    armObject->AddComponent<engine::EdgeCollider2D>();
    armObject->AddComponent<CurvedLineRenderer>();
    engine::GameObject* lineStart = Marker("LineStart", armObject->transform(), {0.0f, 0.0f, 0.0f});
    engine::GameObject* lineEnd = Marker("LineEnd", armObject->transform(), {0.0f, 0.0f, 0.0f});
    engine::GameObject* startTack = Create("StartTack");
    startTack->transform()->SetPosition({-1.0f, 0.0f, 0.0f});
    engine::GameObject* endTack = Create("EndTack");
    endTack->transform()->SetPosition({1.0f, 0.0f, 0.0f});
    auto* light = Create("Light")->AddComponent<engine::SpriteRenderer>();

    // Outside a build the arm wakes at once, so its fields go in first.
    armObject->SetActive(false);
    auto* arm = armObject->AddComponent<SaverBallArm>();
    arm->StartTack = startTack->transform();
    arm->EndTack = endTack->transform();
    arm->LineStart = lineStart->transform();
    arm->LineEnd = lineEnd->transform();
    // An offset from the rest position: while pressed, y goes from 0 to -0.5, and on release the
    // edge is back at 0.
    arm->StretchedTackMovement = {0.0f, -0.5f, 0.0f};
    arm->ArmLight = light;
    arm->IsRightArm = true;
    armObject->SetActive(true);
    arm->SetArms();
    Step(1);

    auto* edge = armObject->GetComponent<engine::EdgeCollider2D>();
    ASSERT_EQ(edge->points().size(), 2u);
    EXPECT_FLOAT_EQ(edge->points()[0].y, 0.0f);
    EXPECT_FALSE(light->enabled());

    input->IsRightScreenPressed = true;
    // One step must carry the whole chain: the tack moves, the marker follows it, and the curve is
    // redrawn into the edge collider. A redraw that ran before the move would leave the edge at 0
    // here.
    Step(1);
    EXPECT_TRUE(light->enabled());
    EXPECT_FLOAT_EQ(startTack->transform()->position().y, -0.5f);
    EXPECT_FLOAT_EQ(lineStart->transform()->position().y, -0.5f);
    EXPECT_FLOAT_EQ(edge->points()[0].y, -0.5f);

    input->IsRightScreenPressed = false;
    Step(1);
    EXPECT_FALSE(light->enabled());
    EXPECT_FLOAT_EQ(edge->points()[0].y, 0.0f);
}

}  // namespace
}  // namespace orvane
