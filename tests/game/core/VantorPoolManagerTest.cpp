/*
 * Drives the static getters, the despawn calls and the splatter calls of VantorPoolManager against
 * a SpawnPool whose templates are registered by name. The manager, the ball generator and the
 * board state keep static data, so the fixture resets them before and after each test. A test
 * registers the templates it needs, builds the pool object, calls the static functions, then
 * checks names, orders and whether the pool still counts an object as out. The splatter fixture
 * adds its own decal template and a ready pool, and its tests read results from the decals under
 * the container that LeaveSplatter returns.
 */
#include "game/core/VantorPoolManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/motion/SpawnPool.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/core/GlobalDeclarations.h"
#include "game/enemies/SplatSurfaceSortingOrder.h"
#include "game/enemies/Splatter.h"
#include "game/table/BallGenerator2d.h"
#include "game/table/BoardStateManager.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

using GD = GlobalDeclarations;
using Getter = std::function<engine::GameObject*()>;

// Lets a test switch rainbow mode without running its transformation.
class RainbowSwitch : public BallGenerator2d {
public:
    // Writes the inherited flag directly. The getters pick the change up on their next call, so
    // one generator can serve both modes.
    void SetRainbow(bool rainbow) { _isRainbow = rainbow; }
};

// The two orders differ from each other and from the 12 that the sort order test passes in, so an
// order that was overwritten, or taken from the wrong renderer, shows up.
constexpr int kRootOrder = 3;
constexpr int kChildOrder = 5;
// One step is 0.02 s of game time, so 50 steps make a second.
constexpr float kFrame = 1.0f / 50.0f;

// Building the pool is left to each test and not done in SetUp, because one test needs a manager
// that wakes without a pool.
class VantorPoolManagerTest : public testing_support::EngineTest {
protected:
    // Static values outlive the objects of a test. The splatter test, for one, expects
    // CurrentSplatterOrder to be exactly 1 after its first call, which holds only from a fresh
    // start.
    void SetUp() override {
        GlobalDeclarations::ResetStatics();
        VantorPoolManager::ResetStatics();
        BallGenerator2d::ResetStatics();
        BoardStateManager::ResetStatics();
    }
    // The statics are cleared after the base teardown, so anything it still writes into them does
    // not reach the next test.
    void TearDown() override {
        EngineTest::TearDown();
        VantorPoolManager::ResetStatics();
        BallGenerator2d::ResetStatics();
        BoardStateManager::ResetStatics();
    }

    // Each pool template is a root named after it with a sprite, and a child
    // particle system: enough to tell templates and renderer orders apart.
    void RegisterEffect(const std::string& name) {
        // The name is captured by copy because the factory can run after this call has returned.
        // Some callers pass elements of a braced list that ends with their loop, so a captured
        // reference would dangle.
        rt().registry().AddTemplate(name, [name] {
            engine::GameObject* root = engine::GameObject::Create(name);
            root->AddComponent<engine::SpriteRenderer>()->SetSortingOrder(kRootOrder);
            // Parented to the root, so GetComponentInChildren on a spawned copy reaches this
            // particle system.
            engine::GameObject* sparks = engine::GameObject::Create("Sparks", root->transform());
            sparks->AddComponent<engine::ParticleSystem>()->SetSortingOrder(kChildOrder);
            return root;
        });
    }
    // Decals need a template of their own: the tests read colour, order and layer from the
    // Splatter component, which the plain effect template does not have.
    void RegisterSplatter() {
        rt().registry().AddTemplate(GD::SplatterPrefab, [] {
            engine::GameObject* root = engine::GameObject::Create(GD::SplatterPrefab);
            root->AddComponent<engine::SpriteRenderer>();
            root->AddComponent<Splatter>();
            return root;
        });
    }

