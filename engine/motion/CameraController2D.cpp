/*
 * Moves a 2D camera toward weighted targets, holds it inside optional boundaries and lays shakes
 * on top. Step does this in a fixed order: it takes last frame's shake off the position, updates
 * the target weights, eases each axis toward its aim, clamps the view, then adds the new shake.
 * Follow and shake stay separate because lastShake_ records exactly what was added, which both
 * Step and OnDisable subtract again. Targets and shakes may be changed between steps, and fades
 * take effect through the weights.
 */
#include "engine/motion/CameraController2D.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/motion/CameraControllerModule.h"
#include "engine/motion/CameraNumericBoundaries.h"
#include "engine/motion/ShakeCurve.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Runtime.h"

namespace engine {

namespace {

// Critically damped easing toward `target` (no overshoot, no jitter at low
// frame rates); a smoothness of 0 arrives at once.
float SmoothToward(float current, float target, float& velocity, float smoothness, float dt) {
    if (smoothness <= 0.0f) {
        velocity = 0.0f;
        return target;
    }
    // A step of no time keeps both position and velocity, so a pause does not break the easing.
    if (dt <= 0.0f) return current;
    const float omega = 2.0f / smoothness;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // Never pass the target.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        // Speed left over here would carry the next step beyond the target.
        velocity = 0.0f;
    }
    return out;
}

}  // namespace

CameraController2D::CameraController2D() { callbackFlags_ = 0; }

CameraController2D::~CameraController2D() {
    if (Runtime* rt = Runtime::Current())
        if (auto* module = rt->FindModule<CameraControllerModule>()) module->Remove(this);
}

CameraController2D* CameraController2D::OfMainCamera() {
    Camera* camera = Camera::main();
    return camera ? camera->GetComponent<CameraController2D>() : nullptr;
}

void CameraController2D::Awake() {
    const Vector3 p = transform()->position();
    // Waking overwrites restPosition, so a custom value has to be set after Awake.
    restPosition = {p.x, p.y};
    goal_ = restPosition;
}

void CameraController2D::OnEnable() {
    if (Runtime* rt = Runtime::Current()) rt->Module<CameraControllerModule>().Add(this);
}

void CameraController2D::OnDisable() {
    if (Runtime* rt = Runtime::Current())
        if (auto* module = rt->FindModule<CameraControllerModule>()) module->Remove(this);
    // Leave the camera where the follow put it, without the shake.
    if (lastShake_ != Vector3(0.0f)) transform()->SetPosition(transform()->position() - lastShake_);
    // Without this reset, the first Step after enabling again would subtract the same offset a
    // second time.
    lastShake_ = Vector3(0.0f);
    StopShaking();
}

CameraNumericBoundaries* CameraController2D::numericBoundaries() const {
    return GetComponent<CameraNumericBoundaries>();
}

// ---- Targets ---------------------------------------------------------------

void CameraController2D::AddCameraTarget(Transform* target, float targetInfluenceH, float targetInfluenceV,
                                         float duration, Vector2 targetOffset) {
    if (!target) return;
    CameraTarget* entry = nullptr;
    for (CameraTarget& t : targets_)
        if (t.target.Get() == target) entry = &t;
    if (!entry) {
        targets_.push_back({});
        entry = &targets_.back();
        entry->target = Ref<Transform>(target);
        // Only a new entry gets a starting weight. A target that is fading out keeps its current
        // weight when added again with a duration, so it turns round without a jump.
        entry->weight = duration > 0.0f ? 0.0f : 1.0f;
    }
    entry->influenceH = targetInfluenceH;
    entry->influenceV = targetInfluenceV;
    entry->offset = targetOffset;
    entry->blendRate = duration > 0.0f ? 1.0f / duration : 0.0f;
    if (duration <= 0.0f) entry->weight = 1.0f;
}

void CameraController2D::RemoveCameraTarget(Transform* target, float duration) {
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        if (targets_[i].target.Get() != target) continue;
        if (duration > 0.0f) {
            // The entry stays until UpdateWeights sees its weight reach 0. The rate assumes a full
            // weight: with a duration of 2 it is -0.5 per second, so a target at weight 0.5 is
            // gone after 1 s.
            targets_[i].blendRate = -1.0f / duration;
        } else {
            targets_.erase(targets_.begin() + static_cast<std::ptrdiff_t>(i));
        }
        return;
    }
}

void CameraController2D::RemoveAllCameraTargets(float duration) {
    if (duration <= 0.0f) {
        targets_.clear();
        return;
    }
    for (CameraTarget& t : targets_) t.blendRate = -1.0f / duration;
}

