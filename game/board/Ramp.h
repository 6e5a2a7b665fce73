#pragma once
// The mouth of a ramp: a ball that rolls in is lifted onto the ramp's
// collision layer, drawn above the lower floor, a little larger and without
// its trails. The ball keeps no other record of its floor; the ramp exits,
// the second floor's exits and the exit holes undo these changes.
//
// The floor moves shared by every floor trigger live here as class helpers,
// so that the way up and the way down always use the same steps.

#include <string>
#include <string_view>

#include "engine/motion/Sequence.h"
#include "engine/motion/Tween.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

namespace orvane {

class Ball2d;

class Ramp : public VantorBehaviour2D {
public:
    Ramp();

    int SortOrderVariation = 200;
    float BallScaleOnRamp = 1.15f;
    std::string SortingLayerOnRamp = "DefaultPlus1";
    bool ChangeLayer = true;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void MoveBallToHigherFloor(engine::GameObject* other);

    // ---- Floor moves ------------------------------------------------------------
    // The ball behind an object tagged "BALL", or nothing.
    static Ball2d* BallOf(engine::GameObject* other);
    // Puts the ball on a floor's layer. A return from a flipper strike that is
    // still pending is cancelled, so it can never pull the ball off its new floor.
    static void PutOnLayer(Ball2d& ball, int layer);
    // Shifts the ball's pictures (orders from 150 up) by `shift` onto
    // `sortingLayer` and adds the shift to its accumulated total.
    static void ShiftSortOrder(Ball2d& ball, int shift, std::string_view sortingLayer);
    // Undoes every shift in one step, onto `sortingLayer`.
    static void UndoSortOrder(Ball2d& ball, std::string_view sortingLayer);
    // Tweens the ball's scale to BallScale x factor. A floor trigger's scale
    // tween replaces the one before it, so the last trigger passed decides.
    static engine::Tween ScaleBall(Ball2d& ball, float factor, float duration);
    // To BallScale x peak in `up` seconds, then to BallScale x settle in
    // `down` seconds, eased linearly as a whole.
    static engine::Sequence ScaleBallThrough(Ball2d& ball, float peak, float up, float settle, float down);
};

}  // namespace orvane
