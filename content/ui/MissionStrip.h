#pragma once
// The mission strip just below the score bar: the current mission's icon and
// typewriter line at the left, its countdown at the right, and the rainbow
// frame that lights with its own countdown while the rainbow balls run.
// Also the mission icons the board's mission manager hands out.

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Sprite;
class Transform;
}  // namespace engine

namespace content::ui {

// Sprite names of the 12 mission icons in the manager's order (green,
// yellow, red, blue targets, energy, stars, points, worm, secret, theater,
// letters, multiball), then the two failure icons (time's up, ball lost).
const std::vector<std::string>& MissionIconNames();
inline constexpr const char* kMissionFailedIcon = "MissionIconTimeUp";
inline constexpr const char* kMissionFailedByBallLostIcon = "MissionIconBallLost";

// Builds the strip under the HUD canvas; when it wakes it hands its labels,
// colours, frames and icons to the board's mission manager.
engine::GameObject* BuildMissionStrip(engine::Transform* canvas);

}  // namespace content::ui
