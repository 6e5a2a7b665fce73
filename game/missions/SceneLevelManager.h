#pragma once
// The board scene's level set-up. When it wakes it reads the level selection
// ("LevelNumber", "ChapterNumber") and names the level template after it;
// when it starts it instantiates, as its own children and in this order, the
// level template "LevelResources/Level{level}_{chapter}", then the base board
// and the level board that the template's LevelController names
// ("BoardBaseResources/<BaseBoardName>", "BoardResources/<LevelBoardName>").
//
// With no selection stored the level stays 1, chapter 1, and the open-ended
// board's template (level 10000, chapter 1) is assembled so that the scene is
// never left empty. A stored selection whose template does not exist (an old
// or bad "LevelNumber") falls back to the open-ended level in the same way,
// with one log line.

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Object.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace orvane {

class IMapProgressManager;

class SceneLevelManager : public VantorBehaviour2D {
public:
    using PowerUps = GlobalDeclarations::PowerUps;

    static engine::Ref<SceneLevelManager> Instance;

    // The level played (10000 on the open-ended board) and its chapter.
    int levelNumber = 1;
    int chapterNumber = 1;

    // Scene values: boards already placed in the scene. With PlacedBaseBoard
    // set only the level template is loaded.
    engine::Ref<engine::GameObject> PlacedLevelBoard;
    engine::Ref<engine::GameObject> PlacedBaseBoard;

    // Equipped in slots 1, 2 and 3 when the scene woke.
    PowerUps PowerUp1 = PowerUps::NormalBall;
    PowerUps PowerUp2 = PowerUps::NormalBall;
    PowerUps PowerUp3 = PowerUps::NormalBall;

    int GetCurrentLevel() const { return levelNumber; }
    // "Level{0}_{1}" with the level, then the chapter.
    static std::string FormatLevelName(int level, int chapter);
    static std::string_view BaseBoardTemplateName(GlobalDeclarations::BaseBoardNames board);
    static std::string_view LevelBoardTemplateName(GlobalDeclarations::LevelBoardNames board);

    const std::string& LevelPrefabName() const { return _levelPrefabName; }
    const std::string& LevelBoardPrefabName() const { return _levelBoardPrefabName; }
    const std::string& BaseBoardPrefabName() const { return _baseBoardPrefabName; }
    // The three instantiated templates (empty until the set-up assembled them).
    engine::GameObject* LevelObject() const;
    engine::GameObject* BaseBoardObject() const;
    engine::GameObject* LevelBoardObject() const;

    // For the current level keeps the larger of the stored and the given
    // stars (0 to 3; other values are refused with a log line) and score.
    void CompleteLevel(int starsCount, int score);
    // The level progress store, created when first used.
    static IMapProgressManager& MapProgressManager();

    void GetLevelSettings();
    void ReadPowersFromInventory();
    // Loads the level template, then the two boards it names. A template
    // that cannot be loaded stops the assembly there.
    void InitializeLevel();
    // Destroys every child object of the transform.
    void DestroyAllChildren(engine::Transform* parent);

    void Awake() override;
    void Start() override;

    static void ResetStatics();

private:
    // Instantiates folder/name at the origin as a child of this object and
    // activates it; none when the template is missing.
    engine::GameObject* PlaceTemplate(std::string_view folder, std::string_view name);

    static std::unique_ptr<IMapProgressManager> _mapProgressManager;

    std::string _levelPrefabName;
    std::string _levelBoardPrefabName;
    std::string _baseBoardPrefabName;
    engine::Ref<engine::GameObject> _levelObject;
    engine::Ref<engine::GameObject> _baseBoardObject;
    engine::Ref<engine::GameObject> _levelBoardObject;
};

}  // namespace orvane
