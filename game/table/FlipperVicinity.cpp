/*
 * Switches a group of flippers and board parts as balls enter and leave a trigger zone. Start puts
 * the flippers under zone control, after which FlipUp works only while SetFlippers has reported a
 * ball near. Colliders and renderers are turned on by an entering ball and the listed objects off,
 * and the last ball to leave reverses both.
 */
#include "game/table/FlipperVicinity.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/core/GlobalDeclarations.h"
#include "game/table/BallGenerator2d.h"
#include "game/table/Flipper2d.h"

namespace orvane {

namespace {

// Without a generator there is no multiball, so the zone works as usual.
bool IsMultiBall() {
    const BallGenerator2d* generator = BallGenerator2d::Instance.Get();
    return generator && generator->IsMultiBall;
}

}  // namespace

void FlipperVicinity::Awake() {
    VantorBehaviour2D::Awake();
    BallsInVicinity.clear();
}

void FlipperVicinity::Start() {
    for (const engine::Ref<Flipper2d>& entry : AffectedFlippers)
        if (Flipper2d* flipper = entry.Get()) flipper->IsVicinityEnabled = true;
}

void FlipperVicinity::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject* ball = other.gameObject();
    if (!ball->CompareTag(GlobalDeclarations::Tags::Ball)) return;
    // Recorded before the multiball test, so the list is still right for exits that come after the
    // multiball.
    BallsInVicinity.emplace_back(ball);
    if (IsMultiBall()) return;
    SetFlippers(true);
    SetCollidersAndRenderers(true);
    SetObjects(false);
}

void FlipperVicinity::OnTriggerExit2D(engine::Collider2D& other) {
    engine::GameObject* ball = other.gameObject();
    if (!ball->CompareTag(GlobalDeclarations::Tags::Ball)) return;
    const auto found = std::find_if(BallsInVicinity.begin(), BallsInVicinity.end(),
                                    [ball](const engine::Ref<engine::GameObject>& b) { return b.Get() == ball; });
    // Takes out one entry, to match the one added per entry event: a ball listed twice has to
    // leave twice before the zone counts as empty.
    if (found != BallsInVicinity.end()) BallsInVicinity.erase(found);
    if (IsMultiBall() || !BallsInVicinity.empty()) return;
    SetFlippers(false);
    SetCollidersAndRenderers(false);
    SetObjects(true);
}

void FlipperVicinity::SetAllActive() {
    SetFlippers(true);
    SetCollidersAndRenderers(true);
    SetObjects(true);
}

void FlipperVicinity::SetFlippers(bool ballsNear) {
    for (const engine::Ref<Flipper2d>& entry : AffectedFlippers)
        if (Flipper2d* flipper = entry.Get()) flipper->SetBallsInVicinity(ballsNear);
}

void FlipperVicinity::SetCollidersAndRenderers(bool state) {
    // Tested here as well, because SetAllActive calls this without asking for a multiball.
    if (IsMultiBall()) return;
    for (const engine::Ref<engine::Collider2D>& entry : CollidersToDisable)
        if (engine::Collider2D* collider = entry.Get()) collider->SetEnabled(state);
    for (const engine::Ref<engine::SpriteRenderer>& entry : RenderersToDisable)
        if (engine::SpriteRenderer* renderer = entry.Get()) renderer->SetEnabled(state);
}

void FlipperVicinity::SetObjects(bool state) {
    if (IsMultiBall()) return;
    // A newer request replaces a hide still waiting out its delay.
    StopMyCoroutines();
    StartHandledCoroutine(ObjectsRoutine(state), engine::Segment::Update);
}

engine::Routine FlipperVicinity::ObjectsRoutine(bool state) {
    // Only hiding waits. With a delay of 2 s, a ball that leaves after 1 s shows the objects again
    // before they were ever hidden.
    if (!state && ObjectDeactivationDelay > 0.0f) co_await engine::WaitForSeconds(ObjectDeactivationDelay);
    for (const engine::Ref<engine::GameObject>& entry : GameObjectsToDisable)
        if (engine::GameObject* object = entry.Get()) object->SetActive(state);
}

}  // namespace orvane
