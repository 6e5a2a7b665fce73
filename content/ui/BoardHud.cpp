// The board HUD over the table, in canvas units (1080 x 1920, y up, centre
// origin): the score bar along the top, the start panel shown when the board
// opens, the game-over panel, the tilt button and the launcher arm.
#include "content/ui/BoardHud.h"

#include <cmath>
#include <string>

#include "content/ui/MissionStrip.h"
#include "content/ui/PopUps.h"
#include "content/ui/UiPieces.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MethodTable.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalStrings.h"
#include "game/core/HelperMethods.h"
#include "game/missions/BadgesConfig.h"
#include "game/missions/MissionBadge.h"
#include "game/missions/ProgressionController.h"
#include "engine/render/Material.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/ShaderBasedGlow.h"
#include "game/table/RobotArmAnimation.h"
#include "game/table/TiltBar.h"
#include "game/ui/MenuLogic2d.h"
#include "game/ui/MultiplierDisplay.h"

namespace content::ui {

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Text;
using orvane::MenuLogic2d;

// Hides its own object when told (the start panel, once play is pressed).
class HidePanel : public engine::Behaviour {
public:
    HidePanel() { callbackFlags_ = 0; }
    void Hide() { gameObject()->SetActive(false); }
    const engine::MethodTable* Methods() const override {
        static const engine::MethodTable table = engine::MethodTable::Of<HidePanel>({{"Hide", &HidePanel::Hide}});
        return &table;
    }
};

// Breathes its object's scale in real time, so it moves while the game is frozen.
class PulseInRealTime : public engine::Behaviour {
public:
    PulseInRealTime() { callbackFlags_ = kWantsUpdate; }
    float amount = 0.05f;
    float speed = 3.2f;
    void Update() override {
        const float s = 1.0f + amount * std::sin(engine::Time::unscaledTime() * speed);
        transform()->SetLocalScale({s, s, 1.0f});
    }
};

// Fills the badge pop-up with the badge that just rose and its new level.
class BadgePopUpView : public engine::Behaviour {
public:
    BadgePopUpView() { callbackFlags_ = kWantsUpdate; }
    engine::Ref<MenuLogic2d> menus;
    engine::Ref<Text> name;
    engine::Ref<Text> level;
    void Update() override {
        const MenuLogic2d* source = menus.Get();
        if (!source) return;
        const orvane::GlobalDeclarations::BadgeType kind = source->BadgeUnlockedPopUpType();
        if (kind == shown_) return;
        shown_ = kind;
        const orvane::MissionBadge* badge = orvane::BadgesConfig::GetMissionBadgeByType(kind);
        if (Text* label = name.Get()) label->SetText(badge ? badge->BadgeName : std::string());
        const std::string levelText = std::to_string(orvane::ProgressionController::GetBadgeLevel(kind));
        if (Text* label = level.Get())
            label->SetText(orvane::HelperMethods::Format(orvane::GlobalStrings::BadgeLevelTemplate,
                                                         {levelText}));
    }
    void OnDisable() override { shown_ = orvane::GlobalDeclarations::BadgeType::None; }

private:
    orvane::GlobalDeclarations::BadgeType shown_ = orvane::GlobalDeclarations::BadgeType::None;
};

// ---- The score bar ----------------------------------------------------------
// The middle of the top edge belongs to the table: the top machine's sign
// ("CREDIT INSERTED") shows there, so the bar keeps to the corners: the score
// and the ball number at the left, the multiplier ring at the right.

constexpr float kBarHeight = 190.0f;
constexpr float kScoreColumnWidth = 420.0f;
constexpr float kMultiplierRing = 150.0f;
// Fits "99X" inside the ring's hole.
constexpr int kMultiplierFontSize = 38;

Text* BuildScoreColumn(engine::Transform* bar, Text*& ball) {
    RectTransform* column =
        Element("ScoreColumn", bar, {0.0f, 1.0f}, {0.0f, 1.0f}, {24.0f, -10.0f}, {kScoreColumnWidth, kBarHeight - 20.0f});
    AddImage(column, "", kGlass);
    AddNeonFrame(column, kCyan.WithAlpha(0.55f), 3.0f);
    Text* caption = AddLabel(
        Element("ScoreCaption", column->transform(), {0.0f, 1.0f}, {0.0f, 1.0f}, {24.0f, -8.0f}, {200.0f, 40.0f}),
        "SCORE", 28, kCyan.WithAlpha(0.85f));
    caption->SetAlignment(engine::TextAnchor::MiddleLeft);
    Text* score = AddLabel(Element("Score", column->transform(), {0.0f, 1.0f}, {0.0f, 1.0f}, {20.0f, -44.0f},
                                   {kScoreColumnWidth - 40.0f, 80.0f}),
                           "0", 70, kIce);
    score->SetAlignment(engine::TextAnchor::MiddleLeft);
    score->SetWrap(false);
    ball = AddLabel(Element("Ball", column->transform(), {0.0f, 0.0f}, {0.0f, 0.0f}, {24.0f, 6.0f}, {300.0f, 44.0f}),
                    "BALL 1", 34, kMagenta);
    ball->SetAlignment(engine::TextAnchor::MiddleLeft);
    return score;
}

// The multiplier in a ring at the right; its glow lights up above 1X.
void BuildMultiplierRing(engine::Transform* bar) {
    RectTransform* multiplier = Element("Multiplier", bar, {1.0f, 1.0f}, {1.0f, 1.0f}, {-30.0f, -20.0f},
                                        {kMultiplierRing, kMultiplierRing});
    AddImage(Stretched("Backing", multiplier->transform()), "Disc", kGlass);
    RectTransform* glow = Stretched("MultiplierGlow", multiplier->transform());
    glow->SetOffsetMin({-40.0f, -40.0f});
    glow->SetOffsetMax({40.0f, 40.0f});
    AddImage(glow, "Glow", kAmber.WithAlpha(0.8f));
    AddImage(Stretched("Ring", multiplier->transform()), "Ring", kAmber);
    RectTransform* label = Stretched("MultiplierLabel", multiplier->transform());
    AddLabel(label, "1X", kMultiplierFontSize, kAmber)->SetWrap(false);
    auto* display = multiplier->gameObject()->AddComponent<orvane::MultiplierDisplay>();
    display->MultiplierLabel = label->gameObject();
    display->MultiplierGlow = glow->gameObject();
    glow->gameObject()->SetActive(false);
}

GameObject* BuildGamePanel(engine::Transform* canvas, MenuLogic2d* menus) {
    RectTransform* bar = Element("GamePanel", canvas, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {1080.0f, kBarHeight});
    Text* ball = nullptr;
    Text* score = BuildScoreColumn(bar->transform(), ball);
    BuildMultiplierRing(bar->transform());
    if (menus) {
        menus->gamePanel = bar->gameObject();
        menus->gameCurrentScore = score;
        menus->CurrentBall = ball;
    }
    return bar->gameObject();
}

// ---- The tilt button ---------------------------------------------------------

// The HUD's tilt: a press nudges the main ball up through the menus' tilt,
// which does nothing until the tilt bar has filled again. The button shows
// that: lit and clickable when a tilt is ready, dim while the bar fills.
class TiltButton : public engine::Behaviour {
public:
    TiltButton() { callbackFlags_ = kWantsUpdate; }
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> face;
    engine::Ref<Text> label;
    // The halo round the button, lit with its ready light while a tilt is ready.
    engine::Ref<orvane::ShaderBasedGlow> glow;