    // The board's pool object, as the content builds it: the pool, then its manager.
    engine::SpawnPool* MakePool() {
        engine::GameObject* object = Create(GD::MainPoolName);
        engine::SpawnPool* pool = object->AddComponent<engine::SpawnPool>();
        // The manager finds its pool by this name, and the message for a failed search quotes it.
        pool->poolName = GD::MainPoolName;
        // By now the pool exists and carries its name. A manager added earlier has to find it on
        // first use, which the test without a pool covers.
        object->AddComponent<VantorPoolManager>();
        return pool;
    }
    // Without this call a test has no generator at all, and the getters then give their plain
    // templates.
    RainbowSwitch* MakeGenerator(bool rainbow) {
        engine::GameObject* object = Create("BallGenerator");
        auto* generator = object->AddComponent<RainbowSwitch>();
        generator->SetRainbow(rainbow);
        return generator;
    }
    // Turns null into readable text, so a getter that gave nothing fails its comparison with a
    // message and does not crash the test.
    static std::string NameOf(const engine::GameObject* object) { return object ? object->name() : "<null>"; }
};

// Every getter: the template it spawns and how long the object stays out
// before the pool takes it back (0: until its user returns it).
TEST_F(VantorPoolManagerTest, GettersSpawnTheirTemplateAtTheOriginForTheirLifetime) {
    using P = VantorPoolManager;
    struct Case {
        const char* getter;
        // The wrapper takes no arguments, so getters with a parameter join the table through a
        // lambda that fixes the argument or leaves it at its default.
        Getter get;
        std::string templateName;
        float lifetime;
    };
    // The names are written out here and not taken from GD, so a changed constant shows up as
    // well. Some getters share a template: GetGreenShards gives the same one as remaining life 2,
    // and GetLaserImpactSparkles gives green because this test has neither a board state nor a
    // generator.
    const std::vector<Case> cases = {
        {"GetBallExplosionAnimation", P::GetBallExplosionAnimation, "BallExplosion", 0.5f},
        {"GetBaseExplosion", P::GetBaseExplosion, "BaseExplosion", 1.0f},
        {"GetBasePieces", P::GetBasePieces, "BasePieces", 2.0f},
        {"GetBaseShortCircuit", P::GetBaseShortCircuit, "BaseShortCircuit", 2.0f},
        {"GetBlockShardsByRemainingLife(2)", [] { return P::GetBlockShardsByRemainingLife(2); }, "BlockLife2", 2.0f},
        {"GetRedShards", P::GetRedShards, "BlockLife0", 2.0f},
        {"GetYellowShards", P::GetYellowShards, "BlockLife1", 2.0f},
        {"GetGreenShards", P::GetGreenShards, "BlockLife2", 2.0f},
        {"GetBlueShards", P::GetBlueShards, "BlockLife3", 2.0f},
        {"GetIceBlockShards", P::GetIceBlockShards, "BlockLifeIce", 2.0f},
        {"GetIceBlockMelt", P::GetIceBlockMelt, "IceBlockMelt", 2.0f},
        {"GetCoinAppearanceParticle", [] { return P::GetCoinAppearanceParticle(); }, "CoinAppearSparkles", 3.5f},
        {"GetCoin", P::GetCoin, "CoinBase", 0.0f},
        {"GetEnergyBall", P::GetEnergyBall, "EnergyBall", 0.0f},
        {"GetRedCoin", P::GetRedCoin, "CoinRed", 0.0f},
        {"GetFireBallTransformation", P::GetFireBallTransformation, "FireBallTransformation", 2.0f},
        {"GetCoinCollectParticle", [] { return P::GetCoinCollectParticle(); }, "GrabCoinSparkles", 1.5f},
        {"GetFlyingCoinEffect", [] { return P::GetFlyingCoinEffect(); }, "FlyingCoinEffect", 1.5f},
        {"GetGrabStarEffect", P::GetGrabStarEffect, "GrabStarEffect", 1.5f},
        {"GetImpactSparklesLarge", P::GetImpactSparklesLarge, "ImpactSparklesLarge", 1.0f},
        {"GetImpactSparklesMedium", P::GetImpactSparklesMedium, "ImpactSparklesMedium", 1.0f},
        {"GetImpactSparklesSmall", P::GetImpactSparklesSmall, "ImpactSparklesSmall", 1.0f},
        {"GetGreenLaserImpactSparkles", P::GetGreenLaserImpactSparkles, "LaserImpactSparkleGreen", 1.0f},
        {"GetRedLaserImpactSparkles", P::GetRedLaserImpactSparkles, "LaserImpactSparkleRed", 1.0f},
        {"GetYellowLaserImpactSparkles", P::GetYellowLaserImpactSparkles, "LaserImpactSparkleYellow", 1.0f},
        {"GetLaserImpactSparkles", P::GetLaserImpactSparkles, "LaserImpactSparkleGreen", 1.0f},
        {"GetInteractiveLightsCollectedEffect", P::GetInteractiveLightsCollectedEffect, "InteractableLightsCollected",
         1.0f},
        {"GetMultiplier", P::GetMultiplier, "MultiplierRoot", 0.0f},
        {"GetBalVsEnemyEffect", P::GetBalVsEnemyEffect, "NormalBallVsEnemyHit", 1.5f},
        {"GetRockHitPieces", P::GetRockHitPieces, "RockHitEffect", 2.0f},
        {"GetRockHitSplatter", P::GetRockHitSplatter, "RockHitSplatter", 0.0f},
        {"GetScore", P::GetScore, "ScoreRoot", 1.5f},
        {"GetProjectileExplosion", P::GetProjectileExplosion, "SpitExplosionParticles", 1.5f},
        {"GetBossBlueParticles", P::GetBossBlueParticles, "BossBlueExplosionParticles", 0.0f},
        {"GetBossOrangeParticles", P::GetBossOrangeParticles, "BossOrangeExplosionParticles", 0.0f},
        {"GetSpitParticles", P::GetSpitParticles, "SpitParticles", 1.5f},
        {"GetBasicEnemyProjectile", P::GetBasicEnemyProjectile, "SpitShot", 0.0f},
        {"GetSplatter", P::GetSplatter, "SplatterPrefab", 0.0f},
        {"GetStarParticle", P::GetStarParticle, "StarCollectParticle", 0.0f},
        {"GetStarExplosion", P::GetStarExplosion, "StarExplosionParticles", 0.0f},
        {"GetTargetLock", P::GetTargetLock, "TargetLock", 0.0f},
        {"GetBox", P::GetBox, "BoxRoot", 0.0f},
        {"GetWorm", P::GetWorm, "WormBoss", 0.0f},
        {"GetRainbowTransformation", P::GetRainbowTransformation, "RainbowTransformation", 1.5f},
    };
    // BlockLife2 and LaserImpactSparkleGreen occur in two rows each, so they are registered twice
    // with equal factories.
    for (const Case& c : cases) RegisterEffect(c.templateName);
    engine::SpawnPool* pool = MakePool();

    std::vector<engine::GameObject*> spawned;
    // No frame runs inside this loop, so all lifetimes start at the same moment and one shared
    // clock can time them.
    for (const Case& c : cases) {
        engine::GameObject* object = c.get();
        // Has to stop the test, since the next lines dereference the object.
        ASSERT_NE(object, nullptr) << c.getter;
        EXPECT_EQ(object->name(), c.templateName) << c.getter;
        EXPECT_EQ(object->transform()->position(), GD::VECTOR_ZERO) << c.getter;
        // A spawned object stands at the top of the scene, not under the pool's object.
        EXPECT_EQ(object->transform()->parent(), nullptr) << c.getter;
        EXPECT_TRUE(object->activeSelf()) << c.getter;
        // Keeps spawned parallel to cases, index for index, which the lifetime loop below relies
        // on.
        spawned.push_back(object);
    }

    // Just before and just after each lifetime; the callers' objects stay out.
    const float checkpoints[] = {0.45f, 0.55f, 0.95f, 1.05f, 1.45f, 1.55f, 1.95f, 2.05f, 3.45f, 3.55f, 5.0f};
    float now = 0.0f;
    for (float at : checkpoints) {
        // Time runs on from one checkpoint to the next. A step overshoots by at most one frame of
        // 0.02 s, inside the 0.05 s margin: 0.45 is reached at 0.46, still before 0.5, and 0.55 at
        // 0.56.
        while (now < at) {
            Step(1, kFrame);
            now += kFrame;
        }
        for (std::size_t i = 0; i < cases.size(); ++i) {
            // At the 1.05 checkpoint now is about 1.06, so an object with lifetime 1.0 must be
            // back while one with 1.5 is still out. Lifetime 0 is tested first, because now < 0
            // would otherwise expect those objects to be back.
            const bool expectOut = cases[i].lifetime == 0.0f || now < cases[i].lifetime;
            EXPECT_EQ(pool->IsSpawned(spawned[i]), expectOut) << cases[i].getter << " at " << now << " s";
        }
    }
}

