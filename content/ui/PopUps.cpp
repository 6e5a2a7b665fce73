// The game's pop-ups, in canvas units (1080 x 1920, centre origin): the
// shared look and clips, the result pop-up, the three-row mission list, and
// the board's game-over and mission-complete panels.
#include "content/ui/PopUps.h"

#include <string>

#include "engine/motion/AnimationClip.h"
#include "engine/motion/Animator.h"
#include "engine/motion/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalStrings.h"
#include "game/meta/VideoReward.h"
#include "game/missions/LevelUpBlock.h"
#include "game/ui/LevelPanelManager.h"
#include "game/ui/LostGamePopUpAnimation.h"
#include "game/ui/MenuLogic2d.h"
#include "game/ui/PurchaseResultDialog.h"
#include "game/ui/WonGamePopUpAnimation.h"

namespace content::ui {

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Text;
using engine::Vector2;
using orvane::LevelPanelManager;
using orvane::MenuLogic2d;
using PurchaseResult = orvane::GlobalDeclarations::PurchaseResult;

// Both lengths are in seconds and are passed as the clip lengths and as the end times of the
// curves below, so changing one here rescales the whole motion.
constexpr float kOpenLength = 0.35f;
constexpr float kCloseLength = 0.5f;
// The box rises into place from a little below, so its buttons are on screen
// (and can be pressed) from the first frame.
constexpr float kSlide = 240.0f;

const Color kDanger = Color::FromHex(0xff4f5e);

// Builds the clip pair once for PopUpClips. A curve path of "Box" drives the child of that name,
// and an empty path drives the pop-up's root, so the names used in BuildPopUpPanel have to match
// these. Open is added before close, and the header promises that order to callers.
engine::AnimatorController MakePopUpClips() {
    engine::AnimatorController clips;
    clips.name = "PopUp";

    engine::AnimationClip open("PopUpOpen", kOpenLength);
    // The box travels from 240 units below its resting place up to 0, while its scale grows from
    // 0.9 to 1 over the same 0.35 seconds.
    open.Curve("Box", "RectTransform.anchoredPosition.y",
               engine::AnimationCurve({{0.0f, -kSlide}, {kOpenLength, 0.0f}}, engine::CurveInterpolation::Smooth));
    open.Curve("Box", "localScale.x", engine::AnimationCurve::Linear(0.0f, 0.9f, kOpenLength, 1.0f));
    open.Curve("Box", "localScale.y", engine::AnimationCurve::Linear(0.0f, 0.9f, kOpenLength, 1.0f));
    // The fade takes 60 percent of the clip, so the pop-up is fully opaque at 0.21 seconds, while
    // the box is still settling until 0.35.
    open.Curve("", "CanvasGroup.alpha", engine::AnimationCurve::Linear(0.0f, 0.0f, kOpenLength * 0.6f, 1.0f));
    // The event sits at time zero, so it belongs to the start of the motion and not to its end.
    // ExitMenu is placed the same way in the closing clip.
    open.Event(0.0f, "EnterMenu");
    clips.Add(std::move(open));

    engine::AnimationClip close("PopUpClose", kCloseLength);
    close.Curve("Box", "RectTransform.anchoredPosition.y",
                engine::AnimationCurve({{0.0f, 0.0f}, {kCloseLength, -kSlide}}, engine::CurveInterpolation::Smooth));
    // Alpha reaches zero at 0.25 seconds, half of the closing clip. ClosePanel deactivates the
    // pop-up at that same half, so a longer fade would be cut off while still visible. The slide
    // is then only halfway down, but nothing of it shows any more.
    close.Curve("", "CanvasGroup.alpha", engine::AnimationCurve::Linear(0.0f, 1.0f, kCloseLength * 0.5f, 0.0f));
    close.Event(0.0f, "ExitMenu");
    clips.Add(std::move(close));
    return clips;
}

// Anchor and pivot are both the centre, so a position is the offset of the element's middle from
// its parent's middle, with y pointing up.
RectTransform* At(const std::string& name, engine::Transform* parent, Vector2 position, Vector2 size) {
    return Element(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
}

// A reward button: a VideoReward on a neon button whose "Label" the reward
// step rewrites, with an "Icon" and a busy "Foreground".
orvane::VideoReward* AddRewardButton(RectTransform* rect, PurchaseResult rewardType, const std::string& label,
                                     const Color& color) {
    // The VideoReward has to exist before AddButton, because the button's tap is bound to it
    // through the method name "DoReward".
    auto* reward = rect->gameObject()->AddComponent<orvane::VideoReward>();
    reward->RewardType = rewardType;
    AddButton(rect, label, color, reward, "DoReward");
    RectTransform* icon = Element("Icon", rect->transform(), {0.0f, 0.5f}, {0.5f, 0.5f}, {70.0f, 0.0f}, {60.0f, 60.0f});
    AddImage(icon, "Triangle", Color::White());
    // A turn of -90 degrees about z is clockwise, which makes an upward triangle point right, like
    // a play mark.
    icon->transform()->SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
    // The busy cover is created after the label and icon, so it draws over them, and its image
    // takes touches, so the button beneath can't be pressed while the cover is active. It starts
    // inactive and is handed to the reward through Foreground.
    RectTransform* busy = Stretched("Foreground", rect->transform());
    AddImage(busy, "", Color(0.0f, 0.0f, 0.0f, 0.6f), true);
    AddLabel(Stretched("Wait", busy->transform()), "...", 60, Color::White());
    busy->gameObject()->SetActive(false);
    reward->Foreground = busy->gameObject();
    return reward;
}

// Restart comes first among a set's buttons: it is what a quick tap on the
// panel's first button should do.
void AddRestartAndQuit(engine::Transform* set, MenuLogic2d* menus, float y) {
    // Each button is 380 wide and centred 205 from the middle, so the pair spans -395 to 395 with
    // a gap of 30 between them. The caller picks y, because the two game-over sets leave different
    // room above the buttons.
    engine::Button* buttons[] = {
        AddButton(At("Restart", set, {-205.0f, y}, {380.0f, 140.0f}), "PLAY AGAIN", kViolet, menus,
                  "PressRefreshButton"),
        AddButton(At("Quit", set, {205.0f, y}, {380.0f, 140.0f}), "QUIT", kSteel, menus, "PressMenuButton"),
    };
    // Two side by side: a size that keeps "PLAY AGAIN" on one line.
    for (engine::Button* button : buttons)
        if (engine::Transform* label = button->transform()->Find("Label"))
            if (auto* text = label->gameObject()->GetComponent<Text>()) text->SetFontSize(48);
}

}  // namespace

// The clips live in a function static because animators are given their address. They are built on
// the first call and shared by every pop-up made through BuildPopUpPanel.
const engine::AnimatorController& PopUpClips() {
    static const engine::AnimatorController clips = MakePopUpClips();
    return clips;
}

// Assembles the frame that the other builders fill: they add content under box and set further
// fields on panel. The returned struct holds plain pointers into the scene and owns nothing.
PopUpPanel BuildPopUpPanel(engine::Transform* parent, const std::string& name, const std::string& title,
                           Vector2 boxSize, const Color& outline) {
    PopUpPanel popUp;
    RectTransform* root = Stretched(name, parent);
    popUp.root = root->gameObject();
    // The backdrop takes every touch, so nothing under an open pop-up reacts.
    AddImage(root, "", Color(0.01f, 0.0f, 0.05f, 0.72f), true);
    // The fade curves write CanvasGroup.alpha on the root, so the group has to sit here; it fades
    // the backdrop and the box together.
    root->gameObject()->AddComponent<engine::CanvasGroup>();

    popUp.box = At("Box", root->transform(), {0.0f, 0.0f}, boxSize);
    AddPanelLook(popUp.box, outline);
    // Anchor and pivot are at the top centre, so the title hangs 50 units below the top edge
    // whatever the box height. Its width leaves 30 units free on either side: a box 860 wide gets
    // a title 800 wide.
    popUp.title = AddLabel(
        Element("Title", popUp.box->transform(), {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -50.0f}, {boxSize.x - 60.0f, 120.0f}),
        title, 92, outline);

    auto* clips = root->gameObject()->AddComponent<engine::Animator>();
    clips->SetController(&PopUpClips());
    // Unscaled time keeps the pop-up moving while the game's time scale is zero, as in a paused
    // game.
    clips->updateMode = engine::AnimatorUpdateMode::UnscaledTime;

    popUp.panel = root->gameObject()->AddComponent<LevelPanelManager>();
    popUp.panel->LevelName = popUp.title;
    // Deactivated last, once the components and their links are in place. Content added later by
    // the callers also goes under this inactive root.
    root->gameObject()->SetActive(false);
    return popUp;
}

// The tap is bound by method name to the panel of this same pop-up, so the button must be added to
// a PopUpPanel that BuildPopUpPanel has filled.
engine::Button* AddCloseButton(const PopUpPanel& popUp, const std::string& label, Vector2 position, Vector2 size) {
    return AddButton(At("Close", popUp.box->transform(), position, size), label, kViolet, popUp.panel, "ClosePanel");
}

PurchaseStatusPopUpParts BuildPurchaseStatusPopUp(engine::Transform* parent) {
    PurchaseStatusPopUpParts parts;
    parts.popUp = BuildPopUpPanel(parent, "PurchaseStatusPopUp", "", {860.0f, 820.0f}, kCyan);
    engine::Transform* box = parts.popUp.box->transform();
    // The dialog writes the title; the panel's title stays its own.
    parts.popUp.panel->LevelName = nullptr;

    // The success and failure graphics share one spot, 150 above the centre, so just one of them
    // should be active at a time. Success starts active and failure is switched off below.
    RectTransform* success = At("SuccessGraphic", box, {0.0f, 150.0f}, {200.0f, 200.0f});
    AddImage(success, "Glow", kCyan.WithAlpha(0.6f));
    AddImage(At("Star", success->transform(), {0.0f, 0.0f}, {150.0f, 150.0f}), "Star", kAmber);
    RectTransform* failed = At("FailedGraphics", box, {0.0f, 150.0f}, {200.0f, 200.0f});
    AddImage(failed, "Ring", kDanger);
    // A plus sign turned by 45 degrees serves as the cross.
    AddImage(At("Cross", failed->transform(), {0.0f, 0.0f}, {120.0f, 120.0f}), "Plus", kDanger)
        ->transform()
        ->SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
    failed->gameObject()->SetActive(false);

    Text* description = AddLabel(At("Description", box, {0.0f, -60.0f}, {760.0f, 200.0f}), "", 44, kIce, false);
    AddCloseButton(parts.popUp, "OK", {0.0f, -290.0f});

    // The dialog sits on the root beside the panel and is given the title that was taken from
    // LevelName above, so a single component writes that text.
    parts.dialog = parts.popUp.root->AddComponent<orvane::PurchaseResultDialog>();
    parts.dialog->SuccessGraphic = success->gameObject();
    parts.dialog->FailedGraphics = failed->gameObject();
    parts.dialog->Title = parts.popUp.title;
    parts.dialog->Description = description;
    return parts;
}

RectTransform* BuildMissionList(engine::Transform* parent, Vector2 position, Vector2 size) {
    RectTransform* list = At("Missions", parent, position, size);
    // The height is split into three equal bands and a row sits in the middle of its band. With
    // the default 300, rowHeight is 100 and the centres fall at 100, 0 and -100; rows are 12
    // shorter than their band, which leaves that much space between them.
    const float rowHeight = size.y / 3.0f;
    for (int i = 0; i < 3; ++i) {
        const float y = size.y * 0.5f - rowHeight * (static_cast<float>(i) + 0.5f);
        RectTransform* row =
            At("Mission" + std::to_string(i + 1), list->transform(), {0.0f, y}, {size.x, rowHeight - 12.0f});
        AddImage(row, "", kSteel.WithAlpha(0.8f));
        RectTransform* fill = Stretched("BlockFill", row->transform());
        // The progress bar is a Filled image that starts at 0, so it is invisible until a fill
        // amount is set. It is created before the label, so the text stays readable on top of it.
        engine::Image* bar = AddImage(fill, "", kCyan.WithAlpha(0.35f));
        bar->SetType(engine::ImageType::Filled);
        bar->SetFillAmount(0.0f);
        // The label starts 24 from the left and is 120 narrower than the row, which keeps it clear
        // of the tick: in a row of 760 it ends at 664 and the tick begins at 680.
        Text* label = AddLabel(Element("Label", row->transform(), {0.0f, 0.5f}, {0.0f, 0.5f}, {24.0f, 0.0f},
                                       {size.x - 120.0f, rowHeight - 20.0f}),
                               "", 38, kIce, false);
        label->SetAlignment(engine::TextAnchor::MiddleLeft);
        RectTransform* tick =
            Element("Tick", row->transform(), {1.0f, 0.5f}, {1.0f, 0.5f}, {-20.0f, 0.0f}, {60.0f, 60.0f});
        AddImage(tick, "Star", kAmber);
        tick->gameObject()->SetActive(false);
        row->gameObject()->SetActive(false);
    }
    return list;
}

// Fills a standard pop-up with two alternative button sets, one with the extra-ball offer and one
// without, and hands both to the panel. The menus pointer may be null: the panel is still built
// and returned, but it isn't registered with any menu.
GameObject* BuildGameOverPopUp(engine::Transform* canvas, MenuLogic2d* menus) {
    PopUpPanel popUp = BuildPopUpPanel(canvas, "GameOverPanel", orvane::GlobalStrings::MissionFailedPanelTitle,
                                       {900.0f, 1180.0f}, kMagenta);
    engine::Transform* box = popUp.box->transform();
    LevelPanelManager* panel = popUp.panel;
    panel->PopUpType = LevelPanelManager::PopUpTypes::LevelLost;
    // The clips' events play the swoosh through the panel's own setting.
    popUp.root->AddComponent<orvane::LostGamePopUpAnimation>()->PlaySounds = false;

    AddLabel(At("ScoreCaption", box, {0.0f, 330.0f}, {600.0f, 60.0f}), "FINAL SCORE", 42, kCyan);
    panel->LevelScore = AddLabel(At("Score", box, {0.0f, 220.0f}, {820.0f, 150.0f}), "0", 120, kIce);

    RectTransform* best = At("HighScore", box, {0.0f, 105.0f}, {360.0f, 72.0f});
    AddImage(best, "RoundedBox", kAmber.WithAlpha(0.9f));
    AddLabel(Stretched("Label", best->transform()), "NEW BEST", 46, kSteel);
    // The badge starts hidden, and the panel gets the object itself so that it can be shown.
    best->gameObject()->SetActive(false);
    panel->HighScore = best->gameObject();

    RectTransform* experience = At("LevelUpBlock", box, {0.0f, 20.0f}, {760.0f, 60.0f});
    panel->LevelUpBlock = experience->gameObject()->AddComponent<orvane::LevelUpBlock>();

    // With the extra ball still to take: the question, restart and quit, and
    // the extra ball itself.
    RectTransform* video = Stretched("GameOverVideoOptions", box);
    AddRestartAndQuit(video->transform(), menus, -430.0f);
    panel->VideoOptionsTitle = AddLabel(At("VideoOptionsTitle", video->transform(), {0.0f, -90.0f}, {820.0f, 70.0f}),
                                        orvane::GlobalStrings::PlayExtraBall, 42, kIce, false);
    AddRewardButton(At("ExtraBall", video->transform(), {0.0f, -230.0f}, {600.0f, 150.0f}),
                    PurchaseResult::ExtraBallAwarded, orvane::GlobalStrings::ExtraBall, kMagenta);
    panel->GameOverVideoOptions = video->gameObject();

    RectTransform* noVideo = Stretched("GameOverNoVideoOptions", box);
    AddRestartAndQuit(noVideo->transform(), menus, -300.0f);
    // The two sets overlap, so this one starts inactive while the video set stays active.
    noVideo->gameObject()->SetActive(false);
    panel->GameOverNoVideoOptions = noVideo->gameObject();

    if (menus) menus->gameOverNoRestartsPanel = popUp.root;
    return popUp.root;
}

// Built like the game-over panel, but as LevelWon and with a single set of buttons. It registers
// itself as winPanel when menus are given.
GameObject* BuildMissionCompletePopUp(engine::Transform* canvas, MenuLogic2d* menus) {
    PopUpPanel popUp = BuildPopUpPanel(canvas, "MissionCompletePanel",
                                       orvane::GlobalStrings::MissionCompletePanelTitle, {900.0f, 1180.0f}, kCyan);
    engine::Transform* box = popUp.box->transform();
    LevelPanelManager* panel = popUp.panel;
    panel->PopUpType = LevelPanelManager::PopUpTypes::LevelWon;
    // Sounds are turned off here for the same reason as in the game-over panel: the clips' events
    // already play the swoosh.
    popUp.root->AddComponent<orvane::WonGamePopUpAnimation>()->PlaySounds = false;

    const char* names[] = {"Star1", "Star2", "Star3"};
    engine::Image* stars[3] = {};
    for (int i = 0; i < 3; ++i) {
        // The stars stand 220 apart, at -220, 0 and 220. The middle one is larger, 200 against
        // 160, and sits 30 higher. The array order is the left-to-right order that Star1 to Star3
        // receive below.
        const float x = (static_cast<float>(i) - 1.0f) * 220.0f;
        const float size = i == 1 ? 200.0f : 160.0f;
        stars[i] = AddImage(At(names[i], box, {x, i == 1 ? 300.0f : 270.0f}, {size, size}), "Star", kAmber);
    }
    panel->Star1 = stars[0];
    panel->Star2 = stars[1];
    panel->Star3 = stars[2];

    panel->LevelScore = AddLabel(At("Score", box, {0.0f, 110.0f}, {820.0f, 120.0f}), "0", 100, kIce);
    panel->TextMeshLevelCoins = AddLabel(At("Coins", box, {0.0f, -10.0f}, {600.0f, 90.0f}), "+ 0", 72, kAmber);

    AddRewardButton(At("DoubleCoins", box, {0.0f, -190.0f}, {600.0f, 150.0f}), PurchaseResult::RewardDuplicated,
                    "DOUBLE COINS", kMagenta);
    AddButton(At("Next", box, {0.0f, -400.0f}, {420.0f, 140.0f}), "NEXT", kViolet, menus, "PressNextButton");

    if (menus) menus->winPanel = popUp.root;
    return popUp.root;
}

}  // namespace content::ui
