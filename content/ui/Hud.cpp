#include "content/Content.h"
#include "content/ui/BoardHud.h"
#include "content/ui/UiPieces.h"
#include "engine/scene/GameObject.h"
#include "game/ui/MenuLogic2d.h"

namespace content {

namespace {

// The HUD bound to the board's menu controller, when one is up.
engine::GameObject* BuildHudTemplate() { return ui::BuildBoardHud(orvane::MenuLogic2d::Instance.Get()).root; }

// The launcher alone on a canvas of its own.
engine::GameObject* BuildLauncherTemplate() {
    engine::GameObject* root = engine::GameObject::Create("LauncherCanvas");
    ui::MakeCanvas(root, 10);
    ui::BuildLauncher(root);
    return root;
}

}  // namespace

void RegisterHud(engine::Registry& registry) {
    registry.AddTemplate("UI/BoardHud", &BuildHudTemplate);
    registry.AddTemplate("UI/Launcher", &BuildLauncherTemplate);
}

}  // namespace content
