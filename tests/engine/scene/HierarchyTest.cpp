/*
 * These tests pin down how a tree of game objects behaves: how a child's world pose follows from
 * its parents, how lookups walk the tree, and how activity passes from a parent down to its
 * descendants. Each one builds a small tree through Create, changes a link, a pose or a flag, and
 * compares the result at once; a frame is stepped only where pending Start calls have to be out of
 * the way first. Recorders that share the fixture's journal stand in for components, both as
 * things to look up and as witnesses of the callback order.
 */
#include <gtest/gtest.h>

#include "engine/scene/Runtime.h"
#include "tests/engine/scene/Recorder.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class HierarchyTest : public testing_support::EngineTest {
protected:
    scene_test::Journal j;
};

// Compares per component, so a failure names the axis that is off; the tolerance absorbs the float
// rounding left by quaternion rotation.
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(HierarchyTest, WorldPoseComposesThroughParents) {
    GameObject* parent = Create("Parent");
    parent->transform()->SetPosition({2, 0, 0});
    parent->transform()->SetRotation(QuaternionZ(90));
    parent->transform()->SetLocalScale({2, 2, 1});
    GameObject* child = Create("Child", parent->transform());
    child->transform()->SetLocalPosition({1, 0, 0});

    // Scale applies first, then rotation, then translation: local (1,0,0) is scaled to (2,0,0),
    // turned by 90 degrees to (0,2,0) and moved by the parent's (2,0,0) to (2,2,0).
    ExpectNear(child->transform()->position(), {2, 2, 0});
    EXPECT_NEAR(child->transform()->eulerAngles().z, 90.0f, 1e-3f);
    child->transform()->SetPosition({0, 0, 0});
    // The way back undoes those steps in reverse: the world origin minus (2,0,0) is (-2,0,0),
    // turned back by 90 degrees it is (0,2,0), and divided by the scale of 2 it is (0,1,0).
    ExpectNear(child->transform()->localPosition(), {0, 1, 0});
    ExpectNear(parent->transform()->InverseTransformPoint({2, 2, 0}), {1, 0, 0});
}

TEST_F(HierarchyTest, SetParentKeepsWorldPoseOrLocalPoseAsAsked) {
    GameObject* parent = Create("Parent");
    parent->transform()->SetPosition({5, 5, 0});
    GameObject* a = Create("A");
    a->transform()->SetPosition({1, 1, 0});
    GameObject* b = Create("B");
    b->transform()->SetPosition({1, 1, 0});

    // With true the world position stays, so A's local position has to become (-4,-4,0). With
    // false the local (1,1,0) stays and B ends up at (5,5,0) + (1,1,0). The order of the two calls
    // also decides the child indices checked below.
    a->transform()->SetParent(parent->transform(), true);
    b->transform()->SetParent(parent->transform(), false);
    ExpectNear(a->transform()->position(), {1, 1, 0});
    ExpectNear(b->transform()->position(), {6, 6, 0});
    EXPECT_EQ(parent->transform()->GetChild(0), a->transform());
    EXPECT_EQ(parent->transform()->GetChild(1), b->transform());
}

TEST_F(HierarchyTest, FindByNameAndPath) {
    GameObject* root = Create("Root");
    GameObject* a = Create("A", root->transform());
    GameObject* b = Create("B", a->transform());
    EXPECT_EQ(root->transform()->Find("A"), a->transform());
    EXPECT_EQ(root->transform()->Find("A/B"), b->transform());
    // A path segment matches direct children only, so the grandchild B is not found without naming
    // A first.
    EXPECT_EQ(root->transform()->Find("B"), nullptr);
    EXPECT_EQ(root->transform()->Find("A/C"), nullptr);
}

TEST_F(HierarchyTest, ComponentLookupsFollowActivityAndOrder) {
    GameObject* root = Create("Root");
    GameObject* first = Create("First", root->transform());
    GameObject* second = Create("Second", root->transform());
    GameObject* deep = Create("Deep", first->transform());
    auto* inDeep = scene_test::AddRecorder(deep, j, "D");
    auto* inSecond = scene_test::AddRecorder(second, j, "S");

    // Depth-first in child order: First/Deep comes before Second.
    EXPECT_EQ(root->GetComponentInChildren<scene_test::Recorder>(), inDeep);
    // Deep keeps its own active flag but becomes inactive through First, so the default lookup
    // passes over it and goes on to Second.
    first->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<scene_test::Recorder>(), inSecond);
    EXPECT_EQ(root->GetComponentInChildren<scene_test::Recorder>(true), inDeep);
    EXPECT_EQ(root->GetComponentsInChildren<scene_test::Recorder>(true).size(), 2u);
    // The upward search begins on the object itself, and Deep's recorder is found although First
    // is inactive by now.
    EXPECT_EQ(deep->GetComponentInParent<scene_test::Recorder>(), inDeep);
    EXPECT_EQ(second->transform()->GetComponentInParent<scene_test::Recorder>(), inSecond);
}

TEST_F(HierarchyTest, DeactivatingAParentDisablesTheWholeSubtree) {
    GameObject* root = Create("Root");
    GameObject* child = Create("Child", root->transform());
    scene_test::AddRecorder(child, j, "C");
    Step();
    // Drops Awake, OnEnable and Start, so the journal holds just what the two changes below cause.
    j.clear();
    root->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    // Moving the child out of the inactive parent brings it back to life.
    child->transform()->SetParent(nullptr);
    EXPECT_TRUE(child->activeInHierarchy());
    // No frame is stepped after SetActive, so both callbacks ran inside the calls that caused
    // them.
    EXPECT_EQ(j, (scene_test::Journal{"C.OnDisable", "C.OnEnable"}));
}

TEST_F(HierarchyTest, TagsAndLayers) {
    GameObject* ball = Create("Ball");
    ball->SetTag("BALL");
    ball->SetLayer(12);
    EXPECT_TRUE(ball->CompareTag("BALL"));
    EXPECT_EQ(GameObject::FindWithTag("BALL"), ball);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("BALL").size(), 1u);
    ball->SetLayer(40);  // out of range: refused with a log line
    EXPECT_EQ(ball->layer(), 12);
    EXPECT_TRUE(LogContains("outside 0..31"));
}

TEST_F(HierarchyTest, ReparentingUnderOwnDescendantIsRefused) {
    GameObject* a = Create("A");
    GameObject* b = Create("B", a->transform());
    // Accepting this would make A and B each other's parent, a loop that a walk up the parents
    // could not leave.
    a->transform()->SetParent(b->transform());
    EXPECT_EQ(a->transform()->parent(), nullptr);
    EXPECT_EQ(b->transform()->parent(), a->transform());
}

}  // namespace
