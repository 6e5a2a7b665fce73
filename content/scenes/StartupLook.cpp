/*
 * Builds the parts that startup scenes are put together from: sorting layers, camera, world
 * sprites and text, star fields, planets and canvas elements. World builders go through
 * MakeObject, add and configure components, then hand back a raw pointer so the caller can tune or
 * extend the result. AddSprite sits under AddGlow, and the backdrop, planet and moon are composed
 * from those two. DeclareSortingLayers comes first in a scene's build, ahead of the builders that
 * refer to layers by name. Within a layer, the order numbers passed here decide what covers what,
 * so builders that share a layer have to agree on them.
 */
#include "content/scenes/StartupLook.h"

#include <cmath>
#include <vector>

#include "engine/motion/AnimationClip.h"
#include "engine/motion/AnimationCurve.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/AlphaLerp.h"
#include "game/core/Background.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/PositionLerp.h"
#include "game/core/TimeIndependantParticleSystem.h"

namespace content::startup {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using orvane::GlobalDeclarations;

// Hands the engine the game's layers in the sequence SortingLayerOrder lists them. The names are
// copied into strings because the constants are string views.
void DeclareSortingLayers() {
    // More than one layer means the list has been declared already, so each scene can call this
    // and a repeat leaves the list alone.
    if (engine::SortingLayer::layers().size() > 1) return;
    std::vector<std::string> names;
    for (std::string_view name : GlobalDeclarations::SortingLayerOrder) names.emplace_back(name);
    engine::SortingLayer::SetLayers(names);
}

// The position is local: under a parent it is offset, and scaled, by that parent. At (-2.6, 4.6)
// under the backdrop's 1.1 scale, an object sits at (-2.86, 5.06) from the backdrop's centre.
GameObject* MakeObject(const std::string& name, engine::Transform* parent, Vector3 position) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetLocalPosition(position);
    return object;
}

engine::Camera* MakeCamera(const std::string& name, engine::Transform* parent) {
    // Scene content is placed at z = 0, so the camera stands back from it. The projection is
    // orthographic, so this distance does not change how large things look.
    GameObject* object = MakeObject(name, parent, {0.0f, 0.0f, -10.0f});
    object->SetTag("MainCamera");
    auto* camera = object->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(kViewHalfHeight);
    camera->SetBackgroundColor(kDeepSpace);
    return camera;
}

// Puts the renderer on the owner itself and overwrites the owner's scale, which its children then
// inherit. Use a child, as AddGlow does, when the owner must keep its own scale.
engine::SpriteRenderer* AddSprite(GameObject* owner, std::string_view sprite, const Color& color,
                                  std::string_view sortingLayer, int order, Vector2 scale) {
    auto* renderer = owner->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetColor(color);
    renderer->SetSortingLayerName(sortingLayer);
    renderer->SetSortingOrder(order);
    owner->transform()->SetLocalScale({scale.x, scale.y, 1.0f});
    return renderer;
}

// The sprite goes on a new child, so its scale leaves the owner untouched, though the owner's
// scale still multiplies it. The returned renderer belongs to that child; use its gameObject to
// animate or blink the glow alone.
engine::SpriteRenderer* AddGlow(GameObject* owner, const std::string& name, std::string_view sprite,
                                const Color& color, Vector2 scale, std::string_view sortingLayer, int order) {
    GameObject* glow = MakeObject(name, owner->transform());
    engine::SpriteRenderer* renderer = AddSprite(glow, sprite, color, sortingLayer, order, scale);
    // This material is shared by the glows and rim lines, so changes for one glow belong on its
    // renderer, not here. Additive blending brightens what lies behind, and black adds nothing.
    renderer->SetSharedMaterial(engine::Material::DefaultAdditive());
    return renderer;
}

engine::TextMesh* AddWorldText(GameObject* owner, const std::string& text, int fontSize, float characterSize,
                               const Color& color, engine::FontStyle style) {
    auto* mesh = owner->AddComponent<engine::TextMesh>();
    mesh->SetText(text);
    mesh->SetFontSize(fontSize);
    mesh->characterSize = characterSize;
    mesh->SetColor(color);
    mesh->fontStyle = style;
    mesh->SetSortingLayerName(GlobalDeclarations::SortingLayers::UI);
    return mesh;
}

