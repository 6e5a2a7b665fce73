// The board HUD over the table, in canvas units (1080 x 1920, y up, centre
// origin): the score bar along the top with the pause button in it, the tilt
// button under its right corner, the mission strip, the launcher arm, the
// resume countdown, the pop-ups (game over, mission complete, pause with its
// question and shop, badge, mission card, result), the layer that takes the
// touches while the board is left, and the iris that opens and closes the
// board.
#include "content/ui/BoardHud.h"

#include <cmath>
#include <string>

#include "content/ui/MissionStrip.h"
#include "content/ui/PopUps.h"
#include "content/ui/Store.h"
#include "content/ui/UiPieces.h"
#include "engine/motion/AnimationClip.h"
#include "engine/motion/Animator.h"
#include "engine/motion/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MethodTable.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalStrings.h"
#include "game/core/HelperMethods.h"
#include "game/missions/BadgeUnlockedPopUp.h"
#include "game/missions/BadgesConfig.h"
#include "game/missions/MissionCardPopUp.h"
#include "game/missions/MissionBadge.h"
#include "game/missions/ProgressionController.h"
#include "engine/render/Material.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/ShaderBasedGlow.h"
#include "game/table/RobotArmAnimation.h"
#include "game/table/TiltBar.h"
#include "game/ui/MenuLogic2d.h"
#include "game/ui/ButtonMissionDescription.h"
#include "game/ui/CameraShakeButton.h"
#include "game/ui/CancelConfirmPopUpAnimation.h"
#include "game/ui/LevelPanelManager.h"
#include "game/ui/MapButtonStatus.h"
#include "game/ui/MultiplierDisplay.h"
#include "game/ui/PauseArrowEnabled.h"
#include "game/ui/PauseMenuEnabled.h"
#include "game/ui/PausePopUp.h"
#include "game/ui/PausePopUpAnimation.h"
#include "game/ui/PausePopUpMissions.h"
#include "game/ui/SceneTransition.h"
#include "game/ui/StartGamePopUpAnimation.h"

namespace content::ui {

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Text;
using orvane::MenuLogic2d;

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

// The shared clips call EnterMenu and ExitMenu on the pop-up; the panel's
// manager plays the swoosh already.
void AddClipReceiver(GameObject* popUp) {
    if (popUp && !popUp->GetComponent<orvane::PopUpAnimationBase>())
        popUp->AddComponent<orvane::StartGamePopUpAnimation>()->PlaySounds = false;
}

// ---- The pause button ----------------------------------------------------------
// In the score bar, between the table's sign at the top's middle and the
// multiplier ring (the mission strip runs under the bar): a glass button with
// two bars, pressable only while the pause menu is enabled, and a hint arrow
// beside it that goes for good once it is.

constexpr engine::Vector2 kPauseButtonAt{-230.0f, -50.0f};  // from the top right corner
constexpr engine::Vector2 kPauseButtonSize{130.0f, 84.0f};

GameObject* BuildPauseButton(engine::Transform* canvas, MenuLogic2d* menus) {
    RectTransform* rect = Element("PauseButton", canvas, {1.0f, 1.0f}, {1.0f, 1.0f}, kPauseButtonAt, kPauseButtonSize);
    AddButton(rect, "", kCyan, menus, "PressPauseButton");
    for (float x : {-16.0f, 16.0f})
        AddImage(Element("Bar", rect->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0.0f}, {16.0f, 46.0f}),
                 "RoundedBox", kIce);
    rect->gameObject()->AddComponent<orvane::PauseMenuEnabled>();

    // Left of the button, pointing at it.
    const engine::Vector2 arrowAt{kPauseButtonAt.x - kPauseButtonSize.x - 36.0f, kPauseButtonAt.y - kPauseButtonSize.y * 0.5f};
    RectTransform* arrow = Element("PauseArrow", canvas, {1.0f, 1.0f}, {0.5f, 0.5f}, arrowAt, {70.0f, 70.0f});
    AddImage(arrow, "Arrow", kAmber);
    arrow->gameObject()->AddComponent<PulseInRealTime>();
    arrow->gameObject()->AddComponent<orvane::PauseArrowEnabled>();
    if (menus) menus->PauseButton = rect->gameObject();
    return rect->gameObject();
}

