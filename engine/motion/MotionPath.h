#pragma once
// A path through points: straight lines or a Catmull-Rom curve. It is
// travelled at constant speed: Evaluate(t) is the point at the share t of the
// path's length, which is measured over `resolution` pieces per segment. A
// path can be evaluated at any time, without a tween playing it.

#include <vector>

#include "engine/motion/TweenTypes.h"
#include "engine/scene/Math.h"

namespace engine {

class MotionPath {
public:
    MotionPath() = default;
    explicit MotionPath(std::vector<Vector3> points, PathType type = PathType::CatmullRom, int resolution = 10);

    // The point at the share t (clamped to 0..1) of the length.
    Vector3 Evaluate(float t) const;
    float Length() const { return length_; }
    const std::vector<Vector3>& points() const { return points_; }
    PathType type() const { return type_; }
    int resolution() const { return resolution_; }

    // The point at parameter u (0..1) of segment `segment` (between points
    // segment and segment + 1); the ends reuse their end point as the outer
    // control point.
    Vector3 SegmentPoint(int segment, float u) const;

    // The uniform Catmull-Rom curve between p1 (u = 0) and p2 (u = 1).
    static Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float u);

private:
    void Measure();

    std::vector<Vector3> points_;
    std::vector<float> distance_;  // path length at each sample, samples at u = j / resolution
    PathType type_ = PathType::CatmullRom;
    int resolution_ = 10;
    float length_ = 0.0f;
};

}  // namespace engine
