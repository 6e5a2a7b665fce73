#pragma once
// A trail of sprite copies behind a moving ball: a fixed ring of copies made
// when it wakes, one placed at the ball on every frame the ball has moved,
// turned along the travel, tinted with TrailColor and sinking in drawing
// order as it ages. Each copy hides itself when its animation ends (an
// AnimatedTrailParticle), which hands it back to the ring.

#include <vector>

#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class GameObject;
struct Template;
class Transform;
}  // namespace engine

namespace orvane {

class ParticleBasedTrail : public VantorBehaviour2D {
public:
    // Set in the scene.
    const engine::Template* TrailParticle = nullptr;
    int trailLength = 6;
    // Tint of each placed copy; the ball sets it from the board colour level.
    engine::Color TrailColor = engine::Color::White();

    int TrailLength() const { return trailLength; }
    // Makes that many more copies; the existing ones stay.
    void SetTrailLength(int length);

    // Placed copies, oldest first, and copies ready for use.
    const std::vector<engine::Ref<engine::GameObject>>& InUse() const { return _trailObjectsInUse; }
    const std::vector<engine::Ref<engine::GameObject>>& Free() const { return _trailObjectsFree; }

    void Awake() override;
    void Update() override;
    // The copies outlive the ball for a moment, so its last sparks finish;
    // then their root goes too, so lost balls leave nothing behind.
    void OnDestroy() override;

private:
    void PoolObjects();
    engine::GameObject* TakeCopy();

    int _originalSortOrder = 0;
    engine::Vector3 _lastPosition{0.0f};
    engine::Vector3 _newPosition{0.0f};
    engine::Ref<engine::Transform> _trailParent;
    std::vector<engine::Ref<engine::GameObject>> _trailObjectsFree;
    std::vector<engine::Ref<engine::GameObject>> _trailObjectsInUse;
};

}  // namespace orvane
