/*
 * Copies move between two lists, free and in use, and hang under a root object separate from the
 * ball. Each frame Update may take one copy, place it at the ball and append it to the in-use
 * list; it then lowers the drawing order of all placed copies and returns the hidden ones to the
 * free list. Appending at the end keeps the in-use list oldest first, which the recycling in
 * TakeCopy relies on.
 */
#include "game/table/ParticleBasedTrail.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace orvane {

namespace {

// Movement below this in a frame is a ball at rest.
constexpr float kMinPlacementDistance = 0.01f;
// Long enough for a placed copy's animation to finish.
constexpr float kRootLingerSeconds = 1.0f;

void Hide(engine::GameObject* copy) { copy->SetActive(false); }

}  // namespace

void ParticleBasedTrail::Awake() {
    VantorBehaviour2D::Awake();
    // Read before pooling, because PoolObjects gives this order to the new copies.
    if (const engine::SpriteRenderer* own = spriteRenderer()) _originalSortOrder = own->sortingOrder();
    PoolObjects();
}

void ParticleBasedTrail::OnDestroy() {
    VantorBehaviour2D::OnDestroy();
    if (engine::Transform* root = _trailParent.Get()) engine::Destroy(root->gameObject(), kRootLingerSeconds);
}

void ParticleBasedTrail::SetTrailLength(int length) {
    trailLength = std::max(0, length);
    // Adds to the pool and does not resize it: a length of 4 set after 6 copies were made gives 10
    // copies.
    PoolObjects();
}

void ParticleBasedTrail::PoolObjects() {
    if (!TrailParticle) {
        engine::Log::Error("ParticleBasedTrail: " + gameObject()->name() + " has no trail particle");
        return;
    }
    if (!_trailParent) _trailParent = engine::GameObject::Create(gameObject()->name() + " Sprite Trail")->transform();
    engine::Transform* root = _trailParent.Get();
    engine::Transform* self = transform();
    // Reserved once here, so placing and returning copies never allocates.
    const std::size_t total = _trailObjectsFree.size() + _trailObjectsInUse.size() + static_cast<std::size_t>(trailLength);
    _trailObjectsFree.reserve(total);
    _trailObjectsInUse.reserve(total);
    for (int i = 0; i < trailLength; ++i) {
        engine::GameObject* copy = engine::Instantiate(*TrailParticle, root);
        if (!copy) continue;
        copy->set_name("Sprite Trail");
        copy->transform()->SetPosition(self->position());
        copy->transform()->SetRotation(self->rotation());
        copy->transform()->SetLocalScale(self->localScale());
        if (auto* renderer = copy->GetComponent<engine::SpriteRenderer>()) renderer->SetSortingOrder(_originalSortOrder);
        Hide(copy);
        _trailObjectsFree.emplace_back(copy);
    }
}

// Removes the copy from its list, so the caller must file it again. With no free copy it takes the
// oldest placed one, cutting that one's animation short. Entries whose object is gone are dropped
// on the way, and null means the chosen list held no live copy.
engine::GameObject* ParticleBasedTrail::TakeCopy() {
    std::vector<engine::Ref<engine::GameObject>>& from = _trailObjectsFree.empty() ? _trailObjectsInUse : _trailObjectsFree;
    while (!from.empty()) {
        engine::Ref<engine::GameObject> first = from.front();
        from.erase(from.begin());
        if (engine::GameObject* copy = first.Get()) return copy;
    }
    return nullptr;
}

void ParticleBasedTrail::Update() {
    _newPosition = transform()->position();
    // Distance is measured from the last placement, so slow movement adds up: at 0.004 a frame,
    // the third frame reaches 0.012 and places a copy. The threshold also keeps normalize below
    // from getting a zero vector.
    if (glm::distance(_newPosition, _lastPosition) >= kMinPlacementDistance) {
        if (engine::GameObject* copy = TakeCopy()) {
            // Hidden and shown again, which restarts its animation.
            copy->SetActive(false);
            copy->SetActive(true);
            const engine::Vector3 travel = glm::normalize(_newPosition - _lastPosition);
            copy->transform()->SetPosition(_newPosition);
            copy->transform()->SetRotation(engine::QuaternionZ(std::atan2(travel.y, travel.x) * engine::Mathf::Rad2Deg));
            _lastPosition = _newPosition;
            if (auto* renderer = copy->GetComponent<engine::SpriteRenderer>()) {
                // A reused copy has sunk in order while it aged, so it starts again from the
                // original value.
                renderer->SetSortingOrder(_originalSortOrder);
                renderer->SetColor(TrailColor);
            }
            _trailObjectsInUse.emplace_back(copy);
        }
    }

    // Older copies draw behind newer ones.
    for (std::size_t i = 0; i < _trailObjectsInUse.size(); ++i) {
        engine::GameObject* copy = _trailObjectsInUse[i].Get();
        if (!copy) continue;
        if (auto* renderer = copy->GetComponent<engine::SpriteRenderer>())
            renderer->SetSortingOrder(renderer->sortingOrder() - 1);
    }

    // Copies that hid themselves go back to the free list.
    for (std::size_t i = 0; i < _trailObjectsInUse.size();) {
        engine::GameObject* copy = _trailObjectsInUse[i].Get();
        if (copy && copy->activeSelf()) {
            ++i;
            continue;
        }
        if (copy) _trailObjectsFree.push_back(_trailObjectsInUse[i]);
        // Erasing moves the next entry to index i, so i advances only past copies that stay.
        _trailObjectsInUse.erase(_trailObjectsInUse.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace orvane
