/*
 * Takes a coin from hidden to live to taken and back to the pool. Initialize resets the coin and
 * starts _EnableSpriteRendererIn, which shows it and later switches its collider on. A ball
 * entering that collider starts _DoTriggerLogic, which books the take through Collect, sends the
 * coin drifting, tells the block and hands over to _DisableIn for the return to the pool. The
 * original position, scale, order and layer must be set before Initialize, by Awake or
 * SetInitialValues, because each reset reads them.
 */
#include "game/board/Coin2d.h"

#include "engine/motion/Tweens.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"
#include "game/board/CurrencyBlock.h"
#include "game/core/AnimationsManager.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/HelperMethods.h"
#include "game/core/MusicManager.h"
#include "game/core/VantorPoolManager.h"
#include "game/ui/GameHudController.h"

namespace orvane {

namespace {
using GD = GlobalDeclarations;

// Coins in waiting and in flight start at this share of their full size.
constexpr float kWaitingScale = 0.2f;
// Growing lasts longer than the wait for the collider, so a coin can be taken before it reaches
// full size. With a delay of 1 second it shows at 1, is live at 2.5 and is fully grown at 3.
constexpr float kGrowTime = 2.0f;
constexpr float kLiveAfter = 1.5f;
}  // namespace

Coin2d::Coin2d() { callbackFlags_ = 0; }

void Coin2d::Awake() {
    VantorBehaviour2D::Awake();
    _spriteRenderer = spriteRenderer();
    if (engine::SpriteRenderer* sprite = _spriteRenderer.Get()) {
        _originalSortingOrder = sprite->sortingOrder();
        _originalSortingLayer = sprite->sortingLayerID();
    }
    // The full scale is saved before the coin is shrunk below; in the other order the coin would
    // only ever grow back to a fifth of its size.
    _initialScale = transform()->localScale();
    _originalPosition = transform()->position();
    if (engine::Transform* shadow = transform()->Find("Shadow"))
        _shadowRenderer = shadow->gameObject()->GetComponent<engine::SpriteRenderer>();
    transform()->SetLocalScale(_initialScale * kWaitingScale);
}

void Coin2d::SetInitialValues(engine::Vector3 initialPosition, int initialSortingOrder, engine::Vector3 initialScale,
                              int sortingLayerId, bool IsRedCoin) {
    _originalPosition = initialPosition;
    _originalSortingOrder = initialSortingOrder;
    _initialScale = initialScale;
    _originalSortingLayer = sortingLayerId;
    _isRedCoin = IsRedCoin;
    // Zero goes to the transform only; _initialScale keeps the full size that Initialize and the
    // growth work from.
    transform()->SetLocalScale(engine::Vector3(0.0f));
}

void Coin2d::Initialize(float delay) {
    // Tweens and routines are stopped before the state is reset, or a leftover one could move,
    // hide or despawn the coin after its restart.
    engine::Tweens::KillTarget(transform());
    // A coin set up again in mid-flight must not keep fading.
    if (engine::SpriteRenderer* sprite = _spriteRenderer.Get()) engine::Tweens::KillTarget(sprite);
    StopAllCoroutines();
    StopMyCoroutines();
    isCollected = false;
    if (engine::SpriteRenderer* sprite = _spriteRenderer.Get()) sprite->SetEnabled(false);
    if (engine::SpriteRenderer* shadow = _shadowRenderer.Get()) shadow->SetEnabled(false);
    SetColliderEnabled(false);
    transform()->SetPosition(_originalPosition);
    transform()->SetLocalScale(_initialScale * kWaitingScale);
    StartHandledCoroutine(_EnableSpriteRendererIn(delay));
}

engine::Color Coin2d::CoinColor() const { return _isRedCoin ? GD::RedCoinParticles : GD::YellowCoinParticles; }

void Coin2d::SetColliderEnabled(bool value) {
    if (engine::Collider2D* collider = collider2D()) collider->SetEnabled(value);
}

engine::Routine Coin2d::_EnableSpriteRendererIn(float delay) {
    co_await engine::WaitForSeconds(delay);
    if (engine::SpriteRenderer* sprite = _spriteRenderer.Get()) {
        // Taking a coin darkens it and changes its order and layer, so a reused coin needs all
        // three put back.
        sprite->SetColor(engine::Color::White());
        sprite->SetSortingOrder(_originalSortingOrder);
        sprite->SetSortingLayerID(_originalSortingLayer);
        sprite->SetEnabled(true);
    }
    if (engine::SpriteRenderer* shadow = _shadowRenderer.Get()) {
        shadow->SetSortingLayerID(_originalSortingLayer);
        shadow->SetEnabled(true);
    }
    engine::Tweens::Scale(transform(), _initialScale, kGrowTime);
    if (engine::GameObject* sparkles = VantorPoolManager::GetCoinAppearanceParticle(_originalSortingOrder + 1)) {
        HelperMethods::ChangeParticleRendererColor(sparkles, CoinColor(), false, false);
        HelperMethods::ChangeParticleRendererSortingLayer(
            sparkles, engine::SortingLayer::NameToID(GD::SortingLayers::Default));
        sparkles->transform()->SetPosition(transform()->position());
        sparkles->transform()->SetRotation(transform()->rotation());
        sparkles->SetActive(true);
    }
    co_await engine::WaitForSeconds(kLiveAfter);
    SetColliderEnabled(true);
}

// The caller must follow with SetInitialValues and Initialize, since the coin is only activated,
// parented and given its physics layer here. Null also covers a pooled object that has no Coin2d.
Coin2d* Coin2d::TakeFromPool(bool red, engine::Transform* parent, int layer) {
    engine::GameObject* object = red ? VantorPoolManager::GetRedCoin() : VantorPoolManager::GetCoin();
    Coin2d* coin = object ? object->GetComponent<Coin2d>() : nullptr;
    if (!coin) return nullptr;
    object->SetActive(true);
    object->transform()->SetParent(parent, true);
    object->SetLayer(layer);
    return coin;
}

void Coin2d::OnTriggerEnter2D(engine::Collider2D& other) {
    // Only a ball taking it starts the routine: every other entry would only
    // add a handle to the list that lives as long as the object.
    if (isCollected || !other.CompareTag(GD::Tags::Ball)) return;
    StartHandledCoroutine(_DoTriggerLogic(&other));
}

engine::GameObject* Coin2d::Collect() {
    const engine::Vector3 position = transform()->position();
    const engine::Quaternion rotation = transform()->rotation();
    engine::GameObject* trail = VantorPoolManager::GetFlyingCoinEffect(GD::CoinTowardsUIOrder + 1);
    if (trail) {
        trail->transform()->SetPosition(position);
        trail->transform()->SetRotation(rotation);
        HelperMethods::ChangeParticleRendererSortingLayer(
            trail, engine::SortingLayer::NameToID(GD::SortingLayers::BoardInternalUI));
        HelperMethods::ChangeParticleRendererColor(trail, CoinColor(), false, false);
    }
    if (engine::GameObject* grab = VantorPoolManager::GetCoinCollectParticle(_originalSortingOrder + 1)) {
        grab->transform()->SetPosition(position);
        grab->transform()->SetRotation(rotation);
        HelperMethods::ChangeParticleRendererSortingLayer(grab, _originalSortingLayer);
        HelperMethods::ChangeParticleRendererColor(grab, CoinColor(), false, false);
    }
    if (GameHudController* hud = GameHudController::Instance.Get()) {
        hud->AddCoinAmmount(_isRedCoin ? GD::RedCoinValue : GD::BaseCoinValue);
        if (MusicManager* music = MusicManager::Instance.Get()) music->PlayGrabCoin();
    }
    // Set whether or not the effects and the HUD were there, so that later trigger entries are
    // turned away.
    isCollected = true;
    return trail;
}

// Distance and sign are drawn apart for each axis: limits of 1 and 2 give an x between -2 and -1
// or between 1 and 2. Separate statements fix the order of the draws, which C++ leaves open among
// the arguments of one call.
engine::Vector3 Coin2d::DrawFlightOffset() {
    const float r1 = engine::Random::Range(GD::MinCoinDistance, GD::MaxCoinDistance);
    const float s1 = engine::Random::value() < 0.5f ? 1.0f : -1.0f;
    const float r2 = engine::Random::Range(GD::MinCoinDistance, GD::MaxCoinDistance);
    const float s2 = engine::Random::value() < 0.5f ? 1.0f : -1.0f;
    return engine::Vector3(r1 * s1, r2 * s2, 0.0f);
}

// The checks are repeated here because the collider is held through a Ref that may have become
// empty, and because another entry may have taken the coin first.
engine::Routine Coin2d::_DoTriggerLogic(engine::Ref<engine::Collider2D> collider) {
    const engine::Collider2D* other = collider.Get();
    if (isCollected || !other || !other->CompareTag(GD::Tags::Ball)) co_return;

    engine::GameObject* trail = Collect();
    const float movementDelay = GD::CoinTowardsUIDuration;
    const engine::Vector3 destination = transform()->position() + DrawFlightOffset();
    if (trail) {
        // As a child at local zero the trail rides along with the drifting coin.
        trail->transform()->SetParent(transform(), false);
        trail->transform()->SetLocalPosition(engine::Vector3(0.0f));
    }
    engine::Tweens::Move(transform(), destination, movementDelay);
    engine::Tweens::Scale(transform(), transform()->localScale() * engine::Random::Range(1.3f, 1.4f), movementDelay);
    if (engine::SpriteRenderer* sprite = _spriteRenderer.Get())
        engine::Tweens::ColorTo(sprite, engine::Color(0.2f, 0.2f, 0.2f, 0.2f), movementDelay);

    // The coin keeps its board order for the first fifth of the flight and only then moves to the
    // UI layer.
    co_await engine::WaitForSeconds(0.2f * movementDelay);
    if (engine::SpriteRenderer* sprite = _spriteRenderer.Get()) {
        sprite->SetSortingOrder(GD::CoinTowardsUIOrder);
        sprite->SetSortingLayerName(GD::SortingLayers::BoardInternalUI);
    }
    if (AnimationsManager* animations = AnimationsManager::Instance.Get())
        animations->AnimateCoinsIcon(0.3f * movementDelay, transform()->position());
    // The block counts one take per call; a coin outside any block has an empty Manager and skips
    // this.
    if (CurrencyBlock* block = Manager.Get()) block->CheckIfGroupIsFinished();
    StartHandledCoroutine(_DisableIn(0.5f));
}

engine::Routine Coin2d::_DisableIn(float delay) {
    // The collider goes off at once, while the sprite stays for the delay so that the drift can be
    // seen.
    SetColliderEnabled(false);
    co_await engine::WaitForSeconds(delay);
    if (engine::SpriteRenderer* sprite = _spriteRenderer.Get()) sprite->SetEnabled(false);
    VantorPoolManager::DespawnPooledObject(transform(), 0.0f);
}

}  // namespace orvane
