// The main menu "MainMenu": deep space over a planet's rim, the player card at
// the top (level and rank, insignia, best score, name and leaderboard place),
// the game's name, a big LAUNCH button that closes the view and lets the
// preloaded board in, the six menu buttons and a row of small links, and
// over them the pop-ups those buttons open.
//
// The menu works when it is the first scene of a run: it brings the sound
// manager, the progression controller, the inventory, the ad front and the
// leaderboard client with it; the persistent ones that already exist keep
// theirs and the new copies remove themselves.
#include <string>
#include <string_view>
#include <vector>

#include "content/scenes/MainMenu.h"
#include "content/scenes/StartupLook.h"
#include "content/scenes/StartupScenes.h"
#include "content/ui/LeaderboardPopUps.h"
#include "content/ui/PopUps.h"
#include "content/ui/Store.h"
#include "content/ui/UiPieces.h"
#include "engine/motion/AnimationClip.h"
#include "engine/motion/AnimationCurve.h"
#include "engine/motion/Animator.h"
#include "engine/motion/AnimatorController.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalDeclarations.h"
#include "game/meta/AdManager.h"
#include "game/meta/InventoryManager.h"
#include "game/meta/LeaderboardsController.h"
#include "game/missions/ProgressionController.h"
#include "game/ui/LevelPanelManager.h"
#include "game/ui/OrvaneMainMenuManager.h"
#include "game/ui/PopUpAnimationBase.h"
#include "game/ui/RankMirror.h"
#include "game/ui/StartGamePopUpAnimation.h"
#include "game/ui/ScoreList.h"
#include "game/ui/StatsPopUp.h"

