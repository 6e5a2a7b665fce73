#pragma once
// One energy atom of the "collect the energy" mission. It enters with an
// animation, idles, and when a ball passes through it it sparks, counts for
// the mission and its block, adds a coin and plays its exit. Taken atoms stay
// registered with the mission manager, which brings them back when the
// mission completes.

#include "engine/routine/Routine.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Collider2D;
class GameObject;
class Renderer;
class SkeletonAnimation;
}  // namespace engine

namespace orvane {

class EnergyBlock;

class EnergyBall : public VantorBehaviour2D {
public:
    EnergyBall();

    // Set when a ball takes the atom; cleared by Initialize.
    bool isCollected = false;
    // The block the atom belongs to; set by the block.
    engine::Ref<EnergyBlock> Manager;
    // The animated body ("enter", "idle", "exit"); its object is inactive
    // while the atom is not shown.
    engine::Ref<engine::SkeletonAnimation> EnergySkeletonAnimation;

    // Hidden again from any state, shown after `delay` seconds and takeable
    // 1.5 s after that. A taken atom gives its block's count back.
    void Initialize(float delay, int energyLevel);
    // Where and how the atom is drawn, handed over by its spawn point.
    void SetInitialValues(engine::Vector3 initialPosition, int initialSortingOrder, engine::Vector3 initialScale,
                          int sortingLayerId);
    // The bookkeeping of a take.
    void Collect();
    // Collider off and the exit animation; the body hides when it ends.
    void DisableEnergyBall();
    void DisableAnimator();
    void RestoreIdleAnimation();

    int EnergyLevel() const { return _energyLevel; }
    engine::Vector3 OriginalPosition() const { return _originalPosition; }

    void Awake() override;
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine _EnableSpriteRendererIn(float delay);
    engine::Routine _DoTriggerLogic(engine::Ref<engine::Collider2D> collider);
    void SetColliderEnabled(bool value);
    void SetRootActive(const engine::Ref<engine::GameObject>& root, bool active);
    engine::GameObject* SkeletonObject() const;

    engine::Ref<engine::GameObject> _atomRoot;
    engine::Ref<engine::GameObject> _explosionAtomRoot;
    engine::Ref<engine::GameObject> _appearAtomRoot;
    engine::Ref<engine::GameObject> _electricityRoot;
    engine::Ref<engine::Renderer> _meshRenderer;
    engine::Vector3 _originalPosition{0.0f};
    int _originalSortingOrder = 0;
    int _originalSortingLayer = 0;
    int _energyLevel = 1;
    bool _isInitialized = false;
};

}  // namespace orvane
