#pragma once
// A breakout paddle on the second floor: the flipper buttons slide it left
// and right between two limits, with the arrow of the moving side lit.

#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace orvane {

class BreakoutBumper : public VantorBehaviour2D {
public:
    engine::Ref<engine::GameObject> MovingPiece;
    engine::Ref<engine::Transform> LeftLimit;
    engine::Ref<engine::Transform> RightLimit;
    engine::Ref<engine::SpriteRenderer> LeftArrow;
    engine::Ref<engine::SpriteRenderer> RightArrow;
    bool PlaySound = false;

    // One physics step of travel while that half is held.
    void MoveLeft();
    void MoveRight();
    // The half is not held: its arrow goes dark.
    void ReleaseLeft();
    void ReleaseRight();

    BreakoutBumper();
    void Start() override;

private:
    void Move(float direction, const engine::Ref<engine::Transform>& limit,
              const engine::Ref<engine::SpriteRenderer>& arrow);
};

}  // namespace orvane
