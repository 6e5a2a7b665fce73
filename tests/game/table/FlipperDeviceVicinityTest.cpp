/*
 * The zone counts ball entries and exits. While the count is above zero its listed renderers and
 * colliders are on, and its listed objects are hidden once a delay has passed; when the last entry
 * has left, all of this is turned back. EnableForMultiball can switch such zones on without any
 * ball. The tests send the contacts by hand and then step the engine before reading the result.
 */
#include "game/table/FlipperVicinity.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/core/GlobalDeclarations.h"
#include "game/table/EnableForMultiball.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

using GD = GlobalDeclarations;

// A zone with one renderer, one collider and one object hidden 0.5 s after a
// ball comes near; contacts are delivered by hand.
class FlipperVicinityTest : public testing_support::EngineTest {
protected:
    FlipperVicinityTest() {
        GD::ResetStatics();
        EnableForMultiball::ResetStatics();
        zone_ = Create("Zone")->AddComponent<FlipperVicinity>();
        renderer_ = Create("Lit")->AddComponent<engine::SpriteRenderer>();
        // The renderer and collider start switched off because an occupied zone turns them on,
        // despite the names of the lists they go into. Only the decor object starts active and is
        // hidden.
        renderer_->SetEnabled(false);
        collider_ = Create("Wall")->AddComponent<engine::CircleCollider2D>();
        collider_->SetEnabled(false);
        decor_ = Create("Decor");
        zone_->RenderersToDisable.emplace_back(renderer_);
        zone_->CollidersToDisable.emplace_back(collider_);
        zone_->GameObjectsToDisable.emplace_back(decor_);
        zone_->ObjectDeactivationDelay = 0.5f;
        Step(1);
    }

    engine::CircleCollider2D* Ball(const std::string& name) {
        engine::GameObject* ball = Create(name);
        ball->SetTag(std::string(GD::Tags::Ball));
        return ball->AddComponent<engine::CircleCollider2D>();
    }

    // The decor is the opposite of the other two, and it follows later, so an occupied zone passes
    // this check only after the 0.5 s delay.
    void ExpectOccupied(bool occupied) {
        EXPECT_EQ(renderer_->enabled(), occupied);
        EXPECT_EQ(collider_->enabled(), occupied);
        EXPECT_EQ(decor_->activeSelf(), !occupied);
    }

    FlipperVicinity* zone_ = nullptr;
    engine::SpriteRenderer* renderer_ = nullptr;
    engine::CircleCollider2D* collider_ = nullptr;
    engine::GameObject* decor_ = nullptr;
};

TEST_F(FlipperVicinityTest, ZoneStaysOccupiedUntilEveryEntryHasLeft) {
    engine::CircleCollider2D* a = Ball("A");
    engine::CircleCollider2D* b = Ball("B");
    zone_->OnTriggerEnter2D(*a);
    // The count is now 2 for this ball and becomes 3 with the other one. After one exit of each
    // ball, one entry is left and the zone stays occupied until the third exit.
    zone_->OnTriggerEnter2D(*a);  // a second entry event must leave twice
    zone_->OnTriggerEnter2D(*b);
    StepSeconds(0.4);
    EXPECT_TRUE(decor_->activeSelf()) << "hidden before its delay";
    // The total is now 0.6 s, past the 0.5 s delay; the check before it was made at 0.4 s.
    StepSeconds(0.2);
    ExpectOccupied(true);

    zone_->OnTriggerExit2D(*b);
    zone_->OnTriggerExit2D(*a);
    Step(1);
    ExpectOccupied(true);
    zone_->OnTriggerExit2D(*a);
    Step(1);
    ExpectOccupied(false);
}

TEST_F(FlipperVicinityTest, LeavingBeforeTheDelayCancelsTheWaitingHide) {
    engine::CircleCollider2D* a = Ball("A");
    zone_->OnTriggerEnter2D(*a);
    StepSeconds(0.2);
    zone_->OnTriggerExit2D(*a);
    // The wait runs well past the moment the hide was due, so a hide that was still pending would
    // have taken the decor away by now.
    StepSeconds(1.0);
    ExpectOccupied(false);
}

TEST_F(FlipperVicinityTest, EnableForMultiballSwitchesObjectsAndZonesOn) {
    engine::GameObject* extra = Create("Extra");
    extra->SetActive(false);
    EnableForMultiball* holder = Create("Holder")->AddComponent<EnableForMultiball>();
    // The fixture reset the statics, so this holder is the one that registers as Instance.
    ASSERT_EQ(EnableForMultiball::Instance.Get(), holder);
    holder->GameObjects.emplace_back(extra);
    holder->FlipperVicinities.emplace_back(zone_);
    // The method is looked up by its name as a string, so renaming it would show up here as a
    // failed test and not as a build error.
    ASSERT_TRUE(holder->CallMethod("EnableObjects"));
    Step(1);
    EXPECT_TRUE(extra->activeSelf());
    EXPECT_TRUE(renderer_->enabled());
    EXPECT_TRUE(collider_->enabled());
    // This is read one step after the zone was switched on, with no wait for
    // ObjectDeactivationDelay.
    EXPECT_TRUE(decor_->activeSelf());
    ASSERT_TRUE(holder->CallMethod("DisableObjects"));
    EXPECT_FALSE(extra->activeSelf());
}

}  // namespace
}  // namespace orvane
