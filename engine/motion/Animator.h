#pragma once
// Plays the clips of an AnimatorController on its object and children. One
// layer; states are clips by name. Enabling the animator (or its object)
// restarts the default state from its start; a disabled animator holds its
// pose. Animators advance after the delayed calls of each frame, before the
// tweens, in game time or (with UnscaledTime) in real time, times `speed`.
// Events call named methods on the behaviours of the animator's object.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/motion/AnimatedProperties.h"
#include "engine/motion/AnimatorController.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class AnimationModule;
class GameObject;

enum class AnimatorUpdateMode : std::uint8_t { Normal, UnscaledTime };

struct AnimatorStateInfo {
    const AnimationClip* clip = nullptr;
    // Time in the state over the clip's length; past 1 its whole part counts
    // the loops played (a clip that does not loop holds its last pose).
    float normalizedTime = 0.0f;
    float length = 0.0f;
    bool loop = false;
    float speed = 1.0f;

    bool IsName(std::string_view stateName) const { return clip && clip->name == stateName; }
    std::string_view name() const { return clip ? std::string_view(clip->name) : std::string_view(); }
};

class Animator : public Behaviour {
public:
    Animator();
    ~Animator() override;

    void SetController(const AnimatorController* controller);
    // From the registry; false with a log line when there is none by that name.
    bool SetController(std::string_view registryName);
    const AnimatorController* runtimeAnimatorController() const { return controller_; }
    // The controller's clips in order (empty without one).
    const std::vector<AnimationClip>& animationClips() const;

    // Plays `stateName` from `normalizedTime` (0 = its start). Only layer 0
    // exists; -1 means the default layer. Unknown states log and do nothing.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
    bool HasState(std::string_view stateName) const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;

    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    // Advances the current state by `deltaTime` seconds (already scaled by
    // speed), writes the pose and runs the events passed. The frame loop
    // calls it; tests may too.
    void Advance(float deltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct FloatBinding {
        Ref<GameObject> object;
        const AnimatedProperties::FloatSetter* setter = nullptr;
        const AnimationCurve* curve = nullptr;
    };
    struct ReferenceBinding {
        Ref<GameObject> object;
        const AnimatedProperties::ReferenceSetter* setter = nullptr;
        const ReferenceCurve* curve = nullptr;
        int lastKey = -1;
    };

    void StartState(const AnimationClip* clip, float time);
    void Bind();
    void Sample();
    void RunEvents(double from, double to, bool includeFrom);
    void Dispatch(const std::string& functionName);

    const AnimatorController* controller_ = nullptr;
    const AnimationClip* clip_ = nullptr;
    double time_ = 0.0;
    bool eventsFromStart_ = true;
    // A clip that does not loop has been sampled at its end: its last pose
    // holds, and sampling it again would only write the same values.
    bool holding_ = false;
    std::uint64_t playSerial_ = 0;
    std::vector<FloatBinding> floats_;
    std::vector<ReferenceBinding> references_;
    AnimationModule* module_ = nullptr;
};

}  // namespace engine