// Makes a looping clip for an Animator on the button itself. With a beat of 1.2 and a swell of
// 1.07, the scale runs 1, 1.07, 1 at 0, 0.6 and 1.2 seconds, and the halo peaks at the same
// moment. First and last keys match, so the loop has no jump. The clip owns the button's x and y
// scale, so another scaling effect must act on a parent.
engine::AnimatorController ButtonPulseClip(const char* name, float beat, float swell, float haloLow, float haloHigh) {
    using engine::AnimationCurve;
    engine::AnimationClip pulse(name, beat, true);
    const AnimationCurve size({{0.0f, 1.0f}, {beat * 0.5f, swell}, {beat, 1.0f}}, engine::CurveInterpolation::Smooth);
    pulse.Curve("", "localScale.x", size).Curve("", "localScale.y", size);
    // The path is a child's name: the button needs a child called exactly "Halo" with an Image on
    // it.
    pulse.Curve("Halo", "Image.color.a",
                AnimationCurve({{0.0f, haloLow}, {beat * 0.5f, haloHigh}, {beat, haloLow}},
                               engine::CurveInterpolation::Smooth));
    engine::AnimatorController controller;
    controller.name = name;
    controller.Add(pulse);
    return controller;
}

GameObject* BuildSpaceBackdrop(engine::Transform* parent) {
    GameObject* space = MakeObject("Space", parent);
    // The starfield is 9 x 16 units: a touch larger, so no edge shows.
    AddSprite(space, "SpaceBackground", Color::White(), GlobalDeclarations::SortingLayers::Background, 0, {1.1f, 1.1f});
    engine::SpriteRenderer* high =
        AddGlow(MakeObject("NebulaHigh", space->transform(), {-2.6f, 4.6f, 0.0f}), "Glow", "GlowSoft",
                kViolet.WithAlpha(0.35f), {9.0f, 9.0f}, GlobalDeclarations::SortingLayers::Background, 1);
    // The nebula brightens and dims, one slow breath every eight seconds.
    auto* breath = high->gameObject()->AddComponent<orvane::AlphaLerp>();
    // Both ends share the violet of the starting colour, so the breath changes alpha and not hue.
    // The starting 0.35 lies between them.
    breath->MinColor = kViolet.WithAlpha(0.2f);
    breath->MaxColor = kViolet.WithAlpha(0.45f);
    breath->LerpDuration = 4.0f;
    AddGlow(MakeObject("NebulaLow", space->transform(), {3.0f, -4.0f, 0.0f}), "Glow", "GlowSoft",
            Color::FromHex(0x1f7dff, 0.3f), {8.0f, 8.0f}, GlobalDeclarations::SortingLayers::Background, 1);
    return space;
}

GameObject* BuildDriftingStars(engine::Transform* parent, float speed, float alpha) {
    GameObject* drift = MakeObject("DriftingStars", parent);
    auto* quad = drift->AddComponent<engine::MeshRenderer>();
    // The same area as the backdrop once scaled: 9 x 1.1 by 16 x 1.1.
    quad->size = {9.9f, 17.6f};
    quad->color = Color::White().WithAlpha(alpha);
    // Its own material: the scroll moves this layer only.
    auto material = engine::Material::Create("DriftingStars", engine::BlendMode::Additive);
    material->SetMainTexture(engine::SpriteLibrary::Get("SpaceBackground"));
    // Shows 0.8 of the texture across the quad, so its stars come out 1.25 times as large as the
    // backdrop's and the two layers don't line up star for star.
    material->SetMainTextureScale({0.8f, 0.8f});
    quad->SetSharedMaterial(material);
    quad->SetSortingLayerName(GlobalDeclarations::SortingLayers::Background);
    // Above the backdrop at 0 and the nebulae at 1. The title's sky wash also uses order 2 in this
    // layer, so a scene with both needs to separate them.
    quad->SetSortingOrder(2);
    drift->AddComponent<orvane::Background>()->speed = speed;
    return drift;
}

