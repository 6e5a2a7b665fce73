/*
 * Drives a freeze manager through simulated time and counts, on probe objects, how often each is
 * frozen and unfrozen. The list of registered objects is static, so the fixture clears it before
 * and after each test. A test creates the manager before its probes, because a new manager empties
 * that list and would drop earlier registrations.
 */
#include "game/enemies/FreezeLogic.h"

#include <gtest/gtest.h>

#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/GlobalDeclarations.h"
#include "game/enemies/IFreezeable.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

class FreezeProbe : public VantorBehaviour2D, public IFreezeable {
public:
    void Freeze() override { ++freezes; }
    void Unfreeze() override { ++unfreezes; }
    void RegisterWithFreezeManager() override { FreezeLogic::RegisterWithFreezeManager(gameObject()); }
    int freezes = 0;
    int unfreezes = 0;
};

class FreezeLogicTest : public testing_support::EngineTest {
protected:
    FreezeLogicTest() {
        GlobalDeclarations::ResetStatics();
        FreezeLogic::ResetStatics();
    }
    ~FreezeLogicTest() override { FreezeLogic::ResetStatics(); }

    FreezeLogic* Manager() { return Create("Freeze")->AddComponent<FreezeLogic>(); }
    FreezeProbe* Freezable() {
        auto* probe = Create("Invader")->AddComponent<FreezeProbe>();
        probe->RegisterWithFreezeManager();
        return probe;
    }
};

TEST_F(FreezeLogicTest, DurationGrowsFiveSecondsPerIceBallUpgrade) {
    struct Case {
        int level;
        float duration;
    } cases[] = {{1, 15.0f}, {2, 20.0f}, {5, 35.0f}};
    for (const Case& c : cases) {
        // The level has to be stored before the manager is created, as its duration is read right
        // afterwards. The rows follow 10 + 5 * level: level 2 gives 20 s.
        engine::Settings::SetInt("MDurUpg2", c.level);
        EXPECT_FLOAT_EQ(Manager()->FreezeDuration, c.duration) << c.level;
    }
}

TEST_F(FreezeLogicTest, HitsInsideTheLockoutAreIgnored) {
    FreezeLogic* freeze = Manager();
    FreezeProbe* probe = Freezable();
    freeze->FreezeEverything();
    StepSeconds(0.3);
    freeze->FreezeEverything();
    EXPECT_EQ(probe->freezes, 1);
    // The freeze ends FreezeDuration after the first hit.
    StepSeconds(14.6);
    // 0.3 + 14.6 puts this at 14.9 s after the first hit, and the next step reaches 15.1 s, so the
    // two checks bracket the 15 s end.
    EXPECT_EQ(probe->unfreezes, 0);
    StepSeconds(0.2);
    EXPECT_EQ(probe->unfreezes, 1);
}

TEST_F(FreezeLogicTest, HitAfterTheLockoutRestartsTheFreeze) {
    FreezeLogic* freeze = Manager();
    FreezeProbe* probe = Freezable();
    freeze->FreezeEverything();
    StepSeconds(0.6);
    freeze->FreezeEverything();
    EXPECT_EQ(probe->freezes, 2);
    StepSeconds(14.8);
    // At 15.4 s the first hit's 15 s are over, yet the probe stays frozen: the end has moved to
    // 0.6 + 15 = 15.6 s.
    EXPECT_EQ(probe->unfreezes, 0);
    StepSeconds(0.3);
    EXPECT_EQ(probe->unfreezes, 1);
}

TEST_F(FreezeLogicTest, ListIsPrunedOfGoneAndUnfreezableEntries) {
    FreezeLogic* freeze = Manager();
    FreezeProbe* twice = Freezable();
    twice->RegisterWithFreezeManager();
    FreezeProbe* gone = Freezable();
    FreezeLogic::RegisterWithFreezeManager(Create("Decor"));
    FreezeLogic::RegisterWithFreezeManager(nullptr);
    engine::Destroy(gone->gameObject());
    freeze->FreezeEverything();
    // Registering twice leaves two entries, so one call freezes the probe twice. Of five
    // registrations only these two survive the pruning.
    EXPECT_EQ(twice->freezes, 2);
    EXPECT_EQ(FreezeLogic::FreezableElementsInScene.size(), 2u);
    // A new manager starts with an empty list.
    Manager();
    EXPECT_TRUE(FreezeLogic::FreezableElementsInScene.empty());
}

}  // namespace
}  // namespace orvane
