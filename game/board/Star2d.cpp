/*
 * Carries a star from spawning through idle changes to being collected. Awake caches the renderers
 * and keeps the star still, Start registers it with StarController, and Spawn shows it and starts
 * a chain of delayed calls that swaps its animation. A ball's touch breaks that chain, pays, swaps
 * the body for the explosion and schedules Recycle, which reports to the controller. Second-floor
 * stars also share the count StarController::TheaterRelatedStars, raised in Spawn and lowered on
 * collection.
 */
#include "game/board/Star2d.h"

#include <string>

#include "engine/motion/SkeletonAnimation.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"
#include "game/board/StarController.h"
#include "game/core/AnimationsManager.h"
#include "game/core/MusicManager.h"
#include "game/core/VantorPoolManager.h"
#include "game/missions/OrvaneMissionManager.h"
#include "game/table/ScoreManager.h"

namespace orvane {

namespace {

using GD = GlobalDeclarations;

constexpr float kRandomStuffMin = 5.0f;
constexpr float kRandomStuffMax = 10.0f;
constexpr float kRecycleDelay = 0.5f;

void TellTargetDown(const std::string& objectiveId) {
    if (OrvaneMissionManager* missions = OrvaneMissionManager::Instance.Get())
        missions->NotifyMissionTargetDown(GD::BadgeType::CollectStars, objectiveId);
}

}  // namespace

Star2d::Star2d() { callbackFlags_ = 0; }

void Star2d::Awake() {
    VantorBehaviour2D::Awake();
    if (engine::GameObject* graphics = StarGraphics.Get()) {
        _initialScale = graphics->transform()->localScale();
        _skeletonAnimator = engine::Ref<engine::SkeletonAnimation>(graphics->GetComponent<engine::SkeletonAnimation>());
        _meshRenderer = engine::Ref<engine::MeshRenderer>(graphics->GetComponent<engine::MeshRenderer>());
    }
    if (engine::GameObject* explosion = StarExplosion.Get()) {
        // From here on spriteRenderer() means the explosion's renderer, the one Spawn sorts as the
        // burst.
        SetSpriteRenderer(explosion->GetComponent<engine::SpriteRenderer>());
    }
    if (engine::SkeletonAnimation* skeleton = _skeletonAnimator.Get()) skeleton->SetEnabled(false);
    if (engine::GameObject* explosion = StarExplosion.Get()) explosion->SetActive(false);
}

void Star2d::Start() {
    if (StarController* controller = StarController::Instance.Get()) controller->AddStarToList(this);
}

// Needs the skeleton cached in Awake and returns at once without it. Each run counts a
// second-floor star once more and starts another chain of random changes, so it belongs once to
// each life of the star.
void Star2d::Spawn() {
    engine::SkeletonAnimation* skeleton = _skeletonAnimator.Get();
    if (!skeleton) return;
    if (engine::GameObject* graphics = StarGraphics.Get()) graphics->SetActive(true);
    if (engine::GameObject* explosion = StarExplosion.Get()) explosion->SetActive(false);
    skeleton->SetEnabled(true);
    skeleton->SetAnimation(0, IdleAnimation, true);

    engine::MeshRenderer* mesh = _meshRenderer.Get();
    if (mesh) {
        mesh->SetSortingOrder(SortingOrder);
        mesh->SetSortingLayerID(SortingLayerID);
        mesh->SetSharedMaterial(Material);
    }
    if (engine::SpriteRenderer* burst = spriteRenderer()) {
        burst->SetSortingOrder(SortingOrder);
        burst->SetSortingLayerID(SortingLayerID);
        burst->SetSharedMaterial(Material);
    }
    // The body's other lights (its halo) follow the body onto its layer, just
    // under it, so a second-floor star does not shine through the floor.
    if (engine::GameObject* graphics = StarGraphics.Get()) {
        for (engine::SpriteRenderer* light : graphics->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
            light->SetSortingLayerID(SortingLayerID);
            light->SetSortingOrder(SortingOrder - 1);
        }
    }
    // The name is read after SetSortingLayerID above, so it is that of the layer just given. The
    // indicator of a second-floor star then moves to the board's UI layer.
    if (mesh && mesh->sortingLayerName() == GD::SortingLayers::SecondFloor) {
        if (engine::GameObject* indicator = AssociatedIndicator.Get())
            if (auto* indicatorRenderer = indicator->GetComponent<engine::SpriteRenderer>())
                indicatorRenderer->SetSortingLayerName(GD::SortingLayers::BoardInternalUI);
    }
    if (IsSecondFloor) ++StarController::TheaterRelatedStars;
    ScheduleRandomStuff();
}

void Star2d::Reset() {
    transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    if (engine::GameObject* graphics = StarGraphics.Get()) graphics->transform()->SetLocalScale(_initialScale);
    isCollected = false;
    Spawn();
}

// DoRandomStuff ends by calling this again, so one call keeps the changes coming every 5 to 10
// seconds until CancelInvoke.
void Star2d::ScheduleRandomStuff() { Invoke("DoRandomStuff", engine::Random::Range(kRandomStuffMin, kRandomStuffMax)); }

void Star2d::DoRandomStuff() {
    if (engine::SkeletonAnimation* skeleton = _skeletonAnimator.Get()) {
        skeleton->SetEnabled(true);
        const float r = engine::Random::Range(0.0f, 1.0f);
        // A draw above 0.5 picks the second idle, 0.5 and below the spin. Either one loops on
        // track 0 until the next change replaces it.
        skeleton->SetAnimation(0, r > 0.5f ? Idle2Animation : SpinAnimation, true);
    }
    ScheduleRandomStuff();
}

void Star2d::OnTriggerEnter2D(engine::Collider2D& other) {
    if (isCollected) return;
    engine::GameObject* otherObject = other.gameObject();
    if (!otherObject || !otherObject->CompareTag(GD::Tags::Ball)) return;

    // The next random change must not play on a taken star.
    CancelInvoke();
    // Set before the reward, so a second ball that touches the star while Recycle is still pending
    // pays nothing.
    isCollected = true;

    if (IsSecondFloor) {
        // With two second-floor stars left, the first one taken gives 1 and reports nothing; the
        // second gives 0 and reports their shared objective.
        --StarController::TheaterRelatedStars;
        if (StarController::TheaterRelatedStars == 0) DisableTheaterAssociatedIndicator();
    }
    DisableAssociatedIndicators();

    if (MusicManager* music = MusicManager::Instance.Get()) {
        music->PlayStarCollect();
        music->PlayStarExplosionSound();
    }
    const engine::Vector3 position = transform()->position();
    if (engine::GameObject* effect = VantorPoolManager::GetGrabStarEffect()) effect->transform()->SetPosition(position);

    if (_skeletonAnimator) {
        if (engine::GameObject* graphics = StarGraphics.Get()) graphics->SetActive(false);
        if (engine::GameObject* explosion = StarExplosion.Get()) explosion->SetActive(true);
    }

    // Worked out once, so the points added and the points shown are the same number.
    const int points = ScoreManager::ApplyMultipliers(GD::StarScore, GD::BadgeType::CollectStars);
    if (ScoreManager* score = ScoreManager::Instance.Get()) {
        score->AddScore(points);
        score->ShowScore(points, position);
    }
    OrvaneMissionManager::IncreaseTotalStars(1);
    AnimationsManager::CameraShake(GD::PlayerProjectileShake);
    // Must come after CancelInvoke above, which clears pending calls. The half second lets the
    // explosion show before Recycle hides it and the controller counts the star.
    Invoke("Recycle", kRecycleDelay);
}

void Star2d::Recycle() {
    if (StarController* controller = StarController::Instance.Get()) controller->CollectStar();
    if (engine::GameObject* explosion = StarExplosion.Get()) explosion->SetActive(false);
}

// Reports targets as down when star collecting becomes the mission, for stars that were taken
// while another mission was running.
void Star2d::MissionChanged(BadgeType currMission) {
    if (currMission != BadgeType::CollectStars) return;
    if (isCollected) DisableAssociatedIndicators();
    if (IsSecondFloor && StarController::TheaterRelatedStars == 0) DisableTheaterAssociatedIndicator();
}

void Star2d::DisableAssociatedIndicators() {
    // Only the first id is reported. With no ids the report is skipped, but the indicator is still
    // hidden.
    if (!MatchingObjectiveIds.empty()) TellTargetDown(MatchingObjectiveIds.front());
    if (engine::GameObject* indicator = AssociatedIndicator.Get()) indicator->SetActive(false);
}

void Star2d::DisableTheaterAssociatedIndicator() { TellTargetDown(SecondFloorStarsObjective); }

// Invoke looks these names up, so a renamed method needs its string changed here and at the Invoke
// call.
const engine::MethodTable* Star2d::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<Star2d>(
        {{"DoRandomStuff", &Star2d::DoRandomStuff}, {"Recycle", &Star2d::Recycle}});
    return &table;
}

}  // namespace orvane
