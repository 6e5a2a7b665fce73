// The board's real effect templates and managers, as the board scene
// instantiates them.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/motion/Animator.h"
#include "engine/motion/SpawnPool.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/core/AnimationsManager.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/PlanetManager.h"
#include "game/core/PrefabManager.h"
#include "game/core/VantorPoolManager.h"
#include "game/enemies/Splatter.h"
#include "game/ui/Multiplier.h"
#include "game/ui/Score.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

using GD = GlobalDeclarations;
using P = VantorPoolManager;

// At 0.02 seconds a frame, 50 frames make a second; the frame counts below convert at that rate.
constexpr double kFrame = 1.0 / 50.0;

// Runs against the registrations from the content module, so a template that is missing or built
// wrong fails here. Each test sets up the managers it needs and reaches them through their static
// `Instance`, which is why statics are cleared on both sides of every test.
class VantorPoolManagerContentTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        ResetAll();
        content::RegisterMotion(rt().registry());
        content::RegisterEffects(rt().registry());
    }
    // The base teardown goes first, so anything it does to the statics is wiped too, and the next
    // test starts with empty ones.
    void TearDown() override {
        EngineTest::TearDown();
        ResetAll();
    }
    static void ResetAll() {
        GlobalDeclarations::ResetStatics();
        VantorPoolManager::ResetStatics();
        AnimationsManager::ResetStatics();
        PlanetManager::ResetStatics();
        PrefabManager::ResetStatics();
    }
    engine::GameObject* Instantiate(const std::string& path) {
        return engine::Instantiate(path, GD::VECTOR_ZERO, GD::QUATERNION_IDENTITY);
    }
    // The `true` takes in inactive children, so parts that start hidden count as well.
    static int CountRenderers(const engine::GameObject* object) {
        return static_cast<int>(object->GetComponentsInChildren<engine::Renderer>(true).size());
    }
    // Sums the live particles of all systems under the object, inactive ones included; 0 means
    // that nothing of the effect is left.
    static int CountParticles(const engine::GameObject* object) {
        int count = 0;
        for (const engine::ParticleSystem* ps : object->GetComponentsInChildren<engine::ParticleSystem>(true))
            count += ps->particleCount();
        return count;
    }
};

