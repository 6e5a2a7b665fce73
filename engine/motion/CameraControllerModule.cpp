/*
 * Steps the registered camera controllers from an AfterLate hook. Enabling and disabling a
 * controller adds and removes it here; removal leaves a null that Step skips and erases after its
 * loop, so a controller may go away during the pass.
 */
#include "engine/motion/CameraControllerModule.h"

#include <algorithm>

#include "engine/motion/CameraController2D.h"

namespace engine {

CameraControllerModule::CameraControllerModule(Runtime& runtime) : runtime_(runtime) {
    runtime_.AddHook(
        Phase::AfterLate, 100, [this] { Step(); }, this);
}

CameraControllerModule::~CameraControllerModule() { runtime_.RemoveHooks(this); }

void CameraControllerModule::Add(CameraController2D* controller) {
    if (std::find(controllers_.begin(), controllers_.end(), controller) == controllers_.end())
        controllers_.push_back(controller);
}

void CameraControllerModule::Remove(CameraController2D* controller) {
    for (CameraController2D*& c : controllers_)
        if (c == controller) c = nullptr;
}

void CameraControllerModule::Step() {
    // Unscaled time keeps the camera moving while game time is slowed or stopped.
    const float delta = static_cast<float>(runtime_.time().unscaledDeltaTime);
    for (std::size_t i = 0; i < controllers_.size(); ++i)
        if (CameraController2D* c = controllers_[i]) c->Step(delta);
    controllers_.erase(std::remove(controllers_.begin(), controllers_.end(), nullptr), controllers_.end());
}

}  // namespace engine
