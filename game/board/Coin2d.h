#pragma once
// One coin on the board. It waits invisible until its block sets it up, grows
// in with a burst of sparkles, and once live a ball passing through takes it:
// the coins of the game go up, the coin drifts off with a trail, tells its
// block, and goes back to the effect pool.

#include "engine/routine/Routine.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Collider2D;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace orvane {

class CurrencyBlock;

class Coin2d : public VantorBehaviour2D {
public:
    Coin2d();

    // Set when a ball takes the coin; cleared by Initialize.
    bool isCollected = false;
    // The block the coin belongs to; empty for a coin outside any block.
    engine::Ref<CurrencyBlock> Manager;

    // Where and how the coin lies, handed over by its spawn point; the coin
    // stays invisible (scale zero) until Initialize.
    void SetInitialValues(engine::Vector3 initialPosition, int initialSortingOrder, engine::Vector3 initialScale,
                          int sortingLayerId, bool IsRedCoin);
    // Back to its place, hidden, appearing after `delay` seconds and live
    // 1.5 s after that; restarts a coin in any state.
    void Initialize(float delay);
    // The bookkeeping of a take; returns the flying-coin trail (may be null).
    engine::GameObject* Collect();

    // Draws the flight offset: each axis moves between the coin distances, in
    // either direction.
    // A coin (red or yellow) from the effect pool, shown under `parent` on the
    // physics layer `layer`; null when the pool has none.
    static Coin2d* TakeFromPool(bool red, engine::Transform* parent, int layer);
    static engine::Vector3 DrawFlightOffset();

    bool IsRedCoin() const { return _isRedCoin; }
    engine::Vector3 OriginalPosition() const { return _originalPosition; }
    engine::Vector3 InitialScale() const { return _initialScale; }
    int OriginalSortingOrder() const { return _originalSortingOrder; }
    int OriginalSortingLayer() const { return _originalSortingLayer; }

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine _EnableSpriteRendererIn(float delay);
    engine::Routine _DoTriggerLogic(engine::Ref<engine::Collider2D> collider);
    engine::Routine _DisableIn(float delay);
    engine::Color CoinColor() const;
    void SetColliderEnabled(bool value);

    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Ref<engine::SpriteRenderer> _shadowRenderer;
    engine::Vector3 _initialScale{1.0f};
    engine::Vector3 _originalPosition{0.0f};
    int _originalSortingOrder = 0;
    int _originalSortingLayer = 0;
    bool _isRedCoin = false;
};

}  // namespace orvane
