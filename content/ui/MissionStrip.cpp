// The mission strip, in canvas units under the score bar. It keeps to the
// left of the tilt button: icon, the two-line typewriter line, the countdown
// ("5:00", amber from 0:30, red from 0:10) and the rainbow frame, dark until
// the rainbow balls start and lit with "1:00" counting down while they run.
#include "content/ui/MissionStrip.h"

#include <algorithm>
#include <cmath>

#include "content/ui/UiPieces.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/missions/OrvaneMissionManager.h"

namespace content::ui {

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Sprite;
using engine::Text;
using orvane::OrvaneMissionManager;

// Under the 190-unit score bar, left of the tilt button (170 wide at the right edge).
constexpr float kTop = -198.0f;
constexpr float kHeight = 92.0f;
// From the left margin of 24 the strip ends at x 870; on a 1080-wide canvas the tilt button begins
// at 910, which leaves 40 units free.
constexpr float kWidth = 846.0f;
constexpr float kIconSize = 64.0f;
constexpr float kCountdownWidth = 124.0f;
constexpr float kRainbowWidth = 132.0f;
// Takes what the fixed parts leave: 846 - 64 - 124 - 132 - 40 = 486. The 40 covers the left margin
// of 14, the gaps of 10, 6 and 6 and a last 4 at the right edge, so a change to a gap in
// BuildMissionStrip belongs here too.
constexpr float kLineWidth = kWidth - kIconSize - kCountdownWidth - kRainbowWidth - 40.0f;

const Color kCalm = kIce;
const Color kHurry = kAmber;
const Color kLast = Color::FromHex(0xff3f3f);

// ---- Icons ---------------------------------------------------------------------

struct IconRecipe {
    // The key the icon is registered under. The shape is the name of a sprite already in the
    // library, and the colour is 0xRRGGBB.
    const char* name;
    const char* shape;
    std::uint32_t colour;
};

// One white library shape per mission kind, tinted in the kind's colour.
constexpr IconRecipe kIconRecipes[] = {
    {"MissionIconGreenTargets", "Diamond", 0x7dff6a}, {"MissionIconYellowTargets", "Diamond", 0xffeb04},
    {"MissionIconRedTargets", "Diamond", 0xff3f3f},   {"MissionIconBlueTargets", "Diamond", 0x3f6bff},
    {"MissionIconEnergy", "Shard", 0x35e8ff},         {"MissionIconStars", "Star", 0xffb62e},
    {"MissionIconPoints", "Plus", 0xffd84a},          {"MissionIconWorm", "CapsuleVertical", 0xff3fd2},
    {"MissionIconSecret", "Star4", 0x8a5cff},         {"MissionIconTheater", "RoundedBox", 0xff7a1f},
    {"MissionIconLetters", "LetterA", 0x35e8ff},      {"MissionIconMultiball", "Circle", 0xd8f6ff},
};

// Multiplies the shape's colour by the tint, so only a white shape comes out in the tint itself:
// 255 at a tint of 0.5 gives 127. An unknown shape gives a 1 by 1 sprite instead of a null
// dereference.
Sprite Tinted(const std::string& name, const char* shape, const Color& tint) {
    const Sprite* base = engine::SpriteLibrary::Get(shape);
    if (!base) return Sprite(name, 1, 1);
    Sprite icon(name, base->width(), base->height(), base->pixelsPerUnit());
    const std::vector<std::uint8_t>& from = base->pixels();
    std::vector<std::uint8_t>& to = icon.mutablePixels();
    // Four bytes per pixel; both buffers are checked so that a short one ends the loop early.
    for (std::size_t i = 0; i + 3 < from.size() && i + 3 < to.size(); i += 4) {
        to[i] = static_cast<std::uint8_t>(from[i] * tint.r);
        to[i + 1] = static_cast<std::uint8_t>(from[i + 1] * tint.g);
        to[i + 2] = static_cast<std::uint8_t>(from[i + 2] * tint.b);
        // Alpha is copied untouched, which keeps the shape's soft edges.
        to[i + 3] = from[i + 3];
    }
    icon.MarkDirty();
    return icon;
}

// Pixel shapes on a 64-pixel square, in units of its half width (y up).
constexpr int kIconPixels = 64;
// Turns a signed distance, negative inside, into coverage with a ramp one pixel wide. One unit is
// 32 pixels, so distance 0 gives 0.5, half a pixel inside (-1/64) gives 1 and half a pixel outside
// gives 0.
float Edge(float distance) { return std::clamp(0.5f - distance * kIconPixels * 0.5f, 0.0f, 1.0f); }

// Distance from a point to the stretch between a and b. Clamping t rounds the ends: for (0, 0) to
// (0, 0.55) the point (0, 0.75) gives t 1.36, clamped to 1, and distance 0.2. The ends must
// differ, as the squared length is the divisor.
float Segment(float px, float py, float ax, float ay, float bx, float by) {
    const float dx = bx - ax, dy = by - ay;
    const float t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

// Coverage is called once per pixel with x and y between -1 and 1 and returns the alpha; the
// colour is the same in every pixel.
template <class Coverage>
Sprite Drawn(const std::string& name, const Color& colour, Coverage coverage) {
    Sprite icon(name, kIconPixels, kIconPixels, static_cast<float>(kIconPixels));
    for (int y = 0; y < kIconPixels; ++y)
        for (int x = 0; x < kIconPixels; ++x) {
            // Samples pixel centres, so x runs from -0.984 to 0.984. The row is flipped below
            // because row 0 is the top of the picture.
            const float px = (x + 0.5f) / kIconPixels * 2.0f - 1.0f;
            const float py = 1.0f - (y + 0.5f) / kIconPixels * 2.0f;
            icon.SetPixel(x, y, colour.WithAlpha(std::clamp(coverage(px, py), 0.0f, 1.0f)));
        }
    icon.MarkDirty();
    return icon;
}

// Time's up: a clock face with its hands at the top.
Sprite ClockIcon(const std::string& name) {
    return Drawn(name, Color::FromHex(0xff3f3f), [](float x, float y) {
        // A band 0.09 to either side of radius 0.78, so from 0.69 to 0.87.
        const float ring = std::fabs(std::hypot(x, y) - 0.78f) - 0.09f;
        // The smaller distance joins the two hands into one shape: one reaches 0.55 straight up,
        // the other 0.38 to the right. Taking off 0.07 gives them thickness.
        const float hands = std::min(Segment(x, y, 0.0f, 0.0f, 0.0f, 0.55f), Segment(x, y, 0.0f, 0.0f, 0.38f, 0.0f)) -
                            0.07f;
        return std::max(Edge(ring), Edge(hands));
    });
}

// Ball lost: a ball dropping past a gap, with its fall mark under it.
Sprite BallLostIcon(const std::string& name) {
    return Drawn(name, Color::FromHex(0xff3f3f), [](float x, float y) {
        // The ball reaches down to y -0.05 and the arrow's rounded top to -0.08, which leaves
        // about one pixel between them.
        const float ball = std::hypot(x, y - 0.35f) - 0.4f;
        const float arrow = std::min({Segment(x, y, 0.0f, -0.15f, 0.0f, -0.8f), Segment(x, y, 0.0f, -0.85f, -0.3f, -0.55f),
                                      Segment(x, y, 0.0f, -0.85f, 0.3f, -0.55f)}) -
                            0.07f;
        return std::max(Edge(ball), Edge(arrow));
    });
}

// Runs for each strip that is built; names that already have a recipe are skipped, so the first
// registration stands.
void RegisterIcons() {
    for (const IconRecipe& recipe : kIconRecipes) {
        if (engine::SpriteLibrary::HasRecipe(recipe.name)) continue;
        const std::string shape = recipe.shape;
        const Color tint = Color::FromHex(recipe.colour);
        // Shape and tint are captured by value because the library keeps the callback after this
        // loop has ended.
        engine::SpriteLibrary::AddRecipe(recipe.name, [shape, tint](const std::string& name) {
            return Tinted(name, shape.c_str(), tint);
        });
    }
    if (!engine::SpriteLibrary::HasRecipe(kMissionFailedIcon))
        engine::SpriteLibrary::AddRecipe(kMissionFailedIcon, &ClockIcon);
    if (!engine::SpriteLibrary::HasRecipe(kMissionFailedByBallLostIcon))
        engine::SpriteLibrary::AddRecipe(kMissionFailedByBallLostIcon, &BallLostIcon);
}

// ---- The strip's behaviour ---------------------------------------------------------

// Hands the strip to the board's mission manager when it wakes (the managers
// wake first), and keeps the icon on the current mission.
class MissionStripView : public engine::Behaviour {
public:
    MissionStripView() { callbackFlags_ = kWantsUpdate; }

    // BuildMissionStrip fills these after adding the component. Awake copies them to the manager,
    // so it has to run once the strip is complete, or the manager receives empty references.
    engine::Ref<Text> line;
    engine::Ref<Text> countdown;
    engine::Ref<Text> rainbowCountdown;
    engine::Ref<GameObject> rainbowOff;
    engine::Ref<GameObject> rainbowOn;
    engine::Ref<engine::Image> icon;

    void Awake() override {
        OrvaneMissionManager* manager = OrvaneMissionManager::Instance.Get();
        // Without a manager the strip keeps the texts it was built with. The hand-over happens
        // only here and is not repeated in Update.
        if (!manager) return;
        manager->MissionDisplay = line;
        manager->Countdown = countdown;
        manager->RainbowCountdown = rainbowCountdown;
        manager->RainbowCountdownOff = rainbowOff;
        manager->RainbowCountdownOn = rainbowOn;
        // Above 30 s, 11 to 30 s, the last 10 s.
        manager->CountDownColors = {kCalm, kHurry, kLast};
        // Cleared first so that a second strip on the same manager does not append another twelve
        // icons. The order is that of kIconRecipes.
        manager->MissionIcons.clear();
        for (const std::string& name : MissionIconNames()) manager->MissionIcons.push_back(engine::SpriteLibrary::Get(name));
        manager->MissionFailedIcon = engine::SpriteLibrary::Get(kMissionFailedIcon);
        manager->MissionFailedByBallLostIcon = engine::SpriteLibrary::Get(kMissionFailedByBallLostIcon);
    }

    void Update() override {
        const OrvaneMissionManager* manager = OrvaneMissionManager::Instance.Get();
        engine::Image* image = icon.Get();
        if (!manager || !image) return;
        Sprite* current = manager->GetCurrentMissionIcon();
        // Compares pointers, so the image is touched only when the icon changes. shown_ starts
        // null and the image starts transparent, so the two agree before the first mission.
        if (current == shown_) return;
        shown_ = current;
        image->SetSprite(current);
        // With no icon the alpha drops to 0, so no blank square is left in its place.
        image->SetColor(current ? Color::White() : Color::White().WithAlpha(0.0f));
    }

private:
    Sprite* shown_ = nullptr;
};

// Anchor and pivot are at the middle left, so position.x is the label's left edge and the running
// x of the builder can be passed straight in.
Text* Label(const std::string& name, engine::Transform* parent, engine::Vector2 position, engine::Vector2 size,
            const std::string& text, int fontSize, const Color& colour) {
    return AddLabel(Element(name, parent, {0.0f, 0.5f}, {0.0f, 0.5f}, position, size), text, fontSize, colour);
}

}  // namespace

// Built on the first call and kept for the program's life, so the returned reference stays valid.
const std::vector<std::string>& MissionIconNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const IconRecipe& recipe : kIconRecipes) list.emplace_back(recipe.name);
        return list;
    }();
    return names;
}

