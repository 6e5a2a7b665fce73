#pragma once
// A stretchable arm drawn as a curve between two tacks: lit and stretched
// while its side of the screen is held, with an edge collider on the curve.

#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class EdgeCollider2D;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace orvane {

class CurvedLineRenderer;

class SaverBallArm : public VantorBehaviour2D {
public:
    engine::Ref<engine::Transform> StartTack;
    engine::Ref<engine::Transform> EndTack;
    engine::Ref<engine::Transform> LineStart;
    engine::Ref<engine::Transform> LineEnd;
    engine::Vector3 StretchedTackMovement{0.0f};
    engine::Ref<engine::SpriteRenderer> ArmLight;
    bool IsRightArm = false;

    void SetArms();

    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::EdgeCollider2D> _edgeCollider;
    engine::Ref<CurvedLineRenderer> _lineRenderer;
    engine::Vector3 _lastStartPos{0.0f};
    engine::Vector3 _lastEndPos{0.0f};
    engine::Vector3 _startTackInitialPos{0.0f};
    engine::Vector3 _startTackStretchedPos{0.0f};
};

}  // namespace orvane
