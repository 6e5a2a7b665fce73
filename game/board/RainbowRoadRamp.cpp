#include "game/board/RainbowRoadRamp.h"

#include "engine/motion/Tweens.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/board/RainbowRoad.h"
#include "game/board/Ramp.h"
#include "game/board/SwitchGroup.h"
#include "game/core/GlobalDeclarations.h"
#include "game/table/Ball2d.h"

namespace orvane {

using GD = GlobalDeclarations;

namespace {
constexpr float kMoveDuration = 1.0f;
}  // namespace

RainbowRoadRamp::RainbowRoadRamp() { callbackFlags_ = 0; }

void RainbowRoadRamp::Awake() {
    VantorBehaviour2D::Awake();
    _placedPosition = transform()->position();
    _isInPlace = true;
}

void RainbowRoadRamp::Start() {
    if (StartEnabled) return;
    // A lit road is sent out of place; a ramp whose road is dark stays where
    // the scene built it, which is then its out-of-place position.
    const orvane::RainbowRoad* road = RainbowRoad.Get();
    if (road && road->IsOn) {
        DisableRamp();
        return;
    }
    _placedPosition = transform()->position() + MoveDistanceOnEnable;
    _isInPlace = false;
}

void RainbowRoadRamp::OnTriggerEnter2D(engine::Collider2D& other) {
    try {
        // Out of place the ramp is no way up: a ball lifted there would have
        // no ramp under it.
        if (!_isInPlace) return;
        Ball2d* ball = Ramp::BallOf(other.gameObject());
        if (!ball) return;
        Ramp::PutOnLayer(*ball, GD::Layers::HigherFloor);
        ball->SetTrailRenderersEnabled(false);
        Ramp::ShiftSortOrder(*ball, SortOrderVariation, SortingLayerOnRamp);
        Ramp::ScaleBall(*ball, 1.3f, 0.1f);
    } catch (...) {
        // A failing step leaves the steps before it done; nothing to report.
    }
}

void RainbowRoadRamp::MoveTo(const engine::Vector3& target) {
    // A move still running is replaced, never added to.
    _move.Kill();
    _move = engine::Tweens::Move(transform(), target, kMoveDuration);
}

void RainbowRoadRamp::EnableRamp() {
    if (!_isInPlace) {
        _isInPlace = true;
        MoveTo(_placedPosition);
    }
    if (orvane::RainbowRoad* road = RainbowRoad.Get()) road->TurnOn();
}

void RainbowRoadRamp::DisableRamp() {
    if (!_isInPlace) return;
    _isInPlace = false;
    MoveTo(_placedPosition - MoveDistanceOnEnable);
    if (orvane::RainbowRoad* road = RainbowRoad.Get()) road->TurnOff();
    if (orvane::SwitchGroup* group = SwitchGroup.Get()) group->ResetGroup();
    if (engine::GameObject* stars = RampStarsRoot.Get()) {
        for (engine::Transform* star : stars->transform()->children()) star->gameObject()->SetActive(false);
    }
}

}  // namespace orvane
