/*
 * Copies the slider's value to the scrollbar when OnValueChange runs, in that direction only; if
 * either reference is empty, the call does nothing.
 */
#include "game/meta/IndirectScrollbar.h"

#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"

namespace orvane {

const engine::MethodTable* IndirectScrollbar::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<IndirectScrollbar>(
        {{"OnValueChange", &IndirectScrollbar::OnValueChange}}, VantorBehaviour2D::Methods());
    return &table;
}

void IndirectScrollbar::OnValueChange() {
    engine::Scrollbar* scrollbar = AffectedScrollbar.Get();
    engine::Slider* slider = MainSlider.Get();
    if (scrollbar && slider) scrollbar->SetValue(slider->value());
}

}  // namespace orvane
