// The robot-arm launcher on the HUD, in canvas units (1080 wide, 1920 high,
// y up). The arm rises from under the bottom edge to stand between the
// flippers; its cannon holds the next ball about seven world units below the
// board's centre and swings about its base. Beside the arm: the charge gauge
// on the right, the magazine of remaining balls on the left. The instruction
// panel floats over the middle of the table.
#include "content/ui/BoardHud.h"
#include "content/ui/UiPieces.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/table/RobotArmAnimation.h"

namespace content::ui {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

// ---- Layout ------------------------------------------------------------------

// The arm's foot in play, and hidden under the bottom edge.
constexpr Vector2 kArmInPlay{0.0f, 0.0f};
constexpr Vector2 kArmHidden{0.0f, -780.0f};
constexpr Vector2 kArmSize{150.0f, 300.0f};
// The cannon turns about its base, on the arm's shoulder.
constexpr float kShoulderHeight = 300.0f;
constexpr Vector2 kCannonSize{116.0f, 250.0f};
constexpr Vector2 kCannonPivot{0.5f, 0.15f};
// Along the barrel from the cannon's base.
constexpr float kBreechHeight = 20.0f;
constexpr float kBallHeight = 150.0f;
constexpr float kMuzzleHeight = 205.0f;
constexpr float kBallSize = 72.0f;
constexpr float kLaserLength = 1150.0f;
// The gauge, right of the arm; its indicator travels from the bottom to the top.
constexpr Vector2 kGaugePosition{132.0f, 40.0f};
constexpr Vector2 kGaugeSize{54.0f, 250.0f};
// The magazine, left of the arm: ball 1 at the bottom, ball 4 at the top.
constexpr float kMagazineX = -128.0f;
constexpr float kMagazineBottom = 66.0f;
constexpr float kMagazineStep = 62.0f;
constexpr float kPlaceholderSize = 56.0f;

const Color kBarrel = Color::FromHex(0x27305a);
const Color kLaser = Color(1.0f, 0.28f, 0.5f, 0.6f);

Vector3 At(Vector2 p) { return {p.x, p.y, 0.0f}; }

// A marker: a rectangle with no look, placed by its local position.
RectTransform* Marker(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 localPosition) {
    RectTransform* rect = Element(name, parent, anchor, {0.5f, 0.5f}, {0.0f, 0.0f}, {10.0f, 10.0f});
    rect->transform()->SetLocalPosition(At(localPosition));
    return rect;
}

RectTransform* BuildArm(engine::Transform* launcher) {
    RectTransform* arm = Element("ArmRoot", launcher, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, kArmSize);
    RectTransform* column =
        Element("Column", arm->transform(), {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, -60.0f}, {96.0f, kShoulderHeight + 60.0f});
    AddImage(column, "RoundedBox", kSteel);
    AddImage(Stretched("Edge", column->transform()), "RoundedBoxOutline", kViolet.WithAlpha(0.9f));
    RectTransform* stripe =
        Element("Stripe", column->transform(), {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 90.0f}, {34.0f, 170.0f});
    AddImage(stripe, "CapsuleVertical", kCyan.WithAlpha(0.55f));
    RectTransform* shoulder =
        Element("Shoulder", arm->transform(), {0.5f, 0.0f}, {0.5f, 0.5f}, {0.0f, kShoulderHeight}, {170.0f, 170.0f});
    AddImage(shoulder, "Disc", kSteel);
    AddImage(Stretched("Ring", shoulder->transform()), "Ring", kCyan);
    return arm;
}

struct GaugeParts {
    Image* gauge;
    Image* glow;
    GameObject* indicator;
    GameObject* empty;
    GameObject* full;
};

GaugeParts BuildGauge(engine::Transform* arm) {
    RectTransform* root = Element("Gauge", arm, {0.5f, 0.0f}, {0.5f, 0.0f}, kGaugePosition, kGaugeSize);
    AddImage(root, "RoundedBox", kGlass);
    RectTransform* fillRect = Stretched("PowerGauge", root->transform());
    fillRect->SetOffsetMin({8.0f, 8.0f});
    fillRect->SetOffsetMax({-8.0f, -8.0f});
    Image* gauge = AddImage(fillRect, "", kAmber);
    gauge->SetType(engine::ImageType::Filled);
    gauge->SetFillMethod(engine::FillMethod::Vertical);
    gauge->SetFillOrigin(static_cast<int>(engine::OriginVertical::Bottom));
    gauge->SetFillAmount(0.0f);
    AddImage(Stretched("Edge", root->transform()), "RoundedBoxOutline", kAmber);
    RectTransform* glowRect = Stretched("PowerGaugeGlow", root->transform());
    glowRect->SetOffsetMin({-40.0f, -40.0f});
    glowRect->SetOffsetMax({40.0f, 40.0f});
    Image* glow = AddImage(glowRect, "GlowSoft", Color(1.0f, 0.85f, 0.4f, 0.0f));

    const float half = kGaugeSize.y * 0.5f;
    RectTransform* indicator =
        Element("FillIndicator", root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {40.0f, 40.0f});
    indicator->transform()->SetLocalPosition({46.0f, -half, 0.0f});
    AddImage(indicator, "Triangle", Color::White())->transform()->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    RectTransform* empty = Marker("InitialFill", root->transform(), {0.5f, 0.5f}, {46.0f, -half});
    RectTransform* full = Marker("FullFill", root->transform(), {0.5f, 0.5f}, {46.0f, half});
    return {gauge, glow, indicator->gameObject(), empty->gameObject(), full->gameObject()};
}

void BuildMagazine(engine::Transform* arm, orvane::RobotArmAnimation* launcher) {
    RectTransform* back = Element("Magazine", arm, {0.5f, 0.0f}, {0.5f, 0.0f}, {kMagazineX, kMagazineBottom - 38.0f},
                                  {78.0f, kMagazineStep * 3.0f + 76.0f});
    AddImage(back, "RoundedBox", kGlass);
    AddImage(Stretched("Edge", back->transform()), "RoundedBoxOutline", kCyan.WithAlpha(0.6f));

    engine::Ref<Image>* slots[4] = {&launcher->Ball1, &launcher->Ball2, &launcher->Ball3, &launcher->Ball4};
    for (int i = 0; i < 4; ++i) {
        RectTransform* ball = Element("Ball" + std::to_string(i + 1), arm, {0.5f, 0.0f}, {0.5f, 0.5f}, {0.0f, 0.0f},
                                      {kPlaceholderSize, kPlaceholderSize});
        ball->transform()->SetLocalPosition({kMagazineX, kMagazineBottom + kMagazineStep * static_cast<float>(i), 0.0f});
        *slots[i] = AddImage(ball, "Ball", Color::White());
    }
    launcher->BallPlaceholderCenter = Marker("BallPlaceholderCenter", arm, {0.5f, 0.0f}, {0.0f, kShoulderHeight});
}

void BuildCannon(engine::Transform* arm, orvane::RobotArmAnimation* launcher) {
    RectTransform* cannon =
        Element("CannonRoot", arm, {0.5f, 0.0f}, kCannonPivot, {0.0f, kShoulderHeight}, kCannonSize);
    launcher->CannonRoot = cannon;
    // The aiming line first, so the barrel is drawn over its foot.
    RectTransform* laser =
        Element("LaserPointer", cannon->transform(), kCannonPivot, {0.5f, 0.0f}, {0.0f, kMuzzleHeight}, {14.0f, kLaserLength});
    Image* line = AddImage(laser, "", kLaser);
    line->SetType(engine::ImageType::Filled);
    line->SetFillMethod(engine::FillMethod::Vertical);
    line->SetFillOrigin(static_cast<int>(engine::OriginVertical::Bottom));
    launcher->LaserPointer = line;

    RectTransform* barrel = Stretched("Barrel", cannon->transform());
    AddImage(barrel, "RoundedBox", kBarrel);
    AddImage(Stretched("Edge", barrel->transform()), "RoundedBoxOutline", kCyan);
    RectTransform* muzzle = Element("Muzzle", cannon->transform(), kCannonPivot, {0.5f, 0.5f},
                                    {0.0f, kMuzzleHeight - 8.0f}, {128.0f, 40.0f});
    AddImage(muzzle, "Capsule", kMagenta);

    launcher->ForceRoot =
        Element("ForceRoot", cannon->transform(), kCannonPivot, {0.5f, 0.5f}, {0.0f, kBreechHeight}, {8.0f, 8.0f})
            ->gameObject();
    RectTransform* holder = Element("BallHolder", cannon->transform(), kCannonPivot, {0.5f, 0.5f},
                                    {0.0f, kBallHeight}, {kBallSize, kBallSize});
    launcher->BallHolder = AddImage(holder, "Ball", Color::White());
    RectTransform* flash = Element("MuzzleFlash", cannon->transform(), kCannonPivot, {0.5f, 0.5f},
                                   {0.0f, kMuzzleHeight + 20.0f}, {260.0f, 260.0f});
    AddImage(flash, "Flare", kAmber);
    launcher->MuzzleFlash = flash->gameObject();
}

void BuildInstructions(engine::Transform* launcher, orvane::RobotArmAnimation* arm) {
    RectTransform* root =
        Element("InstructionsRoot", launcher, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -130.0f}, {760.0f, 112.0f});
    AddImage(Stretched("Backing", root->transform()), "", kGlass);
    arm->InstructionsRoot = root->gameObject();
    // A glowing rule under the text: the part of the panel that fades in and out.
    RectTransform* rule =
        Element("InstructionsBackground", root->transform(), {0.5f, 0.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {700.0f, 30.0f});
    arm->InstructionsBackground = AddImage(rule, "LineSoft", Color(1.0f, 1.0f, 1.0f, 0.0f));
    arm->LaunchText = AddLabel(Stretched("LaunchText", root->transform()), "", 48, kIce);
}

}  // namespace

orvane::RobotArmAnimation* BuildLauncher(GameObject* parent) {
    RectTransform* root = Stretched("Launcher", parent ? parent->transform() : nullptr);
    auto* launcher = root->gameObject()->AddComponent<orvane::RobotArmAnimation>();

    RectTransform* arm = BuildArm(root->transform());
    launcher->ArmRoot = arm;
    launcher->PlungerEntrancePosition = Marker("PlungerEntrancePosition", root->transform(), {0.5f, 0.0f}, kArmInPlay);
    launcher->PlungerExitPosition = Marker("PlungerExitPosition", root->transform(), {0.5f, 0.0f}, kArmHidden);

    const GaugeParts gauge = BuildGauge(arm->transform());
    launcher->PowerGauge = gauge.gauge;
    launcher->PowerGaugeGlow = gauge.glow;
    launcher->FillIndicator = gauge.indicator;
    launcher->InitialFill = gauge.empty;
    launcher->FullFill = gauge.full;

    BuildMagazine(arm->transform(), launcher);
    BuildCannon(arm->transform(), launcher);
    BuildInstructions(root->transform(), launcher);
    return launcher;
}

}  // namespace content::ui
