/*
 * Tests scoring on a board cut down to the managers that scoring talks to. ApplyMultipliers turns
 * a base award into points from state spread over Ball2d, the ball generator, the current mission
 * and stored settings, while AddScore adds the points it is given and pays the points goal.
 * SaveAndShowScore joins adding and showing after a delay, and GetScore and GetMultiplier hand out
 * the floating objects. Much of that state is static or stored, so the fixture resets the statics
 * before a board is built.
 */
#include "game/table/ScoreManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/motion/SpawnPool.h"
#include "engine/platform/Settings.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/VantorPoolManager.h"
#include "game/missions/MissionSystem.h"
#include "game/missions/OrvaneMissionManager.h"
#include "game/missions/ProgressionController.h"
#include "game/missions/SceneLevelManager.h"
#include "game/table/Ball2d.h"
#include "game/table/BallGenerator2d.h"
#include "game/table/BoardStateManager.h"
#include "game/table/GameLogic2d.h"
#include "game/ui/MenuLogic2d.h"
#include "game/ui/MissionOverlay.h"
#include "game/ui/Multiplier.h"
#include "game/ui/Score.h"
#include "tests/support/EngineTest.h"
#include "tests/game/support/BoardFixtures.h"

namespace orvane {
namespace {

using GD = GlobalDeclarations;
using BadgeType = GD::BadgeType;

// One slot more than the longest case below fills, four digits and a plus sign, so hidden slots
// are checked in each case.
constexpr int kDigitSlots = 6;
constexpr int kIntMax = std::numeric_limits<int>::max();

// The using-declaration makes an inherited member public here, so a test can switch the rainbow
// state directly instead of playing up to it.
class RainbowGenerator : public BallGenerator2d {
public:
    using BallGenerator2d::_isRainbow;
};

// The floating number: a Score with a row of digit slots.
engine::GameObject* BuildScoreRoot() {
    engine::GameObject* root = engine::GameObject::Create(GD::ScoreRootPrefab);
    Score* score = root->AddComponent<Score>();
    for (int i = 0; i < kDigitSlots; ++i) {
        engine::GameObject* slot = engine::GameObject::Create("Digit" + std::to_string(i), root->transform());
        score->ScoreSprites.emplace_back(slot->AddComponent<engine::SpriteRenderer>());
    }
    return root;
}

engine::GameObject* BuildMultiplierRoot() {
    engine::GameObject* root = engine::GameObject::Create(GD::MultiplierRootPrefab);
    root->AddComponent<Multiplier>()->MultiplierSprite = root->AddComponent<engine::SpriteRenderer>();
    return root;
}

// Numbered sprites for the digit and multiplier tables, owned by `store`.
std::vector<engine::Sprite*> MakeSprites(const std::string& prefix, int count,
                                         std::vector<std::unique_ptr<engine::Sprite>>& store) {
    std::vector<engine::Sprite*> sprites;
    for (int i = 0; i < count; ++i) {
        // The sprites live on the heap, so the raw pointers handed out stay valid when a later
        // call makes `store` grow and move its elements.
        store.push_back(std::make_unique<engine::Sprite>(prefix + std::to_string(i), 1, 1));
        sprites.push_back(store.back().get());
    }
    return sprites;
}

// A board's scoring web: the generator, the mission manager (its one valid
// mission, CollectStars, is current), the menus and banner, the board state
// manager and the effect pool.
class ScoreManagerTest : public testing_support::EngineTest {
protected:
    ScoreManagerTest() {
        GD::ResetStatics();
        GameLogic2d::ResetStatics();
        BallGenerator2d::ResetStatics();
        Ball2d::ResetStatics();
        ScoreManager::ResetStatics();
        BoardStateManager::ResetStatics();
        MenuLogic2d::ResetStatics();
        MissionSystem::ResetStatics();
        MissionOverlay::ResetStatics();
        OrvaneMissionManager::ResetStatics();
        ProgressionController::ResetStatics();
        SceneLevelManager::ResetStatics();
        VantorPoolManager::ResetStatics();
        // Must come after GD::ResetStatics and before a board is built; with a single valid type
        // the current mission is known in advance.
        GD::ValidMissionTypes = {BadgeType::CollectStars};
        rt().registry().AddTemplate(GD::ScoreRootPrefab, BuildScoreRoot);
        rt().registry().AddTemplate(GD::MultiplierRootPrefab, BuildMultiplierRoot);
        digits = MakeSprites("digit", 10, sprites);
        // Index 0 serves as the plus sign and the rest as multiplier signs, so a multiplier is its
        // own index and 4 is the highest with a sign.
        signs = MakeSprites("sign", 5, sprites);
    }

