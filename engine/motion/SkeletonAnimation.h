#pragma once
// The skeletal animation stand-in: named animations (SkeletonData content)
// on numbered tracks. SetAnimation replaces what a track plays, AddAnimation
// queues after it, SetEmptyAnimation lets the track fall back to the setup
// pose. A one-shot that ends holds its last pose until something replaces it.
// It advances once per frame after the delayed calls (game time, times
// `timeScale`, or real time with `unscaledTime`); a disabled component holds
// its pose.
//
// The look is drawn on `poseRoot` (the component's own object unless set):
// its local position, z rotation and scale relative to the setup pose taken
// when the component wakes, the alpha of its sprite or mesh renderer, and an
// optional sprite per animation.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/SkeletonData.h"
#include "engine/motion/TrackEntry.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class AnimationModule;
class Sprite;
class Transform;

class SkeletonAnimation : public Behaviour {
public:
    SkeletonAnimation();
    ~SkeletonAnimation() override;

    void SetSkeletonData(const SkeletonData* data);
    // From the registry; false with a log line when there is none by that name.
    bool SetSkeletonData(std::string_view registryName);
    const SkeletonData* skeletonData() const { return data_; }

    // Each returns the new entry (null with a log line for an unknown
    // animation); keep the pointer to attach handlers.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view animationName, bool loop);
    // Queued after the last entry of the track: `delay` seconds after that one
    // starts, or, for a delay of 0 or less, at its end plus `delay`. On an
    // empty track it plays after `delay`.
    std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view animationName, bool loop, float delay = 0.0f);
    std::shared_ptr<TrackEntry> SetEmptyAnimation(int track, float mixDuration = 0.0f);
    void ClearTrack(int track);
    void ClearTracks();
    // The entry a track plays now, or null.
    TrackEntry* GetCurrent(int track) const;

    // Handlers for every track, after the entry's own.
    TrackEntry::Handler onStart;
    TrackEntry::Handler onComplete;
    TrackEntry::Handler onEnd;

    float timeScale = 1.0f;
    bool unscaledTime = false;
    // Played on track 0 when the component is enabled with nothing playing.
    std::string startingAnimation;
    bool startingLoop = true;

    Transform* poseRoot() const;
    void SetPoseRoot(Transform* root);
    // Back to the pose taken when the component woke.
    void SetToSetupPose();

    // Advances every track by `deltaTime` seconds (before timeScale). The
    // frame loop calls it; tests may too.
    void Advance(float deltaTime);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::vector<std::shared_ptr<TrackEntry>> queue;
    };
    struct SetupPose {
        bool taken = false;
        Vector3 position{0.0f};
        Vector3 angles{0.0f};
        Vector3 scale{1.0f};
        float alpha = 1.0f;
        Sprite* sprite = nullptr;
    };

    std::shared_ptr<TrackEntry> NewEntry(int track, const SkeletonAnimationData* animation, bool loop);
    Track& TrackAt(int track);
    void End(TrackEntry& entry);
    void Fire(TrackEntry& entry, TrackEntry::Handler TrackEntry::*own, const TrackEntry::Handler& shared);
    void AdvanceTrack(std::size_t track, float deltaTime);
    void TakeSetupPose();
    void ApplyPose();
    bool CurrentIs(std::size_t track, const TrackEntry* entry) const;

    const SkeletonData* data_ = nullptr;
    std::vector<Track> tracks_;
    Ref<Transform> poseRoot_;
    SetupPose setup_;
    // Which parts of the pose the last frame wrote, so they can be put back.
    bool wrotePosition_ = false, wroteRotation_ = false, wroteScale_ = false, wroteAlpha_ = false;
    const std::string* shownSprite_ = nullptr;
    AnimationModule* module_ = nullptr;
};

}  // namespace engine
