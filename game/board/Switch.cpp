/*
 * Turns a ball's first contact into a press and keeps the switch down until Reset. A press runs in
 * one go: the look and collider change first, then come the shards, the push and the points, and
 * after that the group, the linked objects and the mission manager are told. The pressed flag ties
 * it together, since it blocks a second press, is read by the group to see whether every member is
 * down, and decides whether a mission change puts the indicators out.
 */
#include "game/board/Switch.h"

#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/board/BlockPush.h"
#include "game/board/SwitchGroup.h"
#include "game/core/HelperMethods.h"
#include "game/core/MusicManager.h"
#include "game/core/VantorPoolManager.h"
#include "game/missions/OrvaneMissionManager.h"
#include "game/table/ScoreManager.h"

namespace orvane {

namespace {

using GD = GlobalDeclarations;

void SetActiveIfSet(const engine::Ref<engine::GameObject>& target, bool active) {
    if (engine::GameObject* object = target.Get()) object->SetActive(active);
}

}  // namespace

Switch::Switch() {
    // Everything happens on contact; no frame callbacks.
    callbackFlags_ = 0;
}

void Switch::Awake() {
    VantorBehaviour2D::Awake();
    _spriteRenderer = spriteRenderer();
    // Read before any press can change the sprite, because Reset restores exactly this one.
    if (const engine::SpriteRenderer* renderer = _spriteRenderer.Get()) _defaultSprite = renderer->sprite();
}

void Switch::Start() {
    if (OrvaneMissionManager* missions = OrvaneMissionManager::Instance.Get()) missions->AddSwitch(this);
}

void Switch::OnCollisionEnter2D(engine::Collision2D& collision) {
    if (_pressed) return;
    engine::GameObject* other = collision.gameObject();
    if (!other || !other->CompareTag(GD::Tags::Ball)) return;
    // The shards and the push both need a contact point, so a collision without one leaves the
    // switch up.
    if (collision.contactCount() == 0) return;
    const engine::ContactPoint2D contact = collision.GetContact(0);
    const engine::Vector3 position = transform()->position();
    // The switch's own position without its depth; the shard rotation and the push are both worked
    // out with it.
    const engine::Vector2 centre{position.x, position.y};

    // Down: pressed look, no longer in the ball's way.
    engine::SpriteRenderer* renderer = _spriteRenderer.Get();
    if (renderer && PressedSprite) renderer->SetSprite(PressedSprite);
    // Must be set before the group is told below: the group checks every member, this one
    // included, and would otherwise find the last switch still up and pay nothing.
    _pressed = true;
    if (engine::Collider2D* own = collider2D()) own->SetEnabled(false);

    PlaySwitchSound();

    // The shards fly out along the line from the board's middle through the hit.
    engine::GameObject* shards = VantorPoolManager::GetYellowShards();
    if (shards) {
        shards->transform()->SetPosition({contact.point.x, contact.point.y, position.z});
        shards->transform()->SetRotation(HelperMethods::ZRotationFromTo(centre, contact.point));
    }

    if (engine::Rigidbody2D* ball = collision.rigidbody()) BlockPush::Apply(*ball, contact.point, contact.normal, centre);

    if (shards && renderer) HelperMethods::ChangeParticleRendererSortOrder(shards, renderer->sortingOrder());

    const int points = ScoreManager::ApplyMultipliers(GD::SwitchGroupScore, GD::BadgeType::ActivateMultiball);
    if (ScoreManager* score = ScoreManager::Instance.Get()) {
        score->AddScore(points);
        score->ShowScore(points, position);
    }

    // The group may add a second payment for the same hit, on top of the one above, when this was
    // its last switch.
    if (SwitchGroup* group = MyManager.Get()) group->OnSwitchDeactivated(position);

    SetActiveIfSet(EnableOnDeath, true);
    SetActiveIfSet(DisableOnDeath, false);

    if (OrvaneMissionManager* missions = OrvaneMissionManager::Instance.Get()) missions->ActivateButton();

    DisableAssociatedIndicators();
}

// There is no check for a pressed switch, so one that is already up also plays the sound and sets
// its linked objects again. The indicators are not relit here.
void Switch::Reset() {
    PlaySwitchSound();
    if (engine::SpriteRenderer* renderer = _spriteRenderer.Get()) renderer->SetSprite(_defaultSprite);
    if (engine::Collider2D* own = collider2D()) own->SetEnabled(true);
    _pressed = false;
    SetActiveIfSet(DisableOnDeath, true);
    SetActiveIfSet(EnableOnDeath, false);
}

void Switch::MissionChanged(BadgeType currMission) {
    if (currMission == BadgeType::ActivateMultiball && _pressed) DisableAssociatedIndicators();
}

void Switch::DisableAssociatedIndicators() {
    // Only the first objective id is reported; without any id the indicators still go dark.
    if (!MatchingObjectiveIds.empty())
        if (OrvaneMissionManager* missions = OrvaneMissionManager::Instance.Get())
            missions->NotifyMissionTargetDown(BadgeType::ActivateMultiball, MatchingObjectiveIds.front());
    for (const engine::Ref<engine::GameObject>& indicator : AssociatedIndicators) SetActiveIfSet(indicator, false);
}

void Switch::PlaySwitchSound() const {
    if (MusicManager* music = MusicManager::Instance.Get()) music->PlaySound(music->audioClipGameHitSwitch, 0.0f, 1.0f, 1.0f);
}

}  // namespace orvane
