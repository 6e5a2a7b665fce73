#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiModule.h"

namespace engine {

Selectable::Selectable() { callbackFlags_ = 0; }

Selectable::~Selectable() {
    if (Runtime* rt = Runtime::Current())
        if (UiModule* ui = rt->FindModule<UiModule>()) ui->UnregisterSelectable(this);
}

void Selectable::SetInteractable(bool interactable) {
    if (interactable_ == interactable) return;
    interactable_ = interactable;
    RefreshState();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::On(gameObject()).interactable; }

Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic_.Get()); }

SelectionState Selectable::Evaluate() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_ && pointersInside_ > 0) return SelectionState::Pressed;
    if (selected_) return SelectionState::Selected;
    if (pointersInside_ > 0) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::RefreshState(bool instant) {
    const SelectionState next = Evaluate();
    if (applied_ && next == state_) return;
    state_ = next;
    applied_ = true;
    DoStateTransition(state_, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    // A graphic added after the control still becomes its target.
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
    Graphic* graphic = targetGraphic_.Get();
    if (!graphic) return;
    switch (transition_) {
        case Transition::None:
            return;
        case Transition::ColorTint: {
            const Color* c = &colors_.normalColor;
            if (state == SelectionState::Highlighted) c = &colors_.highlightedColor;
            if (state == SelectionState::Pressed) c = &colors_.pressedColor;
            if (state == SelectionState::Selected) c = &colors_.selectedColor;
            if (state == SelectionState::Disabled) c = &colors_.disabledColor;
            graphic->CrossFadeColor(*c * colors_.colorMultiplier, instant ? 0.0f : colors_.fadeDuration);
            return;
        }
        case Transition::SpriteSwap: {
            Image* img = image();
            if (!img) return;
            Sprite* s = nullptr;
            if (state == SelectionState::Highlighted) s = spriteState_.highlightedSprite;
            if (state == SelectionState::Pressed) s = spriteState_.pressedSprite;
            if (state == SelectionState::Selected) s = spriteState_.selectedSprite;
            if (state == SelectionState::Disabled) s = spriteState_.disabledSprite;
            img->SetOverrideSprite(s);
            return;
        }
    }
}

void Selectable::OnSelect() {
    selected_ = true;
    RefreshState();
}

void Selectable::OnDeselect() {
    selected_ = false;
    RefreshState();
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    ++pointersInside_;
    RefreshState();
}

void Selectable::OnPointerExit(const PointerEventData&) {
    pointersInside_ = std::max(0, pointersInside_ - 1);
    RefreshState();
}

void Selectable::OnPointerDown(const PointerEventData&) {
    pointerDown_ = true;
    RefreshState();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    pointerDown_ = false;
    RefreshState();
}

void Selectable::Awake() {
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    if (Runtime* rt = Runtime::Current()) rt->Module<UiModule>().RegisterSelectable(this);
    RefreshState(true);
}

void Selectable::OnDisable() {
    // A control that goes away forgets the pointers on it.
    pointersInside_ = 0;
    pointerDown_ = false;
    if (selected_) {
        if (Runtime* rt = Runtime::Current())
            if (UiModule* ui = rt->FindModule<UiModule>()) ui->ClearSelection(this);
    }
    selected_ = false;
    if (Runtime* rt = Runtime::Current())
        if (UiModule* ui = rt->FindModule<UiModule>()) ui->UnregisterSelectable(this);
    applied_ = false;
    DoStateTransition(SelectionState::Normal, true);
}

}  // namespace engine
