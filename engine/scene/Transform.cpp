/*
 * Stores each pose relative to the parent and works out world values by walking up the parent
 * chain, so moving a parent needs no update of its children. World setters go the other way,
 * turning the wanted value into a local one under the current parent. Pose changes stamp a version
 * from a shared clock. Reparenting also keeps parent and child links matched and passes on
 * active-state changes.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace engine {

namespace {
// One clock for all transforms, so a new stamp is higher than every earlier one. With separate
// counters, a child going from 3 to 4 under a parent at 9 would still report 9 from version(), and
// its move would go unseen.
std::uint64_t g_transformClock = 1;
}

void Transform::Touch() { version_ = ++g_transformClock; }

std::uint64_t Transform::version() const {
    std::uint64_t v = version_;
    for (const Transform* p = parent_; p; p = p->parent_) v = std::max(v, p->version_);
    return v;
}

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    Touch();
}
void Transform::SetLocalRotation(const Quaternion& q) {
    localRotation_ = glm::normalize(q);
    Touch();
}
void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    Touch();
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    // Scale, then rotate, then shift: with scale 2 and position 1 on an unrotated axis, 3 becomes
    // 7, and InverseTransformPoint undoes it as (7 - 1) / 2 = 3.
    Vector3 p = localPosition_ + localRotation_ * (localScale_ * local);
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    const Vector3 unrotated = glm::inverse(localRotation_) * (inParent - localPosition_);
    // An axis scaled to 0 can't be inverted, so it maps to 0 instead of infinity or NaN.
    auto safeDiv = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {safeDiv(unrotated.x, localScale_.x), safeDiv(unrotated.y, localScale_.y),
            safeDiv(unrotated.z, localScale_.z)};
}

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(const Vector3& p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    Touch();
}

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(const Quaternion& q) {
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
    Touch();
}

Vector3 Transform::lossyScale() const {
    // Multiplies axis by axis and ignores rotation, so it is only approximate for a rotated child
    // under an unevenly scaled parent.
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    // Refuse cycles: a transform cannot become a child of its own descendant.
    if (parent && parent->IsChildOf(this)) return;

    // World values depend on the old parent chain, so they must be read before the links change.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    const bool wasActive = gameObject()->activeInHierarchy();
    const int oldScene = gameObject()->sceneHandle();

    DetachFromParent();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);

    if (worldPositionStays) {
        // Solves against the new parent, so the link above must already be in place.
        SetPosition(worldPos);
        SetRotation(worldRot);
        const Vector3 ps = parent_ ? parent_->lossyScale() : Vector3(1, 1, 1);
        auto safeDiv = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
        localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
    }
    // Covers the direct write to localScale_, and the case where the local pose is kept but the
    // world pose moves with the new parent.
    Touch();

    GameObject* go = gameObject();
    if (!parent_) go->scene_ = oldScene;
    go->RefreshActiveInHierarchy(parent_ ? parent_->gameObject()->activeInHierarchy() : true);
    if (go->runtime_ && wasActive != go->activeInHierarchy()) go->runtime_->OnActiveChanged(*go, wasActive);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // Clamped after the removal: moving A to 5 in A, B, C leaves two siblings, so the index
    // becomes 2 and the order B, C, A.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    // "A/B" takes child A, then looks for B under it. Only the first live match at each level is
    // followed, with no going back to a later child of the same name. An empty path returns this
    // transform.
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->children_)
            if (!child->gameObject()->IsDestroyed() && child->gameObject()->name() == name) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

}  // namespace engine
