#pragma once
// A path that walkers are put on: the point paths, the circling and hopping
// paths and the sections of the worm's route implement it.

#include <functional>
#include <vector>

#include "engine/scene/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace orvane {

class IFollowPath {
public:
    using Callback = std::function<void()>;

    virtual ~IFollowPath() = default;

    // Seconds of one pass.
    virtual float PathDuration() const = 0;
    virtual void SetPathDuration(float value) = 0;
    // Seconds before the movement starts.
    virtual float PathStartDelay() const = 0;
    virtual void SetPathStartDelay(float value) = 0;
    virtual bool StartAtRandomPoint() const = 0;
    virtual void SetStartAtRandomPoint(bool value) = 0;
    virtual bool Loop() const = 0;
    virtual void SetLoop(bool value) = 0;
    // Called when a pass ends (paths that never end one never call it).
    virtual const Callback& MovementFinishedCallback() const = 0;
    virtual void SetMovementFinishedCallback(Callback value) = 0;

    virtual void PutOnPath(engine::GameObject* pathWalker, bool orientToPath) = 0;
    // Where a new walker starts, in world space.
    virtual engine::Vector3 GetPathInitialPosition() const = 0;
    virtual std::vector<engine::Transform*> GetPathPoints() const = 0;
    // World positions of the points, in order, read at the moment of the call.
    virtual std::vector<engine::Vector3> GetPathPointsAsVector() const = 0;
};

}  // namespace orvane