TEST_F(VantorPoolManagerTest, ImpactSparklesFollowMagnitudeAndRainbowMode) {
    for (const std::string& name : {GD::ImpactSparklesLarge, GD::ImpactSparklesMedium, GD::ImpactSparklesSmall,
                                    GD::ImpactSparklesLargeRainbow, GD::ImpactSparklesMediumRainbow,
                                    GD::ImpactSparklesSmallRainbow})
        RegisterEffect(name);
    MakePool();
    // A generator that exists with rainbow mode off must give the same plain templates as having
    // no generator.
    RainbowSwitch* generator = MakeGenerator(false);

    struct Case {
        float magnitude;
        bool rainbow;
        std::string expected;
    };
    // Both limits are exclusive: Large needs more than 30 and Medium more than 15, so 30.0 gives
    // Medium and 15.0 gives Small. Zero and negative magnitudes end up at Small. Rainbow mode
    // keeps the limits and changes only the template.
    const Case cases[] = {
        {30.01f, false, "ImpactSparklesLarge"},        {30.0f, false, "ImpactSparklesMedium"},
        {15.01f, false, "ImpactSparklesMedium"},       {15.0f, false, "ImpactSparklesSmall"},
        {0.0f, false, "ImpactSparklesSmall"},          {-5.0f, false, "ImpactSparklesSmall"},
        {30.01f, true, "ImpactSparklesLargeRainbow"},  {30.0f, true, "ImpactSparklesMediumRainbow"},
        {15.0f, true, "ImpactSparklesSmallRainbow"},
    };
    for (const Case& c : cases) {
        // The mode changes while the same generator and pool stay in place, so the getters must
        // read it at each call and not remember it.
        generator->SetRainbow(c.rainbow);
        EXPECT_EQ(NameOf(VantorPoolManager::GetImpactParticleByMagnitude(c.magnitude)), c.expected)
            << "magnitude " << c.magnitude << (c.rainbow ? " rainbow" : "");
        // The second function must agree with the first on every row, limits included.
        EXPECT_EQ(NameOf(VantorPoolManager::GetNormalCollisionByMagnitude(c.magnitude)), c.expected)
            << "magnitude " << c.magnitude << (c.rainbow ? " rainbow" : "");
    }

    // The size getters themselves switch as well.
    generator->SetRainbow(true);
    EXPECT_EQ(NameOf(VantorPoolManager::GetImpactSparklesLarge()), "ImpactSparklesLargeRainbow");
    EXPECT_EQ(NameOf(VantorPoolManager::GetImpactSparklesMedium()), "ImpactSparklesMediumRainbow");
    EXPECT_EQ(NameOf(VantorPoolManager::GetImpactSparklesSmall()), "ImpactSparklesSmallRainbow");
}

