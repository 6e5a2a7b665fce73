/*
 * Lays out the canvases, routes touches and the mouse to handlers, feeds typing to the focused
 * input field and draws the result. Layout flattens the canvas trees into nodes_ in drawing order;
 * Raycast walks that list backwards and Draw walks it forwards, so what is seen on top is hit
 * first. In the Input phase Frame routes pointers through per-pointer records that remember the
 * hover chain and the press, click and drag targets. The Render phase lays out again before
 * drawing.
 */
#include "engine/ui/UiModule.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

#include "engine/input/InputModule.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiTweens.h"

namespace engine {

namespace {
// After the input module has read the frame's events (order 0), before the
// gesture recogniser asks what lies over UI (order 50).
constexpr int kRouteOrder = 20;
constexpr int kDrawOrder = 100;
// The id of the record for the hovering mouse, which Route uses for enter and exit; presses come
// in as touches.
constexpr int kMousePointer = -1;

bool Listening(const Component* c) {
    // Components that are not behaviours never listen, nor do disabled ones or those on inactive
    // objects.
    const auto* b = c->AsBehaviour();
    return b && !b->IsDestroyed() && b->isActiveAndEnabled();
}

// The handlers of type H on one object, copied out first: a handler may
// change the object's components while it runs (one it destroys hears no more).
template <class H, class F>
void SendTo(GameObject* object, F&& send) {
    if (!object || object->IsDestroyed()) return;
    std::array<std::pair<Component*, H*>, 8> found{};
    std::size_t count = 0;
    for (const auto& c : object->components()) {
        // At most eight handlers of one object are gathered; the fixed array avoids an allocation
        // per event.
        if (count == found.size()) break;
        if (!Listening(c.get())) continue;
        if (auto* h = dynamic_cast<H*>(c.get())) found[count++] = {c.get(), h};
    }
    for (std::size_t i = 0; i < count; ++i) {
        // Asked again just before each call, since an earlier handler may have disabled this one
        // or destroyed the object.
        if (object->IsDestroyed() || !Listening(found[i].first)) continue;
        send(*found[i].second);
    }
}

// The first object, from `start` up, with a listening handler of type H.
template <class H>
GameObject* HandlerObject(GameObject* start) {
    // The nearest object wins, so a press on a label inside a button reaches the button.
    for (Transform* t = start ? start->transform() : nullptr; t; t = t->parent()) {
        for (const auto& c : t->gameObject()->components())
            if (Listening(c.get()) && dynamic_cast<H*>(c.get())) return t->gameObject();
    }
    return nullptr;
}

bool CanvasOrder(const Canvas* a, const Canvas* b) {
    // Creation order breaks ties, so canvases with equal sorting orders keep a fixed order from
    // frame to frame.
    return a->sortingOrder() != b->sortingOrder() ? a->sortingOrder() < b->sortingOrder()
                                                  : a->creationIndex() < b->creationIndex();
}

// A canvas below another one is reached by the walk from its ancestor; starting from it as well
// would list its graphics twice.
bool IsRootCanvas(const Canvas* c) {
    for (const Transform* p = c->transform()->parent(); p; p = p->parent())
        if (p->gameObject()->GetComponent<Canvas>()) return false;
    return true;
}
}  // namespace

UiModule::UiModule(Runtime& runtime) : runtime_(runtime) {
    UiTweens::RegisterAnimatedProperties();
    InputModule& input = runtime.Module<InputModule>();
    input.SetPointerOverUiTest([this](Vector2 p) { return IsPointerOverUi(p); });
    // The module is passed as the hook's owner, which is what the destructor hands to RemoveHooks.
    runtime.AddHook(
        Phase::Input, kRouteOrder, [this] { Frame(); }, this);
    runtime.AddHook(
        Phase::Render, kDrawOrder,
        [this] {
            RenderModule* render = runtime_.FindModule<RenderModule>();
            if (!render || !render->sdlRenderer()) return;
            // Set by the first draw with a real renderer. Until then the mouse does not hover, and
            // Frame can put off layout while no finger is down.
            mouseHover_ = true;
            // Objects may have moved since the Input phase, so drawing does not reuse that phase's
            // layout.
            Layout();
            Draw(render->sdlRenderer());
        },
        this);
}

UiModule::~UiModule() {
    runtime_.RemoveHooks(this);
    // The test captured this module, so it must not outlive it.
    if (InputModule* input = runtime_.FindModule<InputModule>()) input->SetPointerOverUiTest(nullptr);
}

// ---- Registration ---------------------------------------------------------------

void UiModule::RegisterCanvas(Canvas* canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.push_back(canvas);
}

void UiModule::UnregisterCanvas(Canvas* canvas) { std::erase(canvases_, canvas); }

void UiModule::RegisterSelectable(Selectable* selectable) {
    if (std::find(selectables_.begin(), selectables_.end(), selectable) == selectables_.end())
        selectables_.push_back(selectable);
}

void UiModule::UnregisterSelectable(Selectable* selectable) {
    // Nulled, not erased: this may run while the list is walked.
    for (Selectable*& s : selectables_)
        if (s == selectable) s = nullptr;
}

void UiModule::SetSelected(Selectable* selectable) {
    Selectable* current = selected_.Get();
    if (current == selectable) return;
    // Stored before the callbacks, so OnDeselect and OnSelect already see the new selection.
    selected_ = selectable;
    if (current) current->OnDeselect();
    if (selectable) selectable->OnSelect();
}

void UiModule::ClearSelection(Selectable* selectable) {
    // Drops the selection without calling OnDeselect, unlike SetSelected(nullptr), and only if
    // this control is the selected one.
    if (selected_.Get() == selectable) selected_ = nullptr;
}

// ---- Layout -----------------------------------------------------------------------

void UiModule::EnsureLayout() const {
    // Laid out on demand: the module itself is never const.
    if (layoutStale_) const_cast<UiModule*>(this)->Layout();
}

void UiModule::Layout() {
    layoutStale_ = false;
    nodes_.clear();
    // Sorted on each layout, so a changed sorting order shows at the next one. Later canvases lie
    // on top.
    std::sort(canvases_.begin(), canvases_.end(), CanvasOrder);
    for (Canvas* canvas : canvases_) {
        if (!canvas || canvas->IsDestroyed() || !canvas->isActiveAndEnabled() || !IsRootCanvas(canvas)) continue;
        // Canvas units to screen pixels.
        const float scale = canvas->scaleFactor();
        const Vector2 half = canvas->size() * 0.5f;
        // The canvas origin is its centre: at 800 by 600 units and scale 2, the point (0, 0) lands
        // on pixel (800, 600).
        const UiMatrix toScreen{scale, 0.0f, 0.0f, scale, half.x * scale, half.y * scale};
        Visit(canvas->transform(), Rect{}, toScreen, CanvasGroup::Effect{}, Clip{});
    }
}

// Adds an object's graphic before visiting its children, so children draw over their parent and
// are hit before it. The group and the clip are passed by value: what an object changes in them
// reaches its own subtree and not its siblings.
void UiModule::Visit(Transform* t, const Rect& parentRect, const UiMatrix& parentToScreen, CanvasGroup::Effect group,
                     Clip clip) {
    GameObject* object = t->gameObject();
    // An inactive object takes its whole subtree out of both drawing and hit tests.
    if (object->IsDestroyed() || !object->activeInHierarchy()) return;

    Rect rect;
    UiMatrix toParent;
    RectTransform::LayOut(t, parentRect, rect, toParent);
    const UiMatrix toScreen = parentToScreen * toParent;

    // This object's canvas group joins (or replaces) the ones above.
    if (const CanvasGroup* g = object->GetComponent<CanvasGroup>(); g && g->enabled()) {
        if (g->ignoreParentGroups()) group = CanvasGroup::Effect{};
        // Alphas multiply: 0.8 under a group of 0.5 gives 0.4, or 0.8 when the parents are
        // ignored.
        group.alpha *= g->alpha();
        group.interactable = group.interactable && g->interactable();
        group.blocksRaycasts = group.blocksRaycasts && g->blocksRaycasts();
    }

    // A mask narrows the clip to its rectangle's box on screen.
    if (const RectMask2D* mask = object->GetComponent<RectMask2D>(); mask && mask->enabled()) {
        // All four corners are needed because a rotated rectangle's box is not spanned by two
        // opposite ones.
        const Vector2 corners[4] = {toScreen.Apply(rect.min()), toScreen.Apply({rect.xMax(), rect.yMin()}),
                                    toScreen.Apply(rect.max()), toScreen.Apply({rect.xMin(), rect.yMax()})};
        Vector2 lo = corners[0], hi = corners[0];
        for (const Vector2& c : corners) {
            lo = glm::min(lo, c);
            hi = glm::max(hi, c);
        }
        if (clip.on) {
            lo = glm::max(lo, clip.rect.min());
            hi = glm::min(hi, clip.rect.max());
        }
        // Keeps the size from going negative when the mask misses the outer clip: a mask from 0 to
        // 100 inside a clip from 150 to 200 gives a width of 0 at 150.
        hi = glm::max(hi, lo);
        clip = {true, Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}};
    }