    void BuildBoard() {
        // Between BeginBuild and EndBuild the components do not wake yet, so the sprite tables and
        // colours are in place when ScoreManager and the others start.
        rt().BeginBuild();
        engine::GameObject* pool = Create(GD::MainPoolName);
        pool->AddComponent<engine::SpawnPool>();
        engine::GameObject* managers = Create("Managers");
        managers->AddComponent<VantorPoolManager>();
        menus = managers->AddComponent<MenuLogic2d>();
        game_test::AddBadgePopUp(*menus);
        overlay = managers->AddComponent<MissionOverlay>();
        missions = managers->AddComponent<OrvaneMissionManager>();
        level = managers->AddComponent<SceneLevelManager>();
        logic = managers->AddComponent<GameLogic2d>();
        generator = managers->AddComponent<RainbowGenerator>();
        board = managers->AddComponent<BoardStateManager>();
        board->MultiplierColors = {engine::Color::White(), engine::Color::Green(), engine::Color::Yellow(),
                                   engine::Color::Red(), engine::Color::Blue()};
        score = managers->AddComponent<ScoreManager>();
        score->Numbers = digits;
        score->Multipliers = signs;
        score->PlusSign = signs[0];
        rt().EndBuild();
        // Becomes the suffix of the best-score key, which BestScoreIsStoredOnlyWhenBeaten spells
        // out by hand; change both together.
        level->levelNumber = 10000;
        Step();
        // Delays in the tests run on game time, so the clock must be running whatever the start-up
        // did to it.
        engine::Time::SetTimeScale(1.0f);
    }

    // The digit slots of a floating number: the sprite shown in each, or null.
    static std::vector<const engine::Sprite*> Shown(engine::GameObject* root) {
        std::vector<const engine::Sprite*> shown;
        for (const auto& slot : root->GetComponent<Score>()->ScoreSprites) {
            engine::SpriteRenderer* renderer = slot.Get();
            shown.push_back(renderer->enabled() ? renderer->sprite() : nullptr);
        }
        return shown;
    }

