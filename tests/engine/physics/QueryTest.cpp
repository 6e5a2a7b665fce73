/*
 * Checks raycasts and overlap queries against one fixed row of colliders along the x axis. The
 * fixture builds the scene, and each test queries it through Physics2D without running a step, so
 * results must reflect the scene as it stands at the call. Tests switch the global trigger and
 * start-inside settings part-way through, so later checks in a test depend on the settings made
 * before them.
 */
#include <gtest/gtest.h>

#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Scene.h"
#include "tests/engine/physics/PhysicsTest.h"

using namespace engine;

namespace {

class QueryTest : public physics_test::PhysicsTest {
protected:
    // Along y = 0 the colliders lie at: Line x = -1, Zone 0.75 to 1.25, Near 2.5 to 3.5, Far 5.5
    // to 6.5. The distances expected below follow from these edges. Creation order matters too,
    // because one test expects Near before Zone in its results.
    QueryTest() {
        Physics2D::SetGravity({0, 0});
        near_ = Wall("Near", {3, 0}, {1, 4});
        near_->SetLayer(8);
        far_ = Wall("Far", {6, 0}, {1, 4});
        zone_ = Zone("Zone", {1, 0}, {0.5f, 4});
        line_ = Create("Line");
        line_->AddComponent<EdgeCollider2D>()->SetPoints({{-1, -3}, {-1, 3}});
    }
    GameObject* near_ = nullptr;
    GameObject* far_ = nullptr;
    GameObject* zone_ = nullptr;
    GameObject* line_ = nullptr;
};

TEST_F(QueryTest, RaycastFindsTheNearestColliderOnTheMask) {
    // The direction has length 2, yet the expected distance is 0.75, the gap to Zone's left edge.
    // Distance is therefore measured in world units, whatever the length of the direction.
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {2, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject(), zone_);
    EXPECT_NEAR(hit.point.x, 0.75f, 1e-4f);
    EXPECT_NEAR(hit.distance, 0.75f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    EXPECT_EQ(hit.transform(), zone_->transform());

    // Stays off for the rest of this test. With triggers on, Zone at 0.75 would be hit first and
    // break the checks on Near, Far and the short ray.
    Physics2D::SetQueriesHitTriggers(false);
    hit = Physics2D::Raycast({0, 0}, {1, 0}, 10.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject(), near_);
    // The fraction is relative to the ray's length: 2.5 / 10 = 0.25.
    EXPECT_NEAR(hit.fraction, 0.25f, 1e-4f);

    // Masked out, then out of reach.
    hit = Physics2D::Raycast({0, 0}, {1, 0}, 10.0f, ~(1 << 8));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject(), far_);
    // The ray ends at x = 2, half a unit before Near. The one after it has no direction, and that
    // must give no hit.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 2.0f));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}));
    // Lines are hit from either side.
    hit = Physics2D::Raycast({0, 0}, {-1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject(), line_);
    EXPECT_NEAR(hit.normal.x, 1.0f, 1e-4f);
}

TEST_F(QueryTest, RaycastAllComesNearestFirstAndStartsInsideColliders) {
    // Near spans 2.5 to 3.5, so the ray starts inside it and reports distance 0. Far's edge at 5.5
    // is 2.5 away. With starts inside colliders turned off, Near drops out altogether.
    std::vector<RaycastHit2D> hits = Physics2D::RaycastAll({3, 0}, {1, 0});
    ASSERT_EQ(hits.size(), 2u);
    // Starting inside Near hits it where the ray starts.
    EXPECT_EQ(hits[0].collider->gameObject(), near_);
    EXPECT_EQ(hits[0].distance, 0.0f);
    EXPECT_EQ(hits[1].collider->gameObject(), far_);
    EXPECT_NEAR(hits[1].distance, 2.5f, 1e-4f);

    Physics2D::SetQueriesStartInColliders(false);
    hits = Physics2D::RaycastAll({3, 0}, {1, 0});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].collider->gameObject(), far_);
}

TEST_F(QueryTest, OverlapsHonourMasksTriggersAndColliderState) {
    EXPECT_EQ(Physics2D::OverlapPoint({3, 1})->gameObject(), near_);
    EXPECT_EQ(Physics2D::OverlapPoint({3, 1}, ~(1 << 8)), nullptr);
    // This point lies in the gap between Near's edge at 3.5 and Far's at 5.5.
    EXPECT_EQ(Physics2D::OverlapPoint({4.5f, 0}), nullptr);
    // Lines hold no points; circles and boxes overlap them.
    EXPECT_EQ(Physics2D::OverlapPoint({-1, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircle({-1.2f, 0}, 0.3f)->gameObject(), line_);

    // The circle covers x from 0.4 to 3.6, which takes in Zone and Near but stops short of Line
    // and Far.
    std::vector<Collider2D*> all = Physics2D::OverlapCircleAll({2, 0}, 1.6f);
    ASSERT_EQ(all.size(), 2u);
    // In the order the colliders were made.
    EXPECT_EQ(all[0]->gameObject(), near_);
    EXPECT_EQ(all[1]->gameObject(), zone_);
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_EQ(Physics2D::OverlapCircleAll({2, 0}, 1.6f).size(), 1u);
    // Must be back on before the last check: with triggers still ignored, the point in Zone would
    // find nothing even if Destroy had no effect.
    Physics2D::SetQueriesHitTriggers(true);

    // A box turned 90 degrees reaches along y instead of x.
    EXPECT_EQ(Physics2D::OverlapBox({4.5f, 0}, {2.2f, 0.2f}, 0.0f, LayerMask::GetMask({8})),
              near_->GetComponent<Collider2D>());
    // Unturned, the box covers x from 3.4 to 5.6 and dips 0.1 into both Near and Far. Turned, it
    // covers 4.4 to 4.6 and fits in the gap.
    EXPECT_EQ(Physics2D::OverlapBox({4.5f, 0}, {2.2f, 0.2f}, 90.0f), nullptr);
    EXPECT_EQ(Physics2D::OverlapBoxAll({4.5f, 0}, {2.2f, 0.2f}, 0.0f).size(), 2u);

    // Disabled, inactive and destroyed colliders are gone at once.
    near_->GetComponent<Collider2D>()->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({3, 1}), nullptr);
    far_->SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({6, 1}), nullptr);
    Destroy(zone_);
    EXPECT_EQ(Physics2D::OverlapPoint({1, 1}), nullptr);
}

TEST_F(QueryTest, QueriesSeeObjectsWhereCodeLastPutThem) {
    // No step follows the move, so the query itself must pick up the new position, and the old
    // place must be empty at once.
    near_->transform()->SetPosition({0, 10, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({0, 10})->gameObject(), near_);
    EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), nullptr);
    // A freshly made collider is found before any step.
    GameObject* late = Wall("Late", {-5, -5}, {1, 1});
    EXPECT_EQ(Physics2D::OverlapPoint({-5, -5})->gameObject(), late);
    // Late covers -5.5 to -4.5 on both axes, so -5.4 is just inside and -5.6 just outside.
    EXPECT_TRUE(late->GetComponent<Collider2D>()->OverlapPoint({-5.4f, -4.6f}));
    EXPECT_FALSE(late->GetComponent<Collider2D>()->OverlapPoint({-5.6f, -5}));
}

}  // namespace