// ---- The pause panel -----------------------------------------------------------

// Says so when the board sets no objectives (the open board): the list
// would otherwise stand empty.
class FreePlayNote : public engine::Behaviour {
public:
    FreePlayNote() { callbackFlags_ = kWantsUpdate; }
    engine::Ref<GameObject> note;
    engine::Ref<engine::Transform> list;
    void Update() override {
        const engine::Transform* rows = list.Get();
        GameObject* shown = note.Get();
        if (!rows || !shown) return;
        bool any = false;
        for (int i = 0; i < rows->childCount(); ++i) any = any || rows->GetChild(i)->gameObject()->activeSelf();
        if (shown->activeSelf() == !any) return;
        shown->SetActive(!any);
    }
};

// The two looks of the camera-shake switch: a lit ring with a dot when on,
// a dim ring when off.
void AddShakeSwitchSprites() {
    using engine::PixelCanvas;
    auto ring = [](const std::string& name, bool on) {
        constexpr int kSize = 96;
        PixelCanvas canvas(kSize, kSize);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const float px = (x + 0.5f) / kSize * 2.0f - 1.0f;
                const float py = (y + 0.5f) / kSize * 2.0f - 1.0f;
                const float r = std::sqrt(px * px + py * py);
                const float rim = std::clamp(1.0f - std::fabs(r - 0.8f) / 0.09f, 0.0f, 1.0f);
                const float dot = on ? std::clamp((0.42f - r) / 0.05f, 0.0f, 1.0f) : 0.0f;
                const Color colour = on ? kCyan : Color(0.45f, 0.5f, 0.65f, 1.0f);
                const float a = std::max(rim, dot) * (on ? 1.0f : 0.7f);
                canvas.Set(x, y, colour.WithAlpha(a));
            }
        return canvas.ToSprite(name, 100.0f);
    };
    if (!engine::SpriteLibrary::HasRecipe("ShakeSwitchOn"))
        engine::SpriteLibrary::AddRecipe("ShakeSwitchOn", [ring](const std::string& n) { return ring(n, true); });
    if (!engine::SpriteLibrary::HasRecipe("ShakeSwitchOff"))
        engine::SpriteLibrary::AddRecipe("ShakeSwitchOff", [ring](const std::string& n) { return ring(n, false); });
}

RectTransform* SmallButton(const std::string& name, engine::Transform* box, engine::Vector2 at, const std::string& label,
                           const Color& color, engine::Behaviour* receiver, const std::string& method) {
    RectTransform* rect = Element(name, box, {0.5f, 0.5f}, {0.5f, 0.5f}, at, {250.0f, 110.0f});
    engine::Button* button = AddButton(rect, label, color, receiver, method);
    if (engine::Transform* text = button->transform()->Find("Label"))
        if (auto* t = text->gameObject()->GetComponent<Text>()) t->SetFontSize(40);
    return rect;
}

