/*
 * Turns awards into points, keeps the running score and shows it as floating signs. Callers get
 * points from ApplyMultipliers and pass them to AddScore, which stores the sum and may pay the
 * points goal through PayPointsGoal, which itself calls AddScore again. Delayed awards wait in a
 * coroutine and then take the same path. The floating signs are pooled objects filled in by
 * GetScore and GetMultiplier, while DoScoreMaintenance writes the running score to the level's
 * record if it is higher.
 */
#include "game/table/ScoreManager.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Transform.h"
#include "game/core/HelperMethods.h"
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

namespace orvane {

namespace {

using GD = GlobalDeclarations;
using BadgeType = GD::BadgeType;

// The sum is formed in long long, so it cannot overflow before it is clamped: 2147483647 + 100
// stays 2147483647.
int SaturatingAdd(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

// The same widening for products: 100000 * 100000 would not fit an int and becomes 2147483647.
int SaturatingMultiply(int a, int b) {
    const long long product = static_cast<long long>(a) * b;
    if (product > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (product < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(product);
}

std::string ScoreKey(int level) { return GD::ScoresKey + std::to_string(level); }

}  // namespace

engine::Ref<ScoreManager> ScoreManager::Instance;

// The score changes through calls and coroutines, so there is no per-frame work to ask for.
ScoreManager::ScoreManager() { callbackFlags_ = 0; }

void ScoreManager::ResetStatics() { Instance.Reset(); }

void ScoreManager::Awake() {
    VantorBehaviour2D::Awake();
    Instance = this;
}

// ---- Points ------------------------------------------------------------------

int ScoreManager::ApplyMultipliers(int baseScore, BadgeType missionBadge) {
    BallGenerator2d* generator = BallGenerator2d::Instance.Get();
    OrvaneMissionManager* missions = OrvaneMissionManager::Instance.Get();
    if (!generator || !missions) {
        engine::Log::Info("ScoreManager: an award counts 0 points without the ball generator and the mission manager");
        return 0;
    }
    const int ballMultiplier = generator->GetCurrentMultiplier();
    const float perLevel = ProgressionController::PerLevelMultiplier();
    // The secret mission's badge is counted once, below, for every award.
    const float badge =
        missionBadge == BadgeType::SecretMission ? 1.0f : ProgressionController::GetBadgeEffectMultiplier(missionBadge);
    const float secret = ProgressionController::GetBadgeEffectMultiplier(BadgeType::SecretMission);
    const int mission = missions->GetMissionMultiplier(missionBadge);

    // The integer product is clamped first, then the float factors apply and the fraction is
    // dropped at the end. Base 5 with ball multiplier 3, a level factor of 1.5 and the rest at 1
    // gives 22.5, so 22 points.
    const float points = static_cast<float>(SaturatingMultiply(baseScore, ballMultiplier)) * perLevel * badge *
                         secret * static_cast<float>(mission);
    return engine::Mathf::FloorToInt(points);
}

void ScoreManager::AddScore(int score) {
    const int old = _currentScore;
    _currentScore = SaturatingAdd(old, score);
    // True just for the award that crosses the target. With a target of 1000, going from 990 to
    // 1010 pays and going from 1010 to 1030 does not. The new score must already be stored here,
    // because the payout adds to it through a nested AddScore.
    if (old < GD::PointTarget && GD::PointTarget <= _currentScore) PayPointsGoal();
    // After a payout these calls have already run inside the nested AddScore; they run again here
    // for the outer award.
    MissionSystem::SetGoalState(false);
    if (MenuLogic2d* menus = MenuLogic2d::Instance.Get()) menus->GameUpdate();
}

void ScoreManager::PayPointsGoal() {
    // Computed before IncreaseGetPoints below, so whatever that call changes affects later awards
    // and not this reward.
    const int reward = ApplyMultipliers(GD::GetPointsReward, BadgeType::GetPoints);
    // Above the goal already, so this cannot pay the goal again.
    AddScore(reward);

    OrvaneMissionManager* missions = OrvaneMissionManager::Instance.Get();
    if (MissionOverlay* overlay = MissionOverlay::Instance.Get(); overlay && missions) {
        overlay->ShowCurrentGoal(1.0f, missions->GetCompletionTextByMission(BadgeType::GetPoints),
                                 missions->GetPointsIcon(), HelperMethods::FormatRewardText(reward, false));
    }
    if (BoardStateManager* board = BoardStateManager::Instance.Get()) board->LowerLaneCovers();

    // Read before the increase and compared after it, so the pop-up opens just when this payout
    // raised the badge level.
    const int badgeLevel = ProgressionController::GetBadgeLevel(BadgeType::GetPoints);
    OrvaneMissionManager::IncreaseGetPoints();
    if (ProgressionController::GetBadgeLevel(BadgeType::GetPoints) > badgeLevel) {
        if (MenuLogic2d* menus = MenuLogic2d::Instance.Get()) menus->OpenBadgeUnlockedPopUp(BadgeType::GetPoints);
    }
}

int ScoreManager::GetCurrentScore() const { return _currentScore; }

// ---- Floating numbers ----------------------------------------------------------

engine::Material* ScoreManager::GetMaterial() const {
    // Without a generator the default material is used. The returned pointer is not owning; the
    // manager's shared pointers keep the material alive.
    BallGenerator2d* generator = BallGenerator2d::Instance.Get();
    const bool rainbow = generator && generator->IsRainbowBalls();
    return rainbow ? RainbowMaterial.get() : DefaultMaterial.get();
}

engine::GameObject* ScoreManager::GetScore(int score, bool isTime) {
    engine::GameObject* object = VantorPoolManager::GetScore();
    if (!object) {
        engine::Log::Info("ScoreManager: the pool gave no ScoreRoot");
        return nullptr;
    }
    Score* digits = object->GetComponent<Score>();
    if (!digits) {
        engine::Log::Info("ScoreManager: the ScoreRoot carries no Score");
        return nullptr;
    }
    engine::Material* material = GetMaterial();
    // The object comes from a pool and may have shown another number, so it is reset before new
    // digits go in.
    digits->ResetScore();
    // Slot 0 is the last digit; the minus sign leaves its slot hidden.
    const std::string text = std::to_string(score);
    const int length = static_cast<int>(text.size());
    for (int i = 0; i < length; ++i) {
        // Reads the text from its right end: 250 puts 0 in slot 0, 5 in slot 1 and 2 in slot 2.
        const char c = text[static_cast<std::size_t>(length - 1 - i)];
        if (c < '0' || c > '9') continue;
        const std::size_t digit = static_cast<std::size_t>(c - '0');
        if (digit < Numbers.size()) digits->SetSprite(i, Numbers[digit], material);
    }
    // The slot after the leading digit, so 250 gets its plus sign in slot 3.
    if (isTime) digits->SetSprite(length, PlusSign, material);
    return object;
}

engine::GameObject* ScoreManager::GetTime(int score) { return GetScore(score, true); }

void ScoreManager::ShowScore(int score, engine::Vector3 position) {
    engine::GameObject* object = GetScore(score, false);
    if (!object) return;
    object->transform()->SetPosition(position);
}

void ScoreManager::ShowTime(int score, engine::Vector3 position) {
    engine::GameObject* object = GetTime(score);
    if (!object) return;
    object->transform()->SetPosition(position);
}

// ---- Delayed awards --------------------------------------------------------------

void ScoreManager::SaveAndShowScore(int score, engine::Vector3 position, float delay, engine::Transform* objTransform) {
    StartDelayedScore(score, position, delay, objTransform, true);
}

void ScoreManager::ShowScore(int score, engine::Vector3 position, float delay, engine::Transform* objTransform) {
    StartDelayedScore(score, position, delay, objTransform, false);
}

void ScoreManager::StartDelayedScore(int score, engine::Vector3 position, float delay, engine::Transform* objTransform,
                                     bool addScore) {
    // The raw pointer becomes a Ref before the wait, so the coroutine can tell when the transform
    // has been destroyed.
    StartHandledCoroutine(DelayedScore(score, position, delay, engine::Ref<engine::Transform>(objTransform), addScore));
}

engine::Routine ScoreManager::DelayedScore(int score, engine::Vector3 position, float delay,
                                           engine::Ref<engine::Transform> objTransform, bool addScore) {
    co_await engine::WaitForSeconds(delay);
    // Points count from the end of the delay, together with the number on screen. Until then
    // neither GetCurrentScore nor DoScoreMaintenance includes them.
    if (addScore) AddScore(score);
    // Where the scoring object is now, unless it was destroyed meanwhile.
    const engine::Transform* now = objTransform.Get();
    ShowScore(score, now ? now->position() : position);
}

// ---- Multiplier sign ---------------------------------------------------------------

engine::GameObject* ScoreManager::GetMultiplier(int multiplier) {
    engine::GameObject* object = VantorPoolManager::GetMultiplier();
    if (!object) {
        engine::Log::Info("ScoreManager: the pool gave no MultiplierRoot");
        return nullptr;
    }
    if (Multipliers.empty()) {
        engine::Log::Info("ScoreManager: no multiplier sprites to show a multiplier with");
        return nullptr;
    }
    const int last = static_cast<int>(Multipliers.size()) - 1;
    // With six sprites the last index is 5, so a multiplier of 6 or 8 becomes 5. The global ball
    // multiplier is lowered too, so play matches the sign, and this holds even if a later check
    // returns null.
    if (multiplier >= last + 1) {
        // The sprite table caps the ball multiplier.
        multiplier = last;
        Ball2d::GlobalScoreMultiplier = multiplier;
    }
    // Must come before the cast to size_t, where a negative value would turn into a huge index.
    if (multiplier < 0) {
        engine::Log::Info("ScoreManager: no multiplier sign for " + std::to_string(multiplier));
        return nullptr;
    }
    Multiplier* sign = object->GetComponent<Multiplier>();
    BoardStateManager* board = BoardStateManager::Instance.Get();
    if (!sign || !board) {
        engine::Log::Info("ScoreManager: the multiplier sign needs a Multiplier and the board state manager");
        return nullptr;
    }
    const std::size_t index = static_cast<std::size_t>(multiplier);
    // The colours are a separate table on the board and may be shorter than the sprite table, so
    // the index is checked again.
    if (index >= board->MultiplierColors.size()) {
        engine::Log::Info("ScoreManager: no multiplier colour for " + std::to_string(multiplier));
        return nullptr;
    }
    sign->SetSprite(Multipliers[index]);
    sign->SetParticleColors(board->MultiplierColors[index]);
    return object;
}

// ---- Best score ------------------------------------------------------------------

void ScoreManager::DoScoreMaintenance() {
    GameLogic2d* logic = GameLogic2d::Instance.Get();
    SceneLevelManager* level = logic ? logic->LevelManager.Get() : nullptr;
    if (!level) return;
    const int levelNumber = level->levelNumber;
    // An equal score is not rewritten. A level without a record reads as 0, so a score of 0 or
    // less is not stored for it.
    if (GetScoreForLevel(levelNumber) < _currentScore) SetScoreForLevel(levelNumber, _currentScore);
}

int ScoreManager::GetScoreForLevel(int level) { return HelperMethods::GetInt(ScoreKey(level), 0); }

void ScoreManager::SetScoreForLevel(int level, int score) { HelperMethods::SetInt(ScoreKey(level), score); }

}  // namespace orvane