// Three sources decide the colour: rainbow mode comes first, then the board state, then green as
// the fallback. The test adds them from the weakest to the strongest, so each step shows that the
// new source wins over the previous one.
TEST_F(VantorPoolManagerTest, LaserSparklesComeFromTheBoardStateOrRainbow) {
    for (const std::string& name : {GD::LaserImpactSparkleGreen, GD::LaserImpactSparkleRed, GD::LaserImpactSparkleYellow,
                                    GD::LaserImpactSparkleBlue, GD::LaserImpactSparkleRainbow})
        RegisterEffect(name);
    MakePool();

    // No board state: the board's first colour level.
    EXPECT_EQ(NameOf(VantorPoolManager::GetLaserImpactSparkles()), "LaserImpactSparkleGreen");

    auto* board = Create("BoardState")->AddComponent<BoardStateManager>();
    // The expected name is read from the board itself, which ties the getter to the board's answer
    // and not to one fixed colour.
    EXPECT_EQ(NameOf(VantorPoolManager::GetLaserImpactSparkles()), board->GetCurrentLaserSparkleName());

    // The board state is still in the scene, so the next check shows that rainbow mode overrides
    // it. It also shows that a generator created after earlier getter calls is noticed.
    MakeGenerator(true);
    EXPECT_EQ(NameOf(VantorPoolManager::GetLaserImpactSparkles()), "LaserImpactSparkleRainbow");
}

