/*
 * Checks that pooled objects are reused, reset and returned correctly. The fixture registers
 * factories under template names and adds them to a pool, which tests reach either directly or by
 * name through PoolManager. Spawn hands out an active instance, and Despawn switches it off and
 * parents it to the pool until the next Spawn. Identity matters throughout: comparing pointers
 * shows whether an instance was reused or newly made.
 */
#include <string>

#include "engine/motion/PoolManager.h"
#include "engine/motion/SpawnPool.h"
#include "engine/scene/Time.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;

// Counts its enable and disable callbacks.
class Effect : public Behaviour {
public:
    // The counter belongs to the fixture, so the count carries on across instances and must
    // outlive them.
    explicit Effect(int* enables) : enables_(enables) {}
    void OnEnable() override { ++*enables_; }

private:
    int* enables_;
};

class PoolTest : public testing_support::EngineTest {
protected:
    PoolTest() {
        // The factory captures the fixture to give its Effect the address of `enables`. The Glow
        // child makes the template a small hierarchy instead of a single object.
        rt().registry().AddTemplate("Sparkle", [this] {
            GameObject* go = GameObject::Create("Sparkle");
            go->AddComponent<Effect>(&enables);
            GameObject::Create("Glow", go->transform());
            return go;
        });
        rt().registry().AddTemplate("Ball", [] { return GameObject::Create("Ball"); });
        pool = PoolManager::Create("PoolManager");
        pool->AddTemplate("Sparkle");
        pool->AddTemplate("Ball");
    }

    int enables = 0;
    SpawnPool* pool = nullptr;
};

TEST_F(PoolTest, ReuseReturnsTheSameInstanceAndRunsItsEnableCallbacksAgain) {
    EXPECT_EQ(PoolManager::Find("PoolManager"), pool);
    GameObject* first = PoolManager::Spawn("PoolManager", "Sparkle", {1.0f, 2.0f, 0.0f}, QuaternionIdentity());
    ASSERT_NE(first, nullptr);
    // Adding the template and spawning the first instance run the callback once in total, so
    // preparing the pool must not show up in the count.
    EXPECT_EQ(enables, 1);
    EXPECT_TRUE(PoolManager::IsSpawned(first));
    EXPECT_EQ(first->transform()->position(), Vector3(1.0f, 2.0f, 0.0f));
    // A leftover for the next spawn to clear: the scale has to be back at 1 when the instance is
    // reused.
    first->transform()->SetLocalScale({3.0f, 3.0f, 3.0f});

    EXPECT_TRUE(PoolManager::Despawn(first));
    EXPECT_FALSE(first->activeSelf());
    EXPECT_FALSE(PoolManager::IsSpawned(first));
    EXPECT_EQ(first->transform()->parent(), pool->transform());
    EXPECT_FALSE(PoolManager::Despawn(first));  // already back

    GameObject* again = PoolManager::Spawn("PoolManager", "Sparkle", {4.0f, 0.0f, 0.0f}, QuaternionZ(90.0f));
    EXPECT_EQ(again, first);
    EXPECT_EQ(enables, 2);
    EXPECT_TRUE(again->activeInHierarchy());
    EXPECT_EQ(again->transform()->parent(), nullptr);
    EXPECT_EQ(again->transform()->position(), Vector3(4.0f, 0.0f, 0.0f));
    EXPECT_NEAR(again->transform()->eulerAngles().z, 90.0f, 1e-3f);
    EXPECT_EQ(again->transform()->localScale(), Vector3(1.0f, 1.0f, 1.0f));

    // A second one while the first is out is a new instance.
    GameObject* second = pool->Spawn("Sparkle");
    EXPECT_NE(second, first);
    EXPECT_EQ(pool->CountSpawned("Sparkle"), 2);
}

TEST_F(PoolTest, UnknownPoolsAndTemplatesLogAndGiveNothing) {
    EXPECT_EQ(PoolManager::Spawn("Nowhere", "Sparkle", Vector3(0.0f), QuaternionIdentity()), nullptr);
    EXPECT_TRUE(LogContains("no pool named 'Nowhere'"));
    EXPECT_EQ(pool->Spawn("Unicorn"), nullptr);
    EXPECT_TRUE(LogContains("no template named 'Unicorn'"));
    GameObject* stranger = Create("Stranger");
    EXPECT_FALSE(PoolManager::IsSpawned(stranger));
    // A delayed despawn of an object from no pool is refused at once, not when the delay is over.
    EXPECT_FALSE(PoolManager::Despawn(stranger, 1.0f));
}

