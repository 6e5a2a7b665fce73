/*
 * Checks the base class through small subclasses: component lookups that are cached but recover
 * when the component is missing or destroyed, and the cleanup that runs when the behaviour goes.
 * Probe exposes the handle list and counts ticks outside itself; ForgetfulProbe leaves that list
 * unset to reach the error path. The cleanup tests start work of several kinds, destroy just the
 * behaviour, then step well past the time the work was due and compare with counts taken right
 * after the destruction.
 */
#include "game/core/VantorBehaviour2D.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/motion/Animator.h"
#include "engine/motion/Tweens.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Scheduler.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

// The smallest subclass: the base is only ever used through one.
class Probe : public VantorBehaviour2D {
public:
    using VantorBehaviour2D::_coroutineHandles;
    using VantorBehaviour2D::StartHandledCoroutine;

    // Needs `ticks` to be set: the tests point it at a local before they call Invoke.
    void Tick() { ++*ticks; }
    // Invoke takes a method's name as text, and this table is what ties "Tick" to the member
    // function. Being a local static, it is built once and shared by all probes.
    const engine::MethodTable* Methods() const override {
        static const engine::MethodTable table = engine::MethodTable::Of<Probe>({{"Tick", &Probe::Tick}});
        return &table;
    }
    // Outside the probe, so it can be read after the probe is gone.
    int* ticks = nullptr;
};

// A subclass that forgot to wake its base, so it never got a handle list.
class ForgetfulProbe : public Probe {
public:
    // With the base's Awake overridden and not called, `_coroutineHandles` stays without a value.
    void Awake() override {}
};

// Counts the frames it runs.
engine::Routine CountFrames(int* frames) {
    // Has no end of its own, so a counter that stops rising means the routine was killed. The
    // counter it points at must outlive it.
    for (;;) {
        ++*frames;
        co_await engine::NextFrame();
    }
}

class VantorBehaviour2DTest : public testing_support::EngineTest {};

TEST_F(VantorBehaviour2DTest, MissingComponentsAreLookedUpAgainOnEveryRead) {
    engine::GameObject* object = Create("Bumper");
    auto* probe = object->AddComponent<Probe>();
    EXPECT_EQ(probe->transform(), object->transform());
    // An empty result must not be remembered, or the components added below would stay hidden
    // behind the first null.
    EXPECT_EQ(probe->animator(), nullptr);
    EXPECT_EQ(probe->collider2D(), nullptr);
    EXPECT_EQ(probe->spriteRenderer(), nullptr);
    EXPECT_EQ(probe->material(), nullptr);
    EXPECT_EQ(probe->rigidbody2D(), nullptr);

    auto* animator = object->AddComponent<engine::Animator>();
    auto* collider = object->AddComponent<engine::CircleCollider2D>();
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    auto* body = object->AddComponent<engine::Rigidbody2D>();
    EXPECT_EQ(probe->animator(), animator);
    EXPECT_EQ(probe->collider2D(), collider);
    EXPECT_EQ(probe->spriteRenderer(), renderer);
    EXPECT_EQ(probe->rigidbody2D(), body);

    // The renderer's own instance, not the material it shares with others.
    engine::Material* material = probe->material();
    ASSERT_NE(material, nullptr);
    EXPECT_TRUE(renderer->hasOwnMaterial());
    EXPECT_EQ(material, renderer->material());
    EXPECT_EQ(probe->material(), material);
}

TEST_F(VantorBehaviour2DTest, DestroyedCachedComponentIsReplacedByTheNextOneFound) {
    engine::GameObject* object = Create("Ramp");
    auto* probe = object->AddComponent<Probe>();
    auto* first = object->AddComponent<engine::CircleCollider2D>();
    auto* second = object->AddComponent<engine::CircleCollider2D>();
    EXPECT_EQ(probe->collider2D(), first);  // the first of several

    engine::Destroy(first);
    // Checked before any Step: a destroyed component must stop being returned at once, not at the
    // end of the frame.
    EXPECT_EQ(probe->collider2D(), second);
    Step();
    EXPECT_EQ(probe->collider2D(), second);

    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    EXPECT_EQ(probe->spriteRenderer(), renderer);
    engine::Destroy(renderer);
    Step();
    EXPECT_EQ(probe->spriteRenderer(), nullptr);
    EXPECT_EQ(probe->material(), nullptr);  // its material went with it
    auto* replacement = object->AddComponent<engine::SpriteRenderer>();
    EXPECT_EQ(probe->spriteRenderer(), replacement);
    EXPECT_EQ(probe->material(), replacement->material());
}

TEST_F(VantorBehaviour2DTest, SettersPointTheCacheElsewhereUntilThatComponentGoes) {
    engine::GameObject* object = Create("Guardian");
    auto* probe = object->AddComponent<Probe>();
    auto* own = object->AddComponent<engine::SpriteRenderer>();
    engine::GameObject* child = Create("Face", object->transform());
    auto* childRenderer = child->AddComponent<engine::SpriteRenderer>();
    auto* childAnimator = child->AddComponent<engine::Animator>();

    probe->SetSpriteRenderer(childRenderer);
    probe->SetAnimator(childAnimator);
    EXPECT_EQ(probe->spriteRenderer(), childRenderer);
    EXPECT_EQ(probe->animator(), childAnimator);

    engine::Material detached("Detached");
    // The probe is given a pointer to a local; it is set back to null further down, before
    // `detached` goes out of scope.
    probe->SetMaterial(&detached);
    EXPECT_EQ(probe->material(), &detached);

    engine::Destroy(child);
    Step();
    EXPECT_EQ(probe->spriteRenderer(), own);  // back to a lookup on its own object
    // The object has no animator of its own, so the fresh lookup finds nothing.
    EXPECT_EQ(probe->animator(), nullptr);

    // An empty value just means "look it up next time".
    probe->SetSpriteRenderer(nullptr);
    EXPECT_EQ(probe->spriteRenderer(), own);
    probe->SetMaterial(nullptr);
    EXPECT_EQ(probe->material(), own->material());
}

