/*
 * Sends a walker along the points with a single path tween. PutOnPath arranges the point list and
 * starts a coroutine, which waits out the delay, reads the positions, places the walker on the
 * first and starts the tween. The end of the tween reaches the owner through FinishedCallback.
 */
#include "game/enemies/SimplePointPath.h"

#include <algorithm>

#include "engine/motion/Tweens.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"

namespace orvane {

void SimplePointPath::Start() {
    if (engine::GameObject* walker = PathWalker.Get()) PutOnPath(walker, false);
}

void SimplePointPath::PutOnPath(engine::GameObject* pathWalker, bool orientToPath) {
    // The shuffle must come before the closing, so that the loop ends on the new first point: A,
    // B, C rotated by 1 is B, C, A and closes as B, C, A, B. Both steps change PathPoints itself.
    if (StartAtRandom) ShufflePath();
    if (LoopPath) CloseLoop();
    StartHandledCoroutine(_FollowPathIn(StartDelay, engine::Ref<engine::GameObject>(pathWalker), orientToPath));
}

void SimplePointPath::ShufflePath() {
    if (PathPoints.empty()) return;
    const int r = engine::Random::Range(0, static_cast<int>(PathPoints.size()));
    std::rotate(PathPoints.begin(), PathPoints.begin() + r, PathPoints.end());
}

void SimplePointPath::CloseLoop() {
    if (!PathPoints.empty()) PathPoints.push_back(PathPoints.front());
}

void SimplePointPath::NotifyObservers() {
    if (FinishedCallback) FinishedCallback();
}

// Gives the zero vector when the list is empty or its first point is gone.
engine::Vector3 SimplePointPath::GetPathInitialPosition() const {
    const engine::Transform* first = PathPoints.empty() ? nullptr : PathPoints.front().Get();
    return first ? first->position() : engine::Vector3{0.0f};
}

std::vector<engine::Transform*> SimplePointPath::GetPathPoints() const {
    std::vector<engine::Transform*> points;
    points.reserve(PathPoints.size());
    // A point that is gone stays in as null here, while GetPathPointsAsVector leaves it out, so
    // the two lists can differ in length.
    for (const auto& point : PathPoints) points.push_back(point.Get());
    return points;
}

std::vector<engine::Vector3> SimplePointPath::GetPathPointsAsVector() const {
    std::vector<engine::Vector3> positions;
    positions.reserve(PathPoints.size());
    for (const auto& point : PathPoints)
        if (const engine::Transform* t = point.Get()) positions.push_back(t->position());
    return positions;
}

engine::Routine SimplePointPath::_FollowPathIn(float seconds, engine::Ref<engine::GameObject> walker, bool) {
    co_await engine::WaitForSeconds(seconds);
    // The walker may be destroyed during the wait, so it is held by Ref and looked up only now.
    engine::GameObject* target = walker.Get();
    if (!target) co_return;
    const std::vector<engine::Vector3> points = GetPathPointsAsVector();
    if (points.empty()) co_return;
    target->transform()->SetPosition(points.front());
    engine::Tween tween = engine::Tweens::Path(target->transform(), points, Duration, engine::PathType::CatmullRom, 7);
    tween.SetEase(engine::Ease::Linear).SetLoops(LoopPath ? -1 : 1);
    // Holds a Ref and not a bare this, because the path object may be gone when the tween ends.
    tween.OnComplete([self = engine::Ref<SimplePointPath>(this)] {
        if (SimplePointPath* path = self.Get()) path->NotifyObservers();
    });
    // The id comes from PathWalker, even when PutOnPath was given a different walker.
    if (const engine::GameObject* named = PathWalker.Get()) {
        tween.SetId(named->InstanceIdText() + "move");
    } else {
        engine::Log::Info("SimplePointPath: no path walker to name the movement by");
    }
}

}  // namespace orvane
