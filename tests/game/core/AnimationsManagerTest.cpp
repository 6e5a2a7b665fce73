/*
 * Exercises AnimationsManager together with the real menus, camera controller, robot arm, score
 * and pool. Most results are read from those neighbours, such as the controller's shaking state,
 * the flipper flag, the score and the spawned pop-ups, because the manager mainly passes work on
 * to them. Many of these classes hold static state, so the fixture resets it around each test. The
 * coin tests extend the same fixture with a pool, a score and a manager, then step frame by frame
 * around the moment a batch closes.
 */
#include "game/core/AnimationsManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/motion/Animator.h"
#include "engine/motion/AnimatorController.h"
#include "engine/motion/CameraController2D.h"
#include "engine/motion/SpawnPool.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/VantorPoolManager.h"
#include "game/missions/OrvaneMissionManager.h"
#include "game/table/BallGenerator2d.h"
#include "game/table/GameLogic2d.h"
#include "game/table/RobotArmAnimation.h"
#include "game/table/ScoreManager.h"
#include "game/ui/MenuLogic2d.h"
#include "game/ui/Score.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

using GD = GlobalDeclarations;

constexpr double kFrame = 1.0 / 50.0;

class AnimationsManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        ResetAll();
        engine::Time::SetTimeScale(1.0f);
    }
    void TearDown() override {
        // Objects are torn down before the statics are reset, so nothing they write while going
        // away leaks into the next test.
        EngineTest::TearDown();
        ResetAll();
    }
    static void ResetAll() {
        GlobalDeclarations::ResetStatics();
        AnimationsManager::ResetStatics();
        VantorPoolManager::ResetStatics();
        MenuLogic2d::ResetStatics();
        GameLogic2d::ResetStatics();
        RobotArmAnimation::ResetStatics();
        ScoreManager::ResetStatics();
        BallGenerator2d::ResetStatics();
        OrvaneMissionManager::ResetStatics();
    }

    AnimationsManager* MakeManager() { return Create("AnimationsManager")->AddComponent<AnimationsManager>(); }
    // Starting switched off makes an active object afterwards proof that the manager switched it
    // on.
    engine::GameObject* MakeInactive(const std::string& name) {
        engine::GameObject* object = Create(name);
        object->SetActive(false);
        return object;
    }
    engine::CameraController2D* MakeCamera() {
        content::RegisterMotion(rt().registry());
        engine::GameObject* camera = Create("Main Camera");
        // CameraShake receives only a preset name, so the controller has to be found through the
        // main camera, which this tag marks.
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        return camera->AddComponent<engine::CameraController2D>();
    }
    // The board's menus wake with the stored option; the board opens frozen,
    // so the test starts the clock again.
    MenuLogic2d* MakeMenus() {
        auto* menus = Create("Menus")->AddComponent<MenuLogic2d>();
        engine::Time::SetTimeScale(1.0f);
        return menus;
    }
};

// ---- Camera shake ------------------------------------------------------------------

TEST_F(AnimationsManagerTest, EveryPresetShakesOnlyWhileTheStoredOptionIsOn) {
    engine::CameraController2D* controller = MakeCamera();
    const std::vector<std::string> presets = {
        GD::LargeImpactShake, GD::SmallImpactShake,     GD::FlipperLeftShake, GD::FlipperRightShake,
        GD::BumperHitShake,   GD::UpShake,              GD::PlayerProjectileShake, GD::StartBonusLevelShake,
        GD::KillCamShake,     GD::StoryScareCamShake};

    struct Case {
        const char* label;
        std::function<void()> store;
        bool shakes;
    };
    const Case cases[] = {
        {"missing", [] { engine::Settings::DeleteKey(GD::CameraShakeState); }, false},
        {"0", [] { engine::Settings::SetInt(GD::CameraShakeState, 0); }, false},
        {"1", [] { engine::Settings::SetInt(GD::CameraShakeState, 1); }, true},
    };
    for (const Case& c : cases) {
        // The option has to be stored before the menus are made, because they read it as they
        // wake. A missing key counts as off, just like a stored 0.
        c.store();
        engine::GameObject* menusObject = MakeMenus()->gameObject();
        for (const std::string& preset : presets) {
            // Ends the shake left by the previous preset. Otherwise a preset that starts nothing
            // would pass on its predecessor's shake.
            controller->StopShaking();
            AnimationsManager::CameraShake(preset);
            Step(2, kFrame);
            EXPECT_EQ(controller->IsShaking(), c.shakes) << "\"CShake\" " << c.label << ", preset " << preset;
        }
        // The old menus must be gone before the next case, whose own menus then read the newly
        // stored value.
        engine::Destroy(menusObject);
        Step();
    }
}

