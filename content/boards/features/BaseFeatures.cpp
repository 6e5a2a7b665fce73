// The base board's own features: the slingshots' kicking faces with their
// flashing lights, and a cover over each outlane's mouth.
#include <array>
#include <string>
#include <vector>

#include "content/boards/LevelFeatures.h"
#include "content/boards/NeonPieces.h"
#include "content/boards/OrvaneBoardGeometry.h"
#include "engine/motion/Animator.h"
#include "engine/motion/AnimatorController.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Transform.h"
#include "game/board/Bumper2d.h"
#include "game/board/LaneCover.h"
#include "game/board/SlingshotLight.h"
#include "game/core/GlobalDeclarations.h"
#include "game/table/BoardStateManager.h"

namespace content::board {

namespace {

using orvane::GlobalDeclarations;

constexpr std::string_view kElements = GlobalDeclarations::SortingLayers::BoardElements;

// ---- Slingshot lights ---------------------------------------------------------

// A bar of light along the kicking face, one colour per board colour level
// (green, yellow, red, blue); the light's renderer tints it from dim to full.
constexpr std::array<std::uint32_t, 4> kLightColours{0x7dff6a, 0xffeb04, 0xff3f5e, 0x3f9dff};
constexpr float kLightLength = 3.4f;
constexpr int kLightPixelsPerUnit = 64;

std::string SlingshotLightSprite(int level) { return "SlingshotLight" + std::to_string(level); }

void RegisterSlingshotLightSprites() {
    for (int level = 0; level < static_cast<int>(kLightColours.size()); ++level) {
        const std::string name = SlingshotLightSprite(level);
        if (engine::SpriteLibrary::HasRecipe(name)) continue;
        const Color colour = Color::FromHex(kLightColours[static_cast<std::size_t>(level)]);
        engine::SpriteLibrary::AddRecipe(name, [colour](const std::string& spriteName) {
            const float halfWidth = 0.5f * kLightLength + 0.3f;
            const int width = static_cast<int>(2.0f * halfWidth * kLightPixelsPerUnit);
            const int height = static_cast<int>(0.8f * kLightPixelsPerUnit);
            engine::PixelCanvas canvas(width, height);
            engine::ShapeStyle style;
            style.color = colour;
            style.innerBrightness = 0.9f;
            style.glowRadius = 0.22f;
            style.glowStrength = 0.7f;
            const float half = 0.5f * kLightLength;
            canvas.DrawShape(
                [half](Vector2 p) { return engine::PixelCanvas::Capsule(p, {-half, 0.0f}, {half, 0.0f}, 0.09f); },
                halfWidth, style);
            return canvas.ToSprite(spriteName, static_cast<float>(kLightPixelsPerUnit));
        });
    }
}

// Clips of a slingshot face: the hit first and the soft hit second, as the
// slingshot reads them; both switch the light off and on again so it flashes.
// A resting clip is the default, so nothing flashes when the board appears.
const engine::AnimatorController& SlingshotFaceClips() {
    static const engine::AnimatorController clips = [] {
        engine::AnimatorController c;
        c.name = "SlingshotFace";
        engine::AnimationClip hit("SlingshotHit", 0.25f);
        hit.Active("Light", {{0.0f, 0.0f}, {0.02f, 1.0f}});
        hit.Curve("Light", "localScale.y", engine::AnimationCurve::Linear(0.0f, 1.8f, 0.25f, 1.0f));
        engine::AnimationClip soft("SlingshotSoftHit", 0.15f);
        soft.Active("Light", {{0.0f, 0.0f}, {0.02f, 1.0f}});
        engine::AnimationClip idle("SlingshotIdle", 1.0f, true);
        c.Add(std::move(hit)).Add(std::move(soft)).Add(std::move(idle));
        c.defaultState = "SlingshotIdle";
        return c;
    }();
    return clips;
}

Vector2 Centre(const std::vector<Vector2>& points) {
    Vector2 sum(0.0f);
    for (const Vector2& p : points) sum += p;
    return points.empty() ? sum : sum / static_cast<float>(points.size());
}

// Turns a slingshot's face into the kicker. The kick grows with the ball's
// distance from the kicker's centre, so the face object moves to the middle
// of the triangle while its collider and lines stay where they were drawn.
void MakeKicker(GameObject* slingshot, const std::vector<Vector2>& corners, const std::vector<Vector2>& face,
                orvane::BoardStateManager* state) {
    Transform* faceTransform = slingshot->transform()->Find("Face");
    if (!faceTransform) {
        engine::Log::Warning("BaseFeatures: " + slingshot->name() + " has no kicking face");
        return;
    }
    GameObject* kicker = faceTransform->gameObject();
    const Vector2 centre = Centre(corners);
    const Vector3 shift(centre.x, centre.y, 0.0f);
    kicker->transform()->SetLocalPosition(kicker->transform()->localPosition() + shift);
    for (Transform* child : kicker->transform()->children()) child->SetLocalPosition(child->localPosition() - shift);
    std::vector<Vector2> local;
    local.reserve(face.size());
    for (const Vector2& p : face) local.push_back(p - centre);
    if (auto* edge = kicker->GetComponent<engine::EdgeCollider2D>()) edge->SetPoints(local);
    kicker->SetLayer(GlobalDeclarations::Layers::Bumper);
    kicker->SetTag(std::string(GlobalDeclarations::Tags::Bumper));

    // The light lies along the face, a little inside the triangle.
    const Vector2 along = face.back() - face.front();
    Vector2 inward = Vector2(-along.y, along.x) / glm::length(along);
    if (glm::dot(inward, centre - Centre(face)) < 0.0f) inward = -inward;
    const Vector2 middle = Centre(local) + inward * 0.16f;
    GameObject* light = MakeObject("Light", kicker->transform(), {middle.x, middle.y, 0.0f});
    light->transform()->SetLocalRotation(
        engine::QuaternionZ(std::atan2(along.y, along.x) * engine::Mathf::Rad2Deg));
    light->transform()->SetLocalScale({glm::length(along) / kLightLength, 1.0f, 1.0f});
    auto* renderer = AddSprite(light, SlingshotLightSprite(0), Color(1.0f, 1.0f, 1.0f, 0.25f), kElements, 3);
    renderer->SetSharedMaterial(engine::Material::DefaultAdditive());
    auto* flash = light->AddComponent<orvane::SlingshotLight>();
    flash->FromColor = Color(1.0f, 1.0f, 1.0f, 0.25f);
    flash->ToColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    flash->TweenLength = 0.12f;

    kicker->AddComponent<engine::Animator>()->SetController(&SlingshotFaceClips());
    auto* bumper = kicker->AddComponent<orvane::Bumper2d>();
    bumper->IsSlingshot = true;
    bumper->bumperSprite = kicker;

    // The board recolours slingshot lights by level when it has a light sprite per level.
    if (state && state->SlingshotLights.size() >= kLightColours.size()) state->Slingshots.emplace_back(renderer);
}

void BuildSlingshotKickers(Transform* base, orvane::BoardStateManager* state) {
    if (state && state->SlingshotLights.empty())
        for (int level = 0; level < static_cast<int>(kLightColours.size()); ++level)
            state->SlingshotLights.push_back(engine::SpriteLibrary::Get(SlingshotLightSprite(level)));

    struct Side {
        const char* path;
        std::vector<Vector2> corners;
        std::vector<Vector2> face;
    };
    const Side sides[] = {
        {"Slingshots/LeftSlingshot", Points(kLeftSlingshot), Points(kLeftSlingshotFace)},
        {"Slingshots/RightSlingshot", MirroredPoints(kLeftSlingshot), MirroredPoints(kLeftSlingshotFace)},
    };
    for (const Side& side : sides) {
        Transform* slingshot = base->Find(side.path);
        if (!slingshot) {
            engine::Log::Warning(std::string("BaseFeatures: no ") + side.path + " on the base board");
            continue;
        }
        MakeKicker(slingshot->gameObject(), side.corners, side.face, state);
    }
}

// ---- Outlane covers -------------------------------------------------------------

// The flap hangs from the outer wall above the outlane's mouth. Lowered it
// slopes down to just above the inlane post's top, so a ball on it rolls on
// over the post into the inlane and never rests in a notch; raised it stands
// flat against the wall, above the post, so the outlane keeps its full width
// where the ball has to pass.
constexpr Point kLeftCoverPivot{-7.47f, -4.0f};
constexpr float kCoverLength = 1.0f;
constexpr float kCoverThickness = 0.12f;
constexpr float kCoverDownDegrees = -20.0f;
constexpr float kCoverUpDegrees = 90.0f;

const engine::PhysicsMaterial2D kCoverMaterial{"Metal", 0.1f, 0.55f};

void BuildLaneCover(Transform* base, bool right) {
    const float side = right ? -1.0f : 1.0f;  // the flap reaches towards the middle
    const Point pivot = right ? Mirror(kLeftCoverPivot) : kLeftCoverPivot;
    GameObject* cover = MakeObject(right ? "RightLaneCover" : "LeftLaneCover", base, ToVector3(pivot));
    cover->SetLayer(GlobalDeclarations::Layers::Terrain);
    cover->transform()->SetLocalRotation(engine::QuaternionZ(side * kCoverDownDegrees));
    auto* body = cover->AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* box = cover->AddComponent<engine::BoxCollider2D>();
    box->SetSize({kCoverLength, kCoverThickness});
    box->SetOffset({side * 0.5f * kCoverLength, 0.0f});
    box->SetSharedMaterial(kCoverMaterial);

    NeonStyle style = LaneNeon();
    style.core = Color::FromHex(0x35e8ff);
    style.glow = Color::FromHex(0x35e8ff, 0.45f);
    AddNeonLine(cover, {{0.0f, 0.0f}, {side * kCoverLength, 0.0f}}, style);
    GameObject* hinge = MakeObject("Hinge", cover->transform());
    AddSprite(hinge, "Disc", Color::FromHex(0x35e8ff), kElements, 2, 0.22f);

    auto* laneCover = cover->AddComponent<orvane::LaneCover>();
    laneCover->CoverRoot = cover;
    laneCover->CoverDownZRotation = side * kCoverDownDegrees;
    laneCover->CoverUpZRotation = side * kCoverUpDegrees;
}

}  // namespace

void BuildBaseFeatures(engine::Transform* base) {
    if (!base) return;
    RegisterSlingshotLightSprites();
    orvane::BoardStateManager* state = orvane::BoardStateManager::Instance.Get();
    BuildSlingshotKickers(base, state);
    GameObject* covers = MakeObject("LaneCovers", base);
    BuildLaneCover(covers->transform(), false);
    BuildLaneCover(covers->transform(), true);
}

}  // namespace content::board
