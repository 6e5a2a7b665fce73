#pragma once
// Small shared operations the whole game calls: reward texts, the points
// multiplier steps, clamps and interpolation percentages, the scale of a hit
// effect, sort-order, colour and emission changes over an effect object and
// its children, list shuffling, stored-integer wrappers, pages opened outside
// the game, move and scale routines, the flipper hit-table lookup and the
// score signature.

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>

#include "engine/routine/Routine.h"
#include "engine/scene/Math.h"
#include "game/core/FinishCallback.h"
#include "game/core/FlipperSetting.h"

namespace engine {
class Camera;
class GameObject;
class Rigidbody2D;
}  // namespace engine

namespace orvane {

class HelperMethods {
public:
    HelperMethods() = delete;

    // Nothing reads or changes it; kept because the table has always had it.
    static bool ResolutionSet;

    // ---- Texts, stored settings and pages --------------------------------

    // RewardsTextTemplate with the reward in decimal, followed by
    // LanesRestoredText when the outlane covers came back.
    static std::string FormatRewardText(int reward, bool lanesRestored);
    // Fills the placeholders "{0}", "{1}", ... of a player-visible text with
    // the given values; a placeholder without a value stays as it is.
    static std::string Format(std::string_view format, std::initializer_list<std::string_view> values);

    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultVal);
    // 30 frames per second.
    static void SetTargetFramerate();
    // Failures of the platform are dropped without a log line.
    static void OpenUrl(const std::string& url);
    // Tries the social network's app link first and its web page only when the
    // app link fails.
    static void OpenFbUrl(const std::string& appId);

    // ---- Move and scale routines (engine routines, game time) -------------
    // Start them on a behaviour. Each frame the target's world position
    // (CR_DoMove) or local scale (CR_DoScale) is put on the straight line from
    // start to end; at totalTime the value is end exactly and finishHandler
    // (when set) is called once. A totalTime of 0 or less finishes in the frame
    // the routine starts. A target destroyed on the way ends the routine
    // without the call.
    static engine::Routine CR_DoMove(engine::Vector3 start, engine::Vector3 end, float totalTime,
                                     engine::GameObject* target, FinishCallback finishHandler);
    static engine::Routine CR_DoScale(engine::Vector3 start, engine::Vector3 end, float totalTime,
                                      engine::GameObject* target, FinishCallback finishHandler);

    // ---- Numbers ---------------------------------------------------------
    static float LimitToRange(float value, float inclusiveMinimum, float inclusiveMaximum);
    // 1 below 4 kills; from 4 on the floor of the logarithm of the count in
    // ScoreMultiplierLogarithmicBase (exact for its powers).
    static int GetMultiplierFromEnemies(int enemiesKilled);
    // ScoreMultiplierLogarithmicBase raised to the multiplier: the kill count at
    // which that step starts. Saturates at the int range.
    static int GetEnemiesForMultiplier(int multiplier);
    // A whole-numbered point beside the board: x in -14..-10 times sign (so
    // negative x for +1, positive for -1), y in -5..19.
    static engine::Vector2 GetRandomOutOfBoardPosition(int sign);
    // The form whose first argument nobody reads.
    static engine::Vector2 GetRandomOutOfBoardPosition(int unused, int sign);
    // |current - from| / |to - from| clamped to 0..1. When from and to are the
    // same there is no distance to cover and the answer is 1.
    static float GetInterpolatedPercentage(float from, float to, float current);
    // The same over the x components alone.
    static float GetInterpolatedPercentage(const engine::Vector3& from, const engine::Vector3& to,
                                           const engine::Vector3& current);
    // forceMagnitude / BallVelocityAtMaxForce, capped at 1 and raised to at
    // least MinBallForceScale: the scale of a hit effect for a hit of that speed.
    static float ConvertForceMagnitudeToScale(float forceMagnitude);