TEST_F(VantorPoolManagerContentTest, EveryGetterGivesAVisibleEffectFromTheBoardsPool) {
    engine::GameObject* poolObject = Instantiate("Managers/PoolManager");
    ASSERT_NE(poolObject, nullptr);
    // The pool manager is expected to publish itself as `Instance` when instantiated; nothing in
    // the test assigns it.
    EXPECT_EQ(P::Instance.Get(), poolObject->GetComponent<VantorPoolManager>());
    ASSERT_NE(P::Instance->MainSpawnPool.Get(), nullptr);

    // The getters are kept as callables without arguments. Three sit in lambdas, since a
    // function's name passed as a value carries no default arguments, while a call does.
    const std::vector<std::pair<const char*, std::function<engine::GameObject*()>>> getters = {
        {"GetBallExplosionAnimation", P::GetBallExplosionAnimation},
        {"GetBaseExplosion", P::GetBaseExplosion},
        {"GetBasePieces", P::GetBasePieces},
        {"GetBaseShortCircuit", P::GetBaseShortCircuit},
        {"GetRedShards", P::GetRedShards},
        {"GetYellowShards", P::GetYellowShards},
        {"GetGreenShards", P::GetGreenShards},
        {"GetBlueShards", P::GetBlueShards},
        {"GetIceBlockShards", P::GetIceBlockShards},
        {"GetIceBlockMelt", P::GetIceBlockMelt},
        {"GetCoinAppearanceParticle", [] { return P::GetCoinAppearanceParticle(); }},
        {"GetCoinCollectParticle", [] { return P::GetCoinCollectParticle(); }},
        {"GetFlyingCoinEffect", [] { return P::GetFlyingCoinEffect(); }},
        {"GetCoin", P::GetCoin},
        {"GetEnergyBall", P::GetEnergyBall},
        {"GetRedCoin", P::GetRedCoin},
        {"GetFireBallTransformation", P::GetFireBallTransformation},
        {"GetGrabStarEffect", P::GetGrabStarEffect},
        {"GetImpactSparklesLarge", P::GetImpactSparklesLarge},
        {"GetImpactSparklesMedium", P::GetImpactSparklesMedium},
        {"GetImpactSparklesSmall", P::GetImpactSparklesSmall},
        {"GetLaserImpactSparkles", P::GetLaserImpactSparkles},
        {"GetRedLaserImpactSparkles", P::GetRedLaserImpactSparkles},
        {"GetYellowLaserImpactSparkles", P::GetYellowLaserImpactSparkles},
        {"GetInteractiveLightsCollectedEffect", P::GetInteractiveLightsCollectedEffect},
        {"GetMultiplier", P::GetMultiplier},
        {"GetBalVsEnemyEffect", P::GetBalVsEnemyEffect},
        {"GetRockHitPieces", P::GetRockHitPieces},
        {"GetRockHitSplatter", P::GetRockHitSplatter},
        {"GetScore", P::GetScore},
        {"GetProjectileExplosion", P::GetProjectileExplosion},
        {"GetBossBlueParticles", P::GetBossBlueParticles},
        {"GetBossOrangeParticles", P::GetBossOrangeParticles},
        {"GetSpitParticles", P::GetSpitParticles},
        {"GetBasicEnemyProjectile", P::GetBasicEnemyProjectile},
        {"GetSplatter", P::GetSplatter},
        {"GetStarParticle", P::GetStarParticle},
        {"GetStarExplosion", P::GetStarExplosion},
        {"GetTargetLock", P::GetTargetLock},
        {"GetBox", P::GetBox},
        {"GetWorm", P::GetWorm},
        {"GetRainbowTransformation", P::GetRainbowTransformation},
    };
    for (const auto& [name, get] : getters) {
        engine::GameObject* object = get();
        // Nothing steps between the getters, so the effects are all taken from the pool within one
        // frame. A null stops the test here, before the object is used.
        ASSERT_NE(object, nullptr) << name;
        EXPECT_GT(CountRenderers(object), 0) << name;
    }
    EXPECT_FALSE(LogContains("built nothing")) << "a template builder returned no object";
    EXPECT_FALSE(LogContains("has none")) << "a pool template is missing from the registry";

    // What the score manager, the multiplier and the splatter rely on.
    engine::GameObject* score = P::GetScore();
    ASSERT_NE(score->GetComponent<Score>(), nullptr);
    EXPECT_GE(score->GetComponent<Score>()->ScoreSprites.size(), 6u);
    EXPECT_NE(score->GetComponent<Score>()->ScoreAnimation->GetComponent<engine::Animator>(), nullptr);
    engine::GameObject* multiplier = P::GetMultiplier();
    ASSERT_NE(multiplier->GetComponent<Multiplier>(), nullptr);
    EXPECT_TRUE(multiplier->GetComponent<Multiplier>()->MultiplierSprite.IsAlive());
    EXPECT_NE(multiplier->transform()->Find("ScoreAnimation"), nullptr);
    EXPECT_NE(P::GetSplatter()->GetComponent<Splatter>(), nullptr);
    // Gives the animators ten frames, 0.2 seconds, to apply their clips, so a binding that fails
    // has had the chance to log before the check.
    Step(10, kFrame);
    EXPECT_FALSE(LogContains("Animator")) << "a pop-up's clip names something its objects lack";
}

// A pooled one-shot shows again every time the pool hands it out, and has
// burnt out before the pool takes it back.
TEST_F(VantorPoolManagerContentTest, PooledEffectsReplayEachTimeTheyAreSpawned) {
    Instantiate("Managers/PoolManager");
    const std::vector<std::pair<const char*, std::function<engine::GameObject*()>>> effects = {
        {"GetImpactSparklesLarge", P::GetImpactSparklesLarge},
        {"GetCoinCollectParticle", [] { return P::GetCoinCollectParticle(); }},
        {"GetRedShards", P::GetRedShards},
        {"GetBallExplosionAnimation", P::GetBallExplosionAnimation},
    };
    for (const auto& [name, get] : effects) {
        engine::GameObject* first = get();
        Step(3, kFrame);
        EXPECT_GT(CountParticles(first), 0) << name << ": first showing";
        // Just before the pool takes it back, nothing is left burning.
        Step(100, kFrame);
        // After 103 frames, 2.06 seconds, the effect must be back in the pool. The second half
        // depends on it: an object still spawned could not be handed out again.
        EXPECT_FALSE(P::Instance->MainSpawnPool->IsSpawned(first)) << name;

        engine::GameObject* again = get();
        // Getting the same object back matters: with a new one, the count below would say nothing
        // about replaying.
        EXPECT_EQ(again, first) << name << ": the pool re-uses its object";
        Step(3, kFrame);
        EXPECT_GT(CountParticles(again), 0) << name << ": second showing";
        Step(100, kFrame);
    }
}

