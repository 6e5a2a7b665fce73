/*
 * Converts points between screen, viewport and world space for an orthographic view, and keeps the
 * camera registered with the render module while it is enabled. Viewport space, 0 to 1 across the
 * view, is the middle step: the screen and world conversions are chained through it. The static
 * lookups ask the current runtime's render module and give null or an empty list when there is
 * none.
 */
#include "engine/render/Camera.h"

#include "engine/render/RenderModule.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace engine {

Camera::Camera() : creationIndex_(RenderModule::NextCreationIndex()) {
    callbackFlags_ = 0;
}

// Covers a camera destroyed while still registered; OnDisable clears module_, so one already
// disabled is not unregistered again.
Camera::~Camera() {
    if (module_) module_->UnregisterCamera(this);
}

void Camera::OnEnable() {
    if (Runtime* rt = Runtime::Current()) {
        module_ = &rt->Module<RenderModule>();
        module_->RegisterCamera(this);
    }
}

void Camera::OnDisable() {
    if (module_) module_->UnregisterCamera(this);
    module_ = nullptr;
}

Camera* Camera::main() {
    Runtime* rt = Runtime::Current();
    RenderModule* m = rt ? rt->FindModule<RenderModule>() : nullptr;
    return m ? m->MainCamera() : nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    Runtime* rt = Runtime::Current();
    RenderModule* m = rt ? rt->FindModule<RenderModule>() : nullptr;
    return m ? m->CamerasByDepth() : std::vector<Camera*>{};
}

float Camera::aspect() const {
    const int h = Screen::height();
    // A screen without height gives 1 instead of a division by zero.
    return h > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(h) : 1.0f;
}

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    return {s.x / static_cast<float>(std::max(pixelWidth(), 1)), s.y / static_cast<float>(std::max(pixelHeight(), 1)), s.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

// With size 5 and aspect 2, viewport (1, 0.5) is 10 units along the camera's right axis and 0 up.
// z passes through as the distance along its forward axis.
Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
    const Transform* t = transform();
    const Vector3 camPos = t->position();
    // Offset from the view centre in the camera's own axes, then into the world.
    const Vector3 local((v.x - 0.5f) * 2.0f * orthographicSize_ * aspect(), (v.y - 0.5f) * 2.0f * orthographicSize_, v.z);
    return camPos + t->rotation() * local;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& w) const {
    const Transform* t = transform();
    const Vector3 local = glm::inverse(t->rotation()) * (w - t->position());
    const float halfH = orthographicSize_, halfW = orthographicSize_ * aspect();
    return {local.x / (2.0f * halfW) + 0.5f, local.y / (2.0f * halfH) + 0.5f, local.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

// Grows from the view centre over the four corners, so a rolled camera gets the upright box that
// encloses its tilted view.
Bounds Camera::ViewBounds() const {
    Bounds b(ViewportToWorldPoint({0.5f, 0.5f, 0.0f}), Vector3(0.0f));
    for (float x : {0.0f, 1.0f})
        for (float y : {0.0f, 1.0f}) b.Encapsulate(ViewportToWorldPoint({x, y, 0.0f}));
    // Depth is opened wide so that z does not limit the box.
    b.extents.z = 1e9f;
    return b;
}

}  // namespace engine