TEST_F(VantorPoolManagerTest, CoinEffectsTakeTheSortOrderUnlessAskedToKeepTheTemplates) {
    using P = VantorPoolManager;
    RegisterEffect(GD::CoinAppearanceParticles);
    RegisterEffect(GD::CoinCollectParticles);
    RegisterEffect(GD::FlyingCoinParticles);
    MakePool();

    // Default arguments do not carry over into a std::function, so each call below has to pass its
    // sort order.
    const std::function<engine::GameObject*(int)> getters[] = {P::GetCoinAppearanceParticle, P::GetCoinCollectParticle,
                                                               P::GetFlyingCoinEffect};
    for (const auto& get : getters) {
        // KeepTemplateSortOrder is a marker, not an order to apply: root and child keep their own
        // different values, 3 and 5.
        engine::GameObject* kept = get(P::KeepTemplateSortOrder);
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(kept->GetComponent<engine::SpriteRenderer>()->sortingOrder(), kRootOrder) << kept->name();
        EXPECT_EQ(kept->GetComponentInChildren<engine::ParticleSystem>()->sortingOrder(), kChildOrder) << kept->name();

        // An ordinary number goes to the root sprite and the child particle system alike, which
        // loses the template's difference between them. The first object is still out, so this is
        // a second copy.
        engine::GameObject* ordered = get(12);
        ASSERT_NE(ordered, nullptr);
        EXPECT_EQ(ordered->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 12) << ordered->name();
        EXPECT_EQ(ordered->GetComponentInChildren<engine::ParticleSystem>()->sortingOrder(), 12) << ordered->name();
    }
}

// The first part returns an object properly; every later part makes a call that must have no
// effect. Both overloads, for an object and for its transform, are used along the way.
TEST_F(VantorPoolManagerTest, DespawnReturnsOnlyWhatThePoolHoldsAsSpawned) {
    RegisterEffect(GD::CoinPrefab);
    engine::SpawnPool* pool = MakePool();

    // A caller's object goes back after its delay, in game time.
    engine::GameObject* coin = VantorPoolManager::GetCoin();
    ASSERT_NE(coin, nullptr);
    VantorPoolManager::DespawnPooledObject(coin->transform(), 0.5f);
    // The two checks lie 0.1 s before and after the 0.5 s delay, so rounding in the summed frame
    // times cannot tip the result.
    Step(20, kFrame);  // 0.4 s
    EXPECT_TRUE(pool->IsSpawned(coin));
    Step(10, kFrame);  // 0.6 s
    EXPECT_FALSE(pool->IsSpawned(coin));
    EXPECT_FALSE(coin->activeSelf());
    // The returned coin is now the one available copy, and this count is the baseline for the
    // repeated return below.
    EXPECT_EQ(pool->CountAvailable(GD::CoinPrefab), 1);

    // Counted after the proper return, so only lines logged by the ignored calls and the steps
    // between them can make the last check fail.
    const std::size_t logLinesBefore = logLines().size();

    // Already back: nothing changes.
    VantorPoolManager::DespawnPooledObject(coin, 0.0f);
    Step();
    EXPECT_EQ(pool->CountAvailable(GD::CoinPrefab), 1);
    // Together with the count above this rules out both a second entry for the same coin and a
    // coin that went out again.
    EXPECT_EQ(pool->CountSpawned(GD::CoinPrefab), 0);

    // Never pooled: left where it is, active.
    engine::GameObject* stranger = Create("Stranger");
    VantorPoolManager::DespawnPooledObject(stranger, 0.0f);
    // The delayed form has to ignore a stranger too. The 20 frames below last 0.4 s, long enough
    // for the 0.2 s delay to run out.
    VantorPoolManager::DespawnPooledObject(stranger->transform(), 0.2f);
    Step(20, kFrame);
    EXPECT_TRUE(stranger->activeSelf());
    EXPECT_EQ(stranger->transform()->parent(), nullptr);

    // Spawned by another pool: that pool's business, not this one's.
    engine::GameObject* otherObject = Create("OtherPool");
    auto* other = otherObject->AddComponent<engine::SpawnPool>();
    other->poolName = "OtherPool";
    // Uses the same template as the coin above, so the template's name alone cannot tell whose
    // object it is; the manager has to go by what its own pool has spawned.
    engine::GameObject* foreign = other->Spawn(GD::CoinPrefab);
    ASSERT_NE(foreign, nullptr);
    VantorPoolManager::DespawnPooledObject(foreign, 0.0f);
    Step();
    EXPECT_TRUE(other->IsSpawned(foreign));

    // Null and destroyed objects.
    VantorPoolManager::DespawnPooledObject(static_cast<engine::GameObject*>(nullptr), 0.0f);
    // The casts here and above choose the overload, since a bare nullptr would fit both pointer
    // types.
    VantorPoolManager::DespawnPooledObject(static_cast<engine::Transform*>(nullptr), 0.0f);

    // All of it silently.
    EXPECT_EQ(logLines().size(), logLinesBefore);
}

