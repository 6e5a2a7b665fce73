#pragma once
// A cover over an outlane's mouth. Lowered, it closes the outlane: a ball that
// hits it bounces back into play, and half a second later the cover swings up
// out of the way, so the next ball down that side drains. The board lowers
// the covers back into place when a ball is lost and as a mission reward.

#include "engine/motion/Tween.h"
#include "engine/scene/MethodTable.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Collision2D;
class GameObject;
}  // namespace engine

namespace orvane {

class LaneCover : public VantorBehaviour2D {
public:
    LaneCover();

    // The part that turns.
    engine::Ref<engine::GameObject> CoverRoot;
    // Degrees about z: raised (local) and lowered (world).
    float CoverUpZRotation = 90.0f;
    float CoverDownZRotation = 0.0f;

    bool IsUp() const { return _isUp; }

    void RaiseCover();
    void LowerCover();

    void Awake() override;
    void Start() override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;
    const engine::MethodTable* Methods() const override;

private:
    // One turn at a time: a new one replaces the one still running.
    void Turn(bool raise);

    bool _isUp = false;
    engine::Tween _coverTween;
};

}  // namespace orvane