engine::ParticleSystem* BuildTwinklingStars(engine::Transform* parent) {
    GameObject* object = MakeObject("TwinklingStars", parent);
    auto* stars = object->AddComponent<engine::ParticleSystem>();
    // Lifetimes average 3 seconds, which at 14 stars a second keeps about 42 alive. The upper
    // bound equals the 4 seconds simulated below; raise both together, or the field opens short of
    // its full count.
    stars->main.startLifetime = engine::MinMaxFloat(2.0f, 4.0f);
    stars->main.startSpeed = engine::MinMaxFloat(0.0f, 0.15f);
    stars->main.startSize = engine::MinMaxFloat(0.12f, 0.32f);
    stars->main.startColor = Color::White();
    stars->main.randomBetweenColors = true;
    stars->main.startColor2 = kCyan;
    stars->main.simulationSpace = engine::ParticleSystem::SimulationSpace::World;
    stars->emission.rateOverTime = 14.0f;
    stars->shape.shapeType = engine::ParticleSystem::ShapeType::Box;
    stars->shape.boxSize = {9.0f, 16.0f};
    stars->sizeOverLifetime.enabled = true;
    // Each star grows from nothing to full size at half its life and shrinks back, which makes the
    // twinkle and hides its birth and death. One of size 0.32 living 4 seconds peaks at 2.
    stars->sizeOverLifetime.size = engine::LinearCurve({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
    stars->sprite = engine::SpriteLibrary::Get("Star4");
    stars->SetSortingLayerName(GlobalDeclarations::SortingLayers::BackgroundElements);
    // Already full when the scene shows.
    stars->Simulate(4.0f);
    stars->Play();
    object->AddComponent<orvane::TimeIndependantParticleSystem>();
    return stars;
}

engine::ParticleSystem* BuildWarpStars(engine::Transform* parent, float speed) {
    GameObject* object = MakeObject("WarpStars", parent);
    auto* stars = object->AddComponent<engine::ParticleSystem>();
    stars->main.startLifetime = engine::MinMaxFloat(1.4f, 2.2f);
    // The spread of speeds gives depth: a speed of 7 yields stars from 2.8 to 7 units a second.
    stars->main.startSpeed = engine::MinMaxFloat(speed * 0.4f, speed);
    stars->main.startSize = engine::MinMaxFloat(0.06f, 0.14f);
    stars->main.startColor = Color::White();
    stars->main.randomBetweenColors = true;
    stars->main.startColor2 = kCyan;
    stars->main.simulationSpace = engine::ParticleSystem::SimulationSpace::World;
    // Room to spare: 90 a second living at most 2.2 seconds is about 198 stars. A higher rate or
    // longer life could reach the cap.
    stars->main.maxParticles = 300;
    stars->emission.rateOverTime = 90.0f;
    stars->shape.shapeType = engine::ParticleSystem::ShapeType::Circle;
    stars->shape.radius = 0.6f;
    stars->colorOverLifetime.enabled = true;
    // The first list fades white to cyan over the whole life; the second brings alpha from 0 to 1
    // by 30 percent of it. A star living 2 seconds is fully visible after 0.6, so stars don't pop
    // in at the centre.
    stars->colorOverLifetime.color.SetKeys({{Color::White(), 0.0f}, {kCyan, 1.0f}}, {{0.0f, 0.0f}, {1.0f, 0.3f}});
    stars->sprite = engine::SpriteLibrary::Get("Spark");
    stars->velocityStretch = 0.12f;
    stars->SetSortingLayerName(GlobalDeclarations::SortingLayers::BackgroundElements);
    // Nearly the longest lifetime, so the field is already spread out when shown instead of
    // bursting from the middle.
    stars->Simulate(2.0f);
    stars->Play();
    object->AddComponent<orvane::TimeIndependantParticleSystem>();
    return stars;
}

namespace {

// A ring of light round a planet's edge, on a child so it scales with it.
void AddRimLine(GameObject* planet, const std::string& name, const Color& color, float width, int order) {
    // Points lie 3.75 degrees apart. On a planet 20 units across, the straight pieces stray from
    // the true circle by about 0.005 units, far less than the 0.06 rim, so the edge looks round.
    constexpr int kPoints = 96;
    std::vector<Vector3> circle;
    circle.reserve(kPoints);
    // Stops one step short of the full turn, because the line's loop setting joins the last point
    // to the first.
    for (int i = 0; i < kPoints; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(kPoints);
        // Radius 0.5 makes a circle one unit across, which the planet's scale, its diameter,
        // stretches to the edge of the disc.
        circle.push_back({0.5f * std::cos(a), 0.5f * std::sin(a), 0.0f});
    }
    auto* line = MakeObject(name, planet->transform())->AddComponent<engine::LineRenderer>();
    // The points must follow the planet's transform; read as world positions they would draw a
    // one-unit ring at the origin.
    line->useWorldSpace = false;
    line->loop = true;
    line->SetPositions(circle);
    line->SetWidth(width, width);
    line->SetColors(color, color);
    line->SetSharedMaterial(engine::Material::DefaultAdditive());
    line->SetSortingLayerName(GlobalDeclarations::SortingLayers::BackgroundElements);
    line->SetSortingOrder(order);
}

}  // namespace

// The disc is on the planet object itself, so the diameter becomes its scale and children are
// sized in diameters: the 1.4 atmosphere spans 28 units on a planet of 20. Orders run atmosphere
// 4, disc 5, halo 6, rim 7, so the disc hides the middle of the glow. With its centre at y =
// -15.5, that planet's top edge is at -5.5.
GameObject* BuildPlanet(const std::string& name, engine::Transform* parent, Vector3 centre, float diameter,
                        const Color& body, const Color& rim) {
    GameObject* planet = MakeObject(name, parent, centre);
    AddSprite(planet, "Disc", body, GlobalDeclarations::SortingLayers::BackgroundElements, 5, {diameter, diameter});
    // Atmosphere, a soft halo of the rim's colour, and the crisp rim over it.
    AddGlow(planet, "Atmosphere", "GlowSoft", rim.WithAlpha(0.22f), {1.4f, 1.4f},
            GlobalDeclarations::SortingLayers::BackgroundElements, 4);
    AddRimLine(planet, "RimHalo", rim.WithAlpha(0.3f), 0.45f, 6);
    AddRimLine(planet, "Rim", rim, 0.06f, 7);
    return planet;
}

// Starts from a whole planet, so atmosphere and rims come with it, then adds children on top.
// There is no parent, so the centre is a world position.
GameObject* BuildMoon(const std::string& name, Vector3 centre, float diameter) {
    GameObject* moon = BuildPlanet(name, nullptr, centre, diameter, Color::FromHex(0x6b4fb0), kViolet.WithAlpha(0.8f));
    // Its lit side faces the title's star; the far side is in shadow.
    const float k = diameter / 1.3f;
    GameObject* shade = MakeObject("Shade", moon->transform(), {0.16f * k, -0.14f * k, 0.0f});
    AddSprite(shade, "Disc", Color::FromHex(0x1a0f33, 0.75f), GlobalDeclarations::SortingLayers::BackgroundElements, 6,
              {0.78f * k, 0.78f * k});
    for (const Vector3 crater : {Vector3(-0.18f, 0.12f, 0.0f), Vector3(0.05f, 0.26f, 0.0f)}) {
        GameObject* pit = MakeObject("Crater", moon->transform(), crater * k);
        AddSprite(pit, "Disc", Color::FromHex(0x8f76d6, 0.8f), GlobalDeclarations::SortingLayers::BackgroundElements, 7,
                  {0.14f * k, 0.14f * k});
    }
    // Placed on the moon's root, so shade, craters and rims drift along with the disc. The two
    // offsets are exact opposites.
    auto* orbit = moon->AddComponent<orvane::PositionLerp>();
    orbit->StartVariation = Vector3(-0.15f, -0.25f, 0.0f) * k;
    orbit->EndVariation = Vector3(0.15f, 0.25f, 0.0f) * k;
    orbit->LerpDuration = 12.0f;
    return moon;
}

// ---- UI ------------------------------------------------------------------------

GameObject* MakeCanvas(const std::string& name, engine::Transform* parent, int sortingOrder) {
    GameObject* object = MakeObject(name, parent);
    auto* canvas = object->AddComponent<engine::Canvas>();
    // Ranks canvases against each other: the intro's cover uses 100 so that it can hide the scene,
    // the title's canvas 10.
    canvas->SetSortingOrder(sortingOrder);
    return object;
}

// Both anchors are the same point, a fraction of the parent, so the size is fixed and does not
// stretch. Anchor (0.5, 0.2) with a zero position centres the element halfway across and a fifth
// of the way up.
engine::RectTransform* UiElement(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 position,
                                 Vector2 size) {
    GameObject* object = GameObject::Create(name, parent);
    engine::RectTransform* rect = engine::RectTransform::Of(object);
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

// Anchors at opposite corners with a zero size delta make the element match its parent at any
// size. It fills the screen when its parent does, as a canvas would.
engine::RectTransform* FullScreenElement(const std::string& name, engine::Transform* parent) {
    GameObject* object = GameObject::Create(name, parent);
    engine::RectTransform* rect = engine::RectTransform::Of(object);
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    return rect;
}

engine::Image* AddImage(engine::RectTransform* rect, std::string_view sprite, const Color& color, bool takesTouches) {
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    // An empty name skips the library lookup and leaves the image with its colour alone.
    if (!sprite.empty()) image->SetSprite(engine::SpriteLibrary::Get(sprite));
    image->SetColor(color);
    // Pass false for decoration such as halos and flashes, or it would catch taps meant for a
    // button beneath it.
    image->SetRaycastTarget(takesTouches);
    return image;
}

engine::Text* AddLabel(engine::RectTransform* rect, const std::string& text, int fontSize, const Color& color) {
    auto* label = rect->gameObject()->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetFontStyle(engine::FontStyle::Bold);
    // Lets a tap on the words reach the button's own image under them.
    label->SetRaycastTarget(false);
    return label;
}

}  // namespace content::startup
