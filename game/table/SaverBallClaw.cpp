/*
 * Copies the barrier's active flag to the claw's renderer each frame; the claw object stays
 * active, so Update keeps running.
 */
#include "game/table/SaverBallClaw.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/table/PowerPanelController.h"

namespace orvane {

void SaverBallClaw::Update() {
    engine::SpriteRenderer* renderer = spriteRenderer();
    if (!renderer) return;
    const engine::GameObject* saver = PowerPanelController::SaverBall.Get();
    renderer->SetEnabled(saver && saver->activeSelf());
}

}  // namespace orvane
