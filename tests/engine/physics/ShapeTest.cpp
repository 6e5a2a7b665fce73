/*
 * Checks how collider shapes, hinges and area forces behave once simulated. The first part feeds
 * outlines to DecomposeConvex and tests the pieces by geometry alone, with Area, Star and Round as
 * helpers. The rest uses the physics fixture: each test sets gravity, builds its objects, runs
 * fixed steps of 0.02 seconds and compares resting places, angles or speeds with values worked out
 * from the scene. Several tests then change a component mid-run and step again to see the change
 * take hold.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>

#include "engine/physics/AreaEffector2D.h"
#include "engine/physics/ConvexDecomposition.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "tests/engine/physics/PhysicsTest.h"

using namespace engine;

namespace {

class ShapeTest : public physics_test::PhysicsTest {};

// ---- Convex pieces -----------------------------------------------------------

float Area(const std::vector<Vector2>& p) {
    // Shoelace sum, whose sign gives the winding: positive for counter-clockwise, negative for
    // clockwise. The unit square {0,0}, {1,0}, {1,1}, {0,1} adds 0 + 1 + 1 + 0 = 2, halved to 1;
    // reversed it gives -1.
    float a = 0.0f;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vector2 u = p[i], v = p[(i + 1) % p.size()];
        a += u.x * v.y - u.y * v.x;
    }
    return a * 0.5f;
}

// Corners alternate between radius 2 at the tips and 0.8 in the notches. Five spikes make ten
// corners, 36 degrees apart. The angle rises, so the outline is counter-clockwise unless reversed.
std::vector<Vector2> Star(int spikes, bool clockwise) {
    std::vector<Vector2> p;
    for (int i = 0; i < spikes * 2; ++i) {
        const float a = Mathf::PI * static_cast<float>(i) / static_cast<float>(spikes);
        const float r = i % 2 == 0 ? 2.0f : 0.8f;
        p.push_back({r * std::cos(a), r * std::sin(a)});
    }
    if (clockwise) std::reverse(p.begin(), p.end());
    return p;
}

// A regular polygon with its corners on the unit circle, counter-clockwise. It is convex, so it
// needs splitting for its corner count alone.
std::vector<Vector2> Round(int n) {
    std::vector<Vector2> p;
    for (int i = 0; i < n; ++i) {
        const float a = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(n);
        p.push_back({std::cos(a), std::sin(a)});
    }
    return p;
}

// One input outline. maxPieces is an upper bound, not an exact count, so a split into fewer pieces
// also passes.
struct Outline {
    const char* name;
    std::vector<Vector2> points;
    std::size_t maxPieces;
};
void PrintTo(const Outline& c, std::ostream* os) { *os << c.name; }

class DecompositionTest : public testing::TestWithParam<Outline> {};

// Whatever the outline, the pieces are convex, small enough for Box2D,
// counter-clockwise and cover exactly the outline's area.
TEST_P(DecompositionTest, PiecesAreConvexSmallAndCoverTheOutline) {
    const Outline& o = GetParam();
    const auto pieces = DecomposeConvex(o.points, 8, 0.01f);
    ASSERT_FALSE(pieces.empty());
    EXPECT_LE(pieces.size(), o.maxPieces);
    float total = 0.0f;
    for (const auto& piece : pieces) {
        ASSERT_GE(piece.size(), 3u);
        EXPECT_LE(piece.size(), 8u);
        for (std::size_t i = 0; i < piece.size(); ++i) {
            const Vector2 a = piece[i], b = piece[(i + 1) % piece.size()], c = piece[(i + 2) % piece.size()];
            const Vector2 ab = b - a, bc = c - b;
            // The cross product of two successive edges is negative at a right turn, which would
            // be a reflex corner in a counter-clockwise piece. The small tolerance lets straight
            // corners and rounding through.
            EXPECT_GE(ab.x * bc.y - ab.y * bc.x, -1e-5f) << "reflex corner in a piece";
        }
        total += Area(piece);
    }
    // The pieces are counter-clockwise and add up to a positive total, while a clockwise outline
    // has a negative area, hence fabs. A lost piece or one wound the wrong way would shift the
    // total.
    EXPECT_NEAR(total, std::fabs(Area(o.points)), 1e-3f);
}

// The bounds sit at or near what the shapes need. The L splits into two rectangles, the U into a
// base and two prongs, the five-pointed star into a core and five spikes. For the round outline
// each cut adds two corners, so k pieces hold 20 + 2(k - 1) corners; at 8 per piece that takes at
// least 3, and 4 are allowed.
INSTANTIATE_TEST_SUITE_P(
    Outlines, DecompositionTest,
    testing::Values(Outline{"Square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
                    Outline{"ClockwiseL", {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, 2},
                    Outline{"UWithStraightRuns",
                            {{0, 0}, {1.5f, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, 3},
                    Outline{"Star", Star(5, false), 6},
                    Outline{"ClockwiseStar", Star(7, true), 9},
                    Outline{"TwentyCorners", Round(20), 4}),
    [](const testing::TestParamInfo<Outline>& info) { return std::string(info.param.name); });

// Three ways of having no usable area: too few points, points on one line, and a triangle whose
// short sides of 0.001 are far below the 0.01 passed in. Each must give an empty result, not a
// broken piece.
TEST(DecompositionEdgeCases, DegenerateOutlinesGiveNothing) {
    EXPECT_TRUE(DecomposeConvex(std::vector<Vector2>{{0, 0}, {1, 0}}, 8, 0.01f).empty());
    EXPECT_TRUE(DecomposeConvex(std::vector<Vector2>{{0, 0}, {1, 0}, {2, 0}, {3, 0}}, 8, 0.01f).empty());
    EXPECT_TRUE(DecomposeConvex(std::vector<Vector2>{{0, 0}, {0.001f, 0}, {0, 0.001f}}, 8, 0.01f).empty());
}

// ---- Colliders ------------------------------------------------------------------

TEST_F(ShapeTest, ConcavePolygonHoldsABallInItsHollow) {
    Physics2D::SetGravity({0, -10});
    GameObject* cup = Create("Cup");
    auto* polygon = cup->AddComponent<PolygonCollider2D>();
    polygon->SetPoints({{-2, 0}, {2, 0}, {2, 3}, {1.5f, 3}, {1.5f, 0.5f}, {-1.5f, 0.5f}, {-1.5f, 3}, {-2, 3}});
    // This point is in the hollow, which a convex hull of the cup would fill. The next two points
    // are in the floor and in the right wall.
    EXPECT_FALSE(polygon->OverlapPoint({0, 1.5f}));
    EXPECT_TRUE(polygon->OverlapPoint({0, 0.25f}));
    EXPECT_TRUE(polygon->OverlapPoint({1.75f, 2.5f}));
    GameObject* ball = Ball("Ball", {0, 2}, 0.4f);
    FixedSteps(60);
    // The cup's floor is 0.5 high and the ball's radius is 0.4, so it settles at 0.9.
    EXPECT_NEAR(Position(ball).y, 0.9f, 0.03f);

    // A second path is a second solid.
    polygon->SetPathCount(2);
    polygon->SetPath(1, {{5, 0}, {6, 0}, {6, 1}, {5, 1}});
    EXPECT_TRUE(polygon->OverlapPoint({5.5f, 0.5f}));
    EXPECT_EQ(polygon->pathCount(), 2);
    // The first path ends at x = 2, so a right edge of 6 shows that the bounds cover both paths.
    EXPECT_NEAR(polygon->bounds().max().x, 6.0f, 1e-4f);
}

TEST_F(ShapeTest, LinePointsReplacedAtRunTimeMoveTheSurface) {
    Physics2D::SetGravity({0, -10});
    GameObject* line = Create("Line");
    auto* edge = line->AddComponent<EdgeCollider2D>();
    edge->SetPoints({{-3, 0}, {0, 0}, {3, 0}});
    GameObject* ball = Ball("Ball", {0, 1}, 0.5f);
    FixedSteps(40);
    EXPECT_NEAR(Position(ball).y, 0.5f, 0.03f);
    // Moves the surface from y = 0 to y = -2 under a ball resting on it. The ball must notice and
    // drop to -2 + 0.5 = -1.5; if it stayed at rest in mid-air, the check below would fail.
    edge->SetPoints({{-3, -2}, {3, -2}});
    EXPECT_EQ(edge->edgeCount(), 1);
    FixedSteps(60);
    EXPECT_NEAR(Position(ball).y, -1.5f, 0.03f);
    // A thicker line holds the ball higher.
    edge->SetEdgeRadius(0.25f);
    FixedSteps(30);
    EXPECT_NEAR(Position(ball).y, -1.25f, 0.03f);
}

TEST_F(ShapeTest, LinesStopBallsFromBothSides) {
    Physics2D::SetGravity({0, 0});
    GameObject* line = Create("Line");
    line->AddComponent<EdgeCollider2D>()->SetPoints({{-3, 0}, {3, 0}});
    // At speed 20 a ball covers 0.4 units per step and 8 in the whole run, enough to take it from
    // y = 2 to -6 if the line did not stop it. The second ball tests the other side in the same
    // way.
    GameObject* fromAbove = Ball("Above", {-1, 2}, 0.3f, {0, -20});
    GameObject* fromBelow = Ball("Below", {1, -2}, 0.3f, {0, 20});
    FixedSteps(20);
    EXPECT_GT(Position(fromAbove).y, 0.0f);
    EXPECT_LT(Position(fromBelow).y, 0.0f);
}

// ---- Hinges -----------------------------------------------------------------------

TEST_F(ShapeTest, HingePinsABodyUntilDisabledAndRepinsWhereItIsThen) {
    Physics2D::SetGravity({0, -10});
    // The bar is 2 long and centred at x = 1, so its left end lies at the world origin. Wall adds
    // no body, and the hinge needs one.
    GameObject* bar = Wall("Bar", {1, 0}, {2, 0.2f});
    bar->AddComponent<Rigidbody2D>();
    auto* hinge = bar->AddComponent<HingeJoint2D>();
    hinge->SetAnchor({-1, 0});  // the bar's left end, pinned to the world
    FixedSteps(30);
    const Vector3 end = bar->transform()->TransformPoint({-1, 0, 0});
    EXPECT_NEAR(end.x, 0.0f, 0.02f);
    EXPECT_NEAR(end.y, 0.0f, 0.02f);
    EXPECT_LT(Position(bar).y, -0.5f);  // it swings down about the pin
    // With no connected body the anchor is in world space: the bar's centre at 1 plus the local -1
    // gives 0.
    EXPECT_NEAR(hinge->connectedAnchor().x, 0.0f, 1e-4f);
    EXPECT_LT(hinge->jointAngle(), -20.0f);

    hinge->SetEnabled(false);
    EXPECT_EQ(hinge->jointAngle(), 0.0f);
    FixedSteps(20);
    // Keeps the height of the freed end, because the new pin must hold there and not at the old
    // pin at y = 0.
    const float fallen = bar->transform()->TransformPoint({-1, 0, 0}).y;
    EXPECT_LT(fallen, -1.0f);

    // Enabled again, the joint is made at the pose of that moment.
    Body(bar)->SetVelocity({0, 0});
    Body(bar)->SetAngularVelocity(0);
    hinge->SetEnabled(true);
    FixedSteps(20);
    const Vector3 pinned = bar->transform()->TransformPoint({-1, 0, 0});
    EXPECT_NEAR(pinned.y, fallen, 0.05f);
}

TEST_F(ShapeTest, HingedSegmentFollowsItsNeighbourUntilTheJointIsOff) {
    Physics2D::SetGravity({0, 0});
    GameObject* head = Wall("Head", {0, 0}, {1, 0.4f});
    // A kinematic head is moved by its transform and is not pulled back by the tail, so the
    // joint's position can be predicted exactly.
    head->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    GameObject* tail = Wall("Tail", {1, 0}, {1, 0.4f});
    tail->AddComponent<Rigidbody2D>();
    auto* hinge = tail->AddComponent<HingeJoint2D>();
    hinge->SetConnectedBody(Body(head));
    hinge->SetAnchor({-0.5f, 0});  // where the two meet
    FixedSteps(1);
    // Worked out in the head's own space.
    EXPECT_NEAR(hinge->connectedAnchor().x, 0.5f, 1e-4f);
    for (int i = 0; i < 20; ++i) {
        // Twenty moves of 0.1 take the head to y = 2. Its right end at x = 0.5 goes with it, and
        // the tail's left end must be found there.
        head->transform()->Translate({0, 0.1f, 0});
        FixedSteps(1);
    }
    const Vector3 joint = tail->transform()->TransformPoint({-0.5f, 0, 0});
    EXPECT_NEAR(joint.x, 0.5f, 0.03f);
    EXPECT_NEAR(joint.y, 2.0f, 0.03f);

    hinge->SetEnabled(false);
    // Removes the speed the tail picked up while being dragged. Without gravity it then has
    // nothing to carry it along, so it should stay put while the head moves on another 2 units.
    Body(tail)->SetVelocity({0, 0});
    const float tailY = Position(tail).y;
    for (int i = 0; i < 20; ++i) {
        head->transform()->Translate({0, 0.1f, 0});
        FixedSteps(1);
    }
    EXPECT_NEAR(Position(tail).y, tailY, 0.05f);
}

TEST_F(ShapeTest, HingeLimitsAndMotorHoldTheAngle) {
    Physics2D::SetGravity({0, -10});
    GameObject* door = Wall("Door", {1, 0}, {2, 0.2f});
    door->AddComponent<Rigidbody2D>();
    auto* hinge = door->AddComponent<HingeJoint2D>();
    hinge->SetAnchor({-1, 0});
    hinge->SetUseLimits(true);
    hinge->SetLimits({-15, 15});
    FixedSteps(60);
    // Gravity swings the door down until the lower limit stops it at -15. The motor then drives it
    // up against gravity, and the upper limit stops it at 15 although the motor is still on.
    EXPECT_NEAR(hinge->jointAngle(), -15.0f, 1.0f);
    hinge->SetUseMotor(true);
    hinge->SetMotor({90.0f, 1000.0f});
    FixedSteps(60);
    EXPECT_NEAR(hinge->jointAngle(), 15.0f, 1.0f);
}

TEST_F(ShapeTest, HingeWithoutABodyWarnsOnce) {
    GameObject* go = Create("Loose");
    go->AddComponent<HingeJoint2D>();
    // Runs more than one step so that a warning repeated on each step would be counted and fail
    // the check.
    FixedSteps(3);
    int warnings = 0;
    for (const auto& line : logLines())
        if (line.find("needs a Rigidbody2D") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);
}

// ---- Area force ------------------------------------------------------------------

TEST_F(ShapeTest, AreaEffectorPushesWhatIsInsideWhileEnabled) {
    Physics2D::SetGravity({0, 0});
    GameObject* area = Zone("Area", {0, 0}, {4, 4});
    area->GetComponent<Collider2D>()->SetUsedByEffector(true);
    auto* effector = area->AddComponent<AreaEffector2D>();
    effector->SetForceAngle(90.0f);
    effector->SetForceMagnitude(10.0f);
    area->transform()->SetRotation(QuaternionZ(-90.0f));  // the angle turns with the object
    GameObject* inside = Ball("Inside", {0, 0}, 0.2f);
    // At {1, 1} this ball is well within the area, which reaches 2 units each way, so the mask on
    // layer 6 is what spares it. Outside is spared by distance.
    GameObject* ignored = Ball("Ignored", {1, 1}, 0.2f);
    ignored->SetLayer(6);
    effector->SetColliderMask(~(1 << 6));
    GameObject* outside = Ball("Outside", {10, 0}, 0.2f);
    // Each step of pushing adds 10 * 0.02 = 0.2 to the speed, so ten give 2.0. An eleventh would
    // give 2.2, beyond the tolerance of 0.05.
    FixedSteps(11);
    // One step to find the overlap, then ten steps of 10 / 1 units per second squared, along +x.
    EXPECT_NEAR(Body(inside)->velocity().x, 2.0f, 0.05f);
    EXPECT_NEAR(Body(inside)->velocity().y, 0.0f, 1e-3f);
    EXPECT_EQ(Body(ignored)->velocity(), Vector2(0, 0));
    EXPECT_EQ(Body(outside)->velocity(), Vector2(0, 0));

    // Disabling must end the push without touching the speed already gained. There is no gravity,
    // so the velocity should stay exactly the same.
    effector->SetEnabled(false);
    const Vector2 before = Body(inside)->velocity();
    FixedSteps(5);
    EXPECT_EQ(Body(inside)->velocity(), before);
}

}  // namespace