GameObject* BuildMissionStrip(engine::Transform* canvas) {
    // Must come before the view wakes, since Awake asks the library for these names.
    RegisterIcons();
    RectTransform* strip = Element("MissionStrip", canvas, {0.0f, 1.0f}, {0.0f, 1.0f}, {24.0f, kTop}, {kWidth, kHeight});
    AddImage(strip, "", kGlass);
    AddNeonFrame(strip, kViolet.WithAlpha(0.55f), 2.0f);
    auto* view = strip->gameObject()->AddComponent<MissionStripView>();

    float x = 14.0f;
    RectTransform* iconRect =
        Element("MissionIcon", strip->transform(), {0.0f, 0.5f}, {0.0f, 0.5f}, {x, 0.0f}, {kIconSize, kIconSize});
    engine::Image* icon = AddImage(iconRect, "", Color::White().WithAlpha(0.0f));
    icon->SetPreserveAspect(true);
    view->icon = icon;
    x += kIconSize + 10.0f;

    Text* line = Label("MissionDisplay", strip->transform(), {x, 0.0f}, {kLineWidth, kHeight - 8.0f}, "_", 28, kIce);
    line->SetAlignment(engine::TextAnchor::MiddleLeft);
    view->line = line;
    x += kLineWidth + 6.0f;

    Text* countdown =
        Label("Countdown", strip->transform(), {x, 0.0f}, {kCountdownWidth, kHeight - 8.0f}, "5:00", 46, kCalm);
    countdown->SetWrap(false);
    view->countdown = countdown;
    x += kCountdownWidth + 6.0f;

    // The rainbow frame: dark while no rainbow ball runs, lit with its countdown.
    RectTransform* rainbow = Element("RainbowCountdownFrame", strip->transform(), {0.0f, 0.5f}, {0.0f, 0.5f},
                                     {x, 0.0f}, {kRainbowWidth, kHeight - 16.0f});
    // The dark and lit looks fill the same frame, and one of them is meant to show at a time; dark
    // is the starting state. The countdown text is a child of the lit one and disappears with it.
    RectTransform* off = Stretched("RainbowCountdownOff", rainbow->transform());
    AddImage(off, "", kSteel.WithAlpha(0.6f));
    AddNeonFrame(off, kViolet.WithAlpha(0.35f), 2.0f);
    AddLabel(Stretched("Caption", off->transform()), "RAINBOW", 22, kViolet.WithAlpha(0.6f));
    RectTransform* on = Stretched("RainbowCountdownOn", rainbow->transform());
    AddImage(on, "GradientHorizontal", kMagenta.WithAlpha(0.45f));
    AddNeonFrame(on, kAmber, 3.0f);
    Text* rainbowCountdown = AddLabel(Stretched("RainbowCountdown", on->transform()), "1:00", 40, kCalm);
    rainbowCountdown->SetWrap(false);
    on->gameObject()->SetActive(false);
    view->rainbowCountdown = rainbowCountdown;
    view->rainbowOff = off->gameObject();
    view->rainbowOn = on->gameObject();
    return strip->gameObject();
}

}  // namespace content::ui