TEST_F(AnimationsManagerTest, TurningTheOptionOnInPlayStartsTheShakes) {
    engine::CameraController2D* controller = MakeCamera();
    engine::Settings::SetInt(GD::CameraShakeState, 0);
    MenuLogic2d* menus = MakeMenus();

    AnimationsManager::CameraShake(GD::BumperHitShake);
    Step(2, kFrame);
    EXPECT_FALSE(controller->IsShaking());
    EXPECT_EQ(controller->shakeOffset(), engine::Vector3(0.0f));

    // The switch has to do two things: store the 1 for later boards and take effect in this one,
    // where no new menus wake to read it.
    menus->ChangeCameraShakeState();
    EXPECT_EQ(engine::Settings::GetInt(GD::CameraShakeState), 1);
    AnimationsManager::CameraShake(GD::BumperHitShake);
    Step(2, kFrame);
    EXPECT_TRUE(controller->IsShaking());
}

TEST_F(AnimationsManagerTest, UnknownPresetOrNoCameraDoesNothing) {
    // Set directly, as there are no menus here to read the option. With shakes off, both calls
    // below would do nothing anyway and the test would prove nothing.
    MenuLogic2d::CamShakeEnabled = true;
    AnimationsManager::CameraShake(GD::UpShake);  // no camera yet
    engine::CameraController2D* controller = MakeCamera();
    AnimationsManager::CameraShake("NoSuchPreset");
    Step(2, kFrame);
    EXPECT_FALSE(controller->IsShaking());
}

// ---- Board animations --------------------------------------------------------------

TEST_F(AnimationsManagerTest, AnimationObjectsSwitchAsAsked) {
    MakeCamera();
    // The rainbow also shakes the camera, which needs both this flag and the main camera made
    // above.
    MenuLogic2d::CamShakeEnabled = true;
    AnimationsManager* manager = MakeManager();
    EXPECT_EQ(AnimationsManager::Instance.Get(), manager);
    manager->RadarAnimation = MakeInactive("Radar");
    manager->TimeAddedAnimation = MakeInactive("TimeAdded");
    manager->RainbowAnimation = MakeInactive("Rainbow");

    manager->PlayRadarAnimation();
    manager->PlayTimeAddedAnimation();
    EXPECT_TRUE(manager->RadarAnimation->activeSelf());
    EXPECT_TRUE(manager->TimeAddedAnimation->activeSelf());

    manager->PlayRainbowAnimation();
    Step(2, kFrame);
    EXPECT_TRUE(manager->RainbowAnimation->activeSelf());
    EXPECT_TRUE(engine::CameraController2D::OfMainCamera()->IsShaking());
    manager->StopRainbowAnimation();
    EXPECT_FALSE(manager->RainbowAnimation->activeSelf());

    // A later manager takes over; empty scene values are harmless.
    AnimationsManager* later = MakeManager();
    EXPECT_EQ(AnimationsManager::Instance.Get(), later);
    later->PlayRadarAnimation();
    later->PlayRainbowAnimation();
    later->StopRainbowAnimation();
}