// The pause pop-up: the board's objectives, the score so far, RESUME, then
// RESTART and QUIT (each asks first), and a row of the shop, the camera-shake
// switch and the map.
GameObject* BuildPausePanel(engine::Transform* canvas, MenuLogic2d* menus) {
    PopUpPanel popUp = BuildPopUpPanel(canvas, "PausePanel", "PAUSED", {900.0f, 1320.0f}, kCyan);
    engine::Transform* box = popUp.box->transform();
    // The menus fill the panel with a title meant for the end of a level; the
    // pause panel keeps its own.
    popUp.panel->LevelName = nullptr;
    popUp.root->AddComponent<orvane::PausePopUp>();
    popUp.root->AddComponent<orvane::PausePopUpAnimation>()->PlaySounds = false;

    AddLabel(Element("ScoreCaption", box, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 420.0f}, {600.0f, 50.0f}), "SCORE", 38,
             kCyan.WithAlpha(0.85f));
    popUp.panel->LevelScore =
        AddLabel(Element("Score", box, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 345.0f}, {820.0f, 100.0f}), "0", 86, kIce);

    AddLabel(Element("MissionsCaption", box, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 255.0f}, {600.0f, 50.0f}),
             "MISSIONS", 38, kMagenta);
    RectTransform* list = BuildMissionList(box, {0.0f, 95.0f}, {760.0f, 260.0f});
    popUp.panel->MissionsPopUp = list->gameObject()->AddComponent<orvane::PausePopUpMissions>();
    RectTransform* free =
        Element("FreePlay", list->transform()->parent(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 95.0f}, {760.0f, 200.0f});
    AddLabel(free, "Open space: no objectives here.\nChase the high score!", 42, kIce.WithAlpha(0.8f), false);
    auto* note = popUp.root->AddComponent<FreePlayNote>();
    note->note = free->gameObject();
    note->list = list->transform();

    AddButton(Element("Resume", box, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -110.0f}, {620.0f, 150.0f}), "RESUME",
              kMagenta, menus, "PressMenuButtonPlay");
    AddButton(Element("Restart", box, {0.5f, 0.5f}, {0.5f, 0.5f}, {-205.0f, -290.0f}, {380.0f, 130.0f}), "RESTART",
              kViolet, menus, "PressRefreshButton");
    AddButton(Element("Quit", box, {0.5f, 0.5f}, {0.5f, 0.5f}, {205.0f, -290.0f}, {380.0f, 130.0f}), "QUIT", kSteel,
              menus, "PressMenuButton");

    SmallButton("Shop", box, {-270.0f, -460.0f}, "SHOP", kAmber, menus, "OpenMiniShopPopUp");
    AddShakeSwitchSprites();
    RectTransform* shake = Element("CameraShake", box, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -460.0f}, {250.0f, 110.0f});
    AddImage(shake, "", kGlass);
    AddNeonFrame(shake, kCyan.WithAlpha(0.5f), 3.0f);
    RectTransform* knob =
        Element("Switch", shake->transform(), {0.0f, 0.5f}, {0.5f, 0.5f}, {52.0f, 0.0f}, {78.0f, 78.0f});
    engine::Image* knobImage = AddImage(knob, "ShakeSwitchOff", Color::White(), true);
    auto* shakeButton = knob->gameObject()->AddComponent<engine::Button>();
    shakeButton->SetTargetGraphic(knobImage);
    shakeButton->SetTransition(engine::Transition::SpriteSwap);
    if (menus) shakeButton->onClick.AddPersistentCall(menus, "ChangeCameraShakeState");
    auto* shakeView = knob->gameObject()->AddComponent<orvane::CameraShakeButton>();
    shakeView->ButtonOn = engine::SpriteLibrary::Get("ShakeSwitchOn");
    shakeView->ButtonOff = engine::SpriteLibrary::Get("ShakeSwitchOff");
    Text* shakeLabel = AddLabel(
        Element("Label", shake->transform(), {1.0f, 0.5f}, {1.0f, 0.5f}, {-14.0f, 0.0f}, {150.0f, 80.0f}), "SHAKE", 34,
        kIce);
    shakeLabel->SetAlignment(engine::TextAnchor::MiddleRight);
    RectTransform* map = SmallButton("Map", box, {270.0f, -460.0f}, "MAP", kCyan, menus, "PressMenuButton");
    map->gameObject()->AddComponent<orvane::MapButtonStatus>();

    if (menus) menus->pausePanel = popUp.root;
    return popUp.root;
}

// ---- The question before quitting or restarting ---------------------------------
// Driven by its animator alone (no pop-up manager): the first clip opens it,
// the second closes it, both in real time.
GameObject* BuildConfirmPanel(engine::Transform* canvas, MenuLogic2d* menus) {
    RectTransform* root = Stretched("CancelConfirmPanel", canvas);
    AddImage(root, "", Color(0.01f, 0.0f, 0.05f, 0.6f), true);
    root->gameObject()->AddComponent<engine::CanvasGroup>();
    RectTransform* box = Element("Box", root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {820.0f, 520.0f});
    AddPanelLook(box, kMagenta);
    Text* question = AddLabel(
        Element("DialogText", box->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 110.0f}, {760.0f, 140.0f}), "", 70,
        kIce);
    AddButton(Element("Yes", box->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-190.0f, -120.0f}, {320.0f, 140.0f}),
              "YES", kMagenta, menus, "PressConfirmButton");
    AddButton(Element("No", box->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {190.0f, -120.0f}, {320.0f, 140.0f}), "NO",
              kViolet, menus, "PressCancelButton");
    auto* clips = root->gameObject()->AddComponent<engine::Animator>();
    clips->SetController(&PopUpClips());
    clips->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    root->gameObject()->AddComponent<orvane::CancelConfirmPopUpAnimation>()->PlaySounds = true;
    root->gameObject()->SetActive(false);
    if (menus) {
        menus->CancelConfirmPanel = root->gameObject();
        menus->DialogText = question;
    }
    return root->gameObject();
}