    if (Graphic* graphic = object->GetComponent<Graphic>(); graphic && graphic->isActiveAndEnabled()) {
        Node node;
        node.object = object;
        node.graphic = graphic;
        // Nodes stay in the list between layouts while graphics may be destroyed, so Raycast and
        // Draw go through this handle and skip the node when it gives null.
        node.handle = graphic;
        node.rect = rect;
        node.toScreen = toScreen;
        toScreen.Inverse(node.fromScreen);
        node.alpha = group.alpha;
        // The square root of the area scale: a uniform scale of 2 has determinant 4 and gives 2,
        // whatever the rotation. Text uses it to choose its raster size.
        node.pixelScale = std::sqrt(std::fabs(toScreen.a * toScreen.d - toScreen.b * toScreen.c));
        node.blocksRaycasts = group.blocksRaycasts;
        node.clipped = clip.on;
        node.clip = clip.rect;
        nodes_.push_back(node);
    }
    for (std::size_t i = 0; i < t->children().size(); ++i) Visit(t->children()[i], rect, toScreen, group, clip);
}

Graphic* UiModule::Raycast(Vector2 screen) const {
    EnsureLayout();
    // Backwards, from the last drawn to the first, so the topmost graphic answers.
    for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) {
        const Node& n = *it;
        Graphic* g = n.handle.Get();
        if (!g || !n.blocksRaycasts || !g->raycastTarget()) continue;
        if (n.clipped && !n.clip.Contains(screen)) continue;
        // The point is taken into the graphic's own space, so a rotated or scaled graphic is still
        // tested against its plain rectangle. The clip above is tested in screen space, where it
        // was built.
        if (g->Raycast(n.fromScreen.Apply(screen), n.rect)) return g;
    }
    return nullptr;
}