namespace content::startup {

namespace {

using engine::AnimationClip;
using engine::AnimationCurve;
using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using orvane::GlobalDeclarations;
using orvane::OrvaneMainMenuManager;

// Each of these names does three jobs: it names the clip, names the controller and is the registry
// key in RegisterMainMenu. The SetController calls below pass the same constant, so a changed
// value stays matched everywhere, while a literal typed at one of those places would not.
constexpr const char* kLaunchPulse = "LaunchButtonPulse";
constexpr const char* kCardIntro = "PlayerCardIntro";
constexpr const char* kCloseScene = "MainMenuCloseScene";
// The closing animation covers the wait before the board comes in.
constexpr float kCloseSceneLength = 2.7f;
// The managers the menu shares with the board, as their owners build them.
constexpr std::string_view kManagerTemplates[] = {"Managers/MusicManager"};

// The rank insignia, lowest rank first; they double as badge graphics.
constexpr std::string_view kInsignia[] = {"Chevron", "Diamond", "Star4", "Hexagon", "Star", "Flare"};

// ---- Clips ---------------------------------------------------------------------

// LAUNCH swells and its halo brightens, over and over (in real time, so a
// frozen game never stills it).
engine::AnimatorController LaunchPulse() { return ButtonPulseClip(kLaunchPulse, 1.4f, 1.05f, 0.3f, 0.8f); }

// The card's insignia glows up once its data is in, then breathes.
engine::AnimatorController CardIntro() {
    // The glow and the swell both peak at half of this length and end on the value they began
    // with: alpha runs 0.25, 0.7 at 1.2 s, then 0.25 at 2.4 s. That is what lets the clip loop
    // without a visible jump, so change a first and last key together.
    constexpr float breath = 2.4f;
    AnimationClip glow(kCardIntro, breath, true);
    // Curve paths are child names counted from the object that carries the Animator, here the card
    // itself. BuildPlayerCard must therefore keep an "Insignia" child with "Glow" and "Badge"
    // under it; a rename there has to be repeated here.
    glow.Curve("Insignia/Glow", "Image.color.a",
               AnimationCurve({{0.0f, 0.25f}, {breath * 0.5f, 0.7f}, {breath, 0.25f}}, engine::CurveInterpolation::Smooth));
    const AnimationCurve swell({{0.0f, 1.0f}, {breath * 0.5f, 1.08f}, {breath, 1.0f}}, engine::CurveInterpolation::Smooth);
    glow.Curve("Insignia/Badge", "localScale.x", swell).Curve("Insignia/Badge", "localScale.y", swell);
    engine::AnimatorController controller;
    controller.name = kCardIntro;
    controller.Add(glow);
    return controller;
}

// The view closes over the wait for the board: a ring of light opens from
// LAUNCH, the screen darkens and "LAUNCHING" comes up.
engine::AnimatorController CloseSceneClip() {
    // Keys are written as fractions of the length, so a new kCloseSceneLength stretches the whole
    // sequence in proportion. The clip does not loop: it has to stay on its last, fully covered
    // frame.
    const float end = kCloseSceneLength;
    AnimationClip close(kCloseScene, end, false);
    // With 2.7 s in all, the cover reaches just over half strength at 0.945 s and is opaque from
    // 2.43 s. The last tenth is held at full alpha, so the menu is hidden a little before the clip
    // runs out.
    close.Curve("Cover", "Image.color.a",
                AnimationCurve({{0.0f, 0.0f}, {end * 0.35f, 0.55f}, {end * 0.9f, 1.0f}, {end, 1.0f}},
                               engine::CurveInterpolation::Smooth));
    // The ring element is 700 units wide, so these scales take it from 140 units to 2240 at 1.62 s
    // and 2800 at the end. The first key repeats the scale BuildCloseScene sets by hand.
    const AnimationCurve ring({{0.0f, 0.2f}, {end * 0.6f, 3.2f}, {end, 4.0f}}, engine::CurveInterpolation::Smooth);
    close.Curve("Ring", "localScale.x", ring).Curve("Ring", "localScale.y", ring);
    close.Curve("Ring", "Image.color.a",
                AnimationCurve({{0.0f, 0.0f}, {end * 0.15f, 0.9f}, {end * 0.7f, 0.4f}, {end, 0.0f}},
                               engine::CurveInterpolation::Smooth));
    // The word stays invisible until 1.08 s, when the cover is already past half strength, and is
    // fully lit at 1.89 s. It is made after the cover in BuildCloseScene, so it is not hidden as
    // the cover turns opaque.
    close.Curve("Launching", "Text.color.a",
                AnimationCurve({{0.0f, 0.0f}, {end * 0.4f, 0.0f}, {end * 0.7f, 1.0f}, {end, 1.0f}},
                               engine::CurveInterpolation::Smooth));
    engine::AnimatorController controller;
    controller.name = kCloseScene;
    controller.Add(close);
    return controller;
}

// ---- Pieces ----------------------------------------------------------------------

RectTransform* Rect(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 position,
                    Vector2 size) {
    return UiElement(name, parent, anchor, position, size);
}

engine::Text* Label(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 position,
                    Vector2 size, const std::string& text, int fontSize, const Color& color,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    // The element and its text share one object, and the returned text is what callers store in a
    // component's field. Alignment acts inside `size`, so a left-aligned label starts at the left
    // edge of its rectangle, not at `position`.
    engine::Text* label = ui::AddLabel(Rect(name, parent, anchor, position, size), text, fontSize, color);
    label->SetAlignment(alignment);
    return label;
}

// A glass button with a neon outline and its label, bound to a menu method.
engine::Button* MenuButton(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 position,
                           Vector2 size, const std::string& text, int fontSize, const Color& color,
                           OrvaneMainMenuManager* menu, const std::string& method) {
    // The pieces are stacked in the order they are made: dark fill, tinted sheen, frame, then the
    // label on top. Only the fill is added with the final `true`, the same flag that lets the
    // cover in BuildCloseScene take touches.
    RectTransform* rect = Rect(name, parent, anchor, position, size);
    ui::AddImage(rect, "", Color(0.04f, 0.05f, 0.16f, 0.82f), true);
    ui::AddImage(ui::Stretched("Sheen", rect->transform()), "GradientVertical", color.WithAlpha(0.16f));
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    // The method is bound by its name as a string, so the C++ compiler cannot check it. Renaming a
    // method of OrvaneMainMenuManager means changing the matching string in the button tables as
    // well.
    button->onClick.AddPersistentCall(menu, method);
    ui::AddNeonFrame(rect, color.WithAlpha(0.9f), 4.0f);
    RectTransform* labelRect = ui::Stretched("Label", rect->transform());
    ui::AddLabel(labelRect, text, fontSize, Color::White())->SetWrap(false);
    return button;
}

// ---- The player card -------------------------------------------------------------

void BuildPlayerCard(engine::Transform* canvas) {
    RectTransform* card = Rect("PlayerCard", canvas, {0.5f, 1.0f}, {0.0f, -230.0f}, {980.0f, 330.0f});
    ui::AddPanelLook(card, kCyan);
    // The mirror and the Animator sit on the same object, the card. The clip finds the insignia
    // from there, and the mirror is handed the Animator directly instead of having to look for it.
    auto* mirror = card->gameObject()->AddComponent<orvane::RankMirror>();
    auto* clips = card->gameObject()->AddComponent<engine::Animator>();
    clips->SetController(kCardIntro);
    mirror->SetAnimator(clips);

    // The insignia on the left, in a ring, over a soft glow.
    RectTransform* insignia = Rect("Insignia", card->transform(), {0.0f, 0.5f}, {165.0f, 0.0f}, {240.0f, 240.0f});
    // The three layers go from back to front: the glow is 330 wide, so it shows around the 230
    // ring, and the 150 badge lies inside the ring. Glow and badge are moved by the card's clip;
    // the ring stays still.
    ui::AddImage(Rect("Glow", insignia->transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {330.0f, 330.0f}), "GlowSoft",
                 kCyan.WithAlpha(0.35f));
    ui::AddImage(Rect("Ring", insignia->transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {230.0f, 230.0f}), "Ring",
                 kCyan.WithAlpha(0.85f));
    engine::Image* badge = ui::AddImage(Rect("Badge", insignia->transform(), {0.5f, 0.5f}, {0.0f, 0.0f},
                                             {150.0f, 150.0f}),
                                        kInsignia[0], kAmber);
    // The badge starts as the lowest rank's insignia, in step with the "LEVEL 1 RECRUIT" text
    // below. The mirror keeps the image itself, so a new rank needs only another sprite, not a new
    // object.
    mirror->PlayerRankBadge = badge;

    // Level and rank across the top, the name and the place below it.
    const float textLeft = 320.0f;
    // The x offsets add half of each label's width to textLeft: 320 + 310 for the 620 wide line
    // and 320 + 230 for the 460 wide name. Both left edges therefore fall at 320; if a width
    // changes, its offset must change by half as much.
    mirror->PlayerRankAndLevel = Label("PlayerRankAndLevel", card->transform(), {0.0f, 1.0f}, {textLeft + 310.0f, -62.0f},
                                       {620.0f, 80.0f}, "LEVEL 1 RECRUIT", 58, kCyan, engine::TextAnchor::MiddleLeft);
    mirror->PlayerName = Label("PlayerName", card->transform(), {0.0f, 1.0f}, {textLeft + 230.0f, -140.0f},
                               {460.0f, 60.0f}, "Guest", 44, Color::White(), engine::TextAnchor::MiddleLeft);
    // This label hangs from the card's right side: its centre is 110 in and it is 180 wide, so on
    // the 980 card it covers 780 to 960. The name covers 320 to 780, so the two meet without
    // overlapping, and widening either one makes them collide.
    mirror->PlayerLeaderboardRank = Label("PlayerLeaderboardRank", card->transform(), {1.0f, 1.0f},
                                          {-110.0f, -140.0f}, {180.0f, 60.0f}, "#?", 48, kMagenta,
                                          engine::TextAnchor::MiddleRight);

    // The best score on a strip of its own.
    RectTransform* strip = Rect("BestScore", card->transform(), {0.0f, 0.0f}, {textLeft + 310.0f, 80.0f},
                                {620.0f, 100.0f});
    ui::AddImage(strip, "RoundedBox", Color(0.10f, 0.06f, 0.24f, 0.85f));
    Label("Caption", strip->transform(), {0.0f, 0.5f}, {130.0f, 0.0f}, {240.0f, 60.0f}, "BEST SCORE", 34,
          Color(0.78f, 0.68f, 1.0f), engine::TextAnchor::MiddleLeft);
    // Inside the 620 wide strip the caption takes 10 to 250 and this number 270 to 610. Being
    // right-aligned, a longer score grows towards the caption.
    mirror->PlayerHighScore = Label("PlayerHighScore", strip->transform(), {1.0f, 0.5f}, {-180.0f, 0.0f},
                                    {340.0f, 80.0f}, "0", 60, kAmber, engine::TextAnchor::MiddleRight);
}

// ---- LAUNCH and the buttons ------------------------------------------------------

void BuildLaunch(engine::Transform* canvas, OrvaneMainMenuManager* menu) {
    // The anchor at 45% of the height is shared with the ring and the "LAUNCHING" text in
    // BuildCloseScene. Move one and the others must follow, or the ring no longer opens from the
    // button.
    RectTransform* button = Rect("LaunchButton", canvas, {0.5f, 0.45f}, {0.0f, 0.0f}, {680.0f, 210.0f});
    RectTransform* halo = Rect("Halo", button->transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {980.0f, 480.0f});
    ui::AddImage(halo, "GlowSoft", kMagenta.WithAlpha(0.3f));
    ui::AddImage(button, "", kMagenta.WithAlpha(0.9f), true);
    ui::AddImage(ui::Stretched("Sheen", button->transform()), "GradientVertical", Color::White().WithAlpha(0.22f));
    // The halo is a child of the button, so it moves and scales with it. As first sibling it comes
    // before the sheen, the frame and the label, which then draw over its glow.
    halo->transform()->SetAsFirstSibling();
    ui::AddNeonFrame(button, Color::White().WithAlpha(0.85f), 5.0f);
    ui::AddLabel(ui::Stretched("Label", button->transform()), "LAUNCH", 96, Color::White());
    auto* press = button->gameObject()->AddComponent<engine::Button>();
    press->onClick.AddPersistentCall(menu, "LaunchGame");
    auto* pulse = button->gameObject()->AddComponent<engine::Animator>();
    pulse->SetController(kLaunchPulse);
    pulse->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    menu->LaunchButton = press;
}

void BuildMenuButtons(engine::Transform* canvas, OrvaneMainMenuManager* menu) {
    struct Entry {
        const char* name;
        const char* label;
        const char* method;
        Color color;
    };
    // The order of the table is the layout: entries fill the grid from left to right, then
    // downwards, so STATS and MISSIONS form the top row. The loop below counts to 6 by hand and
    // has to be changed along with the table.
    const Entry entries[] = {
        {"StatsButton", "STATS", "OpenStatsPopUp", kCyan},
        {"MissionsButton", "MISSIONS", "OpenMissionsPopUp", kCyan},
        {"ShopButton", "SHOP", "OpenMiniShopPopUp", kAmber},
        {"LogInButton", "LOG IN", "OpenLogInPopUp", kViolet},
        {"LeaderboardsButton", "LEADERBOARDS", "OpenLeaderboardsPopUp", kViolet},
        {"CreditsButton", "CREDITS", "OpenCreditsPopUp", kMagenta},
    };
    RectTransform* grid = Rect("MenuButtons", canvas, {0.5f, 0.0f}, {0.0f, 520.0f}, {960.0f, 460.0f});
    for (int i = 0; i < 6; ++i) {
        const Entry& e = entries[i];
        // The remainder picks the column and the integer division picks the row. For i = 3 (LOG
        // IN) that gives x = 240 and y = 155 - 155 = 0, the right of the middle row. Buttons of
        // 450 by 125 on steps of 480 and 155 leave gaps of 30 both ways.
        const float x = (i % 2 == 0) ? -240.0f : 240.0f;
        const float y = 155.0f - static_cast<float>(i / 2) * 155.0f;
        MenuButton(e.name, grid->transform(), {0.5f, 0.5f}, {x, y}, {450.0f, 125.0f}, e.label, 46, e.color, menu,
                   e.method);
    }
}

void BuildLinks(engine::Transform* canvas, OrvaneMainMenuManager* menu) {
    struct Entry {
        const char* name;
        const char* label;
        const char* method;
    };
    const Entry entries[] = {
        {"RegisterButton", "REGISTER", "RedirectToRegister"},
        {"CrowdfundingButton", "BACK KORVESSA", "OnKickstarterButtonPressed"},
        {"VantorPageButton", "VANTOR", "OnOpenVantorsFacebookPressed"},
        {"PublisherPageButton", "ROZADIRO", "OnOpenDravimosFacebookPressed"},
    };
    RectTransform* row = Rect("Links", canvas, {0.5f, 0.0f}, {0.0f, 120.0f}, {1000.0f, 90.0f});
    // This list runs parallel to the entries: the width at an index belongs to the link at that
    // index. Together with three gaps of 20 the widths add up to 1000, the width of the row, so a
    // longer label has to take its room from another.
    const float widths[] = {220.0f, 300.0f, 200.0f, 220.0f};
    float x = -500.0f;
    for (int i = 0; i < 4; ++i) {
        const float gap = 20.0f;
        // `x` walks along as the left edge of the next link. The first centre is -500 + 110 =
        // -390, then `x` moves on by 220 + 20 to -260, which makes the second centre -110. The
        // centre has to be taken before `x` is advanced.
        const float centre = x + widths[i] * 0.5f;
        x += widths[i] + gap;
        MenuButton(entries[i].name, row->transform(), {0.5f, 0.5f}, {centre + 10.0f, 0.0f}, {widths[i], 76.0f},
                   entries[i].label, 28, Color(0.55f, 0.6f, 0.9f), menu, entries[i].method);
    }
}

// Over everything, hidden until LAUNCH.
GameObject* BuildCloseScene(engine::Transform* canvasParent) {
    // Canvas order 50 puts the closing view over the menu (10) and the pop-ups (20), so it also
    // covers a pop-up that is still open.
    GameObject* canvas = MakeCanvas("CloseSceneCanvas", canvasParent, 50);
    RectTransform* root = FullScreenElement("CloseScene", canvas->transform());
    // The cover takes every touch while the board comes in.
    ui::AddImage(ui::Stretched("Cover", root->transform()), "", kDeepSpace.WithAlpha(0.0f), true);
    RectTransform* ring = Rect("Ring", root->transform(), {0.5f, 0.45f}, {0.0f, 0.0f}, {700.0f, 700.0f});
    ui::AddImage(ring, "RingThin", kCyan.WithAlpha(0.0f));
    // Scale and the zero alphas equal the clip's values at time 0, so nothing jumps if the objects
    // are seen before the Animator has written its first frame.
    ring->transform()->SetLocalScale({0.2f, 0.2f, 1.0f});
    Label("Launching", root->transform(), {0.5f, 0.45f}, {0.0f, 0.0f}, {900.0f, 140.0f}, "LAUNCHING", 84,
          kCyan.WithAlpha(0.0f));
    auto* clips = root->gameObject()->AddComponent<engine::Animator>();
    clips->SetController(kCloseScene);
    // Only the inner root is switched off; the canvas around it stays active. The root is also
    // what is returned, so switching on the object kept in the menu's CloseScene field is enough
    // to show the view.
    root->gameObject()->SetActive(false);
    return root->gameObject();
}

// ---- Pop-ups ---------------------------------------------------------------------
// Each is a shared pop-up panel (its own LevelPanelManager of the default
// kind, which saves nothing) with a close button bound to the menu, so the
// close plays the button sound as the open does.

RectTransform* InBox(const std::string& name, const ui::PopUpPanel& popUp, Vector2 position, Vector2 size) {
    // Positions count from the middle of the box, with y upwards. A box 1480 high therefore runs
    // from 740 down to -740, and the row and button positions in the pop-ups below are chosen
    // against those edges.
    return ui::Element(name, popUp.box->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
}

// The button is 130 high, so `y` has to stay more than 65 above the box's lower edge. In the
// statistics box, y = -620 puts its bottom at -685 with the edge at -740.
void AddMenuClose(const ui::PopUpPanel& popUp, OrvaneMainMenuManager* menu, const std::string& method, float y) {
    ui::AddButton(InBox("Close", popUp, {0.0f, y}, {420.0f, 130.0f}), "CLOSE", kViolet, menu, method);
}

// Words in the box, wrapped to its width.
engine::Text* BoxText(const std::string& name, const ui::PopUpPanel& popUp, Vector2 position, Vector2 size,
                      const std::string& text, int fontSize, const Color& color) {
    return ui::AddLabel(InBox(name, popUp, position, size), text, fontSize, color, false);
}

GameObject* BuildStatsPopUp(engine::Transform* canvas, OrvaneMainMenuManager* menu) {
    ui::PopUpPanel popUp = ui::BuildPopUpPanel(canvas, "StatsPopUp", "STATISTICS", {980.0f, 1480.0f}, kCyan);
    auto* stats = popUp.root->AddComponent<orvane::StatsPopUp>();
    using Label = engine::Ref<engine::Text> orvane::StatsPopUp::*;
    // Each row pairs its caption with a pointer to the member of StatsPopUp that should receive
    // its number. One loop can then fill sixteen different fields, and a new statistic needs one
    // table line and a new count.
    struct Row {
        const char* caption;
        Label label;
    };
    // Records and lifetime totals on the left, missions completed on the right.
    const Row totals[] = {
        {"BEST SCORE", &orvane::StatsPopUp::HighScoreLabel},   {"POINTS", &orvane::StatsPopUp::TotalPointsLabel},
        {"ENERGY", &orvane::StatsPopUp::TotalEnergyLabel},     {"STARS", &orvane::StatsPopUp::TotalStarsLabel},
        {"TARGETS", &orvane::StatsPopUp::TotalTargetsLabel},   {"SEATS", &orvane::StatsPopUp::TotalSeatsLabel},
        {"BOXES", &orvane::StatsPopUp::TotalBoxesLabel},
    };
    const Row missions[] = {
        {"ENERGY", &orvane::StatsPopUp::EnergyMissionsLabel},     {"STARS", &orvane::StatsPopUp::StarsMissionsLabel},
        {"TARGETS", &orvane::StatsPopUp::TargetsMissionsLabel},   {"THEATER", &orvane::StatsPopUp::TheaterMissionsLabel},
        {"MULTIBALL", &orvane::StatsPopUp::MultiballMissionsLabel}, {"POINTS", &orvane::StatsPopUp::PointsMissionsLabel},
        {"LETTERS", &orvane::StatsPopUp::LettersMissionsLabel},   {"WORM", &orvane::StatsPopUp::WormMissionsLabel},
        {"SECRET", &orvane::StatsPopUp::SecretMissionsLabel},
    };
    // The tables reach this lambda as plain pointers, which no longer know their length, so the
    // count is passed separately. It captures locals by reference, which is fine because it is
    // called only inside this function.
    auto column = [&](const char* heading, const Row* rows, int count, float x, const Color& color) {
        ui::AddLabel(InBox(std::string(heading) + "Heading", popUp, {x, 470.0f}, {440.0f, 70.0f}), heading, 40, color);
        for (int i = 0; i < count; ++i) {
            // Rows are 72 high on a step of 84, leaving 12 between them. The ninth one sits at 385
            // - 8 * 84 = -287 and ends at -323, well above the close button, whose top is at -555.
            const float y = 385.0f - static_cast<float>(i) * 84.0f;
            // The caption also names the row object, and both columns share one parent. ENERGY,
            // STARS, TARGETS and POINTS thus occur twice there, so reach a value through the
            // fields of StatsPopUp and not by object name.
            RectTransform* row = InBox(rows[i].caption, popUp, {x, y}, {440.0f, 72.0f});
            ui::AddImage(row, "", ui::kSteel.WithAlpha(0.75f));
            engine::Text* caption = ui::AddLabel(
                ui::Element("Caption", row->transform(), {0.0f, 0.5f}, {0.0f, 0.5f}, {18.0f, 0.0f}, {250.0f, 60.0f}),
                rows[i].caption, 32, ui::kIce, false);
            caption->SetAlignment(engine::TextAnchor::MiddleLeft);
            engine::Text* value = ui::AddLabel(
                ui::Element("Value", row->transform(), {1.0f, 0.5f}, {1.0f, 0.5f}, {-18.0f, 0.0f}, {200.0f, 60.0f}),
                "0", 38, color);
            value->SetAlignment(engine::TextAnchor::MiddleRight);
            // `->*` binds more loosely than the index and the dot, so rows[i].label is read first
            // and then applied to `stats`. Without this assignment the label would keep showing
            // its "0", as StatsPopUp would have no reference to it.
            stats->*rows[i].label = value;
        }
    };
    // The counts must equal the table sizes: a larger one reads past the array, a smaller one
    // leaves fields unset. Columns 440 wide at -235 and 235 leave 30 between them and stay inside
    // the 980 box.
    column("TOTALS", totals, 7, -235.0f, kAmber);
    column("MISSIONS", missions, 9, 235.0f, kCyan);
    AddMenuClose(popUp, menu, "CloseStatsPopUp", -620.0f);
    return popUp.root;
}

// The coin store.
GameObject* BuildMiniShopPopUp(engine::Transform* canvas, OrvaneMainMenuManager* menu) {
    ui::PopUpPanel popUp = ui::BuildPopUpPanel(canvas, "MiniShopPopUp", "SHOP", {980.0f, 1560.0f}, kAmber);
    ui::BuildStoreFront(popUp.box->transform(), 580.0f, -620.0f);
    AddMenuClose(popUp, menu, "CloseMiniShopPopUp", -700.0f);
    return popUp.root;
}

GameObject* BuildLogInPopUp(engine::Transform* canvas, OrvaneMainMenuManager* menu) {
    return ui::BuildLogInPopUp(canvas, menu);
}

// The studio's three best pilots, a digit a slot, centred at `y` in the box.
void BuildScoreRows(const ui::PopUpPanel& popUp, float y) {
    RectTransform* list = InBox("ScoreList", popUp, {0.0f, y}, {820.0f, 480.0f});
    auto* scores = list->gameObject()->AddComponent<orvane::ScoreList>();
    // The names, the medal colours and the field pointers are parallel lists, indexed by place:
    // index 0 is first place. The loop body can then be the same for all three rows, ending by
    // storing the finished row in its own field.
    const char* rows[] = {"FirstScore", "SecondScore", "ThirdScore"};
    const Color medals[] = {kAmber, ui::kIce, Color::FromHex(0xd08a4e)};
    engine::Ref<GameObject>* fields[] = {&scores->FirstScore, &scores->SecondScore, &scores->ThirdScore};
    for (int r = 0; r < 3; ++r) {
        // Anchor and pivot are both at the top, so the offsets 0, -160 and -320 are the rows'
        // upper edges. Three rows of 140 with gaps of 20 need 460 of the list's 480.
        RectTransform* row = ui::Element(rows[r], list->transform(), {0.5f, 1.0f}, {0.5f, 1.0f},
                                         {0.0f, -static_cast<float>(r) * 160.0f}, {820.0f, 140.0f});
        ui::AddImage(row, "", ui::kSteel.WithAlpha(0.8f));
        ui::AddNeonFrame(row, medals[r].WithAlpha(0.7f), 3.0f);
        ui::AddLabel(ui::Element("Place", row->transform(), {0.0f, 0.5f}, {0.0f, 0.5f}, {16.0f, 0.0f}, {70.0f, 90.0f}),
                     std::to_string(r + 1), 60, medals[r]);
        engine::Text* name = ui::AddLabel(
            ui::Element("Name", row->transform(), {0.0f, 0.5f}, {0.0f, 0.5f}, {96.0f, 0.0f}, {300.0f, 80.0f}), "", 46,
            Color::White());
        name->SetAlignment(engine::TextAnchor::MiddleLeft);
        RectTransform* score =
            ui::Element("Score", row->transform(), {1.0f, 0.5f}, {1.0f, 0.5f}, {-16.0f, 0.0f}, {392.0f, 96.0f});
        // Slot 1 holds the ones, at the right.
        for (int i = 1; i <= orvane::ScoreList::SlotCount; ++i) {
            // Offsets run leftwards from the strip's right edge to each slot's centre: slot 1 is
            // at -28, slot 2 at -84. At 56 a slot the 392 wide strip has room for seven, so a
            // larger SlotCount needs a wider strip or a smaller step.
            const float x = -static_cast<float>(i - 1) * 56.0f - 28.0f;
            RectTransform* slot = ui::Element("PointsSlot (" + std::to_string(i) + ")", score->transform(),
                                              {1.0f, 0.5f}, {0.5f, 0.5f}, {x, 0.0f}, {50.0f, 84.0f});
            ui::AddImage(slot, "RoundedBox", Color(0.02f, 0.02f, 0.08f, 0.9f));
            ui::AddLabel(ui::Stretched("Value", slot->transform()), "0", 52, medals[r]);
        }
        *fields[r] = row->gameObject();
    }
}

GameObject* BuildLeaderBoardsPopUp(engine::Transform* canvas, OrvaneMainMenuManager* menu) {
    return ui::BuildLeaderBoardsPopUp(canvas, menu);
}

// The best score, and the nine kinds of mission a board hands out. The list
// is plain text until the mission list with its descriptions takes its place.
GameObject* BuildMissionsPopUp(engine::Transform* canvas, OrvaneMainMenuManager* menu) {
    ui::PopUpPanel popUp = ui::BuildPopUpPanel(canvas, "MissionsPopUp", "MISSIONS", {940.0f, 1340.0f}, kCyan);
    // The menu fills the panel with an empty title: the title stays the box's own.
    popUp.panel->LevelName = nullptr;
    ui::AddLabel(InBox("ScoreCaption", popUp, {0.0f, 470.0f}, {600.0f, 60.0f}), "BEST SCORE", 40, kViolet);
    // The panel's own score field is pointed at this label, so a score written through the panel
    // appears here, under the caption.
    popUp.panel->LevelScore = ui::AddLabel(InBox("Score", popUp, {0.0f, 390.0f}, {700.0f, 100.0f}), "0", 84, kAmber);
    const char* kinds[] = {"Collect the energy",  "Hit the targets",     "Start a multiball",
                           "Collect the stars",   "Reach the points",    "Light the letters",
                           "Defeat the worm",     "Clear the theater",   "Find the secret"};
    // Nine rows for nine strings, the count kept by hand. The last sits at 290 - 8 * 84 = -382 and
    // ends at -418, which leaves 77 before the top of the close button at -495.
    for (int i = 0; i < 9; ++i) {
        const float y = 290.0f - static_cast<float>(i) * 84.0f;
        RectTransform* row = InBox(std::string("Mission") + std::to_string(i + 1), popUp, {0.0f, y}, {800.0f, 72.0f});
        ui::AddImage(row, "", ui::kSteel.WithAlpha(0.75f));
        ui::AddImage(ui::Element("Icon", row->transform(), {0.0f, 0.5f}, {0.0f, 0.5f}, {18.0f, 0.0f}, {44.0f, 44.0f}),
                     "Star4", kCyan);
        engine::Text* label = ui::AddLabel(
            ui::Element("Label", row->transform(), {0.0f, 0.5f}, {0.0f, 0.5f}, {84.0f, 0.0f}, {680.0f, 60.0f}),
            kinds[i], 36, ui::kIce, false);
        label->SetAlignment(engine::TextAnchor::MiddleLeft);
    }
    AddMenuClose(popUp, menu, "CloseMissionsPopUp", -560.0f);
    return popUp.root;
}

// One mission's card; its contents come with the mission cards.
GameObject* BuildMissionCardsPopUp(engine::Transform* canvas, OrvaneMainMenuManager* menu) {
    ui::PopUpPanel popUp = ui::BuildPopUpPanel(canvas, "MissionCardsPopUp", "MISSION", {860.0f, 760.0f}, kCyan);
    BoxText("Card", popUp, {0.0f, 40.0f}, {740.0f, 260.0f}, "Complete missions on the board to level up their badges.",
            44, ui::kIce);
    AddMenuClose(popUp, menu, "CloseMissionCardsPopUp", -250.0f);
    return popUp.root;
}

GameObject* BuildCreditsPopUp(engine::Transform* canvas, OrvaneMainMenuManager* menu) {
    ui::PopUpPanel popUp = ui::BuildPopUpPanel(canvas, "CreditsPopUp", "CREDITS", {900.0f, 1720.0f}, kMagenta);
    struct Line {
        const char* role;
        const char* names;
    } lines[] = {{"A GAME BY", "Vantor"},           {"PUBLISHED BY", "Rozadiro"},
                 {"GAME DESIGN", "The Vantor team"}, {"CODE", "The Vantor team"},
                 {"ART AND SOUND", "Drawn and played in code"},
                 {"THANKS", "Every pilot who backed Korvessa"}};
    // The role sits 28 above and the names 26 below a common centre. The sixth pair is centred at
    // 620 - 5 * 118 = 30 and ends at -26, just above the studio caption, whose top is at -47. A
    // seventh pair would run into it, so more credits mean moving everything beneath.
    for (int i = 0; i < 6; ++i) {
        const float y = 620.0f - static_cast<float>(i) * 118.0f;
        ui::AddLabel(InBox(std::string("Role") + std::to_string(i + 1), popUp, {0.0f, y + 28.0f}, {780.0f, 50.0f}),
                     lines[i].role, 34, kMagenta);
        BoxText(std::string("Names") + std::to_string(i + 1), popUp, {0.0f, y - 26.0f}, {780.0f, 60.0f},
                lines[i].names, 40, ui::kIce);
    }
    // The scores the studio's own pilots left on the table: a mark to beat.
    ui::AddLabel(InBox("StudioBestCaption", popUp, {0.0f, -72.0f}, {780.0f, 50.0f}), "THE STUDIO'S BEST", 34,
                 kMagenta);
    // The list is 480 high around -360, so it fills -120 to -600, between the caption ending at
    // -97 and the close button starting at -675.
    BuildScoreRows(popUp, -360.0f);
    AddMenuClose(popUp, menu, "CloseCreditsPopUp", -740.0f);
    return popUp.root;
}

// The clips' events land on this hook; the panel plays the swoosh itself.
GameObject* WithClipHook(GameObject* popUp) {
    // A pop-up whose builder already gave it a hook keeps that one, so a clip event is not
    // answered by two. The object is handed back unchanged so the call can wrap a builder in the
    // assignments below.
    if (!popUp->GetComponent<orvane::PopUpAnimationBase>())
        popUp->AddComponent<orvane::StartGamePopUpAnimation>()->PlaySounds = false;
    return popUp;
}

void BuildPopUps(OrvaneMainMenuManager* menu) {
    // Order 20 places the pop-ups over the menu canvas (10) and under the closing view (50). The
    // canvas has no parent, so it does not depend on the menu canvas being active.
    GameObject* canvas = MakeCanvas("PopUpCanvas", nullptr, 20);
    engine::Transform* parent = canvas->transform();
    // The menu must already exist, because the builders bind their close buttons to it. Each root
    // is kept in its own field, which gives the menu's open and close methods a direct reference
    // to the pop-up.
    menu->StatsPopUp = WithClipHook(BuildStatsPopUp(parent, menu));
    menu->MiniShopPopUp = WithClipHook(BuildMiniShopPopUp(parent, menu));
    menu->LogInPopUp = WithClipHook(BuildLogInPopUp(parent, menu));
    menu->MissionsPopUp = WithClipHook(BuildMissionsPopUp(parent, menu));
    menu->LeaderBoardsPopUp = WithClipHook(BuildLeaderBoardsPopUp(parent, menu));
    menu->CreditsPopUp = WithClipHook(BuildCreditsPopUp(parent, menu));
    menu->MissionCardsPopUp = WithClipHook(BuildMissionCardsPopUp(parent, menu));
    // This builder takes no menu and returns a larger structure; only the root of its panel is
    // kept here.
    menu->PurchaseStatusPopUp = WithClipHook(ui::BuildPurchaseStatusPopUp(parent).popUp.root);
}

// ---- Managers ----------------------------------------------------------------------

void BuildManagers(GameObject* managers) {
    // A template that cannot be loaded is passed over without a message, so the menu still comes
    // up, just without that manager.
    for (std::string_view path : kManagerTemplates)
        if (const engine::Template* manager = engine::Resources::Load(path)) engine::Instantiate(*manager);

    // Progress outlives the menu, so it stands at the root of the scene.
    auto* progression = MakeObject("ProgressionController", nullptr)->AddComponent<orvane::ProgressionController>();
    // The badge list has to be filled first, since the next line takes its size from it. With six
    // insignia that makes six backgrounds, all the same rounded box, so one index fits both lists;
    // swapping the lines would size the backgrounds from whatever the list held before.
    progression->BadgeLevelSprite = RankInsignia();
    progression->BlockRankBgSprite.assign(progression->BadgeLevelSprite.size(), engine::SpriteLibrary::Get("RoundedBox"));
    MakeObject("Inventory", managers->transform())->AddComponent<orvane::InventoryManager>();
    MakeObject("AdManager", managers->transform())->AddComponent<orvane::AdManager>();
    MakeObject("Leaderboards", managers->transform())->AddComponent<orvane::LeaderboardsController>();
}

void BuildTitle() {
    // The title is text in the world, not on a canvas, so its position and glow size are in world
    // units and it is seen through the scene's camera along with the planet and the stars.
    GameObject* title = MakeObject("Title", nullptr, {0.0f, 2.35f, 0.0f});
    AddWorldText(title, "ORVANE", 110, 0.15f, kCyan);
    AddGlow(title, "Glow", "GlowSoft", kMagenta.WithAlpha(0.45f), {11.0f, 4.2f},
            GlobalDeclarations::SortingLayers::Default, 0);
    GameObject* subtitle = MakeObject("Subtitle", nullptr, {0.0f, 1.15f, 0.0f});
    AddWorldText(subtitle, "SPACE  PINBALL", 52, 0.085f, Color(0.85f, 0.8f, 1.0f));
}

void BuildMainMenu() {
    // The layers are declared before anything is built, because the backdrop and title pieces are
    // placed on sorting layers as they are created.
    DeclareSortingLayers();
    MakeCamera("Main Camera", nullptr);
    BuildSpaceBackdrop(nullptr);
    BuildTwinklingStars(nullptr);
    BuildPlanet("Planet", nullptr, {0.0f, -17.0f, 0.0f}, 22.0f, Color::FromHex(0x0d1638), kViolet);
    BuildMoon("Moon", {3.35f, 3.75f, 0.0f}, 0.8f);
    BuildTitle();

    GameObject* managers = MakeObject("Managers", nullptr);
    BuildManagers(managers);
    // The menu manager has to be made before the launch button, the menu buttons, the links and
    // the pop-ups, since each of those binds its clicks to this pointer.
    auto* menu = MakeObject("MainMenuManager", managers->transform())->AddComponent<OrvaneMainMenuManager>();
    // This is the same scene key that BuildChapter1BaseBoard looks up in the registry, so both
    // routes end on one board.
    menu->NextSceneName = std::string(GlobalDeclarations::Scenes::OrvaneBoard);

    GameObject* canvas = MakeCanvas("MenuCanvas", nullptr, 10);
    BuildPlayerCard(canvas->transform());
    BuildLaunch(canvas->transform(), menu);
    BuildMenuButtons(canvas->transform(), menu);
    BuildLinks(canvas->transform(), menu);
    BuildPopUps(menu);
    // With no parent given, the closing view gets a canvas of its own at the root, apart from the
    // menu and pop-up canvases it has to cover.
    menu->CloseScene = BuildCloseScene(nullptr);
}

}  // namespace

// This stands outside the unnamed namespace so that other files can use the same list. The index
// is the rank: 0 gives Chevron and 5 gives Flare. Each name adds exactly one entry whatever the
// lookup returns, so later ranks never shift down.
std::vector<engine::Sprite*> RankInsignia() {
    std::vector<engine::Sprite*> sprites;
    for (std::string_view sprite : kInsignia) sprites.push_back(engine::SpriteLibrary::Get(sprite));
    return sprites;
}

// The controllers are built here, at registration, while the scene is stored only as a function to
// be run later. The controllers must be registered before that function runs, because its
// SetController calls refer to them by name alone.
void RegisterMainMenu(engine::Registry& registry) {
    registry.Add<engine::AnimatorController>(kLaunchPulse, LaunchPulse());
    registry.Add<engine::AnimatorController>(kCardIntro, CardIntro());
    registry.Add<engine::AnimatorController>(kCloseScene, CloseSceneClip());
    registry.AddScene(std::string(GlobalDeclarations::Scenes::MainMenu), &BuildMainMenu);
}

}  // namespace content::startup
