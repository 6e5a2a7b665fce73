/*
 * Times the tilt's cool-down with a tween. Start and UseTilt clear the ready flag and call
 * LoadBar, whose update callback sets the flag when the value reaches 1.
 */
#include "game/table/TiltBar.h"

#include <memory>

#include "engine/motion/Tweens.h"
#include "game/core/GlobalDeclarations.h"

namespace orvane {

engine::Ref<TiltBar> TiltBar::Instance;

void TiltBar::ResetStatics() { Instance.Reset(); }

void TiltBar::Awake() {
    VantorBehaviour2D::Awake();
    Instance = this;
}

void TiltBar::Start() {
    _tiltReady = false;
    LoadBar();
}

void TiltBar::UseTilt() {
    _tiltReady = false;
    LoadBar();
}

void TiltBar::LoadBar() {
    // Each fill has its own value, so overlapping fills do not disturb each other.
    auto value = std::make_shared<float>(0.0f);
    // Both accessors and the callback hold the shared pointer, so the value outlives this call.
    engine::Tweens::To(
        this, [value] { return *value; }, [value](float v) { *value = v; }, 1.0f, GlobalDeclarations::TiltReadyTime)
        .OnUpdate([this, value] { TweenOnUpdateCallBack(*value); });
}

void TiltBar::TweenOnUpdateCallBack(float newValue) {
    if (newValue >= 1.0f) _tiltReady = true;
}

}  // namespace orvane
