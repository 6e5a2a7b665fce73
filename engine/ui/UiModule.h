#pragma once
// The runtime's UI (`runtime.Module<UiModule>()`, created by the first
// canvas): lays the canvases out, routes touches to their controls and draws
// them over the world.
//
// Every frame, in Phase::Input after the input module has read its events:
// the canvases are laid out, then every finger is routed to the topmost
// graphic under it that takes touches (raycast target, not under a canvas
// group that lets touches through). Events go to the first handler on that
// graphic's object or above it: enter and exit as a finger moves over and off
// things, down on the press, a drag once a pressed finger has moved a few
// pixels (which lets go of a press on something else, as a list scrolls under
// a button), up on the release, and a click when the release lands on what
// took the press. Whatever graphic is on
// top takes the touch, so a full-screen blocking layer swallows every touch
// beneath it. A RectMask2D clips what lies below it, for drawing and touches. Then the focused input field takes the
// frame's typing, and every control shows its state.
//
// In Phase::Render at order 100 the canvases draw, in sorting order, with
// the render module's SDL renderer (nothing is drawn headless).
//
// The desktop pinball keys' virtual fingers never press UI.

#include <SDL.h>

#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Canvas;
class Graphic;
class Selectable;
class InputModule;
struct Touch;

class UiModule final : public RuntimeModule {
public:
    explicit UiModule(Runtime& runtime);
    ~UiModule() override;
    UiModule(const UiModule&) = delete;
    UiModule& operator=(const UiModule&) = delete;

    // ---- Queries (as of the last layout) -----------------------------------
    // A frame with no pointer for the UI lays nothing out; the first query
    // after it lays out then.
    // The topmost graphic taking touches at a screen point (pixels, y up).
    Graphic* Raycast(Vector2 screen) const;
    bool IsPointerOverUi(Vector2 screen) const { return Raycast(screen) != nullptr; }

    // A graphic as laid out for drawing and touches.
    struct Node {
        GameObject* object = nullptr;
        Graphic* graphic = nullptr;  // valid in the frame it was laid out
        Ref<Graphic> handle;         // for queries later on
        Rect rect;
        UiMatrix toScreen;
        UiMatrix fromScreen;
        float alpha = 1.0f;
        float pixelScale = 1.0f;
        bool blocksRaycasts = true;
        bool clipped = false;  // by a RectMask2D above: only `clip` shows and takes touches
        Rect clip;             // screen pixels
    };
    // Visible graphics in drawing order (back to front).
    const std::vector<Node>& nodes() const {
        EnsureLayout();
        return nodes_;
    }

    // ---- Selection ---------------------------------------------------------
    Selectable* selected() const { return selected_.Get(); }
    void SetSelected(Selectable* selectable);
    // Drops the selection if it is `selectable` (without telling it).
    void ClearSelection(Selectable* selectable);

    // The mouse highlights what it hovers over. On with a window; tests may
    // turn it on.
    void SetMouseHover(bool hover) { mouseHover_ = hover; }

    // ---- Frame steps ---------------------------------------------------------
    void Layout();
    // Draws every canvas into `renderer` (tests draw into a software renderer).
    void Draw(SDL_Renderer* renderer);
    int lastDrawCalls() const { return painter_.drawCalls(); }

    // ---- Engine internals ----------------------------------------------------
    void RegisterCanvas(Canvas* canvas);
    void UnregisterCanvas(Canvas* canvas);
    void RegisterSelectable(Selectable* selectable);
    void UnregisterSelectable(Selectable* selectable);

private:
    struct Pointer {
        int id = 0;
        bool pressed = false;
        bool dragging = false;
        bool seen = false;
        Vector2 position{0.0f};
        Vector2 pressPosition{0.0f};
        Ref<GameObject> press;  // took the press: gets up
        Ref<GameObject> click;  // a release over the same handler clicks it
        Ref<GameObject> drag;
        std::vector<Ref<GameObject>> entered;  // the hovered object and everything above it
    };

    struct Clip {
        bool on = false;
        Rect rect;
    };
    void Visit(Transform* t, const Rect& parentRect, const UiMatrix& parentToScreen, CanvasGroup::Effect group,
               Clip clip);
    void Frame();
    void EnsureLayout() const;
    // Does any pointer this frame need the layout (a finger that is not a key's)?
    bool PointersNeedLayout(const InputModule& input) const;
    void Route(InputModule& input);
    Pointer& PointerFor(int id);
    GameObject* HitObject(Vector2 screen) const;
    void UpdateHover(Pointer& p, GameObject* hit, const PointerEventData& data);
    void Press(Pointer& p, GameObject* hit, const PointerEventData& data);
    void Move(Pointer& p, const PointerEventData& data);
    void Release(Pointer& p, GameObject* hit, const PointerEventData& data, bool cancelled);
    void Type(InputModule& input);
    bool IsKeyFinger(const InputModule& input, const Touch& touch) const;

    Runtime& runtime_;
    std::vector<Canvas*> canvases_;
    std::vector<Selectable*> selectables_;
    std::vector<Node> nodes_;
    bool layoutStale_ = true;
    std::vector<Pointer> pointers_;
    std::vector<GameObject*> chainScratch_;
    Ref<Selectable> selected_;
    bool mouseHover_ = false;
    UiMesh mesh_;
    UiPainter painter_;
};

}  // namespace engine
