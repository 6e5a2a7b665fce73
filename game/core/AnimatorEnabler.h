#pragma once
// Keeps its animator and UI image off until Delay seconds of real time after
// each enabling, then shows the image and plays the animator's first clip
// once from its start; when the clip is over the animator stops and the image
// keeps the clip's last pose. Runs on while the game is paused; the animator
// itself should then run unscaled too.

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace orvane {

class AnimatorEnabler : public VantorBehaviour2D {
public:
    AnimatorEnabler();

    float Delay = 0.0f;

    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine CR_Enable();

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Image> _image;
};

}  // namespace orvane
