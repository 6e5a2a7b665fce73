/*
 * Carries its object along the path points once OrbitStartTime has passed, in one of two ways
 * chosen by StartMovement. The tween takes the point positions once and then runs by itself, while
 * StepRoutine follows the live points frame by frame. Enabling and disabling set _isPaused, which
 * only StepRoutine reads.
 */
#include "game/table/FollowPath.h"

#include <algorithm>

#include "engine/motion/Tweens.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace orvane {

void FollowPath::Start() { StartCoroutine(StartAfterDelay()); }

void FollowPath::OnEnable() { _isPaused = false; }

void FollowPath::OnDisable() { _isPaused = true; }

engine::Routine FollowPath::StartAfterDelay() {
    co_await engine::WaitForSeconds(OrbitStartTime);
    StartMovement();
}

void FollowPath::StartMovement() {
    // A path without points has nowhere to go; dividing the orbit among zero
    // points would make every step infinite.
    if (path.empty()) return;
    std::vector<engine::Ref<engine::Transform>> points = path;
    if (ReversePath) std::reverse(points.begin(), points.end());

    // The ordered list is stored back because StepRoutine indexes path directly. OrbitTime is
    // shared out evenly: 3 s over 6 points gives 0.5 s each. Loop and IsLocal play no part in this
    // mode.
    if (IsManual) {
        _currentIndex = 0;
        path = points;
        _stepDuration = OrbitTime / static_cast<float>(path.size());
        StartCoroutine(StepRoutine());
        return;
    }

    std::vector<engine::Vector3> positions;
    positions.reserve(points.size());
    for (const engine::Ref<engine::Transform>& point : points)
        if (engine::Transform* live = point.Get()) positions.push_back(live->position());
    if (positions.empty()) return;
    engine::Tween tween = IsLocal ? engine::Tweens::LocalPath(transform(), std::move(positions), OrbitTime,
                                                              engine::PathType::CatmullRom, 7)
                                  : engine::Tweens::Path(transform(), std::move(positions), OrbitTime,
                                                         engine::PathType::CatmullRom, 7);
    tween.SetEase(engine::Ease::Linear);
    if (Loop) tween.SetLoops(-1, engine::LoopType::Restart);
}

engine::Routine FollowPath::StepRoutine() {
    // Each pass restarts itself for the next point, so step mode always repeats.
    while (true) {
        float t = 0.0f;
        while (t < _stepDuration) {
            if (!_isPaused) {
                const engine::Ref<engine::Transform>& target = path[static_cast<std::size_t>(_currentIndex)];
                // Blends from where the object is now, not from where the step began: halfway
                // through a step, one frame covers half of the distance still left.
                if (engine::Transform* point = target.Get())
                    transform()->SetPosition(glm::mix(transform()->position(), point->position(), t / _stepDuration));
                t += engine::Time::deltaTime();
            }
            // Reached while paused too, when t stands still; without it the loop would never hand
            // back control.
            co_await engine::NextFrame();
        }
        // Wraps to the start: with 6 points, index 5 is followed by 0.
        _currentIndex = (_currentIndex + 1) % static_cast<int>(path.size());
    }
}

}  // namespace orvane