    void Tilt() {
        if (MenuLogic2d* menus = MenuLogic2d::Instance.Get())
            menus->PressInvadersTiltButton(orvane::GlobalDeclarations::VECTOR_UP);
    }
    void Update() override {
        const orvane::TiltBar* bar = orvane::TiltBar::Instance.Get();
        const bool ready = bar && bar->IsTiltReady();
        if (ready == shownReady_) return;
        shownReady_ = ready;
        if (engine::Button* b = button.Get()) b->SetInteractable(ready);
        const float alpha = ready ? 1.0f : 0.35f;
        if (engine::Image* image = face.Get()) image->SetColor(image->color().WithAlpha(0.85f * alpha));
        if (Text* text = label.Get()) text->SetColor(text->color().WithAlpha(alpha));
        if (orvane::ShaderBasedGlow* halo = glow.Get()) halo->SetGlowEnabled(ready);
    }
    const engine::MethodTable* Methods() const override {
        static const engine::MethodTable table = engine::MethodTable::Of<TiltButton>({{"Tilt", &TiltButton::Tilt}});
        return &table;
    }

private:
    // Unknown at first, so the first frame sets the look.
    int shownReady_ = -1;
};

GameObject* BuildTiltButton(engine::Transform* canvas) {
    RectTransform* rect = Element("TiltButton", canvas, {1.0f, 1.0f}, {1.0f, 1.0f}, {-24.0f, -(kBarHeight + 14.0f)},
                                  {170.0f, 84.0f});
    auto* tilt = rect->gameObject()->AddComponent<TiltButton>();
    engine::Button* button = AddButton(rect, "TILT", kViolet, tilt, "Tilt");
    tilt->button = button;
    tilt->face = rect->gameObject()->GetComponent<engine::Image>();
    if (engine::Transform* text = rect->transform()->Find("Label")) {
        tilt->label = text->gameObject()->GetComponent<Text>();
        if (Text* label = tilt->label.Get()) label->SetFontSize(44);
    }

    // Behind the button, a halo that glows while a tilt is ready, and a
    // ready light at its corner.
    RectTransform* haloRect = Stretched("Halo", rect->transform());
    haloRect->SetOffsetMin({-28.0f, -28.0f});
    haloRect->SetOffsetMax({28.0f, 28.0f});
    haloRect->transform()->SetAsFirstSibling();
    AddImage(haloRect, "GlowSoft", kViolet.WithAlpha(0.55f));
    RectTransform* ready =
        Element("ReadyLight", rect->transform(), {1.0f, 1.0f}, {0.5f, 0.5f}, {-10.0f, -10.0f}, {26.0f, 26.0f});
    AddImage(ready, "Disc", kCyan);
    auto* glow = haloRect->gameObject()->AddComponent<orvane::ShaderBasedGlow>();
    glow->GlowMax = kViolet.WithAlpha(0.55f);
    glow->GlowDuration = 0.8f;
    glow->RelatedIndicator = ready->gameObject();
    glow->ImageMaterial = engine::Material::Create("TiltGlow", engine::BlendMode::Additive);
    tilt->glow = glow;
    return rect->gameObject();
}

GameObject* BuildStartPanel(engine::Transform* canvas, MenuLogic2d* menus) {
    RectTransform* panel = Stretched("StartPanel", canvas);
    AddImage(panel, "", Color(0.0f, 0.0f, 0.04f, 0.55f), true);
    auto* hide = panel->gameObject()->AddComponent<HidePanel>();

    AddLabel(Element("Title", panel->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 420.0f}, {1000.0f, 190.0f}),
             "ORVANE", 170, kCyan);
    AddLabel(Element("Subtitle", panel->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 290.0f}, {1000.0f, 70.0f}),
             "SPACE PINBALL", 54, kMagenta);

    RectTransform* start =
        Element("StartButton", panel->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -60.0f}, {600.0f, 160.0f});
    engine::Button* button = AddButton(start, "PRESS START", kMagenta, menus, "PressMenuButtonPlay");
    button->onClick.AddPersistentCall(hide, "Hide");
    start->gameObject()->AddComponent<PulseInRealTime>();

    const char* hints[] = {"hold anywhere to charge the cannon", "drag sideways to aim, release to fire",
                           "left and right halves flip"};
    float y = -300.0f;
    for (const char* hint : hints) {
        AddLabel(Element("Hint", panel->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, y}, {1000.0f, 56.0f}), hint,
                 38, kIce.WithAlpha(0.85f), false);
        y -= 62.0f;
    }
    return panel->gameObject();
}