TEST_F(VantorPoolManagerContentTest, OneShotsHaveBurntOutBeforeTheyGoBack) {
    Instantiate("Managers/PoolManager");
    struct Case {
        const char* getter;
        std::function<engine::GameObject*()> get;
        // Seconds from the spawn until the pool takes the object back, as these checks expect it;
        // it has to match the getter in the same row.
        float lifetime;
    };
    const Case cases[] = {
        {"GetBallExplosionAnimation", P::GetBallExplosionAnimation, 0.5f},
        {"GetImpactSparklesSmall", P::GetImpactSparklesSmall, 1.0f},
        {"GetLaserImpactSparkles", P::GetLaserImpactSparkles, 1.0f},
        {"GetBaseExplosion", P::GetBaseExplosion, 1.0f},
        {"GetBalVsEnemyEffect", P::GetBalVsEnemyEffect, 1.5f},
        {"GetCoinCollectParticle", [] { return P::GetCoinCollectParticle(); }, 1.5f},
        {"GetRainbowTransformation", P::GetRainbowTransformation, 1.5f},
        {"GetBasePieces", P::GetBasePieces, 2.0f},
        {"GetIceBlockMelt", P::GetIceBlockMelt, 2.0f},
        {"GetCoinAppearanceParticle", [] { return P::GetCoinAppearanceParticle(); }, 3.5f},
    };
    for (const Case& c : cases) {
        engine::GameObject* object = c.get();
        // Stops about 0.06 seconds short of the return: a lifetime of 1.5 gives 1.44 / 0.02, some
        // 72 frames. The cast drops any fraction, which can end the wait earlier but not later.
        const int frames = static_cast<int>((c.lifetime - 0.06f) / kFrame);
        Step(frames, kFrame);
        // Proves the sample is taken in time. Once the object was back, a count of 0 would not
        // show that the effect had burnt out by itself.
        ASSERT_TRUE(P::Instance->MainSpawnPool->IsSpawned(object)) << c.getter;
        EXPECT_EQ(CountParticles(object), 0) << c.getter << " still burns when it goes back";
        // Another 0.2 seconds carries the object past its return before the next case begins.
        Step(10, kFrame);
    }
}

