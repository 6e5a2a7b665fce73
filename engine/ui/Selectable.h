#pragma once
// The base of every control: interactable or not (itself and through the
// canvas groups above it), and a transition that shows its state on its
// target graphic, as a colour tint or a sprite swap.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Graphic;
class Image;
class Sprite;

enum class Transition { None, ColorTint, SpriteSwap };
enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

struct ColorBlock {
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

// Sprites for the states of a sprite swap; an empty one shows the image's own.
struct SpriteState {
    Sprite* highlightedSprite = nullptr;
    Sprite* pressedSprite = nullptr;
    Sprite* selectedSprite = nullptr;
    Sprite* disabledSprite = nullptr;
};

class Selectable : public Behaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
public:
    Selectable();
    ~Selectable() override;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Interactable itself and allowed by every canvas group above.
    bool IsInteractable() const;

    Transition transition() const { return transition_; }
    void SetTransition(Transition transition) { transition_ = transition; }
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& colors) { colors_ = colors; }
    const SpriteState& spriteState() const { return spriteState_; }
    void SetSpriteState(const SpriteState& state) { spriteState_ = state; }
    // The graphic the transition acts on (the object's own graphic by default).
    Graphic* targetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Graphic* graphic) { targetGraphic_ = graphic; }
    Image* image() const;

    SelectionState currentState() const { return state_; }
    bool isPointerInside() const { return pointersInside_ > 0; }
    bool isPointerDown() const { return pointerDown_; }
    bool isSelected() const { return selected_; }

    // Focus from the event system. Controls that keep it (input fields)
    // say so; pressing anything else takes it away again.
    virtual bool keepsSelection() const { return false; }
    virtual void OnSelect();
    virtual void OnDeselect();

    void OnPointerEnter(const PointerEventData& data) override;
    void OnPointerExit(const PointerEventData& data) override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

    // Brings the transition up to date (the UI module calls it every frame).
    void RefreshState(bool instant = false);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void DoStateTransition(SelectionState state, bool instant);

private:
    SelectionState Evaluate() const;

    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    SpriteState spriteState_;
    Ref<Graphic> targetGraphic_;
    SelectionState state_ = SelectionState::Normal;
    int pointersInside_ = 0;
    bool pointerDown_ = false;
    bool selected_ = false;
    bool applied_ = false;
};

}  // namespace engine