GameObject* UiModule::HitObject(Vector2 screen) const {
    Graphic* g = Raycast(screen);
    return g ? g->gameObject() : nullptr;
}

// ---- Frame ------------------------------------------------------------------------

void UiModule::Frame() {
    InputModule* input = runtime_.FindModule<InputModule>();
    // Nothing points at the UI (no fingers, or only the keys' ones): lay out
    // only if something asks.
    if (!input || PointersNeedLayout(*input)) Layout();
    else layoutStale_ = true;
    if (input) {
        // Routing comes before typing, so a press that moves the focus decides which field gets
        // this frame's characters.
        Route(*input);
        Type(*input);
    }
    // Every control shows its state; input fields show their text and caret.
    const float now = Time::realtimeSinceStartup();
    // By index with the size read anew, because a control registered during the walk appends to
    // this list.
    for (std::size_t i = 0; i < selectables_.size(); ++i) {
        Selectable* s = selectables_[i];
        if (!s || s->IsDestroyed()) continue;
        s->RefreshState();
        if (auto* field = dynamic_cast<InputField*>(s)) field->RefreshDisplay(now);
    }
    std::erase(selectables_, nullptr);
}

bool UiModule::PointersNeedLayout(const InputModule& input) const {
    if (mouseHover_) return true;
    for (const Touch& touch : input.touches())
        if (!IsKeyFinger(input, touch)) return true;
    return false;
}

bool UiModule::IsKeyFinger(const InputModule& input, const Touch& touch) const {
    // The pinball keys hold their fingers still on fixed points while held.
    if (!input.keyboardFingers || input.textInputActive()) return false;
    auto held = [&](std::initializer_list<KeyCode> keys) {
        for (KeyCode k : keys)
            if (input.GetKey(k)) return true;
        return false;
    };
    // Both must hold: the touch lies exactly on the key's point and one of its keys is down. A
    // real finger elsewhere is still routed to the UI.
    if (touch.position == InputModule::LeftKeyPoint() && held({KeyCode::LeftArrow, KeyCode::Z, KeyCode::LeftShift}))
        return true;
    if (touch.position == InputModule::RightKeyPoint() && held({KeyCode::RightArrow, KeyCode::M, KeyCode::RightShift}))
        return true;
    return touch.position == InputModule::CentreKeyPoint() && held({KeyCode::Space, KeyCode::DownArrow});
}