TEST_F(VantorPoolManagerContentTest, BoardAnimationsShowAndSwitchThemselvesOff) {
    engine::GameObject* root = Instantiate("Managers/AnimationsManager");
    ASSERT_NE(root, nullptr);
    AnimationsManager* manager = AnimationsManager::Instance.Get();
    ASSERT_EQ(manager, root->GetComponent<AnimationsManager>());
    // The loop takes pointers to the manager's references, and each is checked for life before it
    // is followed.
    for (const auto* object : {&manager->RadarAnimation, &manager->TimeAddedAnimation, &manager->SaverBallAnimation,
                               &manager->RainbowAnimation}) {
        ASSERT_TRUE(object->IsAlive());
        EXPECT_FALSE((*object)->activeSelf()) << (*object)->name() << " starts hidden";
    }

    // The radar and time-added pop-ups hide once played, so they show again next time.
    for (int round = 0; round < 2; ++round) {
        // The second round is what shows the reset: a pop-up left in its played-out state would
        // appear once and then stay hidden.
        manager->PlayRadarAnimation();
        manager->PlayTimeAddedAnimation();
        Step(5, kFrame);
        EXPECT_TRUE(manager->RadarAnimation->activeSelf()) << "round " << round;
        EXPECT_TRUE(manager->TimeAddedAnimation->activeSelf()) << "round " << round;
        // With the 5 frames before, 2.1 seconds in all, by when both pop-ups must have hidden.
        Step(100, kFrame);
        EXPECT_FALSE(manager->RadarAnimation->activeSelf()) << "round " << round;
        EXPECT_FALSE(manager->TimeAddedAnimation->activeSelf()) << "round " << round;
    }

    // The rainbow glows until it is stopped.
    manager->PlayRainbowAnimation();
    // Four seconds, far beyond the 2.1 given to the other two, and still showing; stopping it
    // hides it at once, with no Step in between.
    Step(200, kFrame);
    EXPECT_TRUE(manager->RainbowAnimation->activeSelf());
    manager->StopRainbowAnimation();
    EXPECT_FALSE(manager->RainbowAnimation->activeSelf());

    // The claw moves while the game stands still.
    auto* claw = manager->SaverBallAnimation->GetComponent<engine::Animator>();
    ASSERT_NE(claw, nullptr);
    engine::Transform* grip = manager->SaverBallAnimation->transform()->Find("Claw");
    ASSERT_NE(grip, nullptr);
    manager->PlaySaverBallAnimation(0.0f);
    // One frame first, so that `start` is read with the animation already running and not from the
    // pose the claw was built with.
    Step(1, kFrame);
    const float start = grip->localPosition().y;
    Step(15, kFrame);
    // Both must hold together: the time scale still 0 and the claw more than one unit lower, so
    // the movement cannot come from game time.
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_LT(grip->localPosition().y, start - 1.0f) << "the claw comes down in real time";
    // By now 66 frames, 1.32 seconds, have passed since the start; the animation has to have
    // restored the time scale and hidden itself.
    Step(50, kFrame);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(manager->SaverBallAnimation->activeSelf());

    // Every curve of the animation objects found its object and property.
    EXPECT_FALSE(LogContains("Animator")) << "an animation clip names something the objects lack";
}

TEST_F(VantorPoolManagerContentTest, PlanetLooksComeInMatchingTables) {
    Instantiate("Managers/PlanetManager");
    Instantiate("Managers/PrefabManager");
    PlanetManager* planets = PlanetManager::Instance.Get();
    ASSERT_NE(planets, nullptr);
    ASSERT_NE(PrefabManager::Instance.Get(), nullptr);
    EXPECT_GT(planets->LookCount(), 0);
    // The three tables are parallel: one index picks a look's sprite, atmosphere and surface, so
    // equal lengths mean that no entry is left without its partners.
    EXPECT_EQ(planets->PlanetSprites.size(), planets->Atmospheres.size());
    EXPECT_EQ(planets->PlanetSprites.size(), planets->SurfaceTextures.size());
    for (int i = 0; i < planets->LookCount(); ++i) {
        const auto slot = static_cast<std::size_t>(i);
        EXPECT_NE(planets->PlanetSprites[slot], nullptr) << i;
        EXPECT_NE(planets->Atmospheres[slot], nullptr) << i;
        EXPECT_NE(planets->SurfaceTextures[slot], nullptr) << i;
    }
}

TEST_F(VantorPoolManagerContentTest, UnequalPlanetTablesAreReportedAndOnlyCompleteLooksCount) {
    engine::GameObject* object = Create("Planets");
    // Kept inactive while the tables are filled, so that the manager wakes with them in place; the
    // length report is looked for after SetActive(true).
    object->SetActive(false);
    auto* planets = object->AddComponent<PlanetManager>();
    // Null entries will do, as the lengths 3, 2 and 3 are what matters. The shortest table sets
    // the count, so two looks are complete.
    planets->PlanetSprites = {nullptr, nullptr, nullptr};
    planets->Atmospheres = {nullptr, nullptr};
    planets->SurfaceTextures = {nullptr, nullptr, nullptr};
    object->SetActive(true);
    EXPECT_EQ(PlanetManager::Instance.Get(), planets);
    EXPECT_EQ(planets->LookCount(), 2);
    EXPECT_TRUE(LogContains("differ in length"));
}

}  // namespace
}  // namespace orvane
