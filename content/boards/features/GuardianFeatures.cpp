// The guardians: two bumpers beside the middle of the lower floor that wake
// as the worm is beaten again and again. Over the top lanes a row of four
// colour markers shows how far they are; at the fourth step they set off
// swinging up and down and turn into spinning pairs of gloves that fling a
// ball through the air to one of the landing points.
#include <array>
#include <string>
#include <vector>

#include "content/boards/LevelFeatures.h"
#include "content/boards/NeonPieces.h"
#include "engine/motion/Tweens.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/board/Guardian.h"
#include "game/board/GuardianController.h"
#include "game/board/GuardianPunch.h"
#include "game/core/GlobalDeclarations.h"

namespace content::board {

namespace {

using orvane::GlobalDeclarations;

constexpr std::string_view kElements = GlobalDeclarations::SortingLayers::BoardElements;

// ---- Layout ------------------------------------------------------------------

struct GuardianPlace {
    const char* name;
    Point stand;
    // The swing, in offsets from where it stands.
    float top;
    float bottom;
};

// The top of the swing stays under the energy arc, even with the gloves out.
// Between a guardian and the ramp guide beside it there is room for a ball
// to fall through: a narrower gap held a ball in the notch for good.
inline constexpr GuardianPlace kGuardians[] = {
    {"LeftGuardian", {-2.6f, 0.4f}, 0.5f, -0.8f},
    {"RightGuardian", {2.6f, 0.4f}, 0.5f, -0.8f},
};

// Where a punched ball comes down: beside the guardians and up by the ramps.
inline constexpr Point kLandingPoints[] = {{-2.0f, -1.0f}, {2.0f, -1.0f}, {-3.0f, 3.0f}, {3.0f, 3.0f}};

// The colour markers, between the top lanes and the orbit rail.
inline constexpr float kMarkerRowY = 11.4f;
struct MarkerPlace {
    const char* name;
    float x;
    std::uint32_t colour;
};
inline constexpr MarkerPlace kMarkers[] = {
    {"GreenMode", -1.5f, 0x7dff6a},
    {"YellowMode", -0.5f, 0xffe53a},
    {"RedMode", 0.5f, 0xff3f5a},
    {"BlueMode", 1.5f, 0x35a8ff},
};

constexpr float kBumperRadius = 0.55f;
constexpr float kHubRadius = 0.3f;
constexpr float kGloveArm = 0.5f;
constexpr float kGloveRadius = 0.26f;
constexpr float kGloveSpriteScale = kGloveRadius * 2.1f;
constexpr float kSwingSeconds = 2.2f;
constexpr float kGloveTurnSeconds = 1.0f;

const engine::PhysicsMaterial2D kBumperMaterial{"Rubber", 0.05f, 0.9f};
const engine::PhysicsMaterial2D kGloveMaterial{"Rubber", 0.1f, 0.3f};

// The guardians' neon: magenta rings over a violet glow.
const Color kRing = Color::FromHex(0xff3fd2);
const Color kRingGlow = Color::FromHex(0xff3fd2).WithAlpha(0.4f);
const Color kCore = Color::FromHex(0x2a0a3a);
const Color kGlove = Color::FromHex(0xff4a5a);
const Color kGloveGlow = Color::FromHex(0xff7a1f).WithAlpha(0.45f);

// Swings its guardian up and down from the moment it is switched on. The
// guardian's body is not a child of this object, so that switching it on is
// all that starts the movement: the body stands and bumps before that.
class GuardianSwing : public engine::Behaviour {
public:
    GuardianSwing() { callbackFlags_ = 0; }

    engine::Ref<Transform> Body;
    float Top = 0.0f;
    float Bottom = 0.0f;
    float SwingSeconds = 2.0f;

