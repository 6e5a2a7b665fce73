#pragma once
// The score of the game on the board. Every award is turned into points by
// ApplyMultipliers (ball multiplier, rainbow mode, multiball, the player's
// level, the award's badge, the secret-mission badge and the current mission)
// and added by AddScore, which also pays the points goal once, when the score
// first passes PointTarget. The manager shows floating score numbers and
// multiplier signs from the effect pool and keeps the best score per level.
//
// Scores saturate at the int range instead of wrapping.
//
// One per board scene; it publishes itself in Instance when it wakes.

#include <memory>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class GameObject;
class Material;
class Sprite;
class Transform;
}  // namespace engine

namespace orvane {

class ScoreManager : public VantorBehaviour2D {
public:
    ScoreManager();

    static engine::Ref<ScoreManager> Instance;

    // Scene values. Numbers: entry d shows digit d. Multipliers: entry m is the
    // sign of ball multiplier m; its length caps the ball multiplier.
    std::vector<engine::Sprite*> Numbers;
    std::vector<engine::Sprite*> Multipliers;
    engine::Sprite* PlusSign = nullptr;
    std::shared_ptr<engine::Material> DefaultMaterial;
    std::shared_ptr<engine::Material> RainbowMaterial;

    // The points of an award; 0 when a source of the multipliers is missing.
    // Needs no instance.
    static int ApplyMultipliers(int baseScore, GlobalDeclarations::BadgeType missionBadge);
    void AddScore(int score);
    int GetCurrentScore() const;

    // A floating score number (or time bonus, with the plus sign) at the position.
    void ShowScore(int score, engine::Vector3 position);
    void ShowTime(int score, engine::Vector3 position);
    // After the delay (game time): adds the points and shows them where the
    // transform is then, or at position when it is gone.
    void SaveAndShowScore(int score, engine::Vector3 position, float delay, engine::Transform* objTransform);
    // The same without adding the points.
    void ShowScore(int score, engine::Vector3 position, float delay, engine::Transform* objTransform);

    // A "ScoreRoot" from the pool with the digits set (slot 0 the last digit);
    // null on failure.
    engine::GameObject* GetScore(int score, bool isTime);
    engine::GameObject* GetTime(int score);
    // A "MultiplierRoot" from the pool with the sign of the multiplier; the
    // sprite table caps the multiplier (and the ball multiplier with it).
    // Null on failure; the caller places it.
    engine::GameObject* GetMultiplier(int multiplier);
    engine::Material* GetMaterial() const;

    // Stores the level's best score when the current one beats it.
    void DoScoreMaintenance();
    static int GetScoreForLevel(int level);
    static void SetScoreForLevel(int level, int score);

    static void ResetStatics();

    void Awake() override;

protected:
    int _currentScore = 0;

private:
    engine::Routine DelayedScore(int score, engine::Vector3 position, float delay,
                                 engine::Ref<engine::Transform> objTransform, bool addScore);
    void StartDelayedScore(int score, engine::Vector3 position, float delay, engine::Transform* objTransform,
                           bool addScore);
    void PayPointsGoal();
};

}  // namespace orvane
