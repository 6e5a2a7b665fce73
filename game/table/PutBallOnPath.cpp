/*
 * Turns a ball's entry into a tween of its transform that lasts PathTime at linear ease.
 */
#include "game/table/PutBallOnPath.h"

#include "engine/motion/Tweens.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/GlobalDeclarations.h"

namespace orvane {

void PutBallOnPath::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject* ball = other.gameObject();
    if (!ball->CompareTag(GlobalDeclarations::Tags::Ball)) return;
    // Positions are read at entry, so points moved later do not bend a ride already begun;
    // references that no longer resolve are skipped, which shortens the path.
    std::vector<engine::Vector3> points;
    points.reserve(Path.size());
    for (const engine::Ref<engine::Transform>& point : Path)
        if (const engine::Transform* live = point.Get()) points.push_back(live->position());
    // Nowhere to carry the ball to.
    if (points.empty()) return;
    engine::Tweens::Path(ball->transform(), std::move(points), PathTime, engine::PathType::CatmullRom, 7)
        .SetEase(engine::Ease::Linear);
}

}  // namespace orvane