TEST_F(VantorBehaviour2DTest, StopMyCoroutinesKillsListedRoutinesAndKeepsTheList) {
    auto* probe = Create("Switch")->AddComponent<Probe>();
    ASSERT_TRUE(probe->_coroutineHandles.has_value());
    EXPECT_TRUE(probe->_coroutineHandles->empty());

    int first = 0, second = 0;
    const engine::RoutineHandle a = probe->StartHandledCoroutine(CountFrames(&first));
    // Runs in a different segment from the first routine, to show that one list stops both.
    probe->StartHandledCoroutine(CountFrames(&second), engine::Segment::RealtimeUpdate);
    Step(3);
    EXPECT_TRUE(engine::Scheduler::IsRunning(a));
    EXPECT_GT(first, 0);
    EXPECT_GT(second, 0);

    probe->StopMyCoroutines();
    const int firstAtStop = first, secondAtStop = second;
    Step(3);
    EXPECT_EQ(first, firstAtStop);
    EXPECT_EQ(second, secondAtStop);
    EXPECT_FALSE(engine::Scheduler::IsRunning(a));

    probe->StopMyCoroutines();  // again: nothing more happens
    // Stopping leaves the two dead handles in the list; it is not cleared.
    EXPECT_EQ(probe->_coroutineHandles->size(), 2u);
}

TEST_F(VantorBehaviour2DTest, DestructionStopsEverythingAimedAtTheObject) {
    engine::GameObject* object = Create("Seat");
    auto* probe = object->AddComponent<Probe>();
    int ticks = 0;
    probe->ticks = &ticks;
    int scheduled = 0, engineFrames = 0;
    probe->StartHandledCoroutine(CountFrames(&scheduled));
    probe->StartCoroutine(CountFrames(&engineFrames));
    // Due at 1 second, while the behaviour is destroyed after 16 frames of 1/30, about 0.53
    // seconds, so the call is still pending then.
    probe->Invoke("Tick", 1.0f);
    bool completed = false, killed = false;
    engine::Tweens::Move(object->transform(), {10, 0, 0}, 1.0f)
        .OnComplete([&] { completed = true; })
        .OnKill([&] { killed = true; });
    Step(15, 1.0 / 30.0);  // half way

    // Only the behaviour goes: the object and its transform stay, so nothing
    // but the destruction step can stop what was aimed at them. It runs at the
    // end of the frame.
    engine::Destroy(probe);
    Step(1, 1.0 / 30.0);
    const engine::Vector3 halfway = object->transform()->position();
    ASSERT_GT(halfway.x, 0.0f);
    ASSERT_LT(halfway.x, 10.0f);
    // Taken after the frame in which the destruction ran, so counts from that frame do not disturb
    // the comparison.
    const int scheduledAtDestroy = scheduled, engineFramesAtDestroy = engineFrames;
    // Two more seconds, past the due time of both the call and the tween, so anything left alive
    // would show.
    Step(60, 1.0 / 30.0);

    EXPECT_EQ(scheduled, scheduledAtDestroy);
    EXPECT_EQ(engineFrames, engineFramesAtDestroy);
    EXPECT_EQ(object->transform()->position(), halfway);  // killed where it stood
    EXPECT_FALSE(completed);
    EXPECT_TRUE(killed);
    EXPECT_EQ(ticks, 0);
    EXPECT_FALSE(LogContains("Coroutine Handles not initialized:"));
}

TEST_F(VantorBehaviour2DTest, MissingHandleListIsReportedAndTheOtherStepsStillRun) {
    engine::GameObject* object = Create("Asteroid");
    auto* probe = object->AddComponent<ForgetfulProbe>();
    int ticks = 0;
    probe->ticks = &ticks;
    EXPECT_FALSE(probe->_coroutineHandles.has_value());

    // Without a list a scheduler routine would outlive the object: refused.
    int scheduled = 0;
    // The handle is invalid and the counter stays 0: the body has not run a single step, since
    // creating the routine does not start it.
    EXPECT_FALSE(probe->StartHandledCoroutine(CountFrames(&scheduled)).IsValid());
    EXPECT_EQ(scheduled, 0);

    int engineFrames = 0;
    probe->StartCoroutine(CountFrames(&engineFrames));
    probe->Invoke("Tick", 0.5f);
    bool completed = false;
    engine::Tweens::Move(object->transform(), {10, 0, 0}, 1.0f).OnComplete([&] { completed = true; });
    Step(3, 1.0 / 30.0);

    engine::Destroy(probe);
    Step(1, 1.0 / 30.0);
    const int engineFramesAtDestroy = engineFrames;
    const float xAtDestroy = object->transform()->position().x;
    Step(60, 1.0 / 30.0);

    const std::string expected = "Coroutine Handles not initialized:Asteroid";
    int lines = 0;
    // Compares whole lines and counts them, as a mere search would not tell one report from two.
    for (const std::string& line : logLines()) lines += line == expected ? 1 : 0;
    EXPECT_EQ(lines, 2);  // the refused start and the destruction
    EXPECT_FALSE(completed);
    EXPECT_EQ(object->transform()->position().x, xAtDestroy);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(engineFrames, engineFramesAtDestroy);
}

}  // namespace
}  // namespace orvane
