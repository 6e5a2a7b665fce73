#pragma once
// The pop-ups of the game's screens: one look and one pair of clips for all
// of them (a dimmed backdrop that takes the touches, a framed glass box that
// swoops in and out in real time), and the pop-ups the board and the menus
// share.
//
// A pop-up is built inactive. Open it by activating its root and calling its
// LevelPanelManager's OpenPanel; ClosePanel deactivates it after half of its
// closing clip.

#include <string>

#include "content/ui/UiPieces.h"
#include "engine/scene/Math.h"

namespace engine {
class AnimatorController;
class Button;
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace orvane {
class LevelPanelManager;
class MenuLogic2d;
class PurchaseResultDialog;
}  // namespace orvane

namespace content::ui {

// The clip pair every pop-up plays in real time: "PopUpOpen" (first) and
// "PopUpClose" (second), sliding the "Box" child and fading the pop-up.
const engine::AnimatorController& PopUpClips();

struct PopUpPanel {
    // Full-screen object with the Animator and the LevelPanelManager.
    engine::GameObject* root = nullptr;
    // The framed box; the pop-up's content goes under it.
    engine::RectTransform* box = nullptr;
    orvane::LevelPanelManager* panel = nullptr;
    // The title at the top of the box, set as the panel's LevelName.
    engine::Text* title = nullptr;
};

// Builds an inactive pop-up under `parent` (a canvas or a rectangle
// stretched over one): backdrop, box of `boxSize` canvas units framed in
// `outline`, `title` at the top of the box, the shared clips and a
// LevelPanelManager (PopUpType StartLevel, LevelName = the title).
PopUpPanel BuildPopUpPanel(engine::Transform* parent, const std::string& name, const std::string& title,
                           engine::Vector2 boxSize = {860.0f, 900.0f}, const engine::Color& outline = kCyan);

// A button under `box` that closes the pop-up through its LevelPanelManager.
engine::Button* AddCloseButton(const PopUpPanel& popUp, const std::string& label, engine::Vector2 position,
                               engine::Vector2 size = {420.0f, 130.0f});

// The result pop-up: a PurchaseResultDialog with its success and failure
// graphics, title and description, and an OK button that closes the panel.
// Named "PurchaseStatusPopUp".
struct PurchaseStatusPopUpParts {
    PopUpPanel popUp;
    orvane::PurchaseResultDialog* dialog = nullptr;
};
PurchaseStatusPopUpParts BuildPurchaseStatusPopUp(engine::Transform* parent);

// The three-row mission list ("Mission1".."Mission3", each with "Label",
// "Tick" and "BlockFill"), rows inactive. Put a BasePopUpMissions subclass on
// the returned object before it wakes, or add it afterwards and let it find
// its rows on its own wake-up.
engine::RectTransform* BuildMissionList(engine::Transform* parent, engine::Vector2 position,
                                        engine::Vector2 size = {760.0f, 300.0f});

// ---- The board's pop-ups, bound to its menus (each may be given none).
// The game-over panel: "GAME OVER", the counted score, "NEW BEST", the
// experience block, the extra-ball offer and restart/quit (restart first).
engine::GameObject* BuildGameOverPopUp(engine::Transform* canvas, orvane::MenuLogic2d* menus);
// The mission-complete panel: "MISSION COMPLETE", three stars, coins, the
// doubled-coins offer and NEXT.
engine::GameObject* BuildMissionCompletePopUp(engine::Transform* canvas, orvane::MenuLogic2d* menus);

}  // namespace content::ui
