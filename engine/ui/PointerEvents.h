#pragma once
// Pointer events of the UI and the handlers that receive them. A component
// handles an event by deriving from its handler; the event goes to the first
// handler on the touched object or above it.

#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

namespace engine {

class GameObject;

struct PointerEventData {
    int pointerId = 0;       // the finger, or -1 for the mouse hovering
    Vector2 position{0.0f};  // screen pixels, origin bottom-left
    Vector2 delta{0.0f};
    Vector2 pressPosition{0.0f};
    Ref<GameObject> pointerEnter;  // the object under the pointer
    Ref<GameObject> pointerPress;  // the object that took the press
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& data) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& data) = 0;
};
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};
// A drag starts once a pressed pointer has moved kDragThreshold pixels; it
// goes to the first drag handler above what was pressed. When that is not
// what took the press, the press is let go (up, and no click).
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
};
// Every move of the dragging pointer.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};

constexpr float kDragThreshold = 10.0f;

}  // namespace engine
