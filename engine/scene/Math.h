/*
 * Supplies the glm aliases, an RGBA colour and small inline maths helpers. Angles are passed in
 * degrees and turned into radians just before glm or the trigonometric functions need them. Repeat
 * is the base of PingPong and DeltaAngle, and the float to int conversions end in ClampToInt, so
 * out-of-range values saturate.
 */
#pragma once
// Vector, rotation and colour types shared by every engine layer and the game.

#define GLM_ENABLE_EXPERIMENTAL
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color&) const = default;
    // Scales alpha along with the colour channels; follow with WithAlpha to keep the opacity.
    // Results are not clamped, so channels may leave 0..1.
    Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color Cyan() { return {0, 1, 1, 1}; }
    static constexpr Color Magenta() { return {1, 0, 1, 1}; }
    static Color Lerp(const Color& a, const Color& b, float t) {
        // Clamping keeps the result between the two colours: t = 2 gives b, not a point beyond it.
        t = std::clamp(t, 0.0f, 1.0f);
        return a + (b - a) * t;
    }
    static Color FromHex(std::uint32_t rgb, float alpha = 1.0f) {
        // Takes 0xRRGGBB and ignores the top eight bits. 0xFF8000 gives r = 255/255 = 1, g =
        // 128/255, about 0.502, and b = 0.
        return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
    }
};

namespace Mathf {
constexpr float PI = 3.14159265358979323846f;
constexpr float Deg2Rad = PI / 180.0f;
constexpr float Rad2Deg = 180.0f / PI;
constexpr float Epsilon = 1.17549435e-38f;
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Where `v` lies between a and b, clamped to 0..1; 0 when a == b.
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
inline float MoveTowards(float current, float target, float maxDelta) {
    // Landing exactly on the target avoids overshoot: from 0 towards 10 in steps of 3 the values
    // are 3, 6, 9, 10. A negative maxDelta moves away from the target.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
inline bool Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude, about 0.001 for values near 1000, and has a
    // floor of 1e-6 so that values near zero can still match.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}
// Using floor rather than fmod wraps negative input upwards: -30 with length 360 gives -30 + 360 =
// 330. The clamp absorbs rounding error at the ends. The length must be positive.
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
inline float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // Rises to length and falls back over a period of twice the length: t = 5 with length 3 gives
    // 3 - |5 - 3| = 1.
    return length - std::fabs(t - length);
}
inline float DeltaAngle(float current, float target) {
    // Picks the shorter way round, in (-180, 180]: from 350 to 10 the difference -340 wraps to 20,
    // and from 10 to 350 it is 340, which becomes -20.
    float d = Repeat(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}
inline float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
// Float to int with the value clamped into int's range (NaN gives 0).
inline int ClampToInt(double v) {
    if (std::isnan(v)) return 0;
    // The limits are tested before the cast because converting an out-of-range double to int is
    // undefined behaviour.
    if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}
// Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
inline int RoundToInt(double v) { return ClampToInt(std::nearbyint(v)); }
inline int FloorToInt(double v) { return ClampToInt(std::floor(v)); }
inline int CeilToInt(double v) { return ClampToInt(std::ceil(v)); }
}  // namespace Mathf

// Rotations are about Z in a 2D game, but kept as quaternions so that tweens
// and parenting compose the way the game expects.
inline Quaternion QuaternionEuler(float xDeg, float yDeg, float zDeg) {
    return glm::quat(glm::vec3(xDeg * Mathf::Deg2Rad, yDeg * Mathf::Deg2Rad, zDeg * Mathf::Deg2Rad));
}
inline Quaternion QuaternionZ(float zDeg) { return glm::angleAxis(zDeg * Mathf::Deg2Rad, glm::vec3(0, 0, 1)); }
// This constructor takes w first, so the 1 is the scalar part.
inline Quaternion QuaternionIdentity() { return glm::quat(1, 0, 0, 0); }
// Euler angles in degrees, each in [0, 360).
Vector3 EulerAngles(const Quaternion& q);
// The Z angle of a rotation in degrees, in (-180, 180].
float AngleZ(const Quaternion& q);

// Positive degrees turn x towards y: (1, 0) by 90 gives about (0, 1).
inline Vector2 Rotate2D(Vector2 v, float degrees) {
    const float r = degrees * Mathf::Deg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace engine
