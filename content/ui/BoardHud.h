#pragma once
// The board's screen-space HUD: the score bar, the tilt button, the start and
// game-over panels, and the robot-arm launcher. Built into the board scene and wired
// to its menu controller.

namespace engine {
class GameObject;
}  // namespace engine

namespace orvane {
class MenuLogic2d;
class RobotArmAnimation;
}  // namespace orvane

namespace content::ui {

struct BoardHudParts {
    engine::GameObject* root = nullptr;
    engine::GameObject* gamePanel = nullptr;
    engine::GameObject* tiltButton = nullptr;
    engine::GameObject* startPanel = nullptr;
    engine::GameObject* gameOverPanel = nullptr;
    engine::GameObject* badgePopUp = nullptr;
    orvane::RobotArmAnimation* launcher = nullptr;
};

// Builds the HUD; with `menus` its labels, panels and buttons are bound to
// that controller.
BoardHudParts BuildBoardHud(orvane::MenuLogic2d* menus);

// The launcher on its own, under a HUD canvas (or any rectangle).
orvane::RobotArmAnimation* BuildLauncher(engine::GameObject* parent);

}  // namespace content::ui
