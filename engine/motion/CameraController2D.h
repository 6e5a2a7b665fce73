#pragma once
// The 2D camera controller on the main camera. It follows weighted targets,
// eases toward them per axis, keeps the view inside its numeric boundaries
// (a CameraNumericBoundaries on the same object) and adds named shakes. It
// runs once per frame after the late tweens, in real time, so the camera
// follows and shakes in slow motion too.
//
// Targets: on each axis the camera aims at the average of the targets'
// positions (plus offsets) weighted by their influence on that axis. When
// the influences on an axis add up to less than 1, the rest of the weight
// stays on `restPosition` (where the camera was when it woke), so a single
// target of influence 0.5 pulls the camera half way. With no influence on an
// axis the controller leaves that axis alone, so other code may move it.
// A target added or removed with a duration fades its weight in or out.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/motion/ShakePreset.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math.h"

namespace engine {

class CameraNumericBoundaries;
class Transform;

struct CameraTarget {
    Ref<Transform> target;
    float influenceH = 1.0f;
    float influenceV = 1.0f;
    Vector2 offset{0.0f};
    float weight = 1.0f;     // how far it has blended in, 0..1
    float blendRate = 0.0f;  // weight per second; below 0 while it leaves
};

class CameraController2D : public Behaviour {
public:
    CameraController2D();
    ~CameraController2D() override;

    // The controller on the main camera, or null.
    static CameraController2D* OfMainCamera();

    // Adding a target already followed updates its influences and offset.
    void AddCameraTarget(Transform* target, float targetInfluenceH = 1.0f, float targetInfluenceV = 1.0f,
                         float duration = 0.0f, Vector2 targetOffset = Vector2(0.0f));
    void RemoveCameraTarget(Transform* target, float duration = 0.0f);
    void RemoveAllCameraTargets(float duration = 0.0f);
    const std::vector<CameraTarget>& cameraTargets() const { return targets_; }

    // A preset from the registry; false with a log line when unknown.
    bool Shake(std::string_view presetName);
    void Shake(const ShakePreset& preset);
    void StopShaking();
    bool IsShaking() const;
    // The shake offset written last frame.
    Vector3 shakeOffset() const { return lastShake_; }

    // The boundaries component on this object, or null.
    CameraNumericBoundaries* numericBoundaries() const;

    // Seconds to close most of the distance to the targets; 0 snaps.
    float horizontalFollowSmoothness = 0.15f;
    float verticalFollowSmoothness = 0.15f;
    bool followHorizontal = true;
    bool followVertical = true;
    Vector2 restPosition{0.0f};

    // Where the targets pulled the camera last frame (before smoothing).
    Vector2 goal() const { return goal_; }

    // One step of `deltaTime` seconds. The frame loop calls it; tests may too.
    void Step(float deltaTime);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct ActiveShake {
        ShakePreset preset;
        float elapsed = 0.0f;
        int shakes = 1;
        std::uint64_t seed = 0;
        bool active = false;
    };
    static constexpr std::size_t kMaxShakes = 4;

    void UpdateWeights(float deltaTime);
    Vector3 AdvanceShakes(float deltaTime);

    std::vector<CameraTarget> targets_;
    std::array<ActiveShake, kMaxShakes> shakes_{};
    std::uint64_t shakeCount_ = 0;
    Vector3 lastShake_{0.0f};
    Vector2 velocity_{0.0f};
    Vector2 goal_{0.0f};
};

}  // namespace engine
