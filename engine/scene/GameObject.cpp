/*
 * Implements the game object's side of component ownership, activation and lookup. A component is
 * linked to its object and stored before the Runtime hears of it, and activation flags are settled
 * for a whole subtree before the Runtime is notified. The static lookups scan the Runtime's object
 * list linearly and skip destroyed or inactive objects.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/Log.h"
#include "engine/scene/Runtime.h"

namespace engine {

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }
bool Component::CompareTag(std::string_view tag) const { return gameObject_ && gameObject_->CompareTag(tag); }

GameObject::GameObject(std::string name) : Object(std::move(name)) {
    auto t = std::unique_ptr<Transform>(new Transform());
    t->gameObject_ = this;
    // Borrowed pointer, taken before the move; the component list owns the transform and keeps it
    // as its first element.
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    Runtime* rt = Runtime::Current();
    if (!rt) return nullptr;
    return rt->CreateGameObject(std::move(name), parent);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The back pointer is null while the component's constructor runs, so constructors cannot
    // reach the object or its other components.
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    if (runtime_) runtime_->OnComponentAdded(*this, *raw);
}

int GameObject::sceneHandle() const {
    const Transform* t = transform_;
    while (t->parent()) t = t->parent();
    // Just the root's handle counts, so reparenting needs no update of the children's own values.
    return t->gameObject()->scene_;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("GameObject::SetLayer: layer " + std::to_string(layer) + " is outside 0..31 on " + name());
        return;
    }
    if (layer_ == layer) return;
    layer_ = layer;
    // Handlers must not add components to this object: growing the vector would invalidate this
    // loop's iterators.
    for (auto& c : components_)
        if (!c->IsDestroyed()) c->OnLayerChanged();
}

void GameObject::RefreshActiveInHierarchy(bool parentActive) {
    // A child that is itself switched off stays inactive under an active parent, and so does
    // everything below it.
    activeInHierarchy_ = parentActive && activeSelf_;
    for (Transform* child : transform_->children()) child->gameObject()->RefreshActiveInHierarchy(activeInHierarchy_);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool was = activeInHierarchy_;
    activeSelf_ = active;
    const Transform* p = transform_->parent();
    RefreshActiveInHierarchy(p ? p->gameObject()->activeInHierarchy() : true);
    // Under an inactive parent the object's own flag changes but its effective state stays false,
    // so nothing is sent; the new flag takes effect when the parent is activated.
    if (runtime_ && was != activeInHierarchy_) runtime_->OnActiveChanged(*this, was);
}

GameObject* GameObject::Find(std::string_view name) {
    Runtime* rt = Runtime::Current();
    if (!rt) return nullptr;
    // The first match in list order wins when names repeat.
    for (GameObject* go : rt->allObjects())
        if (!go->IsDestroyed() && go->activeInHierarchy() && go->name() == name) return go;
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    Runtime* rt = Runtime::Current();
    if (!rt) return nullptr;
    for (GameObject* go : rt->allObjects())
        if (!go->IsDestroyed() && go->activeInHierarchy() && go->tag_ == tag) return go;
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    Runtime* rt = Runtime::Current();
    if (!rt) return out;
    for (GameObject* go : rt->allObjects())
        if (!go->IsDestroyed() && go->activeInHierarchy() && go->tag_ == tag) out.push_back(go);
    return out;
}

}  // namespace engine
