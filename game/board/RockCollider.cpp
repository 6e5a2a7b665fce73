#include "game/board/RockCollider.h"

#include "engine/physics/Collision2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/HelperMethods.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/MusicManager.h"
#include "game/core/VantorPoolManager.h"

namespace orvane {

namespace {
using GD = GlobalDeclarations;

// At the contact, turned so that its direction from the origin points along
// the reversed normal, away from the rock.
void PlaceAtContact(engine::GameObject* effect, engine::Vector2 point, engine::Vector2 normal) {
    engine::Transform* placed = effect->transform();
    placed->SetPosition({point.x, point.y, 0.0f});
    const engine::Vector3 position = placed->position();
    placed->SetRotation(placed->rotation() * HelperMethods::ZRotationFromTo({position.x, position.y}, -normal));
}
}  // namespace

RockCollider::RockCollider() { callbackFlags_ = 0; }

void RockCollider::OnCollisionEnter2D(engine::Collision2D& collision) {
    if (collision.contactCount() == 0) return;
    engine::GameObject* other = collision.gameObject();
    if (!other || !other->CompareTag(GD::Tags::Ball)) return;
    const engine::ContactPoint2D contact = collision.GetContact(0);

    if (engine::GameObject* pieces = VantorPoolManager::GetRockHitPieces())
        PlaceAtContact(pieces, contact.point, contact.normal);
    if (engine::GameObject* splatter = VantorPoolManager::GetRockHitSplatter()) {
        PlaceAtContact(splatter, contact.point, contact.normal);
        // Without this every rock hit would keep one more mark out of the pool for good.
        VantorPoolManager::DespawnPooledObject(splatter, SplatterLifetime);
    }
    if (MusicManager* music = MusicManager::Instance.Get()) music->PlayRockHitSound();
}

}  // namespace orvane
