#pragma once
// A pressable control: a tap that starts and ends on it clicks it, while it
// is interactable. Content binds its clicks to named methods; code adds
// listeners.

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    void OnPointerClick(const PointerEventData& data) override;
};

}  // namespace engine