    void OnEnable() override {
        Transform* body = Body.Get();
        if (!body || engine::Tweens::IsTweening(body)) return;
        const float start = body->localPosition().y;
        const float span = Top - Bottom;
        const float firstLeg = span > 0.0f ? SwingSeconds * (Top - start) / span : 0.0f;
        const engine::Ref<Transform> moving(body);
        const float bottom = Bottom;
        const float seconds = SwingSeconds;
        engine::Tweens::LocalMoveY(body, Top, firstLeg)
            .SetEase(engine::Ease::OutSine)
            .SetUpdate(engine::UpdateKind::Fixed)
            .OnComplete([moving, bottom, seconds] {
                if (Transform* t = moving.Get())
                    engine::Tweens::LocalMoveY(t, bottom, seconds)
                        .SetEase(engine::Ease::InOutSine)
                        .SetUpdate(engine::UpdateKind::Fixed)
                        .SetLoops(-1, engine::LoopType::Yoyo);
            });
    }
};

GameObject* Solid(const std::string& name, Transform* parent, Vector3 position = Vector3(0.0f)) {
    GameObject* object = MakeObject(name, parent, position);
    object->SetLayer(GlobalDeclarations::Layers::Bumper);
    return object;
}

// A body that the ball meets as a moving wall: moved by its transform, never by hits.
void MakeKinematic(GameObject* object) {
    auto* body = object->AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    body->SetSleepMode(engine::RigidbodySleepMode2D::NeverSleep);
}

engine::CircleCollider2D* Circle(GameObject* object, float radius, const engine::PhysicsMaterial2D& material) {
    auto* circle = object->AddComponent<engine::CircleCollider2D>();
    circle->SetRadius(radius);
    circle->SetSharedMaterial(material);
    return circle;
}

// The neon bumper: a dark disc in a bright ring, with a soft glow under it.
GameObject* BuildBumperLook(Transform* body) {
    GameObject* bumper = Solid("BumperGraphics", body);
    bumper->SetTag(std::string(GlobalDeclarations::Tags::Bumper));
    Circle(bumper, kBumperRadius, kBumperMaterial);
    AddGlow(bumper, kRingGlow, kBumperRadius * 5.0f, kElements, 0);
    AddSprite(MakeObject("Core", bumper->transform()), "Disc", kCore, kElements, 1, kBumperRadius * 2.0f);
    AddSprite(MakeObject("Ring", bumper->transform()), "Ring", kRing, kElements, 3, kBumperRadius * 2.2f);
    AddSprite(MakeObject("InnerRing", bumper->transform()), "RingThin", kRing.WithAlpha(0.6f), kElements, 2,
              kBumperRadius * 1.4f);
    AddSprite(MakeObject("Eye", bumper->transform()), "Star4", Color::White().WithAlpha(0.85f), kElements, 4, 0.45f);
    return bumper;
}

// The gloves: a hub with two arms, a glove at each end, turning about the hub.
GameObject* BuildGloves(Transform* body, const std::vector<engine::Ref<Transform>>& landings, bool despawnBoss,
                        orvane::Guardian& guardian) {
    GameObject* punching = Solid("PunchingGraphics", body);
    Circle(punching, kHubRadius, kBumperMaterial);
    AddGlow(punching, kGloveGlow, 2.6f, kElements, 0);
    AddSprite(MakeObject("Hub", punching->transform()), "Hexagon", kCore, kElements, 1, kHubRadius * 2.2f);
    AddSprite(MakeObject("HubRing", punching->transform()), "Ring", kGlove, kElements, 3, kHubRadius * 2.3f);

    GameObject* root = MakeObject("GlovesRoot", punching->transform());
    guardian.GlovesRoot = root->transform();
    for (int side = 0; side < 2; ++side) {
        const float sign = side == 0 ? 1.0f : -1.0f;
        GameObject* arm = MakeObject(side == 0 ? "ArmRight" : "ArmLeft", root->transform(),
                                     {sign * kGloveArm * 0.5f, 0.0f, 0.0f});
        arm->transform()->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
        AddSprite(MakeObject("Arm", arm->transform()), "Capsule", kGlove.WithAlpha(0.7f), kElements, 2, 0.5f);

        GameObject* glove = Solid(side == 0 ? "GloveRight" : "GloveLeft", root->transform(),
                                  {sign * kGloveArm, 0.0f, 0.0f});
        MakeKinematic(glove);
        // The glove's own sprite sets the drawing order of its punch effect,
        // so the glove object is scaled to the sprite and its collider sized back.
        AddSprite(glove, "Disc", kGlove, kElements, 4, kGloveSpriteScale);
        Circle(glove, kGloveRadius / kGloveSpriteScale, kGloveMaterial);
        AddGlow(glove, kGloveGlow, 2.2f / kGloveSpriteScale, kElements, 1);
        AddSprite(MakeObject("Knuckles", glove->transform()), "RingThin", Color::White().WithAlpha(0.8f), kElements, 5,
                  0.8f);
        auto* punch = glove->AddComponent<orvane::GuardianPunch>();
        punch->LandingDestinations = landings;
        punch->DespawnBoss = despawnBoss;
    }
    return punching;
}

void BuildGuardian(const GuardianPlace& place, Transform* parent, const std::vector<engine::Ref<Transform>>& landings,
                   bool despawnBoss) {
    GameObject* root = MakeObject(place.name, parent, ToVector3(place.stand));
    auto* guardian = root->AddComponent<orvane::Guardian>();
    guardian->RotationDuration = kGloveTurnSeconds;

    // The body carries everything the ball meets; it is what swings.
    GameObject* body = Solid("Body", root->transform());
    MakeKinematic(body);
    guardian->BumperGraphics = BuildBumperLook(body->transform());
    GameObject* gloves = BuildGloves(body->transform(), landings, despawnBoss, *guardian);
    guardian->PunchingGraphics = gloves;

    // A faint guide line shows where the guardian will walk once awake.
    GameObject* track = MakeObject("Track", root->transform());
    AddNeonLine(track, {{0.0f, place.bottom}, {0.0f, place.top}},
                {kRing.WithAlpha(0.18f), kRingGlow.WithAlpha(0.08f), 0.05f, 0.3f});

    GameObject* path = MakeObject("MovementPath", root->transform());
    auto* swing = path->AddComponent<GuardianSwing>();
    swing->Body = body->transform();
    swing->Top = place.top;
    swing->Bottom = place.bottom;
    swing->SwingSeconds = kSwingSeconds;
    path->SetActive(false);
    guardian->MovementPath = path;
}

void BuildMarkers(Transform* parent, orvane::GuardianController& controller) {
    for (const MarkerPlace& marker : kMarkers) {
        const Color colour = Color::FromHex(marker.colour);
        GameObject* socket = MakeObject(std::string(marker.name) + "Socket", parent, {marker.x, kMarkerRowY, 0.0f});
        AddSprite(MakeObject("Ring", socket->transform()), "RingThin", colour.WithAlpha(0.35f), kElements, 1, 0.55f);

        // Dark until its step comes; the controller hides them again when it wakes.
        GameObject* lit = MakeObject(marker.name, socket->transform());
        lit->SetActive(false);
        AddGlow(lit, colour.WithAlpha(0.55f), 1.6f, kElements, 0);
        AddSprite(MakeObject("Light", lit->transform()), "Disc", colour, kElements, 2, 0.36f);
        AddSprite(MakeObject("Ring", lit->transform()), "Ring", colour, kElements, 3, 0.55f);

        const std::string_view name = marker.name;
        if (name == "GreenMode") controller.GreenMode = lit;
        if (name == "YellowMode") controller.YellowMode = lit;
        if (name == "RedMode") controller.RedMode = lit;
        if (name == "BlueMode") controller.BlueMode = lit;
    }
}

}  // namespace

void BuildGuardianFeatures(const LevelBoardParts& parts) {
    if (!parts.board) return;
    GameObject* group = MakeObject("Guardians", parts.board);

    GameObject* landingRoot = MakeObject("GuardianLandings", group->transform());
    std::vector<engine::Ref<Transform>> landings;
    int index = 0;
    for (const Point& point : kLandingPoints)
        landings.emplace_back(
            MakeObject("Landing" + std::to_string(++index), landingRoot->transform(), ToVector3(point))->transform());

    // The controller wakes before the guardians start, so they find it on their first frame.
    GameObject* controllerObject = MakeObject("GuardianController", group->transform());
    auto* controller = controllerObject->AddComponent<orvane::GuardianController>();
    BuildMarkers(controllerObject->transform(), *controller);

    // The right guardian's gloves also chase the worm off the board.
    for (const GuardianPlace& place : kGuardians)
        BuildGuardian(place, group->transform(), landings, place.stand.x > 0.0f);
}

}  // namespace content::board