    std::vector<std::unique_ptr<engine::Sprite>> sprites;
    std::vector<engine::Sprite*> digits;
    std::vector<engine::Sprite*> signs;
    MenuLogic2d* menus = nullptr;
    MissionOverlay* overlay = nullptr;
    OrvaneMissionManager* missions = nullptr;
    SceneLevelManager* level = nullptr;
    GameLogic2d* logic = nullptr;
    RainbowGenerator* generator = nullptr;
    BoardStateManager* board = nullptr;
    ScoreManager* score = nullptr;
};

TEST_F(ScoreManagerTest, AwardsCombineEveryMultiplier) {
    struct Case {
        const char* name;
        int baseScore;
        int ballMultiplier;
        bool rainbow;
        bool multiBall;
        int lifetimePoints;   // 250,000 reaches player level 10
        int pointsGoalsDone;  // 3 completions: badge level 2
        int secretMissionsDone;
        BadgeType badge;
        int expected;
    };
    // Multiball doubles (250 * 3 * 2 = 1500), and a badge adds 20 percent per level: level 2 gives
    // 1000 * 2 * 1.4 = 2800. The secret badge multiplies on top, 1000 * 1.4 * 1.2 = 1680, but is
    // applied once when it is also the award's own badge. In the rainbow case the ball multiplier
    // gives 2000, and rainbow, player level and current mission together make up the remaining
    // factor of 4.4. The last two rows must clamp instead of wrapping.
    const Case cases[] = {
        {"plain award", 1000, 1, false, false, 0, 0, 0, BadgeType::None, 1000},
        {"rainbow, level 10, current mission", 1000, 2, true, false, 250000, 0, 0, BadgeType::CollectStars, 8800},
        {"multiball and the award's badge", 1000, 1, false, true, 0, 3, 0, BadgeType::GetPoints, 2800},
        {"the secret badge boosts every award", 1000, 1, false, false, 0, 3, 1, BadgeType::GetPoints, 1680},
        {"the secret mission counts its badge once", 1000, 1, false, false, 0, 0, 1, BadgeType::SecretMission, 1200},
        {"an award without a mission kind", 250, 3, false, true, 0, 25, 0, BadgeType::None, 1500},
        {"the product saturates", kIntMax, 2, false, false, 0, 0, 0, BadgeType::None, kIntMax},
        {"negative awards saturate too", -kIntMax, 4, false, false, 0, 0, 0, BadgeType::None,
         std::numeric_limits<int>::min()},
    };
    BuildBoard();
    ASSERT_EQ(missions->GetCurrentMission(), BadgeType::CollectStars);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Settings::SetInt(GD::TotalPoints, c.lifetimePoints);
        engine::Settings::SetInt(GD::GetPoints, c.pointsGoalsDone);
        engine::Settings::SetInt(GD::SecretMission, c.secretMissionsDone);
        ProgressionController::GetCurrentLevel(true);
        Ball2d::GlobalScoreMultiplier = c.ballMultiplier;
        generator->_isRainbow = c.rainbow;
        generator->IsMultiBall = c.multiBall;
        EXPECT_EQ(ScoreManager::ApplyMultipliers(c.baseScore, c.badge), c.expected);
    }
}

TEST_F(ScoreManagerTest, AwardsCountNothingWithoutTheBallGenerator) {
    BuildBoard();
    // This object carries the other managers too, ScoreManager among them; ApplyMultipliers is
    // static, so it can still be called and must return 0 instead of the bare 1000.
    engine::Destroy(generator->gameObject());
    Step();
    EXPECT_EQ(ScoreManager::ApplyMultipliers(1000, BadgeType::None), 0);
}

TEST_F(ScoreManagerTest, CrossingThePointsGoalPaysItsRewardOnce) {
    BuildBoard();
    score->AddScore(499990);
    // 499990 + 20 = 500010 passes the goal of 500000, so the reward of 20000 comes on top: 520010.
    score->AddScore(20);
    EXPECT_EQ(score->GetCurrentScore(), 500010 + GD::GetPointsReward);
    EXPECT_EQ(menus->ScoreText(), std::to_string(500010 + GD::GetPointsReward));
    EXPECT_EQ(engine::Settings::GetInt(GD::GetPoints, 0), 1);
    // The first goal ever raises its badge: the pop-up stops the clock.
    StepSeconds(0.6);
    EXPECT_TRUE(menus->IsPanelActive(MenuLogic2d::Panel::BadgeUnlocked));
    EXPECT_EQ(menus->BadgeUnlockedPopUpType(), BadgeType::GetPoints);
    menus->CloseBadgeUnlockedPopUp();
    // Makes sure the clock runs again after the pop-up, so that the wait for the banner can pass.
    engine::Time::SetTimeScale(1.0f);
    StepSeconds(0.5);
    EXPECT_EQ(overlay->ShownText(), "GET 500.000 POINTS: COMPLETE");
    EXPECT_EQ(overlay->ShownRewardText(), "+20000 points");

    // The goal stays paid for the rest of the scene.
    score->AddScore(20000);
    // 520010 + 20000 = 540010; a second reward would make it 560010.
    EXPECT_EQ(score->GetCurrentScore(), 540010);
    EXPECT_EQ(engine::Settings::GetInt(GD::GetPoints, 0), 1);
}

TEST_F(ScoreManagerTest, ScoreSaturatesAtTheTopOfItsRange) {
    BuildBoard();
    // This first call also passes the points goal, so the reward has to be clamped as well as the
    // plain sums that follow.
    score->AddScore(kIntMax - 10);
    score->AddScore(1000);
    EXPECT_EQ(score->GetCurrentScore(), kIntMax);
    score->AddScore(kIntMax);
    EXPECT_EQ(score->GetCurrentScore(), kIntMax);
}

TEST_F(ScoreManagerTest, FloatingNumbersShowTheLastDigitFirst) {
    struct Case {
        int score;
        bool isTime;
        std::vector<int> slots;  // digit per slot, -1 hidden, 10 the plus sign
    };
    // Slot 0 holds the units: 1234 fills slots 0 to 3 with 4, 3, 2, 1, and as time the plus sign
    // takes slot 4, next to the highest digit. Zero still shows one digit, and -56 drops its sign.
    const Case cases[] = {
        {0, false, {0, -1, -1, -1, -1, -1}},
        {1234, false, {4, 3, 2, 1, -1, -1}},
        {1234, true, {4, 3, 2, 1, 10, -1}},
        {-56, false, {6, 5, -1, -1, -1, -1}},
    };
    BuildBoard();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.score) + (c.isTime ? " as time" : ""));
        engine::GameObject* root = score->GetScore(c.score, c.isTime);
        ASSERT_NE(root, nullptr);
        std::vector<const engine::Sprite*> expected;
        for (int slot : c.slots) {
            if (slot < 0) expected.push_back(nullptr);
            else expected.push_back(slot == 10 ? score->PlusSign : digits[static_cast<std::size_t>(slot)]);
        }
        EXPECT_EQ(Shown(root), expected);
    }
}

