/*
 * Keeps a curved line and its edge collider fitted between two tacks. Update moves the start tack
 * between its rest and stretched positions according to the screen press, and calls SetArms when
 * either tack has moved in world space. SetArms moves the line ends, redraws the curve and copies
 * its points to the collider.
 */
#include "game/table/SaverBallArm.h"

#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/TapInput.h"
#include "game/table/CurvedLineRenderer.h"

namespace orvane {

namespace {

bool Same(engine::Vector3 a, engine::Vector3 b) {
    const engine::Vector3 d = a - b;
    // Compares squared length: points closer than 0.00001 units count as the same.
    return glm::dot(d, d) < 1e-10f;
}

}  // namespace

void SaverBallArm::Awake() {
    VantorBehaviour2D::Awake();
    _edgeCollider = gameObject()->GetComponent<engine::EdgeCollider2D>();
    _lineRenderer = gameObject()->GetComponent<CurvedLineRenderer>();
    if (const engine::Transform* start = StartTack.Get()) _startTackInitialPos = start->localPosition();
    // An offset in the start tack's local space, worked out once, so later changes to
    // StretchedTackMovement have no effect.
    _startTackStretchedPos = _startTackInitialPos + StretchedTackMovement;
    SetArms();
}

void SaverBallArm::SetArms() {
    engine::Transform* start = StartTack.Get();
    engine::Transform* end = EndTack.Get();
    if (!start || !end) return;
    // Stored before the renderer check, so Update does not call again each frame when there is no
    // line to draw.
    _lastStartPos = start->position();
    _lastEndPos = end->position();
    if (engine::Transform* lineStart = LineStart.Get()) lineStart->SetPosition(_lastStartPos);
    if (engine::Transform* lineEnd = LineEnd.Get()) lineEnd->SetPosition(_lastEndPos);
    CurvedLineRenderer* line = _lineRenderer.Get();
    if (!line) return;
    const std::vector<engine::Vector2>& points = line->DrawLine();
    // The collider points are world positions; the collider reads them in the
    // arm's own space.
    if (engine::EdgeCollider2D* edge = _edgeCollider.Get()) {
        std::vector<engine::Vector2> local;
        local.reserve(points.size());
        for (const engine::Vector2& p : points) {
            const engine::Vector3 l = transform()->InverseTransformPoint({p.x, p.y, 0.0f});
            local.emplace_back(l.x, l.y);
        }
        edge->SetPoints(std::move(local));
    }
}

void SaverBallArm::Update() {
    const TapInput* input = TapInput::Instance.Get();
    const bool pressed = input && (IsRightArm ? input->IsRightScreenPressed : input->IsLeftScreenPressed);
    if (engine::SpriteRenderer* light = ArmLight.Get()) light->SetEnabled(pressed);
    engine::Transform* start = StartTack.Get();
    const engine::Transform* end = EndTack.Get();
    if (!start || !end) return;
    start->SetLocalPosition(pressed ? _startTackStretchedPos : _startTackInitialPos);
    // World positions are compared after the local move, so this catches a press, a release and
    // any movement of a parent, and skips the redraw otherwise.
    if (Same(start->position(), _lastStartPos) && Same(end->position(), _lastEndPos)) return;
    SetArms();
}

}  // namespace orvane