TEST_F(VantorPoolManagerTest, WithoutAManagerOrPoolGettersLogAndGiveNothing) {
    // With the template registered, the missing pool is the only reason left for the null result
    // below.
    RegisterEffect(GD::CoinPrefab);
    EXPECT_EQ(VantorPoolManager::GetCoin(), nullptr);
    EXPECT_TRUE(LogContains("no pool named \"PoolManager\""));

    // A manager that woke before its pool finds it on first use.
    engine::GameObject* object = Create(GD::MainPoolName);
    object->AddComponent<VantorPoolManager>();
    // The manager exists now but its pool does not. This failed search must not be remembered,
    // because the same call has to succeed once the pool is there.
    EXPECT_EQ(VantorPoolManager::GetCoin(), nullptr);
    // The name is set in the same statement, before the next getter call searches for it.
    object->AddComponent<engine::SpawnPool>()->poolName = GD::MainPoolName;
    EXPECT_EQ(NameOf(VantorPoolManager::GetCoin()), GD::CoinPrefab);
}

// ---- Splatter ------------------------------------------------------------------

class VantorPoolManagerSplatterTest : public VantorPoolManagerTest {
protected:
    // The base reset has to come first: run after MakePool, it would clear the statics underneath
    // a manager that is already in place.
    void SetUp() override {
        VantorPoolManagerTest::SetUp();
        RegisterSplatter();
        pool_ = MakePool();
    }
    // The decals are the direct children of the container, returned in child order, so index 0 is
    // the first child. The container must not be null.
    static std::vector<engine::GameObject*> Decals(engine::GameObject* container) {
        std::vector<engine::GameObject*> decals;
        for (engine::Transform* child : container->transform()->children()) decals.push_back(child->gameObject());
        return decals;
    }
    // Borrowed from the pool object in the scene and set again for each test.
    engine::SpawnPool* pool_ = nullptr;
};

