#pragma once
// The board's screen-space HUD: the score bar, the pause and tilt buttons, the
// board's pop-ups, the resume countdown, the robot-arm launcher and the
// scene transition. Built into the board scene and wired
// to its menu controller.

namespace engine {
class GameObject;
}  // namespace engine

namespace orvane {
class MenuLogic2d;
class RobotArmAnimation;
class SceneTransition;
}  // namespace orvane

namespace content::ui {

struct BoardHudParts {
    engine::GameObject* root = nullptr;
    engine::GameObject* gamePanel = nullptr;
    engine::GameObject* tiltButton = nullptr;
    engine::GameObject* pauseButton = nullptr;
    engine::GameObject* resumeCountdown = nullptr;
    engine::GameObject* gameOverPanel = nullptr;
    engine::GameObject* pausePanel = nullptr;
    engine::GameObject* confirmPanel = nullptr;
    engine::GameObject* badgePopUp = nullptr;
    engine::GameObject* blockingLayer = nullptr;
    // Built only for a HUD bound to menus; its own root above the HUD.
    orvane::SceneTransition* transition = nullptr;
    orvane::RobotArmAnimation* launcher = nullptr;
};

// Builds the HUD; with `menus` its labels, panels and buttons are bound to
// that controller.
BoardHudParts BuildBoardHud(orvane::MenuLogic2d* menus);

// The launcher on its own, under a HUD canvas (or any rectangle).
orvane::RobotArmAnimation* BuildLauncher(engine::GameObject* parent);

}  // namespace content::ui
