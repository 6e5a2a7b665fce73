#include "engine/scene/Math.h"

namespace engine {

namespace {
float Wrap360(float deg) {
    float d = std::fmod(deg, 360.0f);
    if (d < 0) d += 360.0f;
    if (d >= 360.0f - 1e-4f) d = 0.0f;
    return d;
}
}  // namespace

Vector3 EulerAngles(const Quaternion& q) {
    // For pure Z rotations (nearly everything in this game) glm's generic
    // decomposition can flip X and Y by 180; take the planar angle directly.
    if (std::fabs(q.x) < 1e-6f && std::fabs(q.y) < 1e-6f) return {0.0f, 0.0f, Wrap360(AngleZ(q))};
    const glm::vec3 e = glm::eulerAngles(q);
    return {Wrap360(e.x * Mathf::Rad2Deg), Wrap360(e.y * Mathf::Rad2Deg), Wrap360(e.z * Mathf::Rad2Deg)};
}

float AngleZ(const Quaternion& q) {
    const float siny = 2.0f * (q.w * q.z + q.x * q.y);
    const float cosy = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    return std::atan2(siny, cosy) * Mathf::Rad2Deg;
}

}  // namespace engine