TEST_F(AnimationsManagerTest, BallEntranceLocksTheFlippersAndBringsTheArmIn) {
    auto* arm = Create("RobotArm")->AddComponent<RobotArmAnimation>();
    // The manager is not handed the arm. The instructions, off here and on afterwards, show that
    // the entrance reached it.
    arm->InstructionsRoot = MakeInactive("Instructions");
    AnimationsManager* manager = MakeManager();
    // Set explicitly, so the true expected below can only come from the entrance.
    GameLogic2d::AreFlippersDisabled = false;

    manager->PlayBallEntrance();
    EXPECT_TRUE(GameLogic2d::AreFlippersDisabled);
    EXPECT_TRUE(arm->InstructionsRoot->activeSelf());
}

TEST_F(AnimationsManagerTest, RobotEntrancePlaysTheFirstClipFromItsStart) {
    engine::AnimatorController controller;
    // Enter is the first clip but not the default state, so the animator does not get there by
    // merely starting up.
    controller.Add(engine::AnimationClip("Enter", 1.0f)).Add(engine::AnimationClip("Idle", 1.0f, true));
    controller.defaultState = "Idle";
    rt().registry().Add<engine::AnimatorController>("Claw", controller);

    engine::GameObject* robot = Create("Robot");
    auto* animator = robot->AddComponent<engine::Animator>();
    animator->SetController("Claw");
    // Lets Idle run for 0.2 s, so the animator is well into another state when the entrance has to
    // replace it.
    Step(10, kFrame);
    ASSERT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));

    MakeManager()->PlayRobotEntranceAnimation(robot);
    // Read before any further step: the clip must be at exactly 0, not carrying on from the time
    // Idle had reached.
    const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo();
    EXPECT_TRUE(state.IsName("Enter"));
    EXPECT_FLOAT_EQ(state.normalizedTime, 0.0f);

    // Objects without an animator or clips are left alone.
    MakeManager()->PlayRobotEntranceAnimation(nullptr);
    MakeManager()->PlayRobotEntranceAnimation(Create("Plain"));
}

// ---- Coin batch --------------------------------------------------------------------

class AnimationsManagerCoinTest : public AnimationsManagerTest {
protected:
    void SetUp() override {
        AnimationsManagerTest::SetUp();
        // Pop-ups are spawned by prefab name, so a template under that name has to be registered
        // before a batch closes.
        rt().registry().AddTemplate(GD::ScoreRootPrefab, [] {
            engine::GameObject* root = engine::GameObject::Create(GD::ScoreRootPrefab);
            root->AddComponent<Score>();
            return root;
        });
        engine::GameObject* poolObject = Create(GD::MainPoolName);
        pool_ = poolObject->AddComponent<engine::SpawnPool>();
        pool_->poolName = GD::MainPoolName;
        poolObject->AddComponent<VantorPoolManager>();

        auto* generator = Create("BallGenerator")->AddComponent<BallGenerator2d>();
        generator->BallPoolSize = 0;
        Create("Missions")->AddComponent<OrvaneMissionManager>();
        score_ = Create("Score")->AddComponent<ScoreManager>();
        manager_ = MakeManager();
        // One frame passes so that the new components are running before a test takes its first
        // readings.
        Step();
    }
    engine::SpawnPool* pool_ = nullptr;
    ScoreManager* score_ = nullptr;
    AnimationsManager* manager_ = nullptr;
};

