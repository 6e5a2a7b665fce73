/*
 * Checks which contact callbacks arrive, at which step, with what data and for whom. A test builds
 * a scene, hangs a ContactLog on the objects of interest and only then runs fixed steps, since a
 * log attached later would miss the enter. Afterwards it reads the entries by event, by the other
 * object's name or by step number. Two hooks widen this: mirror collects entries in a vector of
 * the test, which outlives a destroyed object and can join several logs, and onContact runs test
 * code inside a callback.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <algorithm>
#include <functional>
#include <map>

#include "engine/physics/Physics2D.h"
#include "engine/scene/Scene.h"
#include "tests/engine/physics/PhysicsTest.h"

using namespace engine;
using physics_test::Contact;
using physics_test::ContactLog;

namespace {

class ContactTest : public physics_test::PhysicsTest {};

// ---- Normals and relative velocity -----------------------------------------

struct HeadOn {
    const char* name;
    Vector2 axis;          // the line the two balls meet on
    bool firstMadeFirst;   // which of the two is created (and so paired) first
    bool secondIsStatic;   // a ball against a static circle instead of two balls
};
void PrintTo(const HeadOn& c, std::ostream* os) { *os << c.name; }

class NormalTest : public ContactTest, public testing::WithParamInterface<HeadOn> {};

// The normal each side receives points from the other object towards it,
// whichever way round Box2D happens to hold the pair.
TEST_P(NormalTest, PointsFromTheOtherObjectTowardsTheReceiver) {
    const HeadOn c = GetParam();
    Physics2D::SetGravity({0, 0});
    // The axis is a unit vector: First starts 1.2 on its negative side and flies along it. With
    // axis (0, -1) that means y = 1.2 and falling.
    auto makeFirst = [&] { return Ball("First", -1.2f * c.axis, 0.5f, 5.0f * c.axis); };
    auto makeSecond = [&] {
        // Two balls close the gap of 2.4 - 1.0 = 1.4 at 10 units a second, which takes 7 steps of
        // 0.02 s. Against a static circle the speed is 5 and it takes about 14, so the 15 steps
        // run below are barely enough.
        if (!c.secondIsStatic) return Ball("Second", 1.2f * c.axis, 0.5f, -5.0f * c.axis);
        GameObject* go = Create("Second");
        go->transform()->SetPosition({1.2f * c.axis.x, 1.2f * c.axis.y, 0});
        go->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
        return go;
    };
    GameObject* first = nullptr;
    GameObject* second = nullptr;
    // The order of creation is the point of the case: it can swap which shape the pair lists
    // first, and a normal passed on without a flip would then be wrong for one side.
    if (c.firstMadeFirst) {
        first = makeFirst();
        second = makeSecond();
    } else {
        second = makeSecond();
        first = makeFirst();
    }
    ContactLog* firstLog = Log(first);
    ContactLog* secondLog = Log(second);
    FixedSteps(15);

    const Contact* atFirst = firstLog->First("CollisionEnter");
    const Contact* atSecond = secondLog->First("CollisionEnter");
    ASSERT_NE(atFirst, nullptr);
    ASSERT_NE(atSecond, nullptr);
    ASSERT_GT(atFirst->contactCount, 0);
    // First sits on the -axis side: its normal points along -axis.
    EXPECT_NEAR(atFirst->normal.x, -c.axis.x, 1e-3f);
    EXPECT_NEAR(atFirst->normal.y, -c.axis.y, 1e-3f);
    EXPECT_NEAR(atSecond->normal.x, c.axis.x, 1e-3f);
    EXPECT_NEAR(atSecond->normal.y, c.axis.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(BothOrders, NormalTest,
                         testing::Values(HeadOn{"AlongXFirstMadeFirst", {1, 0}, true, false},
                                         HeadOn{"AlongXSecondMadeFirst", {1, 0}, false, false},
                                         HeadOn{"AlongYFirstMadeFirst", {0, 1}, true, false},
                                         HeadOn{"AlongYSecondMadeFirst", {0, 1}, false, false},
                                         HeadOn{"AgainstStaticFirstMadeFirst", {1, 0}, true, true},
                                         HeadOn{"AgainstStaticSecondMadeFirst", {0, -1}, false, true}),
                         [](const testing::TestParamInfo<HeadOn>& info) { return std::string(info.param.name); });

TEST_F(ContactTest, RelativeVelocityIsTakenBeforeTheSolverStopsTheBall) {
    Physics2D::SetGravity({0, 0});
    GameObject* floor = Wall("Floor", {0, -1}, {10, 1});
    // The undersides start 1.0 (Other) and 2.0 (Ball) above the floor's top at -0.5. At 8 and 12
    // units a second that is about 6 and 8 steps, so the floor hears Other first.
    GameObject* other = Ball("Other", {5, 1}, 0.5f, {0, -8});
    // A dead-stop hit: after the solve both would read (nearly) zero.
    GameObject* ball = Ball("Ball", {0, 2}, 0.5f, {0, -12});
    ContactLog* ballLog = Log(ball);
    ContactLog* floorLog = Log(floor);
    ContactLog* otherLog = Log(other);
    FixedSteps(20);

    const Contact* ballHit = ballLog->First("CollisionEnter");
    ASSERT_NE(ballHit, nullptr);
    // The other side's velocity minus the receiver's.
    EXPECT_NEAR(ballHit->relativeVelocity.y, 12.0f, 0.5f);
    EXPECT_NEAR(ballHit->relativeVelocity.x, 0.0f, 1e-3f);
    // The name filter is needed, as the floor's first enter comes from Other.
    const Contact* floorHit = floorLog->First("CollisionEnter", "Ball");
    ASSERT_NE(floorHit, nullptr);
    EXPECT_NEAR(floorHit->relativeVelocity.y, -12.0f, 0.5f);
    const Contact* otherHit = otherLog->First("CollisionEnter");
    ASSERT_NE(otherHit, nullptr);
    EXPECT_NEAR(otherHit->relativeVelocity.y, 8.0f, 0.5f);
    // The point is on the floor's top; the solver's push is reported with it.
    EXPECT_NEAR(ballHit->point.y, -0.5f, 0.02f);
    EXPECT_NEAR(ballHit->point.x, 0.0f, 1e-3f);
    EXPECT_GT(ballHit->normalImpulse, 5.0f);
    // And the bodies really were stopped by the solve.
    EXPECT_LT(std::fabs(Body(ball)->velocity().y), 1.0f);
}

// ---- Stay ---------------------------------------------------------------------

TEST_F(ContactTest, StayComesOnEveryStepForEveryTouchingPairEvenAsleep) {
    Wall("Floor", {0, -0.5f}, {20, 1});
    // The zone spans y -0.5 to 1.5 and so overlaps the floor as well. Both are static, and such a
    // pair sends no callbacks, which is why the zone's log is expected to hold InZone alone.
    GameObject* zone = Zone("Zone", {3, 0.5f}, {2, 2});
    GameObject* box = Create("Box");
    box->transform()->SetPosition({0, 0.5f, 0});
    box->AddComponent<Rigidbody2D>();
    box->AddComponent<BoxCollider2D>();
    GameObject* inZone = Ball("InZone", {3, 0.5f});
    ContactLog* boxLog = Log(box);
    ContactLog* zoneLog = Log(zone);
    // Long enough for both bodies to fall asleep on the floor.
    FixedSteps(150);
    EXPECT_TRUE(Body(box)->IsSleeping());
    EXPECT_TRUE(Body(inZone)->IsSleeping());

    boxLog->contacts.clear();
    zoneLog->contacts.clear();
    const long from = physics_test::g_fixedStep;
    FixedSteps(10);
    for (const ContactLog* log : {boxLog, zoneLog}) {
        // Ten entries in ten steps, with step stamps running from + 1, from + 2 and so on: a
        // skipped step and a doubled callback both fail.
        ASSERT_EQ(log->contacts.size(), 10u);
        for (std::size_t i = 0; i < log->contacts.size(); ++i)
            EXPECT_EQ(log->contacts[i].fixedStep, from + 1 + static_cast<long>(i));
    }
    EXPECT_EQ(boxLog->Count("CollisionStay", "Floor"), 10);
    EXPECT_EQ(zoneLog->Count("TriggerStay", "InZone"), 10);
}

// ---- Exits ----------------------------------------------------------------------

struct Leaving {
    const char* name;
    bool trigger;
    std::function<void(GameObject* ball)> leave;
    bool ballHearsExit;  // a ball that is still active hears its own exit
};
void PrintTo(const Leaving& c, std::ostream* os) { *os << c.name; }

class LeaveTest : public ContactTest, public testing::WithParamInterface<Leaving> {};

TEST_P(LeaveTest, SendsExitOnTheNextStepAndNothingAfter) {
    const Leaving c = GetParam();
    Physics2D::SetGravity({0, 0});
    // The wall's top is at -1 + 0.5 = -0.5, exactly where a ball of radius 0.5 at the origin ends.
    // With gravity off the two touch without drifting apart.
    GameObject* target = c.trigger ? Zone("Target", {0, 0}, {2, 2}) : Wall("Target", {0, -1}, {4, 1});
    GameObject* ball = Ball("Ball", c.trigger ? Vector2{0, 0} : Vector2{0, 0.0f});
    ContactLog* targetLog = Log(target);
    std::vector<Contact> ballHeard;
    // The ball's log goes when the ball is destroyed; the vector belongs to the test and can still
    // be read then.
    Log(ball)->mirror = &ballHeard;
    FixedSteps(3);
    const std::string enter = c.trigger ? "TriggerEnter" : "CollisionEnter";
    const std::string exit = c.trigger ? "TriggerExit" : "CollisionExit";
    ASSERT_EQ(targetLog->Count(enter), 1);

    c.leave(ball);
    // Read after the change and before stepping, so at + 1 is the very next step.
    const long at = physics_test::g_fixedStep;
    FixedSteps(5);
    EXPECT_EQ(targetLog->Count(exit, "Ball"), 1);
    ASSERT_NE(targetLog->First(exit.c_str()), nullptr);
    EXPECT_EQ(targetLog->First(exit.c_str())->fixedStep, at + 1);
    const auto ballExits = std::count_if(ballHeard.begin(), ballHeard.end(), [&](const Contact& k) { return k.what == exit; });
    EXPECT_EQ(ballExits, c.ballHearsExit ? 1 : 0);
    // Nothing for the pair after the exit.
    EXPECT_EQ(targetLog->contacts.back().what, exit);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LeaveTest,
    testing::Values(
        Leaving{"DisabledCollision", false, [](GameObject* b) { b->GetComponent<Collider2D>()->SetEnabled(false); }, true},
        Leaving{"DisabledTrigger", true, [](GameObject* b) { b->GetComponent<Collider2D>()->SetEnabled(false); }, true},
        Leaving{"DeactivatedCollision", false, [](GameObject* b) { b->SetActive(false); }, false},
        Leaving{"DeactivatedTrigger", true, [](GameObject* b) { b->SetActive(false); }, false},
        Leaving{"DestroyedCollision", false, [](GameObject* b) { Destroy(b); }, false},
        Leaving{"DestroyedTrigger", true, [](GameObject* b) { Destroy(b); }, false},
        Leaving{"NotSimulatedTrigger", true, [](GameObject* b) { b->GetComponent<Rigidbody2D>()->SetSimulated(false); },
                true}),
    [](const testing::TestParamInfo<Leaving>& info) { return std::string(info.param.name); });

TEST_F(ContactTest, DestroyingAtTheFrameEndStillSendsTheExitBeforeTheMemoryGoes) {
    // Destroyed during Update: the exit cannot wait for the next step, as the
    // ball's memory goes at this frame's end.
    GameObject* zone = Zone("Zone", {0, 0}, {2, 2});
    Physics2D::SetGravity({0, 0});
    GameObject* ball = Ball("Ball", {0, 0});
    ContactLog* zoneLog = Log(zone);
    FixedSteps(2);
    ASSERT_EQ(zoneLog->Count("TriggerEnter"), 1);
    std::string exitedWith;
    // The name is noted inside the callback, which shows that the exit ran and could still name
    // the ball it came from.
    zoneLog->onContact = [&](ContactLog&, const Contact& c) {
        if (c.what == "TriggerExit") exitedWith = c.other;
    };
    Destroy(ball);
    Step(1, 0.001);  // no fixed step in this frame
    EXPECT_EQ(exitedWith, "Ball");
    // These steps would bring a second exit if the engine still held the pair after sending the
    // early one.
    FixedSteps(3);
    EXPECT_EQ(zoneLog->Count("TriggerExit"), 1);
}

struct Switch {
    const char* name;
    RigidbodyType2D zoneBody;  // Static: a zone without a Rigidbody2D
};
void PrintTo(const Switch& c, std::ostream* os) { *os << c.name; }

class KinematicSwitchTest : public ContactTest, public testing::WithParamInterface<Switch> {};

TEST_P(KinematicSwitchTest, BallInsideAZoneNeverLeavesNorReenters) {
    Physics2D::SetGravity({0, 0});
    GameObject* zone = Zone("Zone", {0, 0}, {3, 3});
    if (GetParam().zoneBody != RigidbodyType2D::Static) {
        auto* rb = zone->AddComponent<Rigidbody2D>();
        rb->SetBodyType(GetParam().zoneBody);
    }
    GameObject* ball = Ball("Ball", {0, 0});
    ContactLog* zoneLog = Log(zone);
    ContactLog* ballLog = Log(ball);
    FixedSteps(3);
    // Each round switches the ball to kinematic and back without moving it, so the overlap itself
    // does not change. An engine that dropped the pair on a change of body type would send an exit
    // and a new enter.
    for (int round = 0; round < 3; ++round) {
        Body(ball)->SetVelocity({0, 0});
        Body(ball)->SetIsKinematic(true);
        FixedSteps(3);
        Body(ball)->SetIsKinematic(false);
        FixedSteps(3);
    }
    for (const ContactLog* log : {zoneLog, ballLog}) {
        EXPECT_EQ(log->Count("TriggerEnter"), 1);
        EXPECT_EQ(log->Count("TriggerExit"), 0);
        // 3 steps before the loop and 3 * (3 + 3) inside it make 21: the first brings the enter,
        // the other 20 a stay each.
        EXPECT_EQ(log->Count("TriggerStay"), 20);
    }
}

INSTANTIATE_TEST_SUITE_P(Zones, KinematicSwitchTest,
                         testing::Values(Switch{"StaticZone", RigidbodyType2D::Static},
                                         Switch{"KinematicZone", RigidbodyType2D::Kinematic},
                                         Switch{"DynamicZone", RigidbodyType2D::Dynamic}),
                         [](const testing::TestParamInfo<Switch>& info) { return std::string(info.param.name); });

// A kinematic ball that stands still is not scanned again while nothing else
// changes; whatever does change around it must still reach it.
TEST_F(ContactTest, StillKinematicBallNoticesZonesThatChangeAroundIt) {
    struct Case {
        const char* name;
        std::function<void(GameObject* zone)> into;   // brings the zone over the ball
        std::function<void(GameObject* zone)> outOf;  // takes it away again
    };
    // The zone starts at x = 6 with half width 1, clear of the ball at 0. The first case ends the
    // pair by moving the zone away; the other two leave it lying over the ball, so only the switch
    // or the layer can end the pair.
    const Case cases[] = {
        {"zone moved", [](GameObject* z) { z->transform()->SetPosition({0, 0, 0}); },
         [](GameObject* z) { z->transform()->SetPosition({6, 0, 0}); }},
        {"zone's collider switched", [](GameObject* z) {
             z->transform()->SetPosition({0, 0, 0});
             z->GetComponent<Collider2D>()->SetEnabled(true);
         },
         [](GameObject* z) { z->GetComponent<Collider2D>()->SetEnabled(false); }},
        {"zone's layer ignored", [](GameObject* z) {
             z->transform()->SetPosition({0, 0, 0});
             z->SetLayer(0);
         },
         [](GameObject* z) { z->SetLayer(9); }},
    };
    Physics2D::SetGravity({0, 0});
    // With layers 0 and 9 ignoring each other, a zone on layer 9 does not meet the ball until
    // SetLayer(0) brings it back.
    Physics2D::IgnoreLayerCollision(0, 9, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* ball = Ball("Ball", {0, 0});
        Body(ball)->SetIsKinematic(true);
        GameObject* zone = Zone("Zone", {6, 0}, {2, 2});
        if (std::string(c.name) == "zone's collider switched") zone->GetComponent<Collider2D>()->SetEnabled(false);
        if (std::string(c.name) == "zone's layer ignored") zone->SetLayer(9);
        ContactLog* zoneLog = Log(zone);
        FixedSteps(3);
        c.into(zone);
        FixedSteps(3);
        // Of the three steps after into, the first gives the enter and the next two a stay each.
        // The stay count must still be 2 after outOf, so no stay may come along with the exit or
        // after it.
        EXPECT_EQ(zoneLog->Count("TriggerEnter"), 1);
        EXPECT_EQ(zoneLog->Count("TriggerStay"), 2);
        c.outOf(zone);
        FixedSteps(3);
        EXPECT_EQ(zoneLog->Count("TriggerExit"), 1);
        EXPECT_EQ(zoneLog->Count("TriggerStay"), 2);
        Destroy(ball);
        Destroy(zone);
        // This step lets the destroyed objects leave the world, so the next case does not meet a
        // second Ball or Zone.
        FixedSteps(1);
    }
}

// ---- Handlers that change the world --------------------------------------------

TEST_F(ContactTest, DestroyedObjectGetsNoFurtherCallbackWhileOthersGetTheirs) {
    Physics2D::SetGravity({0, 0});
    // The ball enters two zones in the same step; the first zone destroys it.
    GameObject* first = Zone("First", {0, 0}, {2, 2});
    GameObject* ball = Ball("Ball", {0, 0});
    GameObject* second = Zone("Second", {0, 0.5f}, {2, 2});
    ContactLog* firstLog = Log(first);
    ContactLog* secondLog = Log(second);
    std::vector<Contact> ballHeard;
    Log(ball)->mirror = &ballHeard;
    // Destroy is called while the step's callbacks are still being handed out. The check for
    // TriggerEnter keeps the handler from acting again on the exit that follows.
    firstLog->onContact = [](ContactLog&, const Contact& c) {
        if (c.what == "TriggerEnter") Destroy(GameObject::Find(c.other));
    };
    FixedSteps(1);
    // The second zone's pending enter is not skipped, and its exit follows.
    EXPECT_EQ(secondLog->Count("TriggerEnter", "Ball"), 1);
    // How many enters the ball heard depends on who is told first, so the test records the number
    // and asks just that it does not grow.
    const std::size_t heardBefore = ballHeard.size();
    FixedSteps(3);
    EXPECT_EQ(secondLog->Count("TriggerExit", "Ball"), 1);
    EXPECT_EQ(firstLog->Count("TriggerExit", "Ball"), 1);
    // Whatever it heard before its destruction, the ball heard nothing after.
    EXPECT_EQ(ballHeard.size(), heardBefore);
    for (const Contact& k : ballHeard) EXPECT_EQ(k.what, "TriggerEnter");
}

struct Meddling {
    const char* name;
    // Self is ball A; other is whatever A's first enter names. The fixture is passed so that a
    // case can create objects.
    std::function<void(GameObject* self, GameObject* other, physics_test::PhysicsTest& test)> act;
    // Set when the change frees other at once. The floor may then be gone before its remaining
    // callbacks, so the test drops the checks that need it.
    bool freesFloor = false;
};
void PrintTo(const Meddling& c, std::ostream* os) { *os << c.name; }

// The using declaration makes Ball public here, so the case lambdas outside the class can call it.
class MeddlingTest : public ContactTest, public testing::WithParamInterface<Meddling> {
public:
    using PhysicsTest::Ball;
};

// Whatever a handler does, the callbacks of the other pairs that touched in
// the same step still arrive, and the world goes on.
TEST_P(MeddlingTest, HandlerChangesSkipNoOtherPairsCallback) {
    Physics2D::SetGravity({0, -10});
    // One vector takes the entries of every log in this test, so an index in it tells the order of
    // delivery across objects.
    std::vector<Contact> journal;
    GameObject* floor = Wall("Floor", {0, -0.5f}, {40, 1});
    Log(floor)->mirror = &journal;
    const std::vector<std::string> others{"B0", "B1", "B2", "B3", "B4", "B5"};
    // x runs through -15, -9, -3, 3, 9 and 15. B3 at 3 stands one diameter from A at 2, so A's
    // first enter may come from a ball as well as from the floor or the zone.
    for (std::size_t i = 0; i < others.size(); ++i)
        Log(Ball(others[i], {-15.0f + 6.0f * static_cast<float>(i), 0.5f}))->mirror = &journal;
    GameObject* a = Ball("A", {2, 0.5f});
    Log(Zone("Zone", {2, 0.5f}, {2, 2}))->mirror = &journal;
    ContactLog* aLog = Log(a);
    aLog->mirror = &journal;
    std::size_t actedAt = 0;
    bool acted = false;
    aLog->onContact = [&](ContactLog&, const Contact& c) {
        if (acted || c.what.find("Enter") == std::string::npos) return;
        acted = true;
        // The journal's length marks the moment of the change: an entry at this index or beyond
        // was recorded after the handler began.
        actedAt = journal.size();
        GetParam().act(a, GameObject::Find(c.other), *this);
    };
    FixedSteps(1);
    ASSERT_TRUE(acted);
    // Gives the index of the first matching CollisionEnter, or -1. The signed type is needed for
    // that and for the comparison with actedAt, where -1 must count as too early.
    auto heardAt = [&](const std::string& self, const std::string& other) -> std::ptrdiff_t {
        for (std::size_t i = 0; i < journal.size(); ++i)
            if (journal[i].self == self && journal[i].other == other && journal[i].what == "CollisionEnter") return i;
        return -1;
    };
    bool someCameAfter = false;
    for (const std::string& name : others) {
        const std::ptrdiff_t ball = heardAt(name, "Floor");
        const std::ptrdiff_t ground = heardAt("Floor", name);
        // A floor freed on the spot cannot be handed to those still waiting.
        if (!GetParam().freesFloor) {
            EXPECT_GE(ball, 0) << name;
        }
        // The floor may miss a ball's enter only if Find no longer finds it.
        if (ground < 0) {
            EXPECT_EQ(GameObject::Find("Floor"), nullptr) << name;
        }
        someCameAfter = someCameAfter || ball >= static_cast<std::ptrdiff_t>(actedAt);
    }
    // The set-up is only worth something if the handler ran before some of them.
    if (!GetParam().freesFloor) {
        EXPECT_TRUE(someCameAfter);
    }
    FixedSteps(10);
    // Whatever happened, nobody hears an exit or a stay without its enter.
    std::map<std::string, bool> inside;
    // Replays the journal with one flag for each receiver, other object and kind of contact.
    // Collisions and triggers are kept apart because a case can turn one into the other: "A
    // touches Floor" may exit while "A overlaps Floor" enters. A new key starts as false, so a
    // stay or an exit that comes first fails.
    for (const Contact& c : journal) {
        const bool trigger = c.what.rfind("Trigger", 0) == 0;
        bool& in = inside[c.self + (trigger ? " overlaps " : " touches ") + c.other];
        if (c.what.find("Enter") != std::string::npos) {
            EXPECT_FALSE(in) << c.self << " entered " << c.other << " twice";
            in = true;
        } else {
            EXPECT_TRUE(in) << c.self << " heard " << c.what << " from " << c.other << " without an enter";
            if (c.what.find("Exit") != std::string::npos) in = false;
        }
    }
}

// Destroy leaves the object's memory in place until the frame's end, while DestroyImmediate frees
// it inside the callback, with other callbacks of the same step still to come. Both kinds are run
// on either side of the contact.
INSTANTIATE_TEST_SUITE_P(
    Handlers, MeddlingTest,
    testing::Values(
        Meddling{"DestroySelf", [](GameObject* self, GameObject*, auto&) { Destroy(self); }},
        Meddling{"DestroyOther", [](GameObject*, GameObject* other, auto&) { Destroy(other); }},
        Meddling{"DestroyImmediateSelf",
                 [](GameObject* self, GameObject*, auto&) { Runtime::Current()->DestroyImmediate(self); }},
        Meddling{"DestroyImmediateOther",
                 [](GameObject*, GameObject* other, auto&) { Runtime::Current()->DestroyImmediate(other); }, true},
        Meddling{"CreateOverlappingBall",
                 [](GameObject* self, GameObject*, physics_test::PhysicsTest& t) {
                     // The cast is valid because the fixture handed in is the running
                     // MeddlingTest, and it is needed to reach the public Ball. At y 0.6 the new
                     // ball overlaps A at 0.5.
                     static_cast<MeddlingTest&>(t).Ball("New", {self->transform()->position().x, 0.6f});
                 }},
        Meddling{"TeleportSelf", [](GameObject* self, GameObject*, auto&) { self->transform()->SetPosition({20, 5, 0}); }},
        Meddling{"ChangeLayer", [](GameObject* self, GameObject*, auto&) {
                     Physics2D::IgnoreLayerCollision(0, 5);
                     self->SetLayer(5);
                 }},
        Meddling{"DisableOwnCollider", [](GameObject* self, GameObject*, auto&) {
                     self->GetComponent<Collider2D>()->SetEnabled(false);
                 }},
        Meddling{"DeactivateOther", [](GameObject*, GameObject* other, auto&) { other->SetActive(false); }},
        Meddling{"ToggleTrigger", [](GameObject* self, GameObject*, auto&) {
                     self->GetComponent<Collider2D>()->SetIsTrigger(true);
                 }},
        Meddling{"MakeKinematic", [](GameObject* self, GameObject*, auto&) {
                     self->GetComponent<Rigidbody2D>()->SetIsKinematic(true);
                 }},
        Meddling{"DestroyBody", [](GameObject* self, GameObject*, auto&) { Destroy(self->GetComponent<Rigidbody2D>()); }},
        Meddling{"Impulse", [](GameObject* self, GameObject*, auto&) {
                     self->GetComponent<Rigidbody2D>()->AddForce({0, 30}, ForceMode2D::Impulse);
                 }},
        Meddling{"ScaleOther", [](GameObject*, GameObject* other, auto&) {
                     // Scaling rebuilds the collider's shapes while further contacts of the same
                     // object may still be waiting for their callbacks.
                     other->transform()->SetLocalScale({0.5f, 0.5f, 1});
                 }}),
    [](const testing::TestParamInfo<Meddling>& info) { return std::string(info.param.name); });

// ---- Who hears a contact ----------------------------------------------------------

TEST_F(ContactTest, ChildColliderTellsItsOwnObjectAndTheBodysObject) {
    Physics2D::SetGravity({0, -10});
    Wall("Floor", {0, -0.5f}, {10, 1});
    GameObject* body = Create("Body");
    body->transform()->SetPosition({0, 1, 0});
    body->AddComponent<Rigidbody2D>();
    GameObject* foot = Create("Foot", body->transform());
    // The foot is 0.2 high and centred 0.5 below the body, so its underside is 0.6 below. The body
    // therefore comes to rest at y = 0.6 after falling 0.4 from its start at 1.
    foot->transform()->SetLocalPosition({0, -0.5f, 0});
    foot->AddComponent<BoxCollider2D>()->SetSize({0.4f, 0.2f});
    ContactLog* bodyLog = Log(body);
    ContactLog* footLog = Log(foot);
    // Disabled behaviours hear contacts too.
    bodyLog->SetEnabled(false);
    FixedSteps(40);
    EXPECT_EQ(bodyLog->Count("CollisionEnter", "Floor"), 1);
    EXPECT_EQ(footLog->Count("CollisionEnter", "Floor"), 1);
    EXPECT_EQ(body->GetComponent<Rigidbody2D>(), foot->GetComponent<BoxCollider2D>()->attachedRigidbody());
    // The foot carries the body: it rests on the floor.
    EXPECT_NEAR(Position(body).y, 0.6f, 0.03f);
}

TEST_F(ContactTest, TriggerFlagTurnedAtRunTimeSwapsCollisionForTrigger) {
    Physics2D::SetGravity({0, -10});
    GameObject* floor = Wall("Floor", {0, -0.5f}, {10, 1});
    GameObject* ball = Ball("Ball", {0, 0.5f});
    ContactLog* floorLog = Log(floor);
    FixedSteps(5);
    ASSERT_EQ(floorLog->Count("CollisionEnter"), 1);
    floor->GetComponent<Collider2D>()->SetIsTrigger(true);
    // The shapes still overlap, so this one step must both close the collision pair and open a
    // trigger pair.
    FixedSteps(1);
    EXPECT_EQ(floorLog->Count("CollisionExit"), 1);
    EXPECT_EQ(floorLog->Count("TriggerEnter"), 1);
    // Sixty steps are 1.2 s, a fall of about 7 units. The ball is clear of the floor once its
    // centre is below -1.5, so the trigger exit is due well within that time.
    FixedSteps(60);
    // Now it falls through.
    EXPECT_LT(Position(ball).y, -1.0f);
    EXPECT_EQ(floorLog->Count("TriggerExit"), 1);
}

}  // namespace
