#pragma once
// A balloon that carries one letter of the letters mission. The first ball
// contact pops it: the ball is thrown back, the letter's plate lights up, the
// mission manager counts the letter down and the balloon takes no more hits
// until the manager re-arms every balloon when the word is complete. Balloons
// that also belong to the theater keep the class-wide count of whole theater
// balloons that the theater seats read.
//
// Children: "ActivatedCharacter" (the letter's label), "Background" (the
// plate, shown while popped) and "DropperGraphics" with the balloon's
// skeletal animation ("inflating", "idle", "explosion").

#include <string>

#include "engine/scene/MethodTable.h"
#include "engine/scene/Object.h"
#include "engine/scene/Math.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Collision2D;
class GameObject;
class SkeletonAnimation;
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace orvane {

class Dropper : public VantorBehaviour2D {
public:
    Dropper();

    std::string Text;
    bool IsTheaterRelated = false;
    // Hidden when the balloon pops; may be empty.
    engine::Ref<engine::GameObject> AssociatedIndicator;

    bool IsHit() const { return _isHit; }

    // The ball's contact: pops a whole balloon, once.
    void Activate(engine::Collision2D& collision);
    // Re-arms a popped balloon: it inflates again within 0.2 s.
    void Deactivate();
    // Hides the indicator of a popped balloon when the letters mission becomes current.
    void MissionChanged(GlobalDeclarations::BadgeType currMission);

    // Delayed calls and animation handlers.
    void InflateBalloon();
    void PlayBalloonSound();
    void RestoreIdleAnimation();
    void DisableAnimator();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;
    const engine::MethodTable* Methods() const override;

private:
    void ExplodeBalloon();
    void PushBall(engine::Collision2D& collision);
    void TurnOnCharacter(engine::Vector3 ballPosition);
    void TurnOffCharacter();
    void DoEffects(engine::Vector3 ballPosition);
    void SetColliderEnabled(bool value);
    void InvokeInflate();

    bool _isHit = false;
    engine::Ref<engine::TextMesh> _activatedCharacter;
    engine::Ref<engine::GameObject> _dropperGraphics;
    engine::Ref<engine::SpriteRenderer> _background;
    engine::Ref<engine::SkeletonAnimation> _skeletonAnimation;
};

}  // namespace orvane
