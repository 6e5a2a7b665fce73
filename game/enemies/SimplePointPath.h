#pragma once
// One walker glides along a smooth curve through points: Catmull-Rom through
// the points' positions at the moment it starts, position only, at an even
// pace. A looping path runs endlessly and never reports an end.

#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"
#include "game/enemies/IFollowPath.h"

namespace orvane {

class SimplePointPath : public VantorBehaviour2D, public IFollowPath {
public:
    SimplePointPath() { callbackFlags_ = 0; }

    std::vector<engine::Ref<engine::Transform>> PathPoints;
    bool LoopPath = false;
    bool StartAtRandom = false;
    float Duration = 1.0f;
    float StartDelay = 0.0f;
    Callback FinishedCallback;
    // Moved from the start when set; its id names the movement tween.
    engine::Ref<engine::GameObject> PathWalker;

    float PathDuration() const override { return Duration; }
    void SetPathDuration(float value) override { Duration = value; }
    float PathStartDelay() const override { return StartDelay; }
    void SetPathStartDelay(float value) override { StartDelay = value; }
    bool StartAtRandomPoint() const override { return StartAtRandom; }
    void SetStartAtRandomPoint(bool value) override { StartAtRandom = value; }
    bool Loop() const override { return LoopPath; }
    void SetLoop(bool value) override { LoopPath = value; }
    const Callback& MovementFinishedCallback() const override { return FinishedCallback; }
    void SetMovementFinishedCallback(Callback value) override { FinishedCallback = std::move(value); }

    void PutOnPath(engine::GameObject* pathWalker, bool orientToPath) override;
    engine::Vector3 GetPathInitialPosition() const override;
    std::vector<engine::Transform*> GetPathPoints() const override;
    std::vector<engine::Vector3> GetPathPointsAsVector() const override;
    std::vector<engine::Vector3> GetPathPointsAsVectorInternal() const { return GetPathPointsAsVector(); }

    // Rotates the points to start at a uniformly drawn one.
    void ShufflePath();
    // Appends the current first point (the list grows at every call).
    void CloseLoop();
    void NotifyObservers();

    void Start() override;

private:
    engine::Routine _FollowPathIn(float seconds, engine::Ref<engine::GameObject> walker, bool orientToPath);
};

}  // namespace orvane
