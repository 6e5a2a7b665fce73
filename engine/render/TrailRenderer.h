#pragma once
// A ribbon left behind a moving object. While `emitting`, a point is added
// whenever the object has moved `minVertexDistance` from the last one; points
// live `time` seconds of game time (so a paused game freezes the trail). Width
// and colour run from the object (0) to the oldest point (1).

#include <vector>

#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
public:
    TrailRenderer();

    float time = 0.5f;               // seconds a point lives
    float minVertexDistance = 0.1f;  // world units between points
    bool emitting = true;
    float widthMultiplier = 1.0f;

    float startWidth() const { return widthCurve_.Evaluate(0.0f) * widthMultiplier; }
    float endWidth() const { return widthCurve_.Evaluate(1.0f) * widthMultiplier; }
    void SetWidth(float start, float end) {
        widthMultiplier = 1.0f;
        widthCurve_ = LinearCurve(start, end);
    }
    void SetWidthCurve(LinearCurve curve) { widthCurve_ = std::move(curve); }
    Color startColor() const { return gradient_.Evaluate(0.0f); }
    Color endColor() const { return gradient_.Evaluate(1.0f); }
    void SetColors(const Color& start, const Color& end) { gradient_ = Gradient(start, end); }
    const Gradient& colorGradient() const { return gradient_; }
    void SetColorGradient(Gradient g) { gradient_ = std::move(g); }

    // Removes every point.
    void Clear() { points_.clear(); }
    int positionCount() const { return static_cast<int>(points_.size()); }
    // Oldest first.
    Vector3 GetPosition(int index) const;

    Bounds bounds() const override;
    void AdvanceFrame(float gameDelta, float realDelta) override;
    void Draw(Painter& painter) override;

private:
    struct Point {
        Vector3 position;
        float born = 0.0f;
    };
    std::vector<Point> points_;  // oldest first
    float clock_ = 0.0f;
    LinearCurve widthCurve_{0.3f, 0.0f};
    Gradient gradient_;
    std::vector<Vector3> worldScratch_;
    std::vector<float> widthScratch_;
    std::vector<Color> colorScratch_;
};

}  // namespace engine