// ---- The resume countdown: "3", "2", "1", a second each, in real time ----------

const engine::AnimatorController& CountdownClips() {
    static const engine::AnimatorController clips = [] {
        engine::AnimatorController c;
        c.name = "ResumeCountdown";
        engine::AnimationClip count("Countdown", 3.0f);
        for (int i = 0; i < 3; ++i) {
            const float from = static_cast<float>(i);
            const std::string digit = std::to_string(3 - i);
            count.Curve(digit, "active",
                        engine::AnimationCurve({{0.0f, i == 0 ? 1.0f : 0.0f}, {from, 1.0f}, {from + 1.0f, 0.0f}},
                                               engine::CurveInterpolation::Constant));
            count.Curve(digit, "localScale.x", engine::AnimationCurve::Linear(from, 1.5f, from + 1.0f, 0.9f));
            count.Curve(digit, "localScale.y", engine::AnimationCurve::Linear(from, 1.5f, from + 1.0f, 0.9f));
        }
        c.Add(std::move(count));
        return c;
    }();
    return clips;
}

GameObject* BuildResumeCountdown(engine::Transform* canvas, MenuLogic2d* menus) {
    RectTransform* root = Element("ResumeCountdown", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 120.0f}, {420.0f, 420.0f});
    AddImage(Stretched("Halo", root->transform()), "GlowSoft", kViolet.WithAlpha(0.45f));
    AddImage(Stretched("Ring", root->transform()), "RingThin", kCyan.WithAlpha(0.8f));
    for (int i = 3; i >= 1; --i) {
        RectTransform* digit = Stretched(std::to_string(i), root->transform());
        AddLabel(digit, std::to_string(i), 230, i == 1 ? kMagenta : kIce);
        if (i != 3) digit->gameObject()->SetActive(false);
    }
    auto* clips = root->gameObject()->AddComponent<engine::Animator>();
    clips->SetController(&CountdownClips());
    clips->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    if (menus) menus->ResumeCountdown = root->gameObject();
    return root->gameObject();
}

// ---- The layer that takes every touch while the board is being left -------------

GameObject* BuildBlockingLayer(engine::Transform* canvas, MenuLogic2d* menus) {
    RectTransform* layer = Stretched("BlockingLayer", canvas);
    AddImage(layer, "", Color(0.0f, 0.0f, 0.0f, 0.0f), true);
    if (menus) menus->BlockingLayer = layer->gameObject();
    return layer->gameObject();
}

// ---- The badge pop-up and the mission card ---------------------------------------

// Fills the badge pop-up with the badge that just rose and its new level, and
// points its "?" at that mission's card.
class BadgePopUpView : public engine::Behaviour {
public:
    BadgePopUpView() { callbackFlags_ = kWantsUpdate; }
    engine::Ref<orvane::BadgeUnlockedPopUp> popUp;
    engine::Ref<orvane::ButtonMissionDescription> about;
    engine::Ref<Text> name;
    engine::Ref<Text> level;
    void Update() override {
        const orvane::BadgeUnlockedPopUp* source = popUp.Get();
        if (!source) return;
        const orvane::GlobalDeclarations::BadgeType kind = source->BadgeType;
        if (kind == shown_) return;
        shown_ = kind;
        if (orvane::ButtonMissionDescription* button = about.Get()) button->MissionType = kind;
        const orvane::MissionBadge* badge = orvane::BadgesConfig::GetMissionBadgeByType(kind);
        if (Text* label = name.Get()) label->SetText(badge ? badge->BadgeName : std::string());
        const std::string levelText = std::to_string(orvane::ProgressionController::GetBadgeLevel(kind));
        if (Text* label = level.Get())
            label->SetText(orvane::HelperMethods::Format(orvane::GlobalStrings::BadgeLevelTemplate, {levelText}));
    }
    void OnDisable() override { shown_ = orvane::GlobalDeclarations::BadgeType::None; }

private:
    orvane::GlobalDeclarations::BadgeType shown_ = orvane::GlobalDeclarations::BadgeType::None;
};