TEST_F(VantorPoolManagerSplatterTest, AlphaIsSharedBetweenDecalsAndCapped) {
    struct Case {
        float alpha;
        int decals;
        float expected;
    };
    // Each decal gets the alpha divided by the number of decals, but no more than 0.85: 1.0 for
    // one decal is cut to 0.85, 1.0 for two gives 0.5 and 0.9 for three gives 0.3. The 0.6 row
    // shows that a value below the cap passes unchanged.
    const Case cases[] = {{1.0f, 1, 0.85f}, {1.0f, 2, 0.5f}, {0.6f, 1, 0.6f}, {0.9f, 3, 0.3f}};
    for (const Case& c : cases) {
        engine::GameObject* wall = Create("Wall");
        // The arguments are colour, world position, scale, surface, a flag, invader type, fade
        // duration and number of decals; the other splatter tests follow the same order.
        engine::GameObject* container = VantorPoolManager::LeaveSplatter(
            engine::Color{0.2f, 0.9f, 0.4f, c.alpha}, {1.0f, 2.0f, 0.0f}, 1.0f, wall, false,
            GD::InvaderType::Green, 0.0f, c.decals);
        ASSERT_NE(container, nullptr);
        const std::vector<engine::GameObject*> decals = Decals(container);
        // Also guards the loop below, which would pass without checking anything if the list were
        // empty.
        ASSERT_EQ(static_cast<int>(decals.size()), c.decals) << "alpha " << c.alpha;
        for (engine::GameObject* decal : decals) {
            const Splatter* splatter = decal->GetComponent<Splatter>();
            EXPECT_NEAR(splatter->SplatterColor.a, c.expected, 1e-5f) << "alpha " << c.alpha << ", " << c.decals;
            // Only alpha is shared out; the colour channels arrive unchanged.
            EXPECT_FLOAT_EQ(splatter->SplatterColor.g, 0.9f);
            EXPECT_TRUE(decal->activeSelf());
        }
    }
}

TEST_F(VantorPoolManagerSplatterTest, GroupLandsOnTheSurfaceAndRaisesTheRunningOrder) {
    engine::GameObject* wall = Create("Wall");
    // The wall stands away from the origin, so a world position used as a local one would show: x
    // would come out as 3 + 4 = 7 and not 4.
    wall->transform()->SetPosition({3.0f, -1.0f, 0.0f});

    engine::GameObject* container = VantorPoolManager::LeaveSplatter(
        engine::Color{1, 0, 0, 1}, {4.0f, 0.5f, 0.0f}, 0.5f, wall, true, GD::InvaderType::Green, 0.0f, 1);
    EXPECT_EQ(container->name(), "Splatter");
    EXPECT_EQ(container->transform()->parent(), wall->transform());
    // The running order starts at 0 after the reset and goes up by one with this call.
    EXPECT_EQ(VantorPoolManager::CurrentSplatterOrder, 1);

    engine::GameObject* decal = Decals(container).front();
    const engine::Vector3 position = decal->transform()->position();
    EXPECT_NEAR(position.x, 4.0f, 1e-4f);
    EXPECT_NEAR(position.y, 0.5f, 1e-4f);
    // A random size factor of 0.8 to 1.2 on the given scale, once it has faded in.
    Step(60, kFrame);
    // lossyScale is the size in the world, so any scale on the container or the wall counts as
    // well. For the given 0.5 the allowed range is 0.4 to 0.6.
    const float size = decal->transform()->lossyScale().x;
    EXPECT_GE(size, 0.5f * 0.8f - 1e-4f);
    EXPECT_LE(size, 0.5f * 1.2f + 1e-4f);

    // No surface data: a pooled decal, on layer 0, without a sort order.
    const Splatter* splatter = decal->GetComponent<Splatter>();
    EXPECT_TRUE(pool_->IsSpawned(decal));
    // The order is optional, and an empty one is not the same as an order of 0.
    EXPECT_FALSE(splatter->SortOrder.has_value());
    EXPECT_EQ(splatter->SortingLayer, 0);
    EXPECT_TRUE(splatter->IsActiveInScene);

    // The counter belongs to the manager and runs on across calls, here from 1 to 2, even on the
    // same wall.
    VantorPoolManager::LeaveSplatter(engine::Color{1, 0, 0, 1}, {}, 1.0f, wall, false, GD::InvaderType::Green, 0.0f, 1);
    EXPECT_EQ(VantorPoolManager::CurrentSplatterOrder, 2);
}

