// The level templates of the numbered levels, one per row of the level
// table (levels 1 to 17 and 20, chapter 1), and the shared builder that the
// open-ended level uses too. Each template's controller names the Orvane
// boards; its banner, "MISSION n", lists the level's objectives and stands in
// place of the first ball's entrance until it hands the ball to the arm.
#include "content/boards/NumberedLevels.h"

#include <string>
#include <vector>

#include "content/boards/NeonPieces.h"
#include "content/effects/EffectKit.h"
#include "content/ui/UiPieces.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MethodTable.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/GlobalStrings.h"
#include "game/core/HelperMethods.h"
#include "game/missions/LevelConfig.h"
#include "game/missions/EndGameLight.h"
#include "game/missions/LevelController.h"
#include "game/missions/MissionConfig.h"
#include "game/missions/MissionSystem.h"
#include "game/missions/SceneLevelManager.h"
#include "game/table/DisableAfterIntro.h"

namespace content::board {

namespace {

using engine::Color;
using engine::GameObject;
using orvane::GlobalDeclarations;
using orvane::LevelConfig;
using orvane::LevelController;
using orvane::MissionConfig;

constexpr int kChapter = 1;
// How long the banner stands before the arm comes, in real seconds.
constexpr float kIntroSeconds = 1.8f;

// The banner's own timer: it hands the first ball to the arm once, after its
// moment on screen or at a tap, whichever comes first.
class LevelIntroBanner : public engine::Behaviour {
public:
    LevelIntroBanner() { callbackFlags_ = 0; }

    void OnEnable() override {
        _handedOver = false;
        StartCoroutine(HandOverLater());
    }

    void Dismiss() {
        if (_handedOver) return;
        _handedOver = true;
        if (LevelController* level = LevelController::Instance.Get()) level->OnTutorialSeen();
        // The banner is shown only once: it goes with the intro.
        if (orvane::DisableAfterIntro* intro = orvane::DisableAfterIntro::Instance.Get()) intro->DisableObjects();
    }

    const engine::MethodTable* Methods() const override {
        static const engine::MethodTable table =
            engine::MethodTable::Of<LevelIntroBanner>({{"Dismiss", &LevelIntroBanner::Dismiss}});
        return &table;
    }

private:
    engine::Routine HandOverLater() {
        co_await engine::WaitForSecondsRealtime(kIntroSeconds);
        Dismiss();
    }

    bool _handedOver = false;
};

GameObject* BuildIntroPanel(engine::Transform* canvas, const LevelTemplateLook& look) {
    engine::RectTransform* panel = content::ui::Stretched("LevelUI", canvas);
    auto* intro = panel->gameObject()->AddComponent<LevelIntroBanner>();
    // A tap anywhere skips the wait.
    content::ui::AddImage(panel, "", Color(0.0f, 0.0f, 0.0f, 0.01f), true);
    auto* button = panel->gameObject()->AddComponent<engine::Button>();
    button->SetTransition(engine::Transition::None);
    button->onClick.AddPersistentCall(intro, "Dismiss");

    engine::RectTransform* banner =
        content::ui::Element("Banner", panel->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 260.0f}, {860.0f, 330.0f});
    content::ui::AddPanelLook(banner, content::ui::kCyan);
    content::ui::AddLabel(content::ui::Element("Title", banner->transform(), {0.5f, 1.0f}, {0.5f, 1.0f},
                                               {0.0f, -40.0f}, {800.0f, 110.0f}),
                          look.title, 88, content::ui::kCyan);
    content::ui::AddLabel(content::ui::Element("Subtitle", banner->transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                               {0.0f, -30.0f}, {800.0f, 70.0f}),
                          look.subtitle, 40, content::ui::kIce, false);
    content::ui::AddLabel(content::ui::Element("Ready", banner->transform(), {0.5f, 0.0f}, {0.5f, 0.0f},
                                               {0.0f, 34.0f}, {800.0f, 70.0f}),
                          "GET READY", 52, content::ui::kAmber);
    // Hidden until the first ball is due.
    panel->gameObject()->SetActive(false);
    return panel->gameObject();
}

// ---- The level's opening and closing ----------------------------------------

// The door plate covers the whole table, so that 20 units up clears the view.
constexpr float kDoorWidth = 16.0f;
constexpr float kDoorHeight = 28.0f;
constexpr float kLightSeconds = 1.0f;
// After the win the door comes down during the ending's last camera shake,
// shut just as the mission-complete panel opens.
constexpr float kCloseAfterWinSeconds = 2.5f;

// Plays the level's opening when its play starts and its closing once the
// level is won; both run on the template's EndGameLight.
class LevelCurtain : public engine::Behaviour {
public:
    LevelCurtain() { callbackFlags_ = kWantsUpdate; }
    engine::Ref<orvane::EndGameLight> light;