// The pop-up that stops play when a mission raises a badge's level; its
// button hands the game back through the resume countdown.
GameObject* BuildBadgePopUp(engine::Transform* canvas, MenuLogic2d* menus) {
    PopUpPanel popUp = BuildPopUpPanel(canvas, "BadgeUnlockedPopUp", "BADGE UP", {820.0f, 700.0f}, kCyan);
    engine::Transform* box = popUp.box->transform();
    popUp.panel->LevelName = nullptr;
    auto* badge = popUp.root->AddComponent<orvane::BadgeUnlockedPopUp>();
    AddImage(Element("Glow", box, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 110.0f}, {420.0f, 200.0f}), "GlowSoft",
             kAmber.WithAlpha(0.35f));
    Text* name = AddLabel(Element("Name", box, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 110.0f}, {760.0f, 110.0f}), "", 80,
                          kIce);
    Text* level = AddLabel(Element("Level", box, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 10.0f}, {600.0f, 60.0f}), "", 44,
                           kMagenta);
    RectTransform* carryOn =
        Element("Continue", box, {0.5f, 0.0f}, {0.5f, 0.0f}, {-60.0f, 70.0f}, {480.0f, 140.0f});
    AddButton(carryOn, "CONTINUE", kViolet, menus, "CloseBadgeUnlockedPopUp");
    RectTransform* aboutRect = Element("About", box, {0.5f, 0.0f}, {0.5f, 0.0f}, {260.0f, 70.0f}, {140.0f, 140.0f});
    AddButton(aboutRect, "?", kCyan, nullptr, "");
    auto* about = aboutRect->gameObject()->AddComponent<orvane::ButtonMissionDescription>();

    auto* view = popUp.root->AddComponent<BadgePopUpView>();
    view->popUp = badge;
    view->about = about;
    view->name = name;
    view->level = level;
    if (menus) menus->BadgeUnlockedPopUp = popUp.root;
    return popUp.root;
}

// Shows the mission kind the card pop-up was opened for: its badge, level and
// what the badge is worth.
class MissionCardView : public engine::Behaviour {
public:
    MissionCardView() { callbackFlags_ = 0; }
    engine::Ref<orvane::MissionCardPopUp> card;
    engine::Ref<Text> name;
    engine::Ref<Text> level;
    engine::Ref<Text> effect;
    void OnEnable() override {
        const orvane::MissionCardPopUp* source = card.Get();
        if (!source) return;
        const orvane::MissionBadge* badge = orvane::BadgesConfig::GetMissionBadgeByType(source->CurrentMission);
        const int badgeLevel = orvane::ProgressionController::GetBadgeLevel(source->CurrentMission);
        if (Text* label = name.Get()) label->SetText(badge ? badge->BadgeName : std::string());
        if (Text* label = level.Get())
            label->SetText(orvane::HelperMethods::Format(orvane::GlobalStrings::BadgeLevelTemplate,
                                                         {std::to_string(badgeLevel)}));
        if (Text* label = effect.Get())
            label->SetText(badge ? orvane::HelperMethods::Format(
                                       badge->BadgeEffectTemplate,
                                       {std::to_string(badgeLevel * badge->BadgeEffectPerLevel)})
                                 : std::string());
    }
};

