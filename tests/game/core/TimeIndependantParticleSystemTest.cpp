/*
 * Pauses the game by setting the time scale to zero and checks that a particle system with a
 * TimeIndependantParticleSystem, along with its active children, still advances in real time.
 * MakeSystem gives each system the same steady emission, so age and particle count can be
 * predicted from the seconds that RunFor steps.
 */
#include "game/core/TimeIndependantParticleSystem.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

constexpr double kFrame = 1.0 / 64.0;

class TimeIndependantParticleSystemTest : public testing_support::EngineTest {
protected:
    engine::ParticleSystem* MakeSystem(const char* name, engine::Transform* parent = nullptr) {
        auto* system = Create(name, parent)->AddComponent<engine::ParticleSystem>();
        system->emission.rateOverTime = 50.0f;
        // The lifetime is longer than any run here, so no particle dies and the count is simply
        // rate times seconds: 50 after one second, 25 after half a second.
        system->main.startLifetime = 10.0f;
        return system;
    }
    void RunFor(double seconds) { Step(static_cast<int>(std::lround(seconds / kFrame)), kFrame); }
};

TEST_F(TimeIndependantParticleSystemTest, RunsTheSystemAndItsChildrenOnRealTimeWhilePaused) {
    engine::ParticleSystem* sparks = MakeSystem("Sparks");
    engine::ParticleSystem* child = MakeSystem("Glitter", sparks->transform());
    engine::ParticleSystem* hiddenChild = MakeSystem("Hidden", sparks->transform());
    hiddenChild->gameObject()->SetActive(false);
    engine::ParticleSystem* plain = MakeSystem("Plain");  // for comparison
    sparks->gameObject()->AddComponent<TimeIndependantParticleSystem>();

    engine::Time::SetTimeScale(0.0f);
    RunFor(1.0);
    EXPECT_NEAR(sparks->time(), 1.0f, 0.02f);
    EXPECT_NEAR(child->time(), 1.0f, 0.02f);
    EXPECT_NEAR(sparks->particleCount(), 50, 2);
    EXPECT_NEAR(child->particleCount(), 50, 2);
    EXPECT_EQ(hiddenChild->particleCount(), 0);
    EXPECT_EQ(plain->particleCount(), 0);

    // A child shown later joins in.
    hiddenChild->gameObject()->SetActive(true);
    RunFor(0.5);
    EXPECT_NEAR(hiddenChild->particleCount(), 25, 2);

    // Running again, it is not advanced twice.
    engine::Time::SetTimeScale(1.0f);
    RunFor(1.0);
    // 1.0 and 0.5 s while paused plus 1.0 s at normal speed make 2.5. If the component kept adding
    // its own time to the engine's, this would read 3.5.
    EXPECT_NEAR(sparks->time(), 2.5f, 0.02f);
}

TEST_F(TimeIndependantParticleSystemTest, PlayStartsTheEffectOverFromItsBeginning) {
    engine::ParticleSystem* sparks = MakeSystem("Sparks");
    auto* driver = sparks->gameObject()->AddComponent<TimeIndependantParticleSystem>();
    engine::Time::SetTimeScale(0.0f);
    RunFor(1.0);
    ASSERT_GT(sparks->particleCount(), 40);

    EXPECT_TRUE(driver->CallMethod("Play"));
    // Checked before any further frame, so Play itself must clear the roughly 50 old particles and
    // set the time back.
    EXPECT_LT(sparks->particleCount(), 3);
    EXPECT_LT(sparks->time(), 0.05f);
    RunFor(0.5);
    EXPECT_NEAR(sparks->time(), 0.5f, 0.05f);
}

}  // namespace
}  // namespace orvane
