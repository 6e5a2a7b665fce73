#pragma once
// A line through a list of points, with a width and a colour that vary along
// it (start and end values, or a width curve and a colour gradient), drawn
// with the material's texture across its width ("LineSoft" when none: a
// bright core with soft edges).

#include <vector>

#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    LineRenderer() = default;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositionCount(int count);
    // Out-of-range indices are ignored (and read as zero).
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& positions) { positions_ = positions; }
    const std::vector<Vector3>& positions() const { return positions_; }

    // Positions are in world space, or in the object's space when false.
    bool useWorldSpace = true;
    bool loop = false;

    float startWidth() const { return widthCurve_.Evaluate(0.0f) * widthMultiplier; }
    float endWidth() const { return widthCurve_.Evaluate(1.0f) * widthMultiplier; }
    void SetStartWidth(float w);
    void SetEndWidth(float w);
    void SetWidth(float start, float end);
    float widthMultiplier = 1.0f;
    const LinearCurve& widthCurve() const { return widthCurve_; }
    void SetWidthCurve(LinearCurve curve) { widthCurve_ = std::move(curve); }

    Color startColor() const { return gradient_.Evaluate(0.0f); }
    Color endColor() const { return gradient_.Evaluate(1.0f); }
    void SetStartColor(const Color& c) { gradient_ = Gradient(c, endColor()); }
    void SetEndColor(const Color& c) { gradient_ = Gradient(startColor(), c); }
    void SetColors(const Color& start, const Color& end) { gradient_ = Gradient(start, end); }
    const Gradient& colorGradient() const { return gradient_; }
    void SetColorGradient(Gradient g) { gradient_ = std::move(g); }

    // The point at index i in world space.
    Vector3 WorldPosition(int index) const;
    Bounds bounds() const override;
    void Draw(Painter& painter) override;

private:
    std::vector<Vector3> positions_;
    LinearCurve widthCurve_{1.0f, 1.0f};
    Gradient gradient_;
    // Kept between frames so drawing allocates nothing once warm.
    std::vector<Vector3> worldScratch_;
    std::vector<float> widthScratch_;
    std::vector<Color> colorScratch_;
};

}  // namespace engine
