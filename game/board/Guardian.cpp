/*
 * Runs one guardian through its states. Start hides the gloves and registers the guardian with the
 * controller, which later calls StartBumperMovement and StartPunching. The movement begins through
 * a delayed call by name, while the gloves turn through a tween whose completion calls
 * StartRotation again.
 */
#include "game/board/Guardian.h"

#include "engine/motion/Tweens.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/MethodTable.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"
#include "game/board/GuardianController.h"

namespace orvane {

namespace {
constexpr float kMaxMovementDelay = 1.5f;
}

Guardian::Guardian() { callbackFlags_ = 0; }

void Guardian::Start() {
    if (engine::GameObject* gloves = PunchingGraphics.Get()) gloves->SetActive(false);
    if (GuardianController* controller = GuardianController::Instance.Get()) controller->AddGuardian(this);
}

// The string must match the entry in Methods. Each guardian draws its own delay, so a group woken
// together sets off at different moments.
void Guardian::StartBumperMovement() { Invoke("InternalActivateMovement", engine::Random::Range(0.0f, kMaxMovementDelay)); }

void Guardian::InternalActivateMovement() {
    if (engine::GameObject* path = MovementPath.Get()) path->SetActive(true);
}

void Guardian::StartPunching() {
    _isPunching = true;
    if (engine::GameObject* bumper = BumperGraphics.Get()) bumper->SetActive(false);
    if (engine::GameObject* gloves = PunchingGraphics.Get()) gloves->SetActive(true);
    StartRotation();
}

void Guardian::StartRotation() {
    engine::Transform* root = GlovesRoot.Get();
    if (!root) return;
    // A turn that takes no time would restart itself on every tween update.
    if (!(RotationDuration > 0.0f)) {
        // The negated comparison brings a NaN duration here as well as zero and negative ones.
        engine::Log::Warning("Guardian " + gameObject()->name() + ": RotationDuration must be above 0; gloves stay still");
        return;
    }
    // A second start replaces the running turn instead of racing it.
    engine::Tweens::KillTarget(root);
    // Each turn starts from the same angle, so a turn cut short leaves no offset behind. A
    // finished turn of 360 degrees ends where it began, and the next one joins without a jump.
    root->SetRotation(engine::QuaternionIdentity());
    engine::Ref<Guardian> self(this);
    engine::Tweens::LocalRotate(root, {0.0f, 0.0f, 360.0f}, RotationDuration, engine::RotateMode::Add)
        .OnComplete([self] {
            if (Guardian* guardian = self.Get()) guardian->StartRotation();
        });
}

const engine::MethodTable* Guardian::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable::Of<Guardian>({{"InternalActivateMovement", &Guardian::InternalActivateMovement}});
    return &table;
}

}  // namespace orvane
