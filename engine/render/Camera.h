#pragma once
// An orthographic camera looking down +z. `orthographicSize` is half the view
// height in world units; the width follows the screen's aspect. Screen points
// are pixels from the bottom-left (y up); their z is the distance in front of
// the camera.
//
// The main camera is the first enabled camera tagged "MainCamera", or the
// first enabled camera when none is tagged. Cameras draw in `depth` order
// (lowest first); a camera that clears fills the view with its background.

#include <vector>

#include "engine/render/Bounds.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math.h"

namespace engine {

class RenderModule;

class Camera : public Behaviour {
public:
    Camera();
    ~Camera() override;

    static Camera* main();
    static std::vector<Camera*> allCameras();

    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size > 0.0001f ? size : 0.0001f; }
    float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    const Color& backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(const Color& c) { backgroundColor_ = c; }
    bool clearsBackground() const { return clearsBackground_; }
    void SetClearsBackground(bool clear) { clearsBackground_ = clear; }
    // Physics layers (bits) whose renderers this camera draws.
    std::uint32_t cullingMask() const { return cullingMask_; }
    void SetCullingMask(std::uint32_t mask) { cullingMask_ = mask; }
    bool orthographic() const { return true; }

    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    // The part of the world the camera sees (x and y).
    Bounds ViewBounds() const;

    std::uint64_t creationIndex() const { return creationIndex_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float orthographicSize_ = 5.0f;
    float depth_ = -1.0f;
    Color backgroundColor_ = Color::FromHex(0x05040f);
    bool clearsBackground_ = true;
    std::uint32_t cullingMask_ = 0xffffffffu;
    std::uint64_t creationIndex_;
    RenderModule* module_ = nullptr;
};

}  // namespace engine