    void Start() override { Play(false); }
    void Update() override {
        if (_closed || !orvane::MissionSystem::IsMissionAccomplished()) return;
        _closeIn -= engine::Time::deltaTime();
        if (_closeIn > 0.0f) return;
        _closed = true;
        Play(true);
    }

private:
    void Play(bool closing) {
        orvane::EndGameLight* effect = light.Get();
        if (!effect) return;
        effect->gameObject()->SetActive(true);
        if (closing)
            effect->CloseLevel();
        else
            effect->OpenLevel();
    }

    bool _closed = false;
    float _closeIn = kCloseAfterWinSeconds;
};

engine::Image* SideLight(engine::Transform* canvas, const char* name, float anchorX) {
    engine::RectTransform* rect =
        content::ui::Element(name, canvas, {anchorX, 0.5f}, {anchorX, 0.5f}, {0.0f, 0.0f}, {44.0f, 1920.0f});
    engine::Image* image = content::ui::AddImage(rect, "GradientHorizontal", Color::White());
    image->SetType(engine::ImageType::Filled);
    image->SetFillMethod(engine::FillMethod::Vertical);
    return image;
}

void BuildEndGameLight(GameObject* root) {
    GameObject* effectObject = GameObject::Create("EndGameLight", root->transform());
    auto* light = effectObject->AddComponent<orvane::EndGameLight>();
    light->IntroLength = kLightSeconds;
    light->StartLevelLight = content::ui::kCyan;
    light->EndLevelLight = content::ui::kAmber;

    GameObject* door = GameObject::Create("CabinDoor", effectObject->transform());
    content::board::AddSprite(door, "RoundedBox", content::ui::kSteel, GlobalDeclarations::SortingLayers::BoardInternalUIPlus, 40);
    door->transform()->SetLocalScale({kDoorWidth, kDoorHeight, 1.0f});
    GameObject* seam = GameObject::Create("Seam", effectObject->transform());
    seam->transform()->SetParent(door->transform(), false);
    content::board::AddSprite(seam, "CapsuleVertical", content::ui::kCyan.WithAlpha(0.6f),
                              GlobalDeclarations::SortingLayers::BoardInternalUIPlus, 41);
    seam->transform()->SetLocalScale({0.02f, 0.9f, 1.0f});
    light->CabinDoor = door;

    content::fx::Burst sparks;
    sparks.count = 40;
    sparks.lifeMin = 0.4f;
    sparks.lifeMax = 0.9f;
    sparks.speedMin = 2.0f;
    sparks.speedMax = 6.0f;
    sparks.color = content::ui::kAmber;
    sparks.color2 = content::ui::kIce;
    sparks.radius = 6.0f;
    sparks.layer = "BoardInternalUIPlus";
    sparks.order = 42;
    engine::ParticleSystem* burst = content::fx::AddBurst(effectObject, "Sparks", sparks);
    burst->gameObject()->transform()->SetLocalPosition({0.0f, -12.0f, 0.0f});
    burst->gameObject()->SetActive(false);
    light->ParticleSystem = burst->gameObject();

    GameObject* canvas = GameObject::Create("LightCanvas", effectObject->transform());
    content::ui::MakeCanvas(canvas, 25);
    light->LightLeft = SideLight(canvas->transform(), "LightLeft", 0.0f);
    light->LightRight = SideLight(canvas->transform(), "LightRight", 1.0f);

    root->AddComponent<LevelCurtain>()->light = light;
}

// The row's objectives as the banner's subtitle, required ones first as the
// table lists them ("Score 70000 points", "Defeat all the enemies - Score
// 40000 points (optional)").
std::string ObjectivesLine(const LevelConfig& row) {
    std::string line;
    for (std::size_t i = 0; i < row.LevelObjectives.size(); ++i) {
        const auto index = static_cast<std::size_t>(row.LevelObjectives[i]);
        const auto& descriptions = orvane::GlobalStrings::MissionDescription;
        std::string text = index < descriptions.size() ? descriptions[index] : std::string();
        if (row.LevelObjectives[i] == GlobalDeclarations::MissionType::MakeXPoints)
            text = orvane::HelperMethods::Format(text, {std::to_string(row.ScoreTarget)});
        if (i < row.ObjectiveRequired.size() && !row.ObjectiveRequired[i])
            text += orvane::GlobalStrings::OptionalObjectiveText;
        if (!line.empty()) line += " - ";
        line += text;
    }
    return line;
}

// Every row of the level table, with the level it belongs to.
struct NumberedLevel {
    int level;
    const LevelConfig* row;
};

std::vector<NumberedLevel> NumberedLevelRows() {
    std::vector<NumberedLevel> rows;
    for (std::size_t i = 0; i < MissionConfig::LevelConfiguration.size(); ++i)
        rows.push_back({static_cast<int>(i) + 1, MissionConfig::LevelConfiguration[i]});
    rows.push_back({17, &MissionConfig::Level17});
    rows.push_back({20, &MissionConfig::Level20});
    return rows;
}

}  // namespace

