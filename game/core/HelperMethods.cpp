/*
 * Fills text templates, forwards settings and page requests to the engine, runs timed moves and
 * scalings, computes multipliers and flipper hits, hashes strings and restyles effect objects.
 * Tuning numbers come from GlobalDeclarations at the moment of each call, so a change there shows
 * in the next result. The effect routines share one walk over an object's renderers, and the move
 * and scale routines share one coroutine body. Score hashing runs from salt to interweaving to
 * MD5, and both ends must build the string in the same order. The state kept here is a flag and a
 * random engine, both put back by ResetStatics.
 */
#include "game/core/HelperMethods.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Md5.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Url.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Random.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Time.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/GlobalStrings.h"

namespace orvane {

namespace {

// The salt shared with the leaderboard service: three lower-case words, 25
// characters, no digit. The live value is the stored setting; this default is
// what a device without the setting signs with. Never write it to the log.
constexpr std::string_view kDefaultScoreSignatureSalt = "luminous asteroid gateway";

constexpr int kTargetFrameRate = 30;

// Where the social network's page of an id lives when its app is not there.
constexpr std::string_view kSocialPageAddress = "https://www.facebook.com/";

// Shared body of the move and scale routines: `apply` writes the value.
template <class Apply>
engine::Routine LineRoutine(engine::Vector3 start, engine::Vector3 end, float totalTime, engine::GameObject* target,
                            FinishCallback finishHandler, Apply apply) {
    // The target can be destroyed while the routine is suspended, so the pointer is fetched anew
    // from this handle after each wait. A lost target ends the routine without calling
    // finishHandler.
    const engine::Ref<engine::GameObject> handle(target);
    float elapsed = 0.0f;
    // A totalTime of zero or less skips the loop, which also avoids the division: the end value is
    // written at once and finishHandler runs without a frame's wait.
    while (elapsed < totalTime) {
        engine::GameObject* object = handle.Get();
        if (!object) co_return;
        apply(*object, start + (end - start) * engine::Mathf::Clamp01(elapsed / totalTime));
        co_await engine::NextFrame();
        // Time is added after the wait, so the first write is exactly the start value. With
        // totalTime 0.1 and frames of 0.04, the writes fall at 0, 0.4 and 0.8 of the way, then at
        // the end.
        elapsed += engine::Time::deltaTime();
    }
    engine::GameObject* object = handle.Get();
    if (!object) co_return;
    // The loop stops short of the full distance, so this write is what lands the target exactly on
    // the end value before finishHandler runs.
    apply(*object, end);
    if (finishHandler) finishHandler();
}

// The renderers of an object: its own, then those of its active descendants,
// depth first in child order. Inactive descendants keep theirs untouched.
std::vector<engine::Renderer*> RenderersOf(engine::GameObject& object) {
    std::vector<engine::Renderer*> renderers;
    // The object's own renderers are taken whether or not it is active; the active test applies
    // from its children down.
    object.GetComponents(renderers);
    for (engine::Transform* child : object.transform()->children())
        child->gameObject()->GetComponentsInChildren(renderers, /*includeInactive=*/false);
    return renderers;
}

}  // namespace

bool HelperMethods::ResolutionSet = false;

// ---- Texts, stored settings and pages ------------------------------------

std::string HelperMethods::FormatRewardText(int reward, bool lanesRestored) {
    std::string text = Format(GlobalStrings::RewardsTextTemplate, {std::to_string(reward)});
    if (lanesRestored) text += GlobalStrings::LanesRestoredText;
    return text;
}

// Works in a single pass and does not scan inserted text again: a value that itself reads "{1}"
// appears literally. "{0} of {1}" with "3" and "5" gives "3 of 5".
std::string HelperMethods::Format(std::string_view format, std::initializer_list<std::string_view> values) {
    std::string out;
    out.reserve(format.size());
    std::size_t i = 0;
    while (i < format.size()) {
        // A placeholder is "{", decimal digits, "}" naming a given value.
        if (format[i] == '{') {
            std::size_t j = i + 1;
            std::size_t index = 0;
            // At most three digits are read, which keeps the index at 999 or below and free of
            // overflow. The cast matters because isdigit is undefined for negative char values.
            while (j < format.size() && std::isdigit(static_cast<unsigned char>(format[j])) && j - i <= 3) {
                index = index * 10 + static_cast<std::size_t>(format[j] - '0');
                ++j;
            }
            // If any condition fails, only the brace is copied and scanning resumes at the next
            // character. So "{}" and "{5}" with two values stay as written, while "{{0}}" with "7"
            // becomes "{7}".
            if (j > i + 1 && j < format.size() && format[j] == '}' && index < values.size()) {
                out += *(values.begin() + index);
                i = j + 1;
                continue;
            }
        }
        out += format[i];
        ++i;
    }
    return out;
}

void HelperMethods::SetInt(std::string_view key, int value) { engine::Settings::SetInt(key, value); }

int HelperMethods::GetInt(std::string_view key, int defaultVal) { return engine::Settings::GetInt(key, defaultVal); }

void HelperMethods::SetTargetFramerate() {
    if (engine::Runtime* runtime = engine::Runtime::Current()) runtime->SetTargetFrameRate(kTargetFrameRate);
}

void HelperMethods::OpenUrl(const std::string& url) {
    try {
        engine::OpenUrl(url);
    } catch (...) {
        // Opening a page is a courtesy; nothing in the game waits for it.
    }
}

void HelperMethods::OpenFbUrl(const std::string& appId) {
    bool opened = false;
    try {
        // A refusal and an exception count the same: both leave opened false and lead on to the
        // web page. The page is tried only then, so a success here does not open two views.
        opened = engine::OpenUrl(Format("fb://profile/{0}", {appId}));
    } catch (...) {
        opened = false;
    }
    if (opened) return;
    try {
        engine::OpenUrl(std::string(kSocialPageAddress) + appId);
    } catch (...) {
        // As with OpenUrl: nothing waits for the page.
    }
}

// ---- Move and scale routines ---------------------------------------------

engine::Routine HelperMethods::CR_DoMove(engine::Vector3 start, engine::Vector3 end, float totalTime,
                                         engine::GameObject* target, FinishCallback finishHandler) {
    return LineRoutine(start, end, totalTime, target, std::move(finishHandler),
                       [](engine::GameObject& object, const engine::Vector3& position) {
                           object.transform()->SetPosition(position);
                       });
}

engine::Routine HelperMethods::CR_DoScale(engine::Vector3 start, engine::Vector3 end, float totalTime,
                                          engine::GameObject* target, FinishCallback finishHandler) {
    return LineRoutine(start, end, totalTime, target, std::move(finishHandler),
                       [](engine::GameObject& object, const engine::Vector3& scale) {
                           object.transform()->SetLocalScale(scale);
                       });
}

// ---- Numbers -------------------------------------------------------------

float HelperMethods::LimitToRange(float value, float inclusiveMinimum, float inclusiveMaximum) {
    // The minimum is tested first, which decides the result for a reversed range: with minimum 5
    // and maximum 1, a value of 3 gives 5. A NaN fails both tests and is returned unchanged.
    if (value < inclusiveMinimum) return inclusiveMinimum;
    if (value > inclusiveMaximum) return inclusiveMaximum;
    return value;
}

int HelperMethods::GetMultiplierFromEnemies(int enemiesKilled) {
    // Besides granting the lowest multiplier, this keeps zero and negative counts away from the
    // logarithm below.
    if (enemiesKilled < 4) return 1;
    const int base = GlobalDeclarations::ScoreMultiplierLogarithmicBase;
    // A base below 2 has no logarithm worth the name; the kills then earn no step.
    if (base < 2) return 1;
    // The floating-point logarithm can land a hair below a whole number at the
    // base's powers; settle the floor with integer powers.
    const double kills = enemiesKilled;
    // With base 2, 9 kills give log 3.17 and so 3. For 8 kills a quotient of 2.999 would floor to
    // 2; the first loop sees that 2 to the power 3 is still within 8 and raises it to 3.
    int exponent = static_cast<int>(std::floor(std::log(kills) / std::log(static_cast<double>(base))));
    while (std::pow(base, exponent + 1) <= kills) ++exponent;
    while (exponent > 0 && std::pow(base, exponent) > kills) --exponent;
    return exponent;
}

// Goes the other way from GetMultiplierFromEnemies: with base 2, multiplier 3 needs 8 kills, and 8
// kills earn 3. The power is taken in double and clamped, since it can outgrow an int.
int HelperMethods::GetEnemiesForMultiplier(int multiplier) {
    const double kills = std::pow(static_cast<double>(GlobalDeclarations::ScoreMultiplierLogarithmicBase), multiplier);
    return engine::Mathf::ClampToInt(kills);
}

engine::Vector2 HelperMethods::GetRandomOutOfBoardPosition(int sign) {
    // The engine's integer range keeps its first bound and drops its second,
    // also when they are reversed: -10 to -14, and -5 to 19.
    const int x = engine::Random::Range(-10, -15);
    // Drawn after x; swapping the two draws would change which positions a given random sequence
    // produces. A sign of 1 leaves x between -10 and -14, and -1 mirrors it to between 10 and 14.
    const int y = engine::Random::Range(-5, 20);
    return {static_cast<float>(sign * x), static_cast<float>(y)};
}

// The first argument has no influence on the position; only the sign is passed on.
engine::Vector2 HelperMethods::GetRandomOutOfBoardPosition(int /*unused*/, int sign) {
    return GetRandomOutOfBoardPosition(sign);
}

float HelperMethods::GetInterpolatedPercentage(float from, float to, float current) {
    // Distances are absolute, so falling ranges work: from 10 to 0, a current of 7 gives 0.3. The
    // side is lost as well: from 0 to 10, both 4 and -4 give 0.4.
    const float span = std::fabs(to - from);
    // An empty range counts as fully covered, which also avoids dividing by zero.
    if (span == 0.0f) return 1.0f;
    return engine::Mathf::Clamp01(std::fabs(current - from) / span);
}

float HelperMethods::GetInterpolatedPercentage(const engine::Vector3& from, const engine::Vector3& to,
                                               const engine::Vector3& current) {
    // Progress is judged along x alone. Points that differ only in y or z therefore form an empty
    // range and give 1.
    return GetInterpolatedPercentage(from.x, to.x, current.x);
}

float HelperMethods::ConvertForceMagnitudeToScale(float forceMagnitude) {
    const float scale = forceMagnitude / GlobalDeclarations::BallVelocityAtMaxForce;
    // If BallVelocityAtMaxForce were 20 and MinBallForceScale 0.2, a magnitude of 10 would give
    // 0.5, 30 would give 1, and 2 would be lifted from 0.1 to 0.2.
    if (scale > 1.0f) return 1.0f;
    // Written so that a NaN lands on the floor too.
    if (!(scale >= GlobalDeclarations::MinBallForceScale)) return GlobalDeclarations::MinBallForceScale;
    return scale;
}

// ---- Flipper hit table -----------------------------------------------------

std::optional<FlipperSetting> HelperMethods::CalculateFlipperSetting(float flipperPercentage) {
    const auto& table = GlobalDeclarations::FlipperSettings;
    if (table.empty()) return std::nullopt;
    // An exact match returns the stored row whole, including its own Percentage, whereas an
    // interpolated result carries a different kind of value in that field.
    if (auto exact = table.find(flipperPercentage); exact != table.end()) return exact->second;
    // The first row whose key lies above the percentage, and the one before it.
    const auto above = table.upper_bound(flipperPercentage);
    // Percentages outside the table take the nearest end row rather than being extrapolated. Both
    // end checks must come before the interpolation, because std::prev of the first row is
    // invalid.
    if (above == table.end()) return std::prev(table.end())->second;
    if (above == table.begin()) return above->second;
    return CalculateInterpolatedSettings(std::prev(above)->second, above->second, flipperPercentage);
}

FlipperSetting HelperMethods::CalculateInterpolatedSettings(const FlipperSetting& prev, const FlipperSetting& next,
                                                            float flipperPercentage) {
    const float span = next.Percentage - prev.Percentage;
    // Rows at 0.2 and 0.6 with a percentage of 0.3 give t = 0.25, so angles 40 and 60 blend to 45.
    // Rows with equal percentages yield the earlier row's angle and power.
    const float t = span == 0.0f ? 0.0f : (flipperPercentage - prev.Percentage) / span;
    FlipperSetting setting;
    setting.Angle = prev.Angle + t * (next.Angle - prev.Angle);
    setting.Power = prev.Power + (next.Power - prev.Power) * t;
    // Holds the position between the two rows, not the percentage asked for: 0.25 in the case
    // above, not 0.3.
    setting.Percentage = t;
    return setting;
}

// ---- Score signature -----------------------------------------------------

std::string HelperMethods::ScoreSignatureSalt() {
    // Read afresh for each hash, so a changed setting takes effect from the next call.
    return engine::Settings::GetString(ScoreSignatureSaltKey, kDefaultScoreSignatureSalt);
}

std::string HelperMethods::CalculateHash(std::string_view str) {
    // The salt goes first; exchanging the arguments would change the digest. CreateMD5 answers in
    // upper case, so the result is lowered afterwards.
    std::string hash = CreateMD5(InterweaveStrings(ScoreSignatureSalt(), str));
    std::transform(hash.begin(), hash.end(), hash.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return hash;
}

std::string HelperMethods::InterweaveStrings(std::string_view str1, std::string_view str2) {
    // The loop runs to the longer length, so the tail of the longer string follows alone. "abc"
    // and "1023" give "a1bc23": the zero beside "b" is dropped without shifting the digits after
    // it.
    const std::size_t length = str2.size() < str1.size() ? str1.size() : str2.size();
    std::string out;
    out.reserve(str1.size() + str2.size());
    for (std::size_t i = 0; i < length; ++i) {
        // Zero digits are left out, but still take up their place.
        if (i < str1.size() && str1[i] != '0') out += str1[i];
        if (i < str2.size() && str2[i] != '0') out += str2[i];
    }
    return out;
}

std::string HelperMethods::CreateMD5(std::string_view input) {
    std::string digest = engine::Md5Hex(input);
    std::transform(digest.begin(), digest.end(), digest.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return digest;
}

// ---- Effect objects and renderers -----------------------------------------

void HelperMethods::ChangeParticleRendererSortOrder(engine::GameObject* particleRenderer, int newSortOrder) {
    if (!engine::IsAlive(particleRenderer)) return;
    // Inactive descendants are passed over, so one that is activated later still shows its old
    // order until this is called again.
    for (engine::Renderer* renderer : RenderersOf(*particleRenderer)) renderer->SetSortingOrder(newSortOrder);
}

void HelperMethods::ChangeParticleRendererSortingLayer(engine::GameObject* particleRenderer, int newLayer) {
    if (!engine::IsAlive(particleRenderer)) return;
    for (engine::Renderer* renderer : RenderersOf(*particleRenderer)) renderer->SetSortingLayerID(newLayer);
}

void HelperMethods::ChangeParticleRendererSortingLayerAndOrder(engine::GameObject* particleRenderer, int newLayer,
                                                               int newSortOrder) {
    if (!engine::IsAlive(particleRenderer)) return;
    for (engine::Renderer* renderer : RenderersOf(*particleRenderer)) {
        renderer->SetSortingLayerID(newLayer);
        renderer->SetSortingOrder(newSortOrder);
    }
}

void HelperMethods::ChangeParticleRendererColor(engine::GameObject* particleRenderer, engine::Color newColor,
                                                bool rootOnly, bool preserveAlpha) {
    if (!engine::IsAlive(particleRenderer)) return;
    auto recolour = [&](engine::ParticleSystem* system) {
        // A renderer's object need not carry a particle system; those without one are left as they
        // are.
        if (!system) return;
        // Each system keeps its own alpha when asked to.
        const float alpha = preserveAlpha ? system->main.startColor.a : newColor.a;
        system->main.startColor = newColor.WithAlpha(alpha);
        system->main.randomBetweenColors = false;
    };
    // The root is asked directly for its system, so it needs no renderer here. The wider walk
    // below finds systems through renderers and misses any that has none.
    if (rootOnly) {
        recolour(particleRenderer->GetComponent<engine::ParticleSystem>());
        return;
    }
    for (engine::Renderer* renderer : RenderersOf(*particleRenderer))
        recolour(renderer->gameObject()->GetComponent<engine::ParticleSystem>());
}

void HelperMethods::SetParticleRendererEmission(engine::GameObject* particleRenderer, bool shouldEmit) {
    if (!engine::IsAlive(particleRenderer)) return;
    // Switches emission only; nothing here clears particles that are already out.
    for (engine::Renderer* renderer : RenderersOf(*particleRenderer))
        if (auto* system = renderer->gameObject()->GetComponent<engine::ParticleSystem>())
            system->emission.enabled = shouldEmit;
}

void HelperMethods::AdjustChildrenSortOrder(int addToSortOrder, engine::GameObject* parent, int minSortOrder,
                                            std::string_view sortingLayerOnRamp) {
    if (!engine::IsAlive(parent)) return;
    for (engine::Renderer* renderer : RenderersOf(*parent)) {
        // The threshold is compared with the present order, and renderers below it keep their
        // layer too. With a minimum of 5 and an addition of 10, order 3 stays and 5 becomes 15.
        // Repeated calls add up.
        if (renderer->sortingOrder() < minSortOrder) continue;
        // Summed in a wider type because two ints could overflow; the clamp then brings the result
        // back into int range.
        const long long order = static_cast<long long>(renderer->sortingOrder()) + addToSortOrder;
        renderer->SetSortingOrder(engine::Mathf::ClampToInt(static_cast<double>(order)));
        renderer->SetSortingLayerName(sortingLayerOnRamp);
    }
}

void HelperMethods::SetChildrenSortOrder(int newSortOrder, engine::GameObject* parent) {
    if (!engine::IsAlive(parent)) return;
    // Gives the parent and its active descendants one common order, so their previous relative
    // order is lost, unlike with AdjustChildrenSortOrder.
    for (engine::Renderer* renderer : RenderersOf(*parent)) renderer->SetSortingOrder(newSortOrder);
}

// ---- Operations no part of the game calls ----------------------------------

engine::Vector3 HelperMethods::ScreenToWorldLength(const engine::Camera& camera, const engine::Vector3& position) {
    // Subtracting the world point of the screen origin removes the camera's own offset. If the
    // origin maps to x = -8 and the position to x = -6, the length is 2.
    return camera.ScreenToWorldPoint(position) - camera.ScreenToWorldPoint(GlobalDeclarations::VECTOR_ZERO);
}

void HelperMethods::AddExplosionForce(engine::Rigidbody2D* body, float explosionForce,
                                      const engine::Vector3& explosionPosition, float explosionRadius) {
    AddExplosionForce(body, explosionForce, explosionPosition, explosionRadius, 0.0f);
}

void HelperMethods::AddExplosionForce(engine::Rigidbody2D* body, float explosionForce,
                                      const engine::Vector3& explosionPosition, float explosionRadius,
                                      float upliftForce) {
    if (!engine::IsAlive(body)) return;
    // A zero radius would divide by zero: there is no blast to feel.
    if (explosionRadius == 0.0f) return;
    const engine::Vector2 away = body->position() - engine::Vector2(explosionPosition);
    const float distance = glm::length(away);
    // Not clamped: beyond the radius the factor turns negative and pulls.
    const float falloff = 1.0f - distance / explosionRadius;
    // At the very centre there is no direction, so the blast adds nothing there, while any uplift
    // still acts at full strength.
    const engine::Vector2 direction = distance > 0.0f ? away / distance : engine::Vector2(0.0f, 0.0f);
    // With force 10 and radius 4, a distance of 1 pushes with 7.5 and a distance of 6 pulls with
    // 5. The uplift below changes sign in the same way.
    body->AddForce(direction * explosionForce * falloff);
    if (upliftForce != 0.0f) body->AddForce(engine::Vector2(0.0f, 1.0f) * upliftForce * falloff);
}

float HelperMethods::CalculateInterpolationAngle(float interpolationPercentage) {
    // Runs linearly from AngleAtTop at 0 to AngleAtTip at 1, and carries on past either angle for
    // values outside that range.
    return GlobalDeclarations::AngleAtTop +
           (GlobalDeclarations::AngleAtTip - GlobalDeclarations::AngleAtTop) * interpolationPercentage;
}

engine::Vector3 HelperMethods::ConvertAngleIntoForceVector(float angle, float percentage) {
    const float sweep = GlobalDeclarations::AngleAtTip - GlobalDeclarations::AngleAtTop;
    // Share of the force turned sideways. With a factor of 0.5 and an angle of half the sweep, f
    // is 0.25: a quarter of force.x and three quarters of force.y, the latter also dampened.
    const float f = sweep == 0.0f ? 0.0f : GlobalDeclarations::MaxHorizontalFlipperForceFactor * angle / sweep;
    const engine::Vector3& force = GlobalDeclarations::FlipperDefaultForce;
    // A percentage of 1 leaves the vertical part undampened; lower percentages weaken it in
    // proportion.
    const float dampening = 1.0f - (1.0f - percentage) * GlobalDeclarations::ForceDampeningAtTop.y;
    return {f * force.x, dampening * (1.0f - f) * force.y, 0.0f};
}

engine::Quaternion HelperMethods::ZRotationFromTo(engine::Vector2 from, engine::Vector2 to) {
    if (glm::length(from) <= 0.0f || glm::length(to) <= 0.0f) return engine::QuaternionIdentity();
    // The difference is not wrapped: from 170 to -170 degrees it is -340, which is the same
    // orientation as a turn of 20.
    const float degrees = (std::atan2(to.y, to.x) - std::atan2(from.y, from.x)) * engine::Mathf::Rad2Deg;
    return engine::QuaternionZ(degrees);
}

float HelperMethods::AngleBetweenVector2(const engine::Vector2& vec1, const engine::Vector2& vec2) {
    const engine::Vector2 difference = vec2 - vec1;
    const float length = glm::length(difference);
    if (length < 1e-15f) return 0.0f;
    // Rounding can push the quotient just past 1, where acos would return NaN.
    const float cosine = engine::Mathf::Clamp(difference.x / length, -1.0f, 1.0f);
    const float degrees = std::acos(cosine) * engine::Mathf::Rad2Deg;
    // acos only covers 0 to 180 degrees, so the sign comes from the y values: from (0, 0) to (0,
    // -1) the result is -90.
    return vec2.y < vec1.y ? -degrees : degrees;
}

// ---- State -----------------------------------------------------------------

std::mt19937& HelperMethods::Rng() {
    // Built on first use with the default seed, so each run starts the same sequence. Callers
    // share this one engine by reference, and each draw advances it for the others.
    static std::mt19937 rng;
    return rng;
}

void HelperMethods::ResetStatics() {
    ResolutionSet = false;
    // Brings the engine back to its freshly built state. It does not touch engine::Random, from
    // which GetRandomOutOfBoardPosition draws.
    Rng().seed(std::mt19937::default_seed);
}

}  // namespace orvane
