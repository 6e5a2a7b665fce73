#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class ParticleSystemTest : public testing_support::EngineTest {
protected:
    // A system emitting `rate` long-lived particles per second.
    ParticleSystem* Emitter(float rate, bool realTime = false, const char* name = "ps", Transform* parent = nullptr) {
        auto* ps = Create(name, parent)->AddComponent<ParticleSystem>();
        ps->main.startLifetime = 100.0f;
        ps->main.useUnscaledTime = realTime;
        ps->emission.rateOverTime = rate;
        return ps;
    }
    static constexpr double kFrame = 0.05;  // 20 fps: whole numbers of particles per frame at rate 20
};

TEST_F(ParticleSystemTest, RealTimeSystemsEmitWhileTheGameIsPaused) {
    ParticleSystem* real = Emitter(20.0f, true, "real");
    ParticleSystem* game = Emitter(20.0f, false, "game");
    Time::SetTimeScale(0.0f);
    Step(20, kFrame);  // one second of real time, none of game time
    EXPECT_EQ(real->particleCount(), 20);
    EXPECT_EQ(game->particleCount(), 0);
    EXPECT_TRUE(game->isPlaying());  // frozen, not stopped

    Time::SetTimeScale(1.0f);
    Step(10, kFrame);
    EXPECT_EQ(real->particleCount(), 30);
    EXPECT_EQ(game->particleCount(), 10);
}

TEST_F(ParticleSystemTest, SimulateAdvancesByHandAndLeavesTheSystemPaused) {
    ParticleSystem* ps = Emitter(20.0f);
    Time::SetTimeScale(0.0f);
    // The real-time driver: each frame, the frame's real delta, continuing.
    for (int i = 0; i < 10; ++i) {
        ps->Simulate(Time::unscaledDeltaTime() > 0 ? Time::unscaledDeltaTime() : static_cast<float>(kFrame), true, false);
        Step(1, kFrame);
    }
    EXPECT_EQ(ps->particleCount(), 10);
    EXPECT_TRUE(ps->isPaused());
    // Paused systems do not advance on their own, even in game time.
    Time::SetTimeScale(1.0f);
    Step(10, kFrame);
    EXPECT_EQ(ps->particleCount(), 10);
    // Simulate with a restart starts over.
    ps->Simulate(0.5f);
    EXPECT_EQ(ps->particleCount(), 10);
    EXPECT_NEAR(ps->time(), 0.5f, 1e-4f);
    ps->Play();
    Step(10, kFrame);
    EXPECT_EQ(ps->particleCount(), 20);
}

TEST_F(ParticleSystemTest, StopLetsParticlesLiveOutOrClearsThem) {
    ParticleSystem* ps = Emitter(20.0f);
    ps->main.startLifetime = 0.975f;  // twenty frames, clear of a frame boundary
    Step(10, kFrame);
    ASSERT_EQ(ps->particleCount(), 10);

    ps->Stop();
    EXPECT_FALSE(ps->isEmitting());
    Step(15, kFrame);  // no new ones; the five oldest have lived their time
    EXPECT_EQ(ps->particleCount(), 5);
    EXPECT_TRUE(ps->IsAlive());
    Step(12, kFrame);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_TRUE(ps->isStopped());

    ps->Play();
    Step(5, kFrame);
    EXPECT_EQ(ps->particleCount(), 5);
    ps->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, EmissionSwitchBurstsAndTheCap) {
    ParticleSystem* ps = Emitter(20.0f);
    ps->emission.enabled = false;
    Step(10, kFrame);
    EXPECT_EQ(ps->particleCount(), 0);
    ps->emission.enabled = true;
    Step(10, kFrame);
    EXPECT_EQ(ps->particleCount(), 10);

    // A one-shot system: two bursts of a cycle, then it ends by itself.
    ParticleSystem* burst = Emitter(0.0f, false, "burst");
    burst->main.loop = false;
    burst->main.duration = 1.0f;
    burst->main.startLifetime = 0.475f;
    burst->emission.bursts = {{0.0f, 7, 1, 0.0f}, {0.52f, 3, 2, 0.1f}};
    burst->Play();  // already playing: no restart
    Step(1, kFrame);
    EXPECT_EQ(burst->particleCount(), 7);
    Step(10, kFrame);  // t = 0.55: the first seven are gone, the second burst's first cycle came
    EXPECT_EQ(burst->particleCount(), 3);
    Step(2, kFrame);  // t = 0.65: its second cycle
    EXPECT_EQ(burst->particleCount(), 6);
    Step(30, kFrame);
    EXPECT_EQ(burst->particleCount(), 0);
    EXPECT_FALSE(burst->isPlaying());

    // A looping system bursts again at the start of every cycle.
    ParticleSystem* looping = Emitter(0.0f, false, "looping");
    looping->main.duration = 0.5f;
    looping->emission.bursts = {{0.0f, 4, 1, 0.0f}};
    Step(32, kFrame);  // 1.6 s: cycles start at 0, 0.5, 1.0 and 1.5
    EXPECT_EQ(looping->particleCount(), 16);

    // The cap holds however much is asked for.
    ParticleSystem* capped = Emitter(1000.0f, false, "capped");
    capped->main.maxParticles = 25;
    Step(10, kFrame);
    capped->Emit(10);
    EXPECT_EQ(capped->particleCount(), 25);
}

TEST_F(ParticleSystemTest, PlayAndStopReachChildSystems) {
    ParticleSystem* parent = Emitter(20.0f, false, "parent");
    parent->main.playOnAwake = false;
    parent->Stop();
    ParticleSystem* child = Emitter(20.0f, false, "child", parent->transform());
    child->Stop();
    Step(4, kFrame);
    EXPECT_EQ(parent->particleCount() + child->particleCount(), 0);

    parent->Play(false);
    Step(4, kFrame);
    EXPECT_EQ(parent->particleCount(), 4);
    EXPECT_EQ(child->particleCount(), 0);

    parent->Play(true);
    Step(4, kFrame);
    EXPECT_EQ(child->particleCount(), 4);
    parent->Clear(true);
    EXPECT_EQ(parent->particleCount() + child->particleCount(), 0);
    parent->Pause(true);
    Step(4, kFrame);
    EXPECT_EQ(parent->particleCount() + child->particleCount(), 0);
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayWhereTheyWereBorn) {
    ParticleSystem* world = Emitter(20.0f, false, "world");
    world->main.simulationSpace = ParticleSystem::SimulationSpace::World;
    world->main.startSpeed = 0.0f;
    ParticleSystem* local = Emitter(20.0f, false, "local");
    local->main.startSpeed = 0.0f;
    Step(1, kFrame);
    world->transform()->SetPosition({10, 0, 0});
    local->transform()->SetPosition({10, 0, 0});
    ASSERT_EQ(world->particleCount(), 1);
    EXPECT_NEAR(world->WorldPosition(world->particles()[0]).x, 0.0f, 0.25f);
    EXPECT_NEAR(local->WorldPosition(local->particles()[0]).x, 10.0f, 0.25f);
}

}  // namespace