GameObject* BuildMissionCardsPopUp(engine::Transform* canvas, MenuLogic2d* menus) {
    PopUpPanel popUp = BuildPopUpPanel(canvas, "MissionCardsPopUp", "MISSION", {820.0f, 720.0f}, kMagenta);
    engine::Transform* box = popUp.box->transform();
    auto* card = popUp.root->AddComponent<orvane::MissionCardPopUp>();
    auto* view = popUp.root->AddComponent<MissionCardView>();
    view->card = card;
    view->name = AddLabel(Element("Name", box, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 130.0f}, {760.0f, 100.0f}), "", 72,
                          kIce);
    view->level = AddLabel(Element("Level", box, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 40.0f}, {600.0f, 60.0f}), "", 44,
                           kCyan);
    view->effect = AddLabel(Element("Effect", box, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -60.0f}, {760.0f, 110.0f}), "",
                            40, kIce.WithAlpha(0.85f), false);
    AddCloseButton(popUp, "OK", {0.0f, -250.0f});
    if (menus) menus->MissionCardsPopUp = popUp.root;
    return popUp.root;
}

// The pause panel's shop: the whole coin store, as on the main menu. It runs
// while the game is frozen; its refusals open the board's result pop-up.
GameObject* BuildMiniShopPopUp(engine::Transform* canvas, MenuLogic2d* menus) {
    PopUpPanel popUp = BuildPopUpPanel(canvas, "MiniShopPopUp", "SHOP", {980.0f, 1560.0f}, kAmber);
    engine::Transform* box = popUp.box->transform();
    BuildStoreFront(box, 580.0f, -620.0f);
    AddButton(Element("Back", box, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -700.0f}, {420.0f, 120.0f}), "BACK", kViolet,
              menus, "CloseMiniShopPopUp");
    if (menus) menus->MiniShopPopUp = popUp.root;
    return popUp.root;
}

// ---- The scene transition -----------------------------------------------------------
// A black field with a round hole over everything, on a canvas of its own
// above the HUD. The transition camera's size is the iris: at 0.8 the hole is
// shut, and it widens past the screen's corners as the size falls to 0.01.

constexpr float kIrisOpenDiameter = 2500.0f;
constexpr float kIrisFar = 3000.0f;

void AddIrisSprite() {
    if (engine::SpriteLibrary::HasRecipe("IrisHole")) return;
    engine::SpriteLibrary::AddRecipe("IrisHole", [](const std::string& name) {
        constexpr int kSize = 256;
        engine::PixelCanvas canvas(kSize, kSize);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const float px = (x + 0.5f) / kSize * 2.0f - 1.0f;
                const float py = (y + 0.5f) / kSize * 2.0f - 1.0f;
                const float r = std::sqrt(px * px + py * py);
                // Black outside the hole, a soft cyan rim at its edge.
                const float outside = std::clamp((r - 0.97f) / 0.03f, 0.0f, 1.0f);
                const float rim = std::clamp(1.0f - std::fabs(r - 0.96f) / 0.05f, 0.0f, 1.0f);
                const Color black(0.0f, 0.0f, 0.02f, outside);
                const Color c = Color::Lerp(kCyan.WithAlpha(rim * 0.9f), black, outside);
                canvas.Set(x, y, c.WithAlpha(std::max(outside, rim * 0.9f)));
            }
        return canvas.ToSprite(name, 100.0f);
    });
}

class IrisView : public engine::Behaviour {
public:
    IrisView() { callbackFlags_ = kWantsLateUpdate; }
    engine::Ref<engine::Camera> camera;
    engine::Ref<RectTransform> hole;
    engine::Ref<RectTransform> top, bottom, left, right;
    void OnEnable() override { LateUpdate(); }
    void LateUpdate() override {
        const engine::Camera* source = camera.Get();
        if (!source) return;
        const float closed = orvane::SceneTransition::ClosedSize;
        const float open = orvane::SceneTransition::OpenSize;
        const float t = std::clamp((closed - source->orthographicSize()) / (closed - open), 0.0f, 1.0f);
        const float d = kIrisOpenDiameter * t;
        if (RectTransform* r = hole.Get()) r->SetSizeDelta({d, d});
        // The four black fields meet the hole's box on each side.
        const float h = d * 0.5f + kIrisFar * 0.5f - 1.0f;
        if (RectTransform* r = top.Get()) r->SetAnchoredPosition({0.0f, h});
        if (RectTransform* r = bottom.Get()) r->SetAnchoredPosition({0.0f, -h});
        if (RectTransform* r = left.Get()) {
            r->SetAnchoredPosition({-h, 0.0f});
            r->SetSizeDelta({kIrisFar, d + 2.0f});
        }
        if (RectTransform* r = right.Get()) {
            r->SetAnchoredPosition({h, 0.0f});
            r->SetSizeDelta({kIrisFar, d + 2.0f});
        }
    }
};

