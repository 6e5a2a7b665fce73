#pragma once
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace engine {

// Position, rotation and scale, local to the parent. World values are computed
// through the parent chain.
class Transform final : public Component {
public:
    // Local
    const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p);
    const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q);
    Vector3 localEulerAngles() const { return EulerAngles(localRotation_); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(QuaternionEuler(e.x, e.y, e.z)); }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s);

    // World
    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return EulerAngles(rotation()); }
    void SetEulerAngles(const Vector3& e) { SetRotation(QuaternionEuler(e.x, e.y, e.z)); }
    Vector3 lossyScale() const;

    Vector3 right() const { return rotation() * Vector3(1, 0, 0); }
    Vector3 up() const { return rotation() * Vector3(0, 1, 0); }
    void Translate(const Vector3& delta) { SetPosition(position() + delta); }
    void Rotate(float zDegrees) { SetLocalRotation(localRotation_ * QuaternionZ(zDegrees)); }

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const { return glm::inverse(rotation()) * world; }

    // Hierarchy
    Transform* parent() const { return parent_; }
    // With worldPositionStays the world pose is kept; otherwise the local one.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* other) const;
    // Child by name, or by a path of names ("A/B").
    Transform* Find(std::string_view path) const;

    // Bumped on every change of this transform or an ancestor's; lets the
    // physics and render layers skip work when nothing moved.
    std::uint64_t version() const;

private:
    friend class GameObject;
    friend class Runtime;
    void Touch();
    void DetachFromParent();

    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_ = QuaternionIdentity();
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::uint64_t version_ = 1;
};

}  // namespace engine