TEST_F(PoolTest, DelayedDespawnsCountGameTime) {
    GameObject* fx = pool->Spawn("Sparkle");
    PoolManager::Despawn(fx, 1.0f);
    Step(3, 0.25);
    EXPECT_TRUE(PoolManager::IsSpawned(fx));
    Time::SetTimeScale(0.0f);
    // 0.75 s of the delay have passed. These 5 s at time scale 0 add nothing, and the last 0.25 s
    // of game time complete it.
    Step(20, 0.25);
    EXPECT_TRUE(PoolManager::IsSpawned(fx));
    Time::SetTimeScale(1.0f);
    Step(1, 0.25);
    EXPECT_FALSE(PoolManager::IsSpawned(fx));
    EXPECT_FALSE(fx->activeSelf());
}

TEST_F(PoolTest, ALaterDespawnOrARespawnCancelsAPendingOne) {
    GameObject* fx = pool->Spawn("Sparkle");
    PoolManager::Despawn(fx, 0.5f);
    PoolManager::Despawn(fx, 2.0f);
    // After 1.0 s the first delay of 0.5 s would have fired. The object stays out because the
    // second call replaced it, and goes at 2.0 s.
    Step(4, 0.25);
    EXPECT_TRUE(PoolManager::IsSpawned(fx));
    Step(4, 0.25);
    EXPECT_FALSE(PoolManager::IsSpawned(fx));

    GameObject* again = pool->Spawn("Sparkle");
    ASSERT_EQ(again, fx);
    PoolManager::Despawn(again, 1.0f);
    Step(2, 0.25);
    // Returned by hand with 0.5 s still pending. The next spawn yields the same instance, so a
    // timer left behind would take it away from its new user.
    PoolManager::Despawn(again);
    EXPECT_EQ(pool->Spawn("Sparkle"), fx);
    Step(8, 0.25);
    EXPECT_TRUE(PoolManager::IsSpawned(fx));  // the old pending despawn did not fire
}

TEST_F(PoolTest, PooledObjectsNestedInADespawnedOneGoBackToTheirPools) {
    GameObject* ball = pool->Spawn("Ball");
    GameObject* fx = pool->Spawn("Sparkle");
    fx->transform()->SetParent(ball->transform());
    GameObject* plain = Create("Plain", ball->transform());

    PoolManager::Despawn(ball);
    // Despawning the ball also returns the Sparkle parented to it. Left in place, it would stay
    // tied to the ball and come back with it.
    EXPECT_FALSE(PoolManager::IsSpawned(fx));
    EXPECT_EQ(fx->transform()->parent(), pool->transform());
    EXPECT_FALSE(fx->activeSelf());
    EXPECT_EQ(plain->transform()->parent(), ball->transform());  // not pooled: stays with its owner

    // Both come back as themselves, separately.
    EXPECT_EQ(pool->Spawn("Sparkle"), fx);
    EXPECT_EQ(fx->transform()->parent(), nullptr);
}

TEST_F(PoolTest, PreloadedInstancesWaitInThePool) {
    rt().registry().AddTemplate("Coin", [] { return GameObject::Create("Coin"); });
    pool->AddTemplate("Coin", 2);
    EXPECT_EQ(pool->CountAvailable("Coin"), 2);
    // Spawning takes one of the two waiting coins, so it moves from the available count to the
    // spawned one.
    GameObject* coin = pool->Spawn("Coin");
    EXPECT_EQ(pool->CountAvailable("Coin"), 1);
    EXPECT_EQ(pool->CountSpawned("Coin"), 1);

    // An instance destroyed by someone else is forgotten, not handed out.
    rt().Destroy(coin);
    Step();
    // The destroyed coin drops out of the spawned count, and the next Spawn can still use the
    // second preloaded one.
    EXPECT_EQ(pool->CountSpawned("Coin"), 0);
    EXPECT_NE(pool->Spawn("Coin"), nullptr);
}

}  // namespace