// Must run before Step reads the targets: it drops entries whose transform is gone, and Step
// dereferences the rest without a check.
void CameraController2D::UpdateWeights(float deltaTime) {
    for (std::size_t i = 0; i < targets_.size();) {
        CameraTarget& t = targets_[i];
        t.weight = std::clamp(t.weight + t.blendRate * deltaTime, 0.0f, 1.0f);
        if (t.weight >= 1.0f && t.blendRate > 0.0f) t.blendRate = 0.0f;
        // Gone, or faded out: dropped.
        if (!t.target.Get() || (t.blendRate < 0.0f && t.weight <= 0.0f)) {
            targets_.erase(targets_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }
}

// ---- Shakes ----------------------------------------------------------------

bool CameraController2D::Shake(std::string_view presetName) {
    Runtime* rt = Runtime::Current();
    const ShakePreset* preset = rt ? rt->registry().Find<ShakePreset>(presetName) : nullptr;
    if (!preset) {
        Log::Warning("CameraController2D: there is no shake preset named '" + std::string(presetName) + "'");
        return false;
    }
    Shake(*preset);
    return true;
}

void CameraController2D::Shake(const ShakePreset& preset) {
    if (preset.duration <= 0.0f) return;
    // A free slot, or else the one closest to its end.
    ActiveShake* slot = &shakes_[0];
    for (ActiveShake& s : shakes_) {
        if (!s.active) {
            slot = &s;
            break;
        }
        // Compares progress, not seconds left: 0.9 s into a 1 s shake gives way before 1 s into a
        // 2 s one. The early return for durations of 0 or less keeps this division valid.
        if (s.elapsed / s.preset.duration > slot->elapsed / slot->preset.duration) slot = &s;
    }
    ++shakeCount_;
    slot->preset = preset;
    slot->elapsed = 0.0f;
    slot->shakes = ShakeCurve::ShakeCount(preset.duration, preset.vibrato);
    // The running count makes the seed differ when the same preset is played again.
    slot->seed = (GetInstanceID() << 20) ^ (shakeCount_ * 0x9E3779B97F4A7C15ull);
    slot->active = true;
}

void CameraController2D::StopShaking() {
    for (ActiveShake& s : shakes_) s.active = false;
}

bool CameraController2D::IsShaking() const {
    for (const ActiveShake& s : shakes_)
        if (s.active) return true;
    return false;
}

Vector3 CameraController2D::AdvanceShakes(float deltaTime) {
    Vector3 offset(0.0f);
    for (ActiveShake& s : shakes_) {
        if (!s.active) continue;
        s.elapsed += deltaTime;
        // A finished shake adds nothing in its last frame, so the camera comes back to the
        // followed position. Shakes running together simply add up.
        if (s.elapsed >= s.preset.duration) {
            s.active = false;
            continue;
        }
        const Vector3 strength(s.preset.strength.x, s.preset.strength.y, 0.0f);
        offset += ShakeCurve::Shake(strength, s.shakes, s.preset.randomness, s.preset.fadeOut, s.seed,
                                    s.elapsed / s.preset.duration);
    }
    return offset;
}

// ---- Step ------------------------------------------------------------------

void CameraController2D::Step(float deltaTime) {
    Transform* self = transform();
    // Where the camera stands without last frame's shake.
    const Vector3 current = self->position() - lastShake_;
    UpdateWeights(deltaTime);

    // The weighted aim per axis.
    float weightX = 0.0f, weightY = 0.0f, sumX = 0.0f, sumY = 0.0f;
    for (const CameraTarget& t : targets_) {
        const Vector3 p = t.target->position();
        // A negative influence counts as 0 and cannot push the camera away.
        const float wx = std::max(0.0f, t.influenceH) * t.weight;
        const float wy = std::max(0.0f, t.influenceV) * t.weight;
        weightX += wx;
        weightY += wy;
        sumX += wx * (p.x + t.offset.x);
        sumY += wy * (p.y + t.offset.y);
    }
    const auto aim = [](float sum, float weight, float rest) {
        // One target at 10 with weight 0.5 and a rest of 0 gives 5 + 0.5 * 0 = 5; two of weight 1
        // at 4 and 8 give 12 / 2 = 6. Both branches agree at a weight of 1, so a fade crosses it
        // smoothly.
        return weight >= 1.0f ? sum / weight : sum + (1.0f - weight) * rest;
    };
    Vector3 next = current;
    // An axis that is not followed reports the camera's own position as its goal.
    goal_ = {current.x, current.y};
    if (followHorizontal && weightX > 0.0f) {
        goal_.x = aim(sumX, weightX, restPosition.x);
        next.x = SmoothToward(current.x, goal_.x, velocity_.x, horizontalFollowSmoothness, deltaTime);
    } else {
        // Following starts from rest when it resumes, not with the speed it had before.
        velocity_.x = 0.0f;
    }
    if (followVertical && weightY > 0.0f) {
        goal_.y = aim(sumY, weightY, restPosition.y);
        next.y = SmoothToward(current.y, goal_.y, velocity_.y, verticalFollowSmoothness, deltaTime);
    } else {
        velocity_.y = 0.0f;
    }

    // The view stays inside the boundaries while they are switched on.
    if (CameraNumericBoundaries* bounds = numericBoundaries(); bounds && bounds->isActiveAndEnabled()) {
        Camera* camera = GetComponent<Camera>();
        if (camera) {
            const float limited = bounds->LimitSize(camera->orthographicSize(), camera->aspect());
            // The size is only ever reduced here, and before the half extents are taken, so the
            // clamp works with the view that will be shown.
            if (limited < camera->orthographicSize()) camera->SetOrthographicSize(limited);
        }
        // Without a camera the extents are 0 and only the centre point is kept inside.
        const float halfHeight = camera ? camera->orthographicSize() : 0.0f;
        const float halfWidth = camera ? halfHeight * camera->aspect() : 0.0f;
        const Vector2 clamped = bounds->Clamp({next.x, next.y}, halfWidth, halfHeight);
        next.x = clamped.x;
        next.y = clamped.y;
    }

    // Added after the clamp, so a shake may carry the view past the boundaries for a moment.
    lastShake_ = AdvanceShakes(deltaTime);
    self->SetPosition(next + lastShake_);
}

}  // namespace engine