TEST_F(VantorPoolManagerSplatterTest, SurfaceSetsOrderAndLayerAndTheFirstOfEqualDecalsIsOnTop) {
    engine::GameObject* wall = Create("Wall");
    auto* surface = wall->AddComponent<SplatSurfaceSortingOrder>();
    surface->SortingLayerOrder = 40;
    surface->SortingLayer = 2;
    // The call raises this from 6 to 7 and adds the surface's own 40, which gives the 47 expected
    // below.
    VantorPoolManager::CurrentSplatterOrder = 6;

    engine::GameObject* container = VantorPoolManager::LeaveSplatter(
        engine::Color{0, 1, 0, 1}, {}, 1.0f, wall, false, GD::InvaderType::Green, 0.5f, 2);
    const std::vector<engine::GameObject*> decals = Decals(container);
    ASSERT_EQ(decals.size(), 2u);
    for (engine::GameObject* decal : decals) {
        const Splatter* splatter = decal->GetComponent<Splatter>();
        // Reading an empty optional is undefined, so the test must stop here if no order was set.
        ASSERT_TRUE(splatter->SortOrder.has_value());
        EXPECT_EQ(*splatter->SortOrder, 47);
        EXPECT_EQ(splatter->SortingLayer, 2);
        EXPECT_FLOAT_EQ(splatter->FadeDuration, 0.5f);
    }
    // Both decals hold the same SortOrder, so the renderers need a difference of their own: the
    // first of the two gets 47 + 1 and the last stays at 47.
    EXPECT_EQ(decals[0]->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 48);
    EXPECT_EQ(decals[1]->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 47);
}

TEST_F(VantorPoolManagerSplatterTest, ReplacementDecalIsAFreshCopyThePoolLeavesAlone) {
    // The surface keeps only a pointer to this template, so the local has to outlive the
    // LeaveSplatter call.
    engine::Template replacement{"OwnGoo", [] {
                                     engine::GameObject* root = engine::GameObject::Create("OwnGoo");
                                     root->AddComponent<engine::SpriteRenderer>();
                                     root->AddComponent<Splatter>();
                                     return root;
                                 }};
    engine::GameObject* wall = Create("Wall");
    wall->AddComponent<SplatSurfaceSortingOrder>()->ReplaceWithThisPrefab = &replacement;

    engine::GameObject* container = VantorPoolManager::LeaveSplatter(
        engine::Color{0, 1, 0, 1}, {}, 1.0f, wall, false, GD::InvaderType::Green, 0.0f, 1);
    engine::GameObject* decal = Decals(container).front();
    EXPECT_EQ(decal->name(), "OwnGoo");
    EXPECT_FALSE(pool_->IsSpawned(decal));
    // The regular decal was not taken from the pool and then replaced: none of its copies is out.
    EXPECT_EQ(pool_->CountSpawned(GD::SplatterPrefab), 0);

    // Returning it does nothing: it stays on the wall.
    const engine::Ref<engine::GameObject> kept(decal);
    VantorPoolManager::DespawnPooledObject(decal->transform(), 0.0f);
    Step();
    // The reference can tell whether the object still lives, which the raw pointer cannot, so it
    // is asked before decal is used again.
    ASSERT_TRUE(kept.IsAlive());
    EXPECT_TRUE(decal->activeSelf());
    EXPECT_EQ(decal->transform()->parent(), container->transform());
}

// A count of 0 is raised to 1, which also keeps the division of the alpha away from zero.
TEST_F(VantorPoolManagerSplatterTest, AskedForNoDecalsItStillLaysOne) {
    engine::GameObject* wall = Create("Wall");
    engine::GameObject* container = VantorPoolManager::LeaveSplatter(
        engine::Color{0, 1, 0, 1}, {}, 1.0f, wall, false, GD::InvaderType::Green, 0.0f, 0);
    ASSERT_EQ(Decals(container).size(), 1u);
    // One decal with alpha 1 gets the capped value, the same as when one decal is asked for.
    EXPECT_NEAR(Decals(container).front()->GetComponent<Splatter>()->SplatterColor.a, 0.85f, 1e-5f);
}

}  // namespace
}  // namespace orvane
