/*
 * Samples the object's pose on each Update into a newest-first list, where entry 0 follows the
 * object and the entries behind it stay where they were fixed. Update drops expired points,
 * loosens the thresholds, then either moves entry 0 or calls InsertPoint to start a new one. The
 * distance test reads entry 1, so the list is first filled to two points.
 */
#include "game/table/BallCustomTrail.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace orvane {

namespace {

constexpr int kGrowth = 50;

float AngleBetween(const engine::Quaternion& a, const engine::Quaternion& b) {
    // Opposite quaternions describe the same rotation, hence the absolute value; the cap at 1
    // keeps acos from returning NaN after rounding.
    const float dot = std::min(1.0f, std::fabs(glm::dot(a, b)));
    return 2.0f * std::acos(dot) * engine::Mathf::Rad2Deg;
}

}  // namespace

float BallCustomTrail::Point::timeAlive() const { return engine::Time::time() - timeCreated; }

void BallCustomTrail::SetPointToObject(Point& point) {
    engine::Transform* self = transform();
    point.timeCreated = engine::Time::time();
    point.position = self->position();
    point.rotation = self->rotation();
}

void BallCustomTrail::InsertPoint() {
    if (pointCnt >= static_cast<int>(points.size())) points.resize(points.size() + kGrowth);
    // The old entry 0 becomes entry 1 with the pose it was last given, and slot 0 is free for the
    // new point.
    std::move_backward(points.begin(), points.begin() + pointCnt, points.begin() + pointCnt + 1);
    ++pointCnt;
    SetPointToObject(points[0]);
    if (TrailParticle) {
        engine::Transform* self = transform();
        engine::Instantiate(*TrailParticle, self->position(), self->rotation());
    }
}

void BallCustomTrail::Update() {
    if (!emit) emittingDone = true;
    if (emittingDone) emit = false;

    // Oldest points sit at the end.
    while (pointCnt > 0 && points[static_cast<std::size_t>(pointCnt - 1)].timeAlive() > lifeTime) --pointCnt;

    // With the default settings, 31 points raise the limits to 2.1 degrees and 1.05 units, and the
    // next raise needs 32 points.
    if (pointCnt > optimizeCount) {
        maxAngle += optimizeAngleInterval;
        maxVertexDistance += optimizeDistanceInterval;
        optimizeCount = optimizeCount < std::numeric_limits<int>::max() ? optimizeCount + 1 : optimizeCount;
    }

    if (!emit) return;
    if (pointCnt == 0) {
        InsertPoint();
        InsertPoint();
    } else if (pointCnt == 1) {
        InsertPoint();
    }

    engine::Transform* self = transform();
    const Point& previous = points[1];
    const float squared = glm::dot(self->position() - previous.position, self->position() - previous.position);
    // With the defaults, a move of 0.5 gives 0.25, above 0.01 but below 1, so it also needs a turn
    // of more than 2 degrees.
    const bool farEnough = squared > minVertexDistance * minVertexDistance;
    const bool tooFar = squared > maxVertexDistance * maxVertexDistance;
    if (farEnough && (tooFar || AngleBetween(self->rotation(), previous.rotation) > maxAngle)) {
        InsertPoint();
        return;
    }
    SetPointToObject(points[0]);
}

}  // namespace orvane
