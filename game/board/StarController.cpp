#include "game/board/StarController.h"

#include <algorithm>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/board/Star2d.h"
#include "game/board/StarSpawnPoint.h"
#include "game/core/HelperMethods.h"
#include "game/core/MusicManager.h"
#include "game/missions/OrvaneMissionManager.h"
#include "game/missions/ProgressionController.h"
#include "game/table/BoardStateManager.h"
#include "game/table/ScoreManager.h"
#include "game/ui/MenuLogic2d.h"
#include "game/ui/MissionOverlay.h"

namespace orvane {

namespace {

using GD = GlobalDeclarations;

constexpr float kBannerDelay = 1.0f;
constexpr float kResetDelay = 3.0f;

bool SecondFloorShown(const BoardStateManager& board) {
    const engine::GameObject* root = board.SecondFloorRoot.Get();
    return root && root->activeInHierarchy();
}

}  // namespace

engine::Ref<StarController> StarController::Instance;
int StarController::TheaterRelatedStars = 0;

StarController::StarController() { callbackFlags_ = 0; }

void StarController::ResetStatics() {
    Instance.Reset();
    TheaterRelatedStars = 0;
}

void StarController::Awake() {
    VantorBehaviour2D::Awake();
    Instance = this;
    Stars.clear();
    _totalStars = 0;
    _currentStars = 0;
    StarSpawnPoint::SpawnDelay = StarSpawnPoint::SpawnDelayStep;
    TheaterRelatedStars = 0;
}

void StarController::Start() {
    if (BoardStateManager* board = BoardStateManager::Instance.Get()) _starPrefab = board->StarPrefab;
    if (!_starPrefab) _starPrefab = StarPrefab;
    if (!_starPrefab) engine::Log::Warning("StarController: no star template, no star will be placed");
    ScheduleSleepingSpawnPoints();
}

// A spawn point under a hidden parent (the second floor, shown only while a
// ball is up there) has no first frame of its own until the parent shows, so
// its star would be missing from the count. The controller schedules every
// spawn point of its board that has not scheduled itself yet, in board order.
void StarController::ScheduleSleepingSpawnPoints() {
    engine::Transform* root = transform()->root();
    if (!root) return;
    for (StarSpawnPoint* point : root->gameObject()->GetComponentsInChildren<StarSpawnPoint>(true)) {
        if (!point->IsSpawnScheduled()) point->ScheduleSpawn();
    }
}

void StarController::AddStarToList(Star2d* newStar) {
    if (!newStar) return;
    const bool known = std::any_of(Stars.begin(), Stars.end(),
                                   [newStar](const engine::Ref<Star2d>& star) { return star.Get() == newStar; });
    if (known) return;
    Stars.emplace_back(newStar);
    ++_totalStars;
    ++_currentStars;
}

Star2d* StarController::SpawnAt(engine::Vector3 position, int layer, int sortingLayerId, int sortingOrder,
                                bool isSecondFloor, const std::vector<std::string>& matchingObjectiveIds,
                                std::shared_ptr<engine::Material> material) {
    if (!_starPrefab) return nullptr;
    engine::GameObject* object = engine::Instantiate(*_starPrefab, transform());
    if (!object) return nullptr;
    object->transform()->SetPosition(position);
    object->SetLayer(layer);
    Star2d* star = object->GetComponent<Star2d>();
    if (!star) {
        engine::Log::Warning("StarController: the star template has no star");
        engine::Destroy(object);
        return nullptr;
    }
    star->SortingOrder = sortingOrder;
    star->SortingLayerID = sortingLayerId;
    star->MatchingObjectiveIds = matchingObjectiveIds;
    star->IsSecondFloor = isSecondFloor;
    star->Material = std::move(material);
    star->isCollected = false;
    object->SetActive(true);
    star->Spawn();
    // The star counts from its own first frame as an active object: a
    // second-floor star hidden below joins the mission only once the floor
    // has first been shown, so the stars the lower floor holds can complete
    // it on their own.

    if (isSecondFloor) {
        BoardStateManager* board = BoardStateManager::Instance.Get();
        if (board) board->SecondFloorObjects.emplace_back(object);
        // Hidden with the floor; a star placed while the floor is up stays.
        if (!board || !SecondFloorShown(*board)) object->SetActive(false);
    }
    return star;
}

void StarController::CollectStar() {
    if (_currentStars <= 0) return;
    --_currentStars;
    if (_currentStars != 0) return;

    const int levelBefore = ProgressionController::GetBadgeLevel(BadgeType::CollectStars);
    OrvaneMissionManager::IncreaseCollectStars();
    if (ProgressionController::GetBadgeLevel(BadgeType::CollectStars) > levelBefore)
        if (MenuLogic2d* menus = MenuLogic2d::Instance.Get()) menus->OpenBadgeUnlockedPopUp(BadgeType::CollectStars);
    if (MusicManager* music = MusicManager::Instance.Get()) music->PlayRainbowRoadActivationSound();

    const int reward = ScoreManager::ApplyMultipliers(GD::StarsReward, BadgeType::CollectStars);
    if (ScoreManager* score = ScoreManager::Instance.Get()) score->AddScore(reward);

    OrvaneMissionManager* missions = OrvaneMissionManager::Instance.Get();
    bool lanesRestored = false;
    if (missions && missions->GetCurrentMission() == BadgeType::CollectStars) {
        if (BoardStateManager* board = BoardStateManager::Instance.Get()) board->LowerLaneCovers();
        lanesRestored = true;
    }
    if (missions) {
        // Asked even without a banner: it also moves the mission on.
        const std::string text = missions->GetCompletionTextByMission(BadgeType::CollectStars);
        if (MissionOverlay* overlay = MissionOverlay::Instance.Get())
            overlay->ShowCurrentGoal(kBannerDelay, text, missions->GetStarsIcon(),
                                     HelperMethods::FormatRewardText(reward, lanesRestored));
    }
    Invoke("ResetStars", kResetDelay);
}

void StarController::ResetStars() {
    const std::size_t count = std::min(Stars.size(), static_cast<std::size_t>(std::max(_totalStars, 0)));
    for (std::size_t i = 0; i < count; ++i)
        if (Star2d* star = Stars[i].Get()) star->Reset();
    _currentStars = _totalStars;
}

void StarController::NotifyMissionListeners(BadgeType currentMission) {
    for (const engine::Ref<Star2d>& entry : Stars)
        if (Star2d* star = entry.Get()) star->MissionChanged(currentMission);
}

const engine::MethodTable* StarController::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable::Of<StarController>({{"ResetStars", &StarController::ResetStars}});
    return &table;
}

}  // namespace orvane
