/*
 * Checks services around the invaders: sprite and colour tables, the shared target colour,
 * falling, mass kills, freezing and the worm's removal. Each test puts the component under test on
 * a bare object, with a minimal invader or shot where one is needed. The sweeps and the freeze
 * find invaders and shots without being handed them, and several classes keep static data, so
 * everything is reset around each test. Deaths are read through object references, which turn
 * false once their object is destroyed.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/GlobalDeclarations.h"
#include "game/enemies/BaseEnemy.h"
#include "game/enemies/CollateralDamageManager.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/EnemyProjectile.h"
#include "game/enemies/FreezeLogic.h"
#include "game/enemies/ShootingTarget.h"
#include "game/enemies/ShootingTargetGroup.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

using InvaderType = GlobalDeclarations::InvaderType;
using DeathType = GlobalDeclarations::DeathType;

// The smallest invader kind: records what the model asks of it.
class TestInvader : public BaseEnemy {
public:
    // The empty overrides leave movement, shooting, physics and scaling without effect, so the
    // tests see the logic of the base class alone.
    void ManualUpdate(engine::Vector3) override {}
    void SetVelocity(engine::Vector3) override {}
    void Shoot() override {}
    void InitPhysics() override {}
    void ChangeEnemyType(GlobalDeclarations::InvaderType) override {}
    void SetSortingOrder(int) override {}
    void SetSortingLayer(int) override {}
    void ScaleEnemy(engine::Vector3, float, bool) override {}
    void MoveEnemy(engine::Vector3, float) override {}
    engine::Vector3 GetBaseScale() override { return engine::Vector3{1.0f}; }
    void EnablePhysics() override {}
    void DisablePhysics() override {}
    void ApplyFlyingForces(engine::Vector3, float) override {}
    // Keeps the last value, which is how the falling test sees the gravity it was given.
    void SetGravityScale(float newScale) override { gravity = newScale; }
    void ChangeLayer(int) override {}
    void ShrinkCollider(float) override {}
    // Sets the inherited flag and nothing else, so the invader counts as dying while its object
    // stays in the scene.
    void StartDying() { _dying = true; }
    void Shout() { ++shouts; }
    // Invoke takes a method's name, so Shout has to be listed here to be callable that way. The
    // base table is passed along to keep the names of BaseEnemy reachable. The table is static:
    // built on the first call, then shared by all instances.
    const engine::MethodTable* Methods() const override {
        static const engine::MethodTable table =
            engine::MethodTable::Of<TestInvader>({{"Shout", &TestInvader::Shout}}, BaseEnemy::Methods());
        return &table;
    }
    float gravity = 0.0f;
    int shouts = 0;

protected:
    void InitMainGraphics() override {}
};

class EnemyServicesTest : public testing_support::EngineTest {
protected:
    // googletest runs the constructor before SetUp and the destructor after TearDown, so these
    // resets enclose everything the base fixture does in those two.
    EnemyServicesTest() { ResetAll(); }
    ~EnemyServicesTest() override { ResetAll(); }
    static void ResetAll() {
        GlobalDeclarations::ResetStatics();
        EnemyManager::ResetStatics();
        CollateralDamageManager::ResetStatics();
        ShootingTarget::ResetStatics();
        ShootingTargetGroup::ResetStatics();
        FreezeLogic::ResetStatics();
    }

    // An invader template's shape: the root, and the model on "PhysicsAndLogic".
    TestInvader* Invader(std::vector<engine::Ref<engine::GameObject>>& roots) {
        // The caller gets the model, while the root goes into roots as a reference that can still
        // be asked after the invader has been destroyed.
        engine::GameObject* root = Create("Invader");
        roots.emplace_back(root);
        return Create("PhysicsAndLogic", root->transform())->AddComponent<TestInvader>();
    }
    EnemyProjectile* Shot(GlobalDeclarations::EnemyProjectileType type) {
        engine::GameObject* object = Create("Shot");
        object->SetTag("ENEMYPROJECTILE");
        auto* shot = object->AddComponent<EnemyProjectile>();
        // Set after the component is added but before any frame runs.
        shot->ProjectileType = type;
        return shot;
    }
};

TEST_F(EnemyServicesTest, LookTablesAnswerNoneOrWhiteBeyondTheirEnd) {
    engine::Sprite glow("glow", 1, 1);
    auto* enemies = Create("Enemies")->AddComponent<EnemyManager>();
    // A new manager already holds one colour; the assignments below replace the tables as a whole.
    EXPECT_EQ(enemies->InvaderMainColors.size(), 1u);
    enemies->GlowSprites = {nullptr, &glow};
    enemies->InvaderMainColors = {engine::Color::White(), engine::Color{0.1f, 0.2f, 0.3f, 1.0f}};
    EXPECT_EQ(enemies->GetGlowSpriteByType(1), &glow);
    // The table has entries 0 and 1, so 2 is just past its end and -1 lies before its start.
    EXPECT_EQ(enemies->GetGlowSpriteByType(2), nullptr);
    EXPECT_EQ(enemies->GetGlowSpriteByType(-1), nullptr);
    EXPECT_FLOAT_EQ(enemies->GetInvaderTypeColor(1).g, 0.2f);
    EXPECT_EQ(enemies->GetInvaderTypeColor(2).r, 1.0f);
    // Red and blue are 1.0 in white but 0.1 and 0.3 in the last entry, so an index held at the end
    // of the table would fail here.
    EXPECT_EQ(enemies->GetInvaderTypeColor(2).b, 1.0f);
}

TEST_F(EnemyServicesTest, SplatSpriteComesFromTheRowAtTheTypesNumber) {
    engine::Sprite a("a", 1, 1), b("b", 1, 1), c("c", 1, 1);
    auto* enemies = Create("Enemies")->AddComponent<EnemyManager>();
    // The row's own label is not consulted: position decides.
    enemies->EnemySplatters = {{InvaderType::Pink, {&a}}, {InvaderType::Other, {&b, &c}}};
    std::set<engine::Sprite*> seen;
    // Fifty draws make it practically certain that both sprites of the row turn up, and comparing
    // whole sets also catches a sprite from another row.
    for (int i = 0; i < 50; ++i) seen.insert(enemies->GetRandomSplatSprite(InvaderType::Blue));
    EXPECT_EQ(seen, (std::set<engine::Sprite*>{&b, &c}));
    // Other reads the first row, although that row is labelled Pink, and Violet has no row here,
    // so it gets null.
    EXPECT_EQ(enemies->GetRandomSplatSprite(InvaderType::Other), &a);
    EXPECT_EQ(enemies->GetRandomSplatSprite(InvaderType::Violet), nullptr);
}

TEST_F(EnemyServicesTest, TargetColourNameFollowsTheSharedState) {
    // Before a state is set the name is empty, which keeps the reset state apart from state 0,
    // green.
    EXPECT_EQ(ShootingTarget::AnimationColorName(), "");
    const std::pair<int, const char*> cases[] = {{0, "green"}, {1, "yellow"}, {2, "pink"}, {3, "blue"}, {7, "blue"}};
    for (const auto& [state, name] : cases) {
        ShootingTarget::SetAnimationState(state);
        // The number is stored as given: 7 reads back as 7, although its colour name is the same
        // as for 3.
        EXPECT_EQ(ShootingTarget::GetAnimationState(), state);
        EXPECT_EQ(ShootingTarget::AnimationColorName(), name);
    }
}

TEST_F(EnemyServicesTest, FallCancelsDelayedCallsAndGivesEnemyGravity) {
    std::vector<engine::Ref<engine::GameObject>> roots;
    TestInvader* invader = Invader(roots);
    invader->Invoke("Shout", 0.5f);
    invader->Fall();
    // The call was due after 0.5 s, so a full second would have counted a shout if Fall had left
    // it waiting.
    StepSeconds(1.0);
    EXPECT_EQ(invader->shouts, 0);
    EXPECT_FLOAT_EQ(invader->gravity, GlobalDeclarations::EnemyGravity);
}

TEST_F(EnemyServicesTest, EndOfLevelSweepKillsTheLivingAndBurstsTheBombs) {
    auto* sweeps = Create("Collateral")->AddComponent<CollateralDamageManager>();
    std::vector<engine::Ref<engine::GameObject>> roots;
    TestInvader* first = Invader(roots);
    TestInvader* dying = Invader(roots);
    TestInvader* third = Invader(roots);
    dying->StartDying();
    EnemyProjectile* bombs[] = {Shot(GlobalDeclarations::EnemyProjectileType::Bomb),
                                Shot(GlobalDeclarations::EnemyProjectileType::Bomb)};

    sweeps->ExplodeAllEnemies(std::vector<engine::GameObject*>{bombs[0]->gameObject(), bombs[1]->gameObject()});
    // Both living invaders die in the same frame, without their death sound.
    EXPECT_TRUE(first->Dying() && first->CollateralDamage);
    EXPECT_TRUE(third->Dying() && third->CollateralDamage);
    // The sweep passes over an invader that is already dying, so its flag stays unset.
    EXPECT_FALSE(dying->CollateralDamage);
    for (EnemyProjectile* bomb : bombs) EXPECT_FALSE(bomb->gameObject()->activeSelf());
    // From here on only the references are read, since the models go away together with their
    // roots.
    Step();
    EXPECT_FALSE(roots[0]);
    EXPECT_TRUE(roots[1]);  // left to its own death
    EXPECT_FALSE(roots[2]);
}

TEST_F(EnemyServicesTest, RandomVolleyTakesAtMostTheLivingInvaders) {
    auto* sweeps = Create("Collateral")->AddComponent<CollateralDamageManager>();
    struct Case {
        int living;
        int asked;
        int killed;
    } cases[] = {{3, 2, 2}, {2, 5, 2}, {0, 1, 0}, {3, 0, 0}};
    // The number killed is the smaller of living and asked: 5 asked of 2 living takes 2, and a
    // zero on either side takes none.
    for (const Case& c : cases) {
        std::vector<engine::Ref<engine::GameObject>> roots;
        for (int i = 0; i < c.living; ++i) Invader(roots);
        sweeps->ExplodeRandomEnemies(c.asked, DeathType::StarParticle, engine::Vector3{0.0f},
                                     std::vector<engine::GameObject*>{});
        Step(3);
        int killed = 0;
        // A reference that reads false belongs to a destroyed root and counts as one kill.
        for (const auto& root : roots) killed += root ? 0 : 1;
        EXPECT_EQ(killed, c.killed) << c.living << " asked " << c.asked;
        // Survivors have to go before the next row: the one left over from 3 living and 2 asked
        // would otherwise be a third target in the row that counts on 2.
        for (const auto& root : roots)
            if (root) engine::Destroy(root.Get());
        Step();
    }
}

TEST_F(EnemyServicesTest, VolleyOfAnotherDeathKindStartsNothing) {
    auto* sweeps = Create("Collateral")->AddComponent<CollateralDamageManager>();
    std::vector<engine::Ref<engine::GameObject>> roots;
    TestInvader* invader = Invader(roots);
    // One living invader and one asked would be a kill with StarParticle, so the death type alone
    // makes the difference. The three frames below match the wait in the test above.
    sweeps->ExplodeRandomEnemies(1, DeathType::DeathByFire, engine::Vector3{0.0f}, std::vector<engine::GameObject*>{});
    Step(3);
    EXPECT_FALSE(invader->Dying());
    EXPECT_TRUE(roots[0]);
}

TEST_F(EnemyServicesTest, ShotsRegisterWithTheFreezeManager) {
    auto* freeze = Create("Freeze")->AddComponent<FreezeLogic>();
    EnemyProjectile* laser = Shot(GlobalDeclarations::EnemyProjectileType::Laser);
    // The shot is never handed to the freeze manager; this frame gives it the chance to register
    // before the freeze.
    Step();
    freeze->FreezeEverything();
    EXPECT_TRUE(laser->IsFrozen());
}

TEST_F(EnemyServicesTest, WormIsSentAwayOnlyDuringTheBossFight) {
    auto* group = Create("Targets")->AddComponent<ShootingTargetGroup>();
    engine::Ref<engine::GameObject> worm = Create("WormBoss");
    group->SetCurrentWorm(worm.Get());
    // The reset leaves IsFightingBoss off, so this call must not touch the worm.
    group->DespawnWorm();
    EXPECT_TRUE(worm);
    ShootingTargetGroup::IsFightingBoss = true;
    group->DespawnWorm();
    EXPECT_FALSE(worm);
    // The group also lets go of its own pointer, which is what makes the repeated call below
    // harmless.
    EXPECT_EQ(group->GetCurrentWorm(), nullptr);
    group->DespawnWorm();  // no worm: nothing
}

}  // namespace
}  // namespace orvane