orvane::SceneTransition* BuildSceneTransition(MenuLogic2d* menus) {
    GameObject* root = GameObject::Create("SceneTransitionScreen");
    MakeCanvas(root, 1000);
    GameObject* cameraObject = GameObject::Create("TransitionCamera");
    cameraObject->transform()->SetParent(root->transform(), false);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // The iris is drawn by the canvas; the camera only carries its size.
    camera->SetCullingMask(0u);
    camera->SetClearsBackground(false);
    camera->SetDepth(100.0f);
    camera->SetOrthographicSize(orvane::SceneTransition::ClosedSize);

    AddIrisSprite();
    const Color black(0.0f, 0.0f, 0.02f, 1.0f);
    RectTransform* centre = Element("Iris", root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    RectTransform* hole = Element("Hole", centre->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    AddImage(hole, "IrisHole", Color::White());
    auto field = [&](const char* name, engine::Vector2 size) {
        RectTransform* r = Element(name, centre->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, size);
        AddImage(r, "", black);
        return r;
    };
    auto* view = root->AddComponent<IrisView>();
    view->camera = camera;
    view->hole = hole;
    view->top = field("Top", {kIrisFar * 2.0f, kIrisFar});
    view->bottom = field("Bottom", {kIrisFar * 2.0f, kIrisFar});
    view->left = field("Left", {kIrisFar, 0.0f});
    view->right = field("Right", {kIrisFar, 0.0f});

    auto* transition = root->AddComponent<orvane::SceneTransition>();
    transition->TransitionCamera = camera;
    transition->TransitionDurationOpen = 1.0f;
    transition->TransitionDurationClose = 0.8f;
    if (menus) menus->SceneTransitionScreen = transition;
    return transition;
}

}  // namespace

BoardHudParts BuildBoardHud(MenuLogic2d* menus) {
    BoardHudParts parts;
    parts.root = GameObject::Create("BoardHud");
    MakeCanvas(parts.root, 10);
    parts.gamePanel = BuildGamePanel(parts.root->transform(), menus);
    parts.tiltButton = BuildTiltButton(parts.root->transform());
    parts.pauseButton = BuildPauseButton(parts.root->transform(), menus);
    BuildMissionStrip(parts.root->transform());
    parts.launcher = BuildLauncher(parts.root);
    parts.resumeCountdown = BuildResumeCountdown(parts.root->transform(), menus);
    // The pop-ups, later ones over earlier ones: the end-of-game panels, the
    // pause panel with what opens from it (its question, the shop), the
    // badge pop-up with its mission card, and the result pop-up over all.
    parts.gameOverPanel = BuildGameOverPopUp(parts.root->transform(), menus);
    BuildMissionCompletePopUp(parts.root->transform(), menus);
    parts.pausePanel = BuildPausePanel(parts.root->transform(), menus);
    BuildMiniShopPopUp(parts.root->transform(), menus);
    parts.confirmPanel = BuildConfirmPanel(parts.root->transform(), menus);
    parts.badgePopUp = BuildBadgePopUp(parts.root->transform(), menus);
    BuildMissionCardsPopUp(parts.root->transform(), menus);
    const PurchaseStatusPopUpParts status = BuildPurchaseStatusPopUp(parts.root->transform());
    if (menus) menus->PurchaseStatusPopUp = status.popUp.root;
    for (engine::Transform* child : parts.root->transform()->children())
        if (child->gameObject()->GetComponent<orvane::LevelPanelManager>()) AddClipReceiver(child->gameObject());
    parts.blockingLayer = BuildBlockingLayer(parts.root->transform(), menus);
    // Only a board with menus opens and closes behind the iris.
    if (menus) parts.transition = BuildSceneTransition(menus);
    return parts;
}

}  // namespace content::ui
