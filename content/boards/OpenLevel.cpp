// The level template "LevelResources/Level10000_1": the open-ended level on
// the Orvane boards. Its controller names the two boards; its intro banner
// stands in place of the first ball's entrance, shows for a moment (or until
// tapped) and then calls the arm in.
#include <string>

#include "content/boards/BoardContent.h"
#include "content/ui/UiPieces.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MethodTable.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalDeclarations.h"
#include "game/missions/LevelController.h"
#include "game/table/DisableAfterIntro.h"
#include "game/missions/SceneLevelManager.h"

namespace content::board {

namespace {

using engine::Color;
using engine::GameObject;
using orvane::GlobalDeclarations;
using orvane::LevelController;

constexpr int kOpenLevel = 10000;
constexpr int kOpenChapter = 1;
// How long the banner stands before the arm comes, in real seconds.
constexpr float kIntroSeconds = 1.8f;

// The banner's own timer: it hands the first ball to the arm once, after its
// moment on screen or at a tap, whichever comes first.
class OpenLevelIntro : public engine::Behaviour {
public:
    OpenLevelIntro() { callbackFlags_ = 0; }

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
            engine::MethodTable::Of<OpenLevelIntro>({{"Dismiss", &OpenLevelIntro::Dismiss}});
        return &table;
    }

private:
    engine::Routine HandOverLater() {
        co_await engine::WaitForSecondsRealtime(kIntroSeconds);
        Dismiss();
    }

    bool _handedOver = false;
};

GameObject* BuildIntroPanel(engine::Transform* canvas) {
    engine::RectTransform* panel = content::ui::Stretched("LevelUI", canvas);
    auto* intro = panel->gameObject()->AddComponent<OpenLevelIntro>();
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
                          "OPEN SPACE", 88, content::ui::kCyan);
    content::ui::AddLabel(content::ui::Element("Subtitle", banner->transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                               {0.0f, -30.0f}, {800.0f, 70.0f}),
                          "endless run - keep the base alive", 40, content::ui::kIce, false);
    content::ui::AddLabel(content::ui::Element("Ready", banner->transform(), {0.5f, 0.0f}, {0.5f, 0.0f},
                                               {0.0f, 34.0f}, {800.0f, 70.0f}),
                          "GET READY", 52, content::ui::kAmber);
    // Hidden until the first ball is due.
    panel->gameObject()->SetActive(false);
    return panel->gameObject();
}

GameObject* BuildOpenLevel() {
    GameObject* root = GameObject::Create(orvane::SceneLevelManager::FormatLevelName(kOpenLevel, kOpenChapter));
    auto* level = root->AddComponent<LevelController>();
    level->ShowIntroUI = false;
    level->InfiniteBalls = false;
    level->BaseBoardName = GlobalDeclarations::BaseBoardNames::OrvaneBase;
    level->LevelBoardName = GlobalDeclarations::LevelBoardNames::OrvaneBoard;

    GameObject* canvas = GameObject::Create("LevelCanvas", root->transform());
    content::ui::MakeCanvas(canvas, 20);
    level->LevelUI = BuildIntroPanel(canvas->transform());
    if (engine::Transform* banner = level->LevelUI.Get()->transform()->Find("Banner"))
        root->AddComponent<orvane::DisableAfterIntro>()->GameObjectsToDisable.emplace_back(banner->gameObject());
    return root;
}

}  // namespace

void RegisterOpenLevel(engine::Registry& registry) {
    registry.AddTemplate(GlobalDeclarations::LevelResourcesFolder + "/" +
                             orvane::SceneLevelManager::FormatLevelName(kOpenLevel, kOpenChapter),
                         &BuildOpenLevel);
}

}  // namespace content::board
