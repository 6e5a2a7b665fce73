#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A circle; its radius scales with the larger of the object's x and y scale.
class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    void BuildShapes(ShapeBuilder& out) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