UiModule::Pointer& UiModule::PointerFor(int id) {
    for (Pointer& p : pointers_)
        if (p.id == id) return p;
    // A record is made at a pointer's first use and kept after it lifts, to be reused when the
    // same id returns.
    pointers_.push_back(Pointer{});
    pointers_.back().id = id;
    return pointers_.back();
}

void UiModule::Route(InputModule& input) {
    // Records still unmarked after the touches and the mouse belong to pointers that vanished; the
    // last loop cancels those.
    for (Pointer& p : pointers_) p.seen = false;

    for (const Touch& touch : input.touches()) {
        if (IsKeyFinger(input, touch)) continue;
        Pointer& p = PointerFor(touch.fingerId);
        p.seen = true;
        GameObject* hit = HitObject(touch.position);
        PointerEventData data;
        data.pointerId = touch.fingerId;
        data.position = touch.position;
        data.delta = touch.deltaPosition;
        data.pressPosition = p.pressed ? p.pressPosition : touch.position;
        data.pointerEnter = hit;
        switch (touch.phase) {
            case TouchPhase::Began:
                // Hover goes first, so a control hears enter before down.
                UpdateHover(p, hit, data);
                Press(p, hit, data);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                UpdateHover(p, hit, data);
                // A finger that did not move this frame sends no drag events.
                if (p.pressed && touch.deltaPosition != Vector2(0.0f)) Move(p, data);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                // Released before the hover is cleared, so a control hears up, and a click if
                // there is one, before exit.
                Release(p, hit, data, touch.phase == TouchPhase::Canceled);
                UpdateHover(p, nullptr, data);  // a lifted finger hovers over nothing
                break;
        }
        p.position = touch.position;
    }

    // The mouse hovering, where there is a real one.
    if (mouseHover_) {
        Pointer& p = PointerFor(kMousePointer);
        p.seen = true;
        const Vector2 at = input.mousePosition();
        PointerEventData data;
        data.pointerId = kMousePointer;
        data.position = at;
        GameObject* hit = HitObject(at);
        data.pointerEnter = hit;
        UpdateHover(p, hit, data);
    }

    // A finger that vanished without ending (a cancelled platform touch).
    for (Pointer& p : pointers_) {
        // Nothing is owed to a pointer that neither presses nor hovers.
        if (p.seen || (!p.pressed && p.entered.empty())) continue;
        PointerEventData data;
        data.pointerId = p.id;
        data.position = p.position;
        // No hit object and the cancelled flag: handlers get up and end-drag, but no click.
        Release(p, nullptr, data, true);
        UpdateHover(p, nullptr, data);
    }
}

// Sends events only for the difference between the old and new chains. Going from one button to
// its neighbour in the same panel exits the first and enters the second, while the panel hears
// nothing.
void UiModule::UpdateHover(Pointer& p, GameObject* hit, const PointerEventData& data) {
    // The new chain: the hit object and everything above it.
    chainScratch_.clear();
    for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent()) chainScratch_.push_back(t->gameObject());
    auto inChain = [&](GameObject* o) {
        return std::find(chainScratch_.begin(), chainScratch_.end(), o) != chainScratch_.end();
    };

    // Exits from what the pointer left, then enters into what it reached.
    for (std::size_t i = 0; i < p.entered.size(); ++i) {
        GameObject* o = p.entered[i].Get();
        if (!o || inChain(o)) continue;
        SendTo<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    }
    // The chain runs from the hit object to the root, so walking it backwards enters parents
    // before children; the exits above go from the child up.
    for (auto it = chainScratch_.rbegin(); it != chainScratch_.rend(); ++it) {
        GameObject* o = *it;
        const bool was =
            std::any_of(p.entered.begin(), p.entered.end(), [&](const Ref<GameObject>& r) { return r.Get() == o; });
        if (was) continue;
        SendTo<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    }
    p.entered.clear();
    for (GameObject* o : chainScratch_) p.entered.push_back(Ref<GameObject>(o));
}