TEST_F(AnimationsManagerCoinTest, ABurstOfCoinsScoresOnceAfterItsLastCoin) {
    // The expected value per coin goes through the game's own multipliers, so the test holds for
    // whatever they are. It must be above 0, or a batch that scored nothing would look the same as
    // one that paid.
    const int coinValue = ScoreManager::ApplyMultipliers(GD::CoinScore, GD::BadgeType::CollectEnergy);
    ASSERT_GT(coinValue, 0);

    // Each coin restarts a wait that ends between 0.18 and 0.22 s after it, as the steps of 9 and
    // 2 frames below pin down. Coins 0.16 s apart therefore share one batch, while coins 0.3 s
    // apart close three.
    struct Case {
        const char* label;
        int spacingFrames;  // between two coins
        int coins;
        int expectedShows;
    };
    const Case cases[] = {
        {"0.1 s apart", 5, 5, 1},
        {"0.15 s apart", 8, 4, 1},  // 0.16 s: still inside the window
        {"0.3 s apart", 15, 3, 3},  // each coin closes its own batch
        {"a single coin", 0, 1, 1},
    };
    for (const Case& c : cases) {
        // The same score and pool serve all the cases, so results are compared as differences from
        // these readings.
        const int scoreBefore = score_->GetCurrentScore();
        const int showsBefore = pool_->CountSpawned(GD::ScoreRootPrefab);
        // The loop puts coin i at x = i + 1, so the last of 5 coins lies at (5, 2, 0).
        const engine::Vector3 lastPosition{static_cast<float>(c.coins), 2.0f, 0.0f};
        for (int i = 0; i < c.coins; ++i) {
            // Stepping before each coin but the first leaves no time after the last one, so the
            // waits below count from that coin.
            if (i > 0) Step(c.spacingFrames, kFrame);
            manager_->AnimateCoinsIcon(0.3f, {static_cast<float>(i + 1), 2.0f, 0.0f});
        }
        // 0.18 s after the last coin nothing has scored yet, unless earlier
        // batches closed on their own.
        Step(9, kFrame);
        if (c.expectedShows == 1) {
            EXPECT_EQ(score_->GetCurrentScore(), scoreBefore) << c.label;
            EXPECT_EQ(pool_->CountSpawned(GD::ScoreRootPrefab), showsBefore) << c.label;
        }
        Step(2, kFrame);
        EXPECT_EQ(pool_->CountSpawned(GD::ScoreRootPrefab) - showsBefore, c.expectedShows) << c.label;
        // Grouping changes the number of pop-ups but not the pay: 5 coins in one batch give 5 *
        // coinValue, 3 coins in three batches give 3 * coinValue.
        EXPECT_EQ(score_->GetCurrentScore() - scoreBefore, coinValue * c.coins) << c.label;
        // The count must be back at 0, or the next batch would pay for these coins again.
        EXPECT_EQ(manager_->CoinsGrabbed(), 0) << c.label;
        if (c.expectedShows == 1) {
            // Where the last coin was taken (the only pop-up out).
            const engine::GameObject* shown = engine::GameObject::Find(GD::ScoreRootPrefab);
            ASSERT_NE(shown, nullptr) << c.label;
            // The pop-up belongs at the last coin, not at the first or at a point between them.
            EXPECT_EQ(shown->transform()->position(), lastPosition) << c.label;
        }
        // Let the pop-ups go back before the next case.
        Step(100, kFrame);
    }
}

TEST_F(AnimationsManagerCoinTest, TheCoinAnimationReArmsAfterTheFirstCoinsFlight) {
    manager_->AnimateCoinsIcon(0.3f, {});
    EXPECT_TRUE(manager_->CoinsAnimationPlaying());
    Step(5, kFrame);  // 0.1 s: a second coin does not push the re-arm back
    manager_->AnimateCoinsIcon(0.3f, {});
    Step(12, kFrame);  // 0.34 s
    EXPECT_TRUE(manager_->CoinsAnimationPlaying());
    // The flag drops between 0.34 and 0.42 s, counted from the first coin. Had the coin at 0.1 s
    // restarted the wait, it would drop between 0.44 and 0.52 s and still be set here.
    Step(4, kFrame);  // 0.42 s
    EXPECT_FALSE(manager_->CoinsAnimationPlaying());
}

}  // namespace
}  // namespace orvane
