/*
 * Turns a share of a path's length into a point on the path. The constructor measures the path
 * once into a table of running lengths, and Evaluate searches that table for the segment and curve
 * parameter at a given distance. SegmentPoint supplies the geometry for both steps, so the
 * measured curve and the returned points agree.
 */
#include "engine/motion/MotionPath.h"

#include <algorithm>
#include <cmath>

namespace engine {

MotionPath::MotionPath(std::vector<Vector3> points, PathType type, int resolution)
    : points_(std::move(points)), type_(type), resolution_(std::max(1, resolution)) {
    // Straight lines need no subdivision to be measured exactly.
    if (type_ == PathType::Linear) resolution_ = 1;
    Measure();
}

Vector3 MotionPath::CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float u) {
    const float u2 = u * u;
    const float u3 = u2 * u;
    // At u = 0 only 2 * p1 is left, which gives p1; at u = 1 the terms sum to 2 * p2, which gives
    // p2, so neighbouring segments meet.
    return 0.5f * ((2.0f * p1) + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
}

Vector3 MotionPath::SegmentPoint(int segment, float u) const {
    const int last = static_cast<int>(points_.size()) - 1;
    if (last < 0) return Vector3(0.0f);
    if (last == 0) return points_[0];
    segment = std::clamp(segment, 0, last - 1);
    const Vector3& p1 = points_[static_cast<std::size_t>(segment)];
    const Vector3& p2 = points_[static_cast<std::size_t>(segment + 1)];
    if (type_ == PathType::Linear) return p1 + (p2 - p1) * u;
    const Vector3& p0 = points_[static_cast<std::size_t>(std::max(segment - 1, 0))];
    const Vector3& p3 = points_[static_cast<std::size_t>(std::min(segment + 2, last))];
    return CatmullRom(p0, p1, p2, p3, u);
}

void MotionPath::Measure() {
    distance_.clear();
    length_ = 0.0f;
    // The table may stay empty here, because Evaluate returns before reading it for such paths.
    if (points_.size() < 2) return;
    const int segments = static_cast<int>(points_.size()) - 1;
    distance_.reserve(static_cast<std::size_t>(segments * resolution_ + 1));
    distance_.push_back(0.0f);
    Vector3 previous = points_.front();
    for (int s = 0; s < segments; ++s) {
        for (int j = 1; j <= resolution_; ++j) {
            const Vector3 p = SegmentPoint(s, static_cast<float>(j) / static_cast<float>(resolution_));
            // Adding up chord lengths keeps the table from ever decreasing, which the binary
            // search in Evaluate relies on.
            length_ += glm::length(p - previous);
            distance_.push_back(length_);
            previous = p;
        }
    }
}

Vector3 MotionPath::Evaluate(float t) const {
    if (points_.empty()) return Vector3(0.0f);
    if (points_.size() == 1 || length_ <= 0.0f) return points_.front();
    const float target = std::clamp(t, 0.0f, 1.0f) * length_;

    // The sample interval that holds the distance, then the parameter inside it.
    auto it = std::upper_bound(distance_.begin(), distance_.end(), target);
    std::size_t j = it == distance_.begin() ? 0 : static_cast<std::size_t>(it - distance_.begin()) - 1;
    // At the full length the search runs off the end; stepping back to the last interval keeps j +
    // 1 valid.
    j = std::min(j, distance_.size() - 2);
    const float span = distance_[j + 1] - distance_[j];
    const float f = span > 0.0f ? std::clamp((target - distance_[j]) / span, 0.0f, 1.0f) : 0.0f;
    // Samples are counted across all segments: with resolution 10, j = 12 and f = 0.5 give g =
    // 1.25, which is segment 1 at u = 0.25.
    const float g = (static_cast<float>(j) + f) / static_cast<float>(resolution_);
    const int segments = static_cast<int>(points_.size()) - 1;
    // At the end of the path g equals the segment count, and the cap turns that into the last
    // segment at u = 1.
    const int segment = std::min(static_cast<int>(std::floor(g)), segments - 1);
    return SegmentPoint(segment, g - static_cast<float>(segment));
}

}  // namespace engine