void UiModule::Press(Pointer& p, GameObject* hit, const PointerEventData& given) {
    PointerEventData data = given;
    p.pressed = true;
    p.pressPosition = data.position;
    data.pressPosition = data.position;

    // Pressing anywhere but the selected control takes its focus away.
    Selectable* pressedSelectable = hit ? hit->GetComponentInParent<Selectable>() : nullptr;
    // Pressing a child of the selected control keeps the focus, since the search for a selectable
    // goes up through the parents.
    if (Selectable* current = selected_.Get(); current && current != pressedSelectable) SetSelected(nullptr);

    GameObject* down = HandlerObject<IPointerDownHandler>(hit);
    GameObject* click = HandlerObject<IPointerClickHandler>(hit);
    // The three targets may differ: for a button in a scrolling list, press and click can be the
    // button and drag the list. Without a down handler, the click object is the one that later
    // hears up.
    p.press = down ? down : click;
    p.click = click;
    p.drag = HandlerObject<IDragHandler>(hit);
    data.pointerPress = p.press;
    if (down) SendTo<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void UiModule::Move(Pointer& p, const PointerEventData& given) {
    GameObject* drag = p.drag.Get();
    if (!drag) return;
    PointerEventData data = given;
    data.pressPosition = p.pressPosition;
    if (!p.dragging) {
        // Measured from where the press began and not from the last frame, so slow movement adds
        // up until it counts as a drag.
        if (glm::length(data.position - p.pressPosition) < kDragThreshold) return;
        p.dragging = true;
        // The drag belongs to something else than the press: let the press go.
        if (GameObject* press = p.press.Get(); press && press != drag) {
            data.pointerPress = p.press;
            SendTo<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            p.press = nullptr;
            // With the click target gone, lifting the finger over the button that started a scroll
            // does not click it.
            p.click = nullptr;
        }
        data.pointerPress = p.press;
        SendTo<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    }
    data.pointerPress = p.press;
    // The move that crosses the threshold sends begin and then this first drag. The target is
    // fetched again because the begin handler may have destroyed it.
    if (GameObject* d = p.drag.Get()) SendTo<IDragHandler>(d, [&](IDragHandler& h) { h.OnDrag(data); });
}

void UiModule::Release(Pointer& p, GameObject* hit, const PointerEventData& given, bool cancelled) {
    if (!p.pressed) return;
    PointerEventData data = given;
    data.pressPosition = p.pressPosition;
    data.pointerPress = p.press;
    // The record is emptied before any handler runs, with the targets kept in locals, so the press
    // is already over when handlers are called.
    p.pressed = false;
    GameObject* press = p.press.Get();
    GameObject* click = p.click.Get();
    GameObject* drag = p.dragging ? p.drag.Get() : nullptr;
    p.press = nullptr;
    p.click = nullptr;
    p.drag = nullptr;
    p.dragging = false;

    if (press) SendTo<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    if (drag) SendTo<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    // A click: released over the same handler that took the press.
    if (cancelled || !click || HandlerObject<IPointerClickHandler>(hit) != click) return;
    SendTo<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
}

void UiModule::Type(InputModule& input) {
    auto* field = dynamic_cast<InputField*>(selected_.Get());
    // A null or different selection makes the cast null, so keys are read only for a focused input
    // field.
    if (!field || !field->isFocused()) return;
    InputField::Keys keys;
    keys.left = input.GetKeyDown(KeyCode::LeftArrow);
    keys.right = input.GetKeyDown(KeyCode::RightArrow);
    keys.home = input.GetKeyDown(KeyCode::Home);
    keys.end = input.GetKeyDown(KeyCode::End);
    keys.del = input.GetKeyDown(KeyCode::Delete);
    field->ProcessTyping(input.inputString(), keys);
}

// ---- Drawing ------------------------------------------------------------------------

void UiModule::Draw(SDL_Renderer* renderer) {
    painter_.Begin(renderer, static_cast<float>(Screen::height()));
    for (const Node& n : nodes_) {
        Graphic* g = n.handle.Get();
        // Invisible graphics are skipped here only: Raycast does not look at alpha, so they can
        // still take presses.
        if (!g || n.alpha <= 0.0f) continue;
        // One mesh serves all graphics, so it must be emptied before each Populate, which only
        // appends.
        mesh_.Clear();
        g->Populate(mesh_, n.rect, n.pixelScale);
        // Set for each node, with null for an unclipped one, so a mask's clip does not carry over
        // to the next graphic.
        painter_.SetClip(n.clipped ? &n.clip : nullptr);
        painter_.Draw(mesh_, n.toScreen, n.alpha);
    }
    painter_.Flush();
    painter_.SetClip(nullptr);
}

}  // namespace engine