    // ---- Flipper hit table -----------------------------------------------
    // The row of FlipperSettings at the percentage, interpolated between the
    // neighbouring rows; the first or last row outside the keys; none for an
    // empty table.
    static std::optional<FlipperSetting> CalculateFlipperSetting(float flipperPercentage);
    // A new row between prev and next at the percentage; its Percentage is the
    // interpolation fraction. Rows with the same Percentage give prev's values.
    static FlipperSetting CalculateInterpolatedSettings(const FlipperSetting& prev, const FlipperSetting& next,
                                                        float flipperPercentage);

    // ---- Score signature -------------------------------------------------
    // The stored setting that holds the salt shared with the leaderboard
    // service; a missing key reads as the built-in default.
    static constexpr std::string_view ScoreSignatureSaltKey = "ScoreSignatureSalt";
    static std::string ScoreSignatureSalt();
    // Lower-case MD5 hex of the salt interwoven with str.
    static std::string CalculateHash(std::string_view str);
    // The two texts interleaved character by character, zero digits left out.
    static std::string InterweaveStrings(std::string_view str1, std::string_view str2);
    // MD5 of the input's bytes as 32 upper-case hex digits.
    static std::string CreateMD5(std::string_view input);

    // ---- Effect objects and renderers ------------------------------------
    // "The renderers of an object" are those on the object and on its active
    // descendants, the object's own first.
    static void ChangeParticleRendererSortOrder(engine::GameObject* particleRenderer, int newSortOrder);
    static void ChangeParticleRendererSortingLayer(engine::GameObject* particleRenderer, int newLayer);
    static void ChangeParticleRendererSortingLayerAndOrder(engine::GameObject* particleRenderer, int newLayer,
                                                           int newSortOrder);
    static void ChangeParticleRendererColor(engine::GameObject* particleRenderer, engine::Color newColor, bool rootOnly,
                                            bool preserveAlpha);
    static void SetParticleRendererEmission(engine::GameObject* particleRenderer, bool shouldEmit);
    static void AdjustChildrenSortOrder(int addToSortOrder, engine::GameObject* parent, int minSortOrder,
                                        std::string_view sortingLayerOnRamp);
    static void SetChildrenSortOrder(int newSortOrder, engine::GameObject* parent);

    // ---- Lists -----------------------------------------------------------
    // Shuffles in place with the shared generator; lists of fewer than two
    // elements draw nothing from it.
    template <class List>
    static void Shuffle(List& list) {
        std::size_t n = list.size();
        while (n > 1) {
            std::uniform_int_distribution<std::size_t> pick(0, n - 1);
            const std::size_t k = pick(Rng());
            --n;
            using std::swap;
            swap(list[k], list[n]);
        }
    }

    // ---- Operations no part of the game calls ----------------------------
    static engine::Vector3 ScreenToWorldLength(const engine::Camera& camera, const engine::Vector3& position);
    // A push away from the point, weakening linearly to 0 at the radius and
    // turning into a pull beyond it.
    static void AddExplosionForce(engine::Rigidbody2D* body, float explosionForce,
                                  const engine::Vector3& explosionPosition, float explosionRadius);
    static void AddExplosionForce(engine::Rigidbody2D* body, float explosionForce,
                                  const engine::Vector3& explosionPosition, float explosionRadius, float upliftForce);
    static float CalculateInterpolationAngle(float interpolationPercentage);
    static engine::Vector3 ConvertAngleIntoForceVector(float angle, float percentage);
    // Degrees from the direction (1, 0) to vec2 - vec1, negative when vec2 lies
    // below vec1.
    static float AngleBetweenVector2(const engine::Vector2& vec1, const engine::Vector2& vec2);
    // The turn about z that carries the direction of `from` onto that of `to`;
    // none when either has no length. Effects placed at a hit use it to point
    // along the contact.
    static engine::Quaternion ZRotationFromTo(engine::Vector2 from, engine::Vector2 to);

    // Back to the start-up state: ResolutionSet false and the shared generator
    // at its default seed (the game itself never re-seeds it).
    static void ResetStatics();

private:
    // Created on first use, with its default seed.
    static std::mt19937& Rng();
};

}  // namespace orvane
