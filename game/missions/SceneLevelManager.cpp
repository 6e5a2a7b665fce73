/*
 * Turns the stored level selection and the equipped power-ups into a playable board. Awake only
 * settles names and loadout and hides boards already placed in the scene; Start then hands the
 * loadout to the ball generator and instantiates the templates. The level template has to come
 * before the boards, because its LevelController decides which ones are loaded. CompleteLevel
 * records results through a class-level progress store, which is independent of any one manager
 * and lasts until ResetStatics.
 */
#include "game/missions/SceneLevelManager.h"

#include <algorithm>
#include <vector>

#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "game/core/HelperMethods.h"
#include "game/meta/InventoryManager.h"
#include "game/meta/StoredMapProgressManager.h"
#include "game/missions/LevelController.h"
#include "game/table/BallGenerator2d.h"

namespace orvane {

engine::Ref<SceneLevelManager> SceneLevelManager::Instance;
std::unique_ptr<IMapProgressManager> SceneLevelManager::_mapProgressManager;

namespace {

constexpr std::string_view kLevelNumberKey = "LevelNumber";
constexpr std::string_view kChapterNumberKey = "ChapterNumber";
// The open-ended board, assembled when no level selection is stored.
constexpr int kOpenEndedLevel = 10000;
constexpr int kOpenEndedChapter = 1;

// The loadout: the first booster slot that holds a power-up (slot 1, then 2,
// then 3) names the ball the board's generator serves; with every slot empty
// it keeps serving ordinary balls.
void ServeEquippedPowerUp(GlobalDeclarations::PowerUps first, GlobalDeclarations::PowerUps second,
                          GlobalDeclarations::PowerUps third) {
    BallGenerator2d* generator = BallGenerator2d::Instance.Get();
    // Without a generator at this point the loadout is simply not applied; there is no later
    // attempt.
    if (!generator) return;
    for (GlobalDeclarations::PowerUps equipped : {first, second, third}) {
        // NormalBall stands for an empty slot, the same value the three PowerUp fields start with.
        if (equipped == GlobalDeclarations::PowerUps::NormalBall) continue;
        generator->SpawnBallType = equipped;
        engine::Log::Info("Serving the equipped power-up ball " + std::to_string(static_cast<int>(equipped)));
        return;
    }
}

}  // namespace

void SceneLevelManager::Awake() {
    VantorBehaviour2D::Awake();
    // The latest manager to wake takes over Instance, with no check for an earlier one.
    Instance = this;
    GetLevelSettings();
    // The placed boards stay hidden until Start has placed the level template. A placed level
    // board is left alone here when there is no placed base board.
    if (PlacedBaseBoard) {
        if (PlacedLevelBoard) PlacedLevelBoard->SetActive(false);
        PlacedBaseBoard->SetActive(false);
    }
}

void SceneLevelManager::Start() {
    ServeEquippedPowerUp(PowerUp1, PowerUp2, PowerUp3);
    if (!PlacedBaseBoard) {
        // Has to run before InitializeLevel, whose objects become children of this same transform
        // and would otherwise be removed with the old ones.
        DestroyAllChildren(transform());
        InitializeLevel();
        return;
    }
    // On this path the boards come from the scene, so InitializeLevel is skipped, the two board
    // names stay empty and BaseBoardObject and LevelBoardObject have nothing to return. The placed
    // boards are shown even if the level template could not be placed.
    _levelObject = PlaceTemplate(GlobalDeclarations::LevelResourcesFolder, _levelPrefabName);
    if (PlacedLevelBoard) PlacedLevelBoard->SetActive(true);
    PlacedBaseBoard->SetActive(true);
}

void SceneLevelManager::GetLevelSettings() {
    // Comes before the early returns below, so the loadout is read whichever level ends up being
    // chosen.
    ReadPowersFromInventory();
    if (!engine::Settings::HasKey(kLevelNumberKey)) {
        _levelPrefabName = FormatLevelName(kOpenEndedLevel, kOpenEndedChapter);
        engine::Log::Info("No level selection stored: assembling " + _levelPrefabName);
        return;
    }
    levelNumber = HelperMethods::GetInt(kLevelNumberKey, 1);
    chapterNumber = HelperMethods::GetInt(kChapterNumberKey, 1);
    _levelPrefabName = FormatLevelName(levelNumber, chapterNumber);

    // A selection with no template would leave a frozen, empty board: play
    // the open-ended level instead (its level number with it).
    engine::Runtime* runtime = engine::Runtime::Current();
    // Composed the same way as in PlaceTemplate, so the check looks up exactly the path that will
    // be loaded later.
    const std::string path = std::string(GlobalDeclarations::LevelResourcesFolder) + "/" + _levelPrefabName;
    // With no current runtime there is no registry to ask, and the selected name is kept
    // unchecked.
    if (!runtime || runtime->registry().FindTemplate(path)) return;
    // The numbers change together with the name, so CompleteLevel records the result under the
    // level really played and not under the missing one.
    levelNumber = kOpenEndedLevel;
    chapterNumber = kOpenEndedChapter;
    _levelPrefabName = FormatLevelName(kOpenEndedLevel, kOpenEndedChapter);
    engine::Log::Warning("The level template " + path + " is missing: assembling " +
                         std::string(GlobalDeclarations::LevelResourcesFolder) + "/" + _levelPrefabName + " instead");
}

// The reference is valid until ResetStatics destroys the store, so it should be fetched anew and
// not kept across a reset.
IMapProgressManager& SceneLevelManager::MapProgressManager() {
    if (!_mapProgressManager) _mapProgressManager = std::make_unique<StoredMapProgressManager>();
    return *_mapProgressManager;
}

// Stars and score are compared separately, so the stored pair can come from two different games: 2
// stars and 500 points stored, then 3 stars and 400 points played, leaves 3 stars and 500. An
// invalid star count also discards the score.
void SceneLevelManager::CompleteLevel(int starsCount, int score) {
    if (starsCount < 0 || starsCount > 3) {
        engine::Log::Warning("Can't complete level " + std::to_string(levelNumber) + ". Invalid stars count " +
                             std::to_string(starsCount) + ".");
        return;
    }
    IMapProgressManager& progress = MapProgressManager();
    progress.SaveLevelStarsCount(levelNumber, std::max(progress.LoadLevelStarsCount(levelNumber), starsCount));
    progress.SaveLevelScore(levelNumber, std::max(progress.LoadLevelScore(levelNumber), score));
}

// Copies the slots into the fields, so a change of equipment is not seen here until this runs
// again.
void SceneLevelManager::ReadPowersFromInventory() {
    PowerUp1 = InventoryManager::GetEquipmentForSlot(1);
    PowerUp2 = InventoryManager::GetEquipmentForSlot(2);
    PowerUp3 = InventoryManager::GetEquipmentForSlot(3);
}

// Level 12 of chapter 3 becomes "Level12_3".
std::string SceneLevelManager::FormatLevelName(int level, int chapter) {
    return HelperMethods::Format("Level{0}_{1}", {std::to_string(level), std::to_string(chapter)});
}

// The result points at a string literal and can be held without copying. A value outside the
// enumeration gives an empty view, which InitializeLevel would turn into a path ending in a slash.
std::string_view SceneLevelManager::BaseBoardTemplateName(GlobalDeclarations::BaseBoardNames board) {
    using Names = GlobalDeclarations::BaseBoardNames;
    switch (board) {
    case Names::BoardBase: return "BoardBase";
    case Names::OrvaneBase: return "OrvaneBase";
    }
    return {};
}

// InitializeLevel uses these strings as the last part of the template path, so each has to match
// its template's name exactly.
std::string_view SceneLevelManager::LevelBoardTemplateName(GlobalDeclarations::LevelBoardNames board) {
    using Names = GlobalDeclarations::LevelBoardNames;
    switch (board) {
    case Names::LevelBoard1: return "LevelBoard1";
    case Names::LevelBoardWithRainbowRoad: return "LevelBoardWithRainbowRoad";
    case Names::SpaceEnselBoard: return "SpaceEnselBoard";
    case Names::LevelBoard1WithMetalRails: return "LevelBoard1WithMetalRails";
    case Names::LevelBoardFishile: return "LevelBoardFishile";
    case Names::LevelBoardSymmetricalAsteroid: return "LevelBoardSymmetricalAsteroid";
    case Names::LevelBoard1Symmetrical: return "LevelBoard1Symmetrical";
    case Names::LevelBoardDoubleArches: return "LevelBoardDoubleArches";
    case Names::OrvaneBoard: return "OrvaneBoard";
    }
    return {};
}

engine::GameObject* SceneLevelManager::LevelObject() const { return _levelObject.Get(); }
engine::GameObject* SceneLevelManager::BaseBoardObject() const { return _baseBoardObject.Get(); }
engine::GameObject* SceneLevelManager::LevelBoardObject() const { return _levelBoardObject.Get(); }

engine::GameObject* SceneLevelManager::PlaceTemplate(std::string_view folder, std::string_view name) {
    const std::string path = std::string(folder) + "/" + std::string(name);
    // Resources::Load writes its own line for a missing template.
    const engine::Template* source = engine::Resources::Load(path);
    if (!source) return nullptr;
    engine::GameObject* placed = engine::Instantiate(*source, GlobalDeclarations::VECTOR_ZERO,
                                                     GlobalDeclarations::QUATERNION_IDENTITY);
    if (!placed) {
        engine::Log::Error("The level template " + path + " built no object");
        return nullptr;
    }
    placed->transform()->SetParent(transform(), true);
    placed->SetActive(true);
    return placed;
}

void SceneLevelManager::InitializeLevel() {
    // The level template first: its LevelController names the two boards.
    _levelObject = PlaceTemplate(GlobalDeclarations::LevelResourcesFolder, _levelPrefabName);
    if (!_levelObject) return;
    // Found through the class-level Instance and not through _levelObject, so it is read only
    // after the level template has been instantiated. If there is none, the level object stays in
    // place without boards.
    LevelController* level = LevelController::Instance.Get();
    if (!level) {
        engine::Log::Error("The level template " + _levelPrefabName + " has no LevelController");
        return;
    }
    // Both names are stored before anything is loaded, so they tell which boards were asked for
    // even when placing one fails.
    _levelBoardPrefabName = std::string(LevelBoardTemplateName(level->LevelBoardName));
    _baseBoardPrefabName = std::string(BaseBoardTemplateName(level->BaseBoardName));

    _baseBoardObject = PlaceTemplate(GlobalDeclarations::BoardBaseFolder, _baseBoardPrefabName);
    if (!_baseBoardObject) return;
    _levelBoardObject = PlaceTemplate(GlobalDeclarations::BoardResourcesFolder, _levelBoardPrefabName);
}

void SceneLevelManager::DestroyAllChildren(engine::Transform* parent) {
    if (!parent) return;
    // Copy first: destroying detaches children from the list being walked.
    std::vector<engine::GameObject*> children;
    for (engine::Transform* child : parent->children()) children.push_back(child->gameObject());
    for (engine::GameObject* child : children) engine::Destroy(child);
}

void SceneLevelManager::ResetStatics() {
    Instance = nullptr;
    _mapProgressManager.reset();
}

}  // namespace orvane
