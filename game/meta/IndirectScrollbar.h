#pragma once
// Lets a slider drive a scroll bar: the slider's value is copied over on
// every change.

#include "engine/scene/MethodTable.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Scrollbar;
class Slider;
}  // namespace engine

namespace orvane {

class IndirectScrollbar : public VantorBehaviour2D {
public:
    IndirectScrollbar() { callbackFlags_ = 0; }

    engine::Ref<engine::Scrollbar> AffectedScrollbar;
    engine::Ref<engine::Slider> MainSlider;

    // Bound to the slider's value change.
    void OnValueChange();
    const engine::MethodTable* Methods() const override;
};

}  // namespace orvane