// The pop-up that stops play when a mission raises a badge's level; its
// button hands the game back through the resume countdown.
GameObject* BuildBadgePopUp(engine::Transform* canvas, MenuLogic2d* menus) {
    RectTransform* panel = Stretched("BadgeUnlockedPopUp", canvas);
    AddImage(panel, "", Color(0.02f, 0.0f, 0.04f, 0.6f), true);
    RectTransform* box =
        Element("Box", panel->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 60.0f}, {820.0f, 640.0f});
    AddPanelLook(box, kCyan);
    AddLabel(Element("Title", box->transform(), {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -60.0f}, {760.0f, 100.0f}),
             "BADGE UP", 80, kCyan);
    Text* name = AddLabel(
        Element("Name", box->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 70.0f}, {760.0f, 110.0f}), "", 84, kIce);
    Text* level = AddLabel(
        Element("Level", box->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -30.0f}, {600.0f, 60.0f}), "", 44,
        kMagenta);
    RectTransform* carryOn =
        Element("Continue", box->transform(), {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 70.0f}, {520.0f, 140.0f});
    AddButton(carryOn, "CONTINUE", kViolet, menus, "CloseBadgeUnlockedPopUp");

    auto* view = panel->gameObject()->AddComponent<BadgePopUpView>();
    view->menus = menus;
    view->name = name;
    view->level = level;
    panel->gameObject()->SetActive(false);
    if (menus) menus->BadgeUnlockedPopUp = panel->gameObject();
    return panel->gameObject();
}

}  // namespace

BoardHudParts BuildBoardHud(MenuLogic2d* menus) {
    BoardHudParts parts;
    parts.root = GameObject::Create("BoardHud");
    MakeCanvas(parts.root, 10);
    parts.gamePanel = BuildGamePanel(parts.root->transform(), menus);
    parts.tiltButton = BuildTiltButton(parts.root->transform());
    BuildMissionStrip(parts.root->transform());
    parts.launcher = BuildLauncher(parts.root);
    parts.startPanel = BuildStartPanel(parts.root->transform(), menus);
    // The end-of-game pop-ups and the result pop-up (content/ui/PopUps).
    parts.gameOverPanel = BuildGameOverPopUp(parts.root->transform(), menus);
    BuildMissionCompletePopUp(parts.root->transform(), menus);
    const PurchaseStatusPopUpParts status = BuildPurchaseStatusPopUp(parts.root->transform());
    if (menus) menus->PurchaseStatusPopUp = status.popUp.root;
    parts.badgePopUp = BuildBadgePopUp(parts.root->transform(), menus);
    return parts;
}

}  // namespace content::ui
