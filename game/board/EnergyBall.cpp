/*
 * Takes an energy atom through appearing, being taken and leaving. Initialize stops earlier
 * routines and starts one that waits, shows the body and then switches the collider on. A ball
 * entering the trigger starts a second routine, which books the take, shows the sparks, tells the
 * block and plays the exit. Both share isCollected: Collect sets it, and Initialize clears it
 * after giving the take back to the block. Animation end handlers move the body on to idle or
 * switch it off.
 */
#include "game/board/EnergyBall.h"

#include <string_view>

#include "engine/motion/SkeletonAnimation.h"
#include "engine/motion/TrackEntry.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/board/EnergyBlock.h"
#include "game/core/AnimationsManager.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/MusicManager.h"
#include "game/missions/OrvaneMissionManager.h"
#include "game/ui/GameHudController.h"

namespace orvane {

namespace {
using GD = GlobalDeclarations;

// Counted from the moment the body shows, not from Initialize: with a delay of 0.5 s the collider
// comes on after 2 s.
constexpr float kLiveAfter = 1.5f;

// The first descendant of `root` with that name, depth first.
engine::GameObject* FindDescendant(engine::Transform* root, std::string_view name) {
    if (!root) return nullptr;
    for (engine::Transform* child : root->children()) {
        if (!child) continue;
        // A child is tested before its own descendants, but a whole branch is searched before the
        // next sibling. A deep match under the first child therefore wins over a direct second
        // child of the same name. The root itself is not tested.
        if (child->gameObject()->name() == name) return child->gameObject();
        if (engine::GameObject* found = FindDescendant(child, name)) return found;
    }
    return nullptr;
}

// Every renderer below the root, inactive ones included: the roots are off
// while their drawing is set up.
void SetRenderersLayerAndOrder(engine::GameObject* root, int layer, int order) {
    if (!root) return;
    for (engine::Renderer* renderer : root->GetComponentsInChildren<engine::Renderer>(true)) {
        renderer->SetSortingLayerID(layer);
        renderer->SetSortingOrder(order);
    }
}
}  // namespace

EnergyBall::EnergyBall() { callbackFlags_ = 0; }

engine::GameObject* EnergyBall::SkeletonObject() const {
    engine::SkeletonAnimation* skeleton = EnergySkeletonAnimation.Get();
    return skeleton ? skeleton->gameObject() : nullptr;
}

void EnergyBall::SetRootActive(const engine::Ref<engine::GameObject>& root, bool active) {
    engine::GameObject* object = root.Get();
    if (!object) return;
    object->SetActive(active);
    if (!active) return;
    // A root switched off mid-burst would otherwise come back still "playing"
    // and show nothing: every showing starts its sparks from empty.
    for (engine::ParticleSystem* system : object->GetComponentsInChildren<engine::ParticleSystem>()) {
        // The false arguments leave nested systems alone, since the loop reaches the active ones
        // itself.
        system->Stop(false, engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
        system->Play(false);
    }
}

void EnergyBall::SetColliderEnabled(bool value) {
    if (engine::Collider2D* collider = collider2D()) collider->SetEnabled(value);
}

void EnergyBall::Awake() {
    VantorBehaviour2D::Awake();
    // The atom's own place serves as the original position until SetInitialValues supplies
    // another.
    _originalPosition = transform()->position();
    _atomRoot = FindDescendant(transform(), "Atom");
    _explosionAtomRoot = FindDescendant(transform(), "AtomExplode");
    _appearAtomRoot = FindDescendant(transform(), "AtomAppear");
    _electricityRoot = FindDescendant(transform(), "Electricity");
    if (engine::GameObject* body = SkeletonObject()) {
        // The renderer is remembered before the body is switched off; its sorting is set later,
        // while the body may still be hidden.
        _meshRenderer = body->GetComponent<engine::Renderer>();
        body->SetActive(false);
    }
    _energyLevel = 1;
    SetRootActive(_explosionAtomRoot, false);
    SetRootActive(_electricityRoot, false);
    SetRootActive(_appearAtomRoot, false);
}

void EnergyBall::Start() {
    if (OrvaneMissionManager* missions = OrvaneMissionManager::Instance.Get()) missions->AddEnergyBall(this);
}

// Only stores the values. The first run of _EnableSpriteRendererIn applies them and later runs do
// not, so they have to arrive before that run to affect the drawing.
void EnergyBall::SetInitialValues(engine::Vector3 initialPosition, int initialSortingOrder, engine::Vector3,
                                  int sortingLayerId) {
    _originalPosition = initialPosition;
    _originalSortingOrder = initialSortingOrder;
    _originalSortingLayer = sortingLayerId;
}

void EnergyBall::Initialize(float delay, int energyLevel) {
    // Earlier routines go first; otherwise an old appearance could switch the collider on in the
    // middle of the new delay.
    StopAllCoroutines();
    StopMyCoroutines();
    // Has to be read before the flag is cleared below: only a taken atom lowers the block's count,
    // so resetting an untaken one leaves it unchanged.
    if (isCollected)
        if (EnergyBlock* block = Manager.Get()) block->NotifyEnergyReset();
    isCollected = false;
    SetColliderEnabled(false);
    _energyLevel = energyLevel;
    StartHandledCoroutine(_EnableSpriteRendererIn(delay));
}

engine::Routine EnergyBall::_EnableSpriteRendererIn(float delay) {
    // Position and sorting are applied once in the atom's life; later rounds reuse them.
    if (!_isInitialized) {
        transform()->SetPosition(_originalPosition);
        SetRenderersLayerAndOrder(_atomRoot.Get(), _originalSortingLayer, _originalSortingOrder);
        if (engine::Renderer* body = _meshRenderer.Get()) {
            body->SetSortingLayerID(_originalSortingLayer);
            body->SetSortingOrder(_originalSortingOrder);
        }
        // The effects are drawn one step above the body: an atom at order 7 has its sparks at 8.
        SetRenderersLayerAndOrder(_appearAtomRoot.Get(), _originalSortingLayer, _originalSortingOrder + 1);
        SetRenderersLayerAndOrder(_explosionAtomRoot.Get(), _originalSortingLayer, _originalSortingOrder + 1);
        SetRenderersLayerAndOrder(_electricityRoot.Get(), _originalSortingLayer, _originalSortingOrder + 1);
        _isInitialized = true;
    }
    SetRootActive(_explosionAtomRoot, false);
    SetRootActive(_electricityRoot, false);
    SetRootActive(_appearAtomRoot, false);
    co_await engine::WaitForSeconds(delay);

    SetRootActive(_appearAtomRoot, true);
    if (engine::GameObject* body = SkeletonObject()) body->SetActive(true);
    if (engine::SkeletonAnimation* skeleton = EnergySkeletonAnimation.Get()) {
        // Clearing the track keeps "enter" from blending out of the animation that the last round
        // left there.
        skeleton->ClearTrack(0);
        if (auto entry = skeleton->SetAnimation(0, "enter", false)) {
            engine::Ref<EnergyBall> self(this);
            entry->onComplete = [self](engine::TrackEntry&) {
                if (EnergyBall* ball = self.Get()) ball->RestoreIdleAnimation();
            };
        }
    }
    co_await engine::WaitForSeconds(kLiveAfter);

    // The collider comes on only now, so a ball passing through during the entrance does not take
    // the atom.
    SetColliderEnabled(true);
    SetRootActive(_appearAtomRoot, false);
}

void EnergyBall::RestoreIdleAnimation() {
    if (engine::SkeletonAnimation* skeleton = EnergySkeletonAnimation.Get()) skeleton->SetAnimation(0, "idle", true);
}

void EnergyBall::OnTriggerEnter2D(engine::Collider2D& other) {
    // Only a ball taking it starts the routine: every other entry would only
    // add a handle to the list that lives as long as the object.
    if (isCollected || !other.CompareTag(GD::Tags::Ball)) return;
    StartHandledCoroutine(_DoTriggerLogic(&other));
}

void EnergyBall::Collect() {
    OrvaneMissionManager::IncreaseTotalEnergy(1);
    if (OrvaneMissionManager* missions = OrvaneMissionManager::Instance.Get()) missions->CollectEnergyBall();
    if (GameHudController* hud = GameHudController::Instance.Get()) {
        hud->AddCoinAmmount(GD::BaseCoinValue);
        // The grab sound belongs to the coin: without a HUD to receive the coin it is not played.
        if (MusicManager* music = MusicManager::Instance.Get()) music->PlayGrabCoin();
    }
    isCollected = true;
}

engine::Routine EnergyBall::_DoTriggerLogic(engine::Ref<engine::Collider2D> collider) {
    const engine::Collider2D* other = collider.Get();
    // Checked again because the routine works from a reference that may have become empty, and
    // another entry may already have taken the atom.
    if (isCollected || !other || !other->CompareTag(GD::Tags::Ball)) co_return;

    // Booked before the first wait, so a second ball entering during the sparks finds isCollected
    // set and is ignored.
    Collect();
    const float movementDelay = GD::CoinTowardsUIDuration;
    SetRootActive(_electricityRoot, true);
    SetRootActive(_explosionAtomRoot, true);
    // The sparks get a head start before the icon moves: for a duration of 1 s the wait is 0.2 s
    // and the icon animation is given 0.3 s.
    co_await engine::WaitForSeconds(0.2f * movementDelay);

    if (AnimationsManager* animations = AnimationsManager::Instance.Get())
        animations->AnimateCoinsIcon(0.3f * movementDelay, transform()->position());
    // The block counts the take here, after the wait, and not in Collect.
    if (EnergyBlock* block = Manager.Get()) block->CheckIfGroupIsFinished();
    DisableEnergyBall();
}

// The collider goes off even when there is no skeleton to play the exit.
void EnergyBall::DisableEnergyBall() {
    SetColliderEnabled(false);
    engine::SkeletonAnimation* skeleton = EnergySkeletonAnimation.Get();
    if (!skeleton) return;
    if (auto entry = skeleton->SetAnimation(0, "exit", false)) {
        engine::Ref<EnergyBall> self(this);
        entry->onComplete = [self](engine::TrackEntry&) {
            if (EnergyBall* ball = self.Get()) ball->DisableAnimator();
        };
    }
}

// Hides only the body; the spark roots stay active until the next Initialize routine switches them
// off.
void EnergyBall::DisableAnimator() {
    if (engine::GameObject* body = SkeletonObject()) body->SetActive(false);
}

}  // namespace orvane