TEST_F(ScoreManagerTest, DelayedAwardsLandWhereTheirObjectIsThen) {
    BuildBoard();
    engine::GameObject* bumper = Create("Bumper");
    engine::GameObject* brick = Create("Brick");
    // Three kinds of target: the bumper lives and moves, the brick is destroyed before the delay
    // ends, and the last award has no object at all. The first is shown at its object's new place,
    // the second falls back to the position passed in.
    score->SaveAndShowScore(300, {1.0f, 1.0f, 0.0f}, 0.5f, bumper->transform());
    score->SaveAndShowScore(200, {-4.0f, 2.0f, 0.0f}, 0.5f, brick->transform());
    score->ShowScore(999, {0.0f, 0.0f, 0.0f}, 0.5f, nullptr);
    bumper->transform()->SetPosition({3.0f, 7.0f, 0.0f});
    engine::Destroy(brick);
    StepSeconds(0.4);
    EXPECT_EQ(score->GetCurrentScore(), 0);

    StepSeconds(0.2);
    // The shown-only award adds nothing.
    EXPECT_EQ(score->GetCurrentScore(), 500);
    std::vector<engine::Vector3> shownAt;
    for (engine::GameObject* object : rt().allObjects()) {
        if (object->IsDestroyed() || !object->activeInHierarchy() || !object->GetComponent<Score>()) continue;
        shownAt.push_back(object->transform()->position());
    }
    EXPECT_EQ(shownAt.size(), 3u);
    EXPECT_NE(std::find(shownAt.begin(), shownAt.end(), engine::Vector3(3.0f, 7.0f, 0.0f)), shownAt.end());
    EXPECT_NE(std::find(shownAt.begin(), shownAt.end(), engine::Vector3(-4.0f, 2.0f, 0.0f)), shownAt.end());
}

TEST_F(ScoreManagerTest, MultiplierSignsCapTheBallMultiplier) {
    BuildBoard();
    // 7 is past the last sign, so both the sign and the shared ball multiplier stop at 4. That
    // static feeds ApplyMultipliers, so the cap also limits later awards.
    engine::GameObject* sign = score->GetMultiplier(7);
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->GetComponent<Multiplier>()->MultiplierSprite->sprite(), signs[4]);
    EXPECT_EQ(Ball2d::GlobalScoreMultiplier, 4);

    Ball2d::GlobalScoreMultiplier = 2;
    sign = score->GetMultiplier(2);
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->GetComponent<Multiplier>()->MultiplierSprite->sprite(), signs[2]);
    EXPECT_EQ(Ball2d::GlobalScoreMultiplier, 2);
}

TEST_F(ScoreManagerTest, BestScoreIsStoredOnlyWhenBeaten) {
    struct Case {
        int stored;  // -1: nothing stored
        int played;
        int expected;  // -1: still nothing stored
    };
    // A score of 0 with nothing stored must not create the key, which is why HasKey is checked
    // apart from the value. 300 leaves a stored 500 alone, 800 replaces it.
    const Case cases[] = {
        {-1, 0, -1},
        {-1, 300, 300},
        {500, 300, 500},
        {500, 800, 800},
    };
    const std::string key = GD::ScoresKey + "10000";
    for (const Case& c : cases) {
        SCOPED_TRACE("stored " + std::to_string(c.stored) + ", played " + std::to_string(c.played));
        // Settings and statics both survive from case to case, so both are cleared, and the old
        // best is stored before the board is built.
        engine::Settings::DeleteAll();
        if (c.stored >= 0) engine::Settings::SetInt(key, c.stored);
        ScoreManager::ResetStatics();
        BuildBoard();
        score->AddScore(c.played);
        score->DoScoreMaintenance();
        EXPECT_EQ(engine::Settings::HasKey(key), c.expected >= 0);
        if (c.expected >= 0) {
            EXPECT_EQ(ScoreManager::GetScoreForLevel(10000), c.expected);
        }
        // Removes the managers of this case, with a step to let the removal finish, so the next
        // BuildBoard does not leave two sets alive.
        engine::Destroy(score->gameObject());
        Step();
    }
}

}  // namespace
}  // namespace orvane