GameObject* BuildLevelTemplate(const LevelTemplateLook& look) {
    GameObject* root = GameObject::Create(orvane::SceneLevelManager::FormatLevelName(look.level, look.chapter));
    auto* level = root->AddComponent<LevelController>();
    // The robot dialogs of the levels switch their intros on; until then every
    // level opens on its banner with the time running.
    level->ShowIntroUI = false;
    level->KillAmmount = 0;
    level->InfiniteBalls = false;
    level->DisableExtraFlippers = false;
    level->ExternalMissionController = false;
    level->DefeatRemainingEnemies = false;
    level->BaseBoardName = GlobalDeclarations::BaseBoardNames::OrvaneBase;
    level->LevelBoardName = GlobalDeclarations::LevelBoardNames::OrvaneBoard;

    GameObject* canvas = GameObject::Create("LevelCanvas", root->transform());
    content::ui::MakeCanvas(canvas, 20);
    level->LevelUI = BuildIntroPanel(canvas->transform(), look);
    if (engine::Transform* banner = level->LevelUI.Get()->transform()->Find("Banner"))
        root->AddComponent<orvane::DisableAfterIntro>()->GameObjectsToDisable.emplace_back(banner->gameObject());
    if (look.withCurtain) BuildEndGameLight(root);
    return root;
}

void RegisterNumberedLevels(engine::Registry& registry) {
    for (const NumberedLevel& entry : NumberedLevelRows()) {
        LevelTemplateLook look;
        look.level = entry.level;
        look.chapter = kChapter;
        look.title = "MISSION " + std::to_string(entry.level);
        look.subtitle = ObjectivesLine(*entry.row);
        look.withCurtain = true;
        registry.AddTemplate(std::string(GlobalDeclarations::LevelResourcesFolder) + "/" +
                                 orvane::SceneLevelManager::FormatLevelName(look.level, look.chapter),
                             [look] { return BuildLevelTemplate(look); });
    }
}

}  // namespace content::board
