#pragma once
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

class Behaviour;
class GameObject;
class Transform;

// Something attached to exactly one game object.
class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    bool CompareTag(std::string_view tag) const;

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Engine notifications for engine-side components (colliders re-filter on
    // a layer change, renderers follow activation). Game code has no need.
    virtual void OnLayerChanged() {}

    // The component as a behaviour, or null: the frame loop and the contact
    // delivery ask this of every component, far more cheaply than a cast.
    virtual Behaviour* AsBehaviour() { return nullptr; }
    virtual const Behaviour* AsBehaviour() const { return nullptr; }

protected:
    Component() = default;

private:
    friend class GameObject;
    GameObject* gameObject_ = nullptr;
};

}  // namespace engine
