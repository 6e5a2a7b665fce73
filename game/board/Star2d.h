#pragma once
// One star of the "find all the stars" mission. A ball passing through its
// trigger takes it once: the star bursts, pays, shakes the camera and, half a
// second later, tells the star controller, which brings every star back once
// the mission is done. While it waits it loops its idle animation and now
// and then changes to one of two others.

#include <memory>

#include "engine/scene/Math.h"
#include "engine/scene/MethodTable.h"
#include "engine/scene/Object.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class GameObject;
class Material;
class MeshRenderer;
class SkeletonAnimation;
}  // namespace engine

namespace orvane {

class Star2d : public VantorBehaviour2D {
public:
    using BadgeType = GlobalDeclarations::BadgeType;

    // The idle loop and the two loops the star changes to at random.
    static constexpr const char* IdleAnimation = "animation";
    static constexpr const char* Idle2Animation = "idle2";
    static constexpr const char* SpinAnimation = "spin";
    // The objective that stands for all the stars of the second floor.
    static constexpr const char* SecondFloorStarsObjective = "SecondFloorStars";

    Star2d();

    // The one-shot flag of a pass: set when taken, cleared by Reset.
    bool isCollected = false;

    // ---- Scene values.
    // The animated body (a skeletal animation and a mesh renderer).
    engine::Ref<engine::GameObject> StarGraphics;
    // The burst shown after collection; its sprite renderer is this star's.
    engine::Ref<engine::GameObject> StarExplosion;
    // An indicator put out when the star is taken; may be empty.
    engine::Ref<engine::GameObject> AssociatedIndicator;

    // ---- Set by the controller when it places the star.
    int SortingOrder = 0;
    int SortingLayerID = 0;
    std::shared_ptr<engine::Material> Material;
    bool IsSecondFloor = false;

    // Shows the body and starts the idle loop with the drawing above.
    void Spawn();
    // Back to the state before it was taken.
    void Reset();
    void MissionChanged(BadgeType currMission);
    void DisableAssociatedIndicators();
    void DisableTheaterAssociatedIndicator();

    // Delayed calls by name.
    void DoRandomStuff();
    void Recycle();

    void Awake() override;
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    const engine::MethodTable* Methods() const override;

private:
    void ScheduleRandomStuff();

    engine::Vector3 _initialScale{1.0f, 1.0f, 1.0f};
    engine::Ref<engine::SkeletonAnimation> _skeletonAnimator;
    engine::Ref<engine::MeshRenderer> _meshRenderer;
};

}  // namespace orvane
