// The level board's hit targets: a cluster of three bumpers under the top
// lanes with a ring rope on each side, the row of balloons that spell the
// letters mission's word, and two rocks above the slingshots.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "content/boards/LevelFeatures.h"
#include "content/boards/NeonPieces.h"
#include "content/boards/OrvaneBoardGeometry.h"
#include "engine/motion/Animator.h"
#include "engine/motion/AnimatorController.h"
#include "engine/motion/SkeletonAnimation.h"
#include "engine/motion/SkeletonData.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Material.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/board/Bumper2d.h"
#include "game/board/ChangeableColorBumper.h"
#include "game/board/Dropper.h"
#include "game/board/RingRope.h"
#include "game/board/RockCollider.h"
#include "game/core/GlobalDeclarations.h"

namespace content::board {

namespace {

using orvane::GlobalDeclarations;

// Builds the level board's hit targets from the layout tables below. Each builder makes a named
// object, sets its layer and tag through MakeSolid, puts the collider on that object and hangs the
// animated picture pieces below it, so movement in the picture leaves the collision shape alone.
// Game components go on after the parts they work with. Animator clips and skeletons are built
// once and shared by address, while cap sprites are recipes that must be registered under a name
// before the sprite library is asked for them.
constexpr std::string_view kElements = GlobalDeclarations::SortingLayers::BoardElements;

// ---- Layout ---------------------------------------------------------------------

struct BumperSpot {
    const char* name;
    Point position;
    std::uint32_t colour;
    // When set, BuildBumper also adds the component that holds the caps of kCapColours; the other
    // bumpers keep the single cap of their own colour.
    bool changesColour;
};
// Drives the collider, the cap's pixels per unit and the picture's scale together, so changing it
// resizes the whole bumper.
constexpr float kBumperRadius = 0.6f;
constexpr BumperSpot kBumpers[] = {
    {"LeftBumper", {-1.9f, 5.4f}, 0x35e8ff, false},
    {"RightBumper", {1.9f, 5.4f}, 0xff3fd2, false},
    {"BottomBumper", {0.0f, 3.3f}, 0xffb62e, true},
};
// The caps the colour-changing bumper cycles through, starting with its own.
constexpr std::array<std::uint32_t, 3> kCapColours{0xffb62e, 0x7dff6a, 0x8a5cff};

// The left ring rope, top to bottom; the right one is its mirror.
constexpr Point kLeftRingRope[] = {{-3.6f, 4.3f}, {-3.0f, 2.5f}};

// Each letter ends up in an object name, a Dropper's text and an objective id, so a repeated
// letter would give two balloons the same name and id.
constexpr char kWord[] = "ORVANE";
constexpr float kBalloonRowY = -2.5f;
// Centres six balloons on x = 0: half of five gaps of 1.1 is 2.75. A word of another length needs
// a new value here.
constexpr float kBalloonFirstX = -2.75f;
// Must stay above twice kBalloonRadius or neighbouring colliders overlap; now 1.1 - 0.84 leaves a
// gap of 0.26.
constexpr float kBalloonSpacing = 1.1f;
constexpr float kBalloonRadius = 0.42f;

// Inside the lines from the flippers to the ramps, not across them: a rock
// further out stopped every shot that could climb the ramps.
constexpr Point kLeftRock{-2.0f, -4.3f};

const engine::PhysicsMaterial2D kBumperMaterial{"Metal", 0.1f, 0.3f};
const engine::PhysicsMaterial2D kRopeMaterial{"Rubber", 0.1f, 0.6f};
const engine::PhysicsMaterial2D kBalloonMaterial{"Rubber", 0.2f, 0.2f};
const engine::PhysicsMaterial2D kRockMaterial{"Wall", 0.3f, 0.25f};

// Sets only the layer and tag; the caller adds the collider that makes the part solid.
void MakeSolid(GameObject* part, int layer, std::string_view tag) {
    part->SetLayer(layer);
    part->SetTag(std::string(tag));
}

// ---- Sprites ----------------------------------------------------------------------

std::string CapSprite(std::uint32_t colour) { return "BumperCap" + std::to_string(colour); }

// A bumper's cap: a dark dome inside a bright neon rim of its colour.
void RegisterCapSprite(std::uint32_t hex) {
    // The name holds the colour as a decimal number: 0xffb62e gives "BumperCap16758318". One
    // colour therefore means one shared sprite.
    const std::string name = CapSprite(hex);
    // The bottom bumper's colour comes through here twice, once for its own cap and once as the
    // first of kCapColours; the second call stops here.
    if (engine::SpriteLibrary::HasRecipe(name)) return;
    // The colour is captured by value, because the recipe may run after this function has
    // returned.
    engine::SpriteLibrary::AddRecipe(name, [hex](const std::string& spriteName) {
        // Affects sharpness, not size on the board: 128 * 0.46 is 58.88 pixels, and dividing by
        // the radius 0.6 gives about 98.1 pixels per unit.
        constexpr int kSize = 128;
        engine::PixelCanvas canvas(kSize, kSize);
        const Color colour = Color::FromHex(hex);
        engine::ShapeStyle dome;
        dome.color = Color::Lerp(Color::FromHex(0x0b1030), colour, 0.18f);
        dome.innerBrightness = 0.6f;
        dome.glowStrength = 0.0f;
        canvas.DrawShape([](Vector2 p) { return engine::PixelCanvas::Circle(p, 0.46f); }, 0.5f, dome);
        engine::ShapeStyle rim;
        rim.color = colour;
        rim.glowRadius = 0.04f;
        rim.glowStrength = 0.8f;
        // Taking the absolute distance to a circle of 0.42 and subtracting 0.035 turns the disc
        // into a band from 0.385 to 0.455, just inside the dome's edge at 0.46.
        canvas.DrawShape([](Vector2 p) { return std::abs(engine::PixelCanvas::Circle(p, 0.42f)) - 0.035f; }, 0.5f,
                         rim);
        engine::ShapeStyle core;
        core.color = Color::Lerp(colour, Color::White(), 0.5f);
        core.glowStrength = 0.5f;
        canvas.DrawShape([](Vector2 p) { return engine::PixelCanvas::Circle(p, 0.12f); }, 0.5f, core);
        // The dome's edge (0.46 of the canvas) meets the collider's radius.
        return canvas.ToSprite(spriteName, static_cast<float>(kSize) * 0.46f / kBumperRadius);
    });
}

// ---- Bumpers ----------------------------------------------------------------------

// The hit clip flashes the neon ring and its glow and kicks the ring out; the
// soft one (a shot bouncing off) only glimmers. The resting clip breathes.
const engine::AnimatorController& BumperClips() {
    // Built on the first call and kept for the life of the program, so the address handed to each
    // bumper's Animator stays valid.
    static const engine::AnimatorController clips = [] {
        engine::AnimatorController c;
        c.name = "Bumper";
        engine::AnimationClip hit("BumperHit", 0.3f);
        // "Ring", "Glow" and "Flash" are the names of the Picture's children in BuildBumper;
        // renaming a child there means renaming it here.
        hit.Curve("Ring", "localScale.x", {{0.0f, 1.0f}, {0.06f, 1.3f}, {0.3f, 1.0f}});
        hit.Curve("Ring", "localScale.y", {{0.0f, 1.0f}, {0.06f, 1.3f}, {0.3f, 1.0f}});
        // Ends at 0.35, the alpha the glow is created with and one inside the idle clip's range of
        // 0.3 to 0.42, so the return to rest shows no large jump.
        hit.Curve("Glow", "SpriteRenderer.color.a", {{0.0f, 1.0f}, {0.3f, 0.35f}});
        hit.Curve("Flash", "SpriteRenderer.color.a", {{0.0f, 0.9f}, {0.18f, 0.0f}});
        engine::AnimationClip soft("BumperSoftHit", 0.2f);
        soft.Curve("Glow", "SpriteRenderer.color.a", {{0.0f, 0.6f}, {0.2f, 0.35f}});
        engine::AnimationClip idle("BumperIdle", 2.4f, true);
        // First and last keys are both 0.3, so the loop has no visible seam.
        idle.Curve("Glow", "SpriteRenderer.color.a",
                   engine::AnimationCurve({{0.0f, 0.3f}, {1.2f, 0.42f}, {2.4f, 0.3f}}, engine::CurveInterpolation::Smooth));
        // Hit, soft hit, idle: the same order as the slingshot face's clips, which also serve a
        // Bumper2d. The default state is chosen by name, not by place in this list.
        c.Add(std::move(hit)).Add(std::move(soft)).Add(std::move(idle));
        c.defaultState = "BumperIdle";
        return c;
    }();
    return clips;
}

// Puts the collider, cap and game components on the bumper itself and the animated pieces under a
// "Picture" child, so the ring can kick out without the collider growing.
void BuildBumper(Transform* parent, const BumperSpot& spot) {
    const Color colour = Color::FromHex(spot.colour);
    GameObject* bumper = MakeObject(spot.name, parent, ToVector3(spot.position));
    MakeSolid(bumper, GlobalDeclarations::Layers::Bumper, GlobalDeclarations::Tags::Bumper);
    auto* circle = bumper->AddComponent<engine::CircleCollider2D>();
    circle->SetRadius(kBumperRadius);
    circle->SetSharedMaterial(kBumperMaterial);
    // The cap is the bumper's own renderer: hit sparks sort just over it.
    RegisterCapSprite(spot.colour);
    AddSprite(bumper, CapSprite(spot.colour), Color::White(), kElements, 4);

    // The picture is sized once; its parts are animated around scale 1.
    GameObject* picture = MakeObject("Picture", bumper->transform());
    // With a radius of 0.6 this gives a scale of 1.44. The clips write scales near 1 to the ring,
    // a child, so they never overwrite this value.
    picture->transform()->SetLocalScale({2.4f * kBumperRadius, 2.4f * kBumperRadius, 1.0f});
    GameObject* glow = MakeObject("Glow", picture->transform());
    AddSprite(glow, "GlowSoft", colour.WithAlpha(0.35f), kElements, 1, 2.0f)
        ->SetSharedMaterial(engine::Material::DefaultAdditive());
    GameObject* ring = MakeObject("Ring", picture->transform());
    AddSprite(ring, "Ring", Color::Lerp(colour, Color::White(), 0.25f), kElements, 5)
        ->SetSharedMaterial(engine::Material::DefaultAdditive());
    GameObject* flash = MakeObject("Flash", picture->transform());
    // Starts at alpha 0 and stays unseen until the hit clip raises it to 0.9; that clip brings it
    // back to 0 after 0.18 seconds.
    AddSprite(flash, "Glow", Color::White().WithAlpha(0.0f), kElements, 6, 1.1f)
        ->SetSharedMaterial(engine::Material::DefaultAdditive());
    // The Animator sits on the picture because the clips name its direct children.
    picture->AddComponent<engine::Animator>()->SetController(&BumperClips());

    auto* kick = bumper->AddComponent<orvane::Bumper2d>();
    // Points at the object that carries the Animator, as the slingshot kicker does with itself.
    kick->bumperSprite = picture;

    if (!spot.changesColour) return;
    auto* colours = bumper->AddComponent<orvane::ChangeableColorBumper>();
    // The order of kCapColours becomes the order of BumperSprites. Each recipe is registered
    // before the library is asked for the sprite.
    for (std::uint32_t hex : kCapColours) {
        RegisterCapSprite(hex);
        colours->BumperSprites.push_back(engine::SpriteLibrary::Get(CapSprite(hex)));
    }
    // Index 0 is the colour the bumper's own cap was drawn with, so the first entry of kCapColours
    // must stay equal to the bottom bumper's colour in kBumpers.
    colours->StartingIndex = 0;
}

// ---- Ring ropes ---------------------------------------------------------------------

const engine::SkeletonData& RopeSkeleton() {
    static const engine::SkeletonData data = [] {
        engine::SkeletonData d;
        d.name = "RingRope";
        engine::SkeletonLook twang;
        twang.pulse = {0.0f, 0.0f, 0.0f};
        twang.swing = 2.5f;
        twang.cycles = 3.0f;
        twang.startAlpha = 1.0f;
        twang.endAlpha = 1.0f;
        // The twang starts 8 percent too large and settles at scale 1, the band's size at rest;
        // alpha is 1 at both ends.
        twang.startScale = 1.08f;
        twang.endScale = 1.0f;
        d.Add("hit", 0.3f, twang);
        return d;
    }();
    return data;
}

// Takes the ends in the parent's space and needs at least one point, since it reads the front and
// back. The rope object sits midway between them and everything else is placed relative to it.
void BuildRingRope(Transform* parent, const std::string& name, const std::vector<Vector2>& ends) {
    const Vector2 middle = 0.5f * (ends.front() + ends.back());
    GameObject* rope = MakeObject(name, parent, {middle.x, middle.y, 0.0f});
    MakeSolid(rope, GlobalDeclarations::Layers::Bumper, GlobalDeclarations::Tags::Bumper);
    std::vector<Vector2> local;
    // For the left rope the middle is (-3.3, 3.4), so the ends become (-0.3, 0.9) and (0.3, -0.9).
    for (const Vector2& p : ends) local.push_back(p - middle);
    auto* edge = rope->AddComponent<engine::EdgeCollider2D>();
    edge->SetPoints(local);
    // Gives the line thickness: 0.08 to either side makes the rope 0.16 across for the ball.
    edge->SetEdgeRadius(0.08f);
    edge->SetSharedMaterial(kRopeMaterial);

    // The band has its own object so that the twang moves only the drawn line; the collider and
    // the posts belong to the rope and stay still.
    GameObject* band = MakeObject("Band", rope->transform());
    AddNeonLine(band, local, {Color::FromHex(0xff3fd2), Color::FromHex(0xff3f9a).WithAlpha(0.5f), 0.12f, 0.55f});
    auto* twang = band->AddComponent<engine::SkeletonAnimation>();
    twang->SetSkeletonData(&RopeSkeleton());
    for (const Vector2& end : local) {
        GameObject* post = MakeObject("Post", rope->transform(), {end.x, end.y, 0.0f});
        AddSprite(post, "Disc", Color::FromHex(0xffb62e), kElements, 3, 0.26f);
        AddGlow(post, Color::FromHex(0xffb62e, 0.5f), 1.4f, kElements, 0);
    }
    rope->AddComponent<orvane::RingRope>();
}

// ---- Balloons --------------------------------------------------------------------------

const engine::SkeletonData& BalloonSkeleton() {
    static const engine::SkeletonData data = [] {
        engine::SkeletonData d;
        d.name = "Balloon";
        engine::SkeletonLook inflating;
        // Grows from a tenth to full size, the scale at which the explosion later starts.
        inflating.startScale = 0.1f;
        inflating.endScale = 1.0f;
        d.Add("inflating", 0.35f, inflating);
        engine::SkeletonLook idle;
        idle.bob = {0.0f, 0.05f, 0.0f};
        idle.swing = 4.0f;
        d.Add("idle", 2.2f, idle);
        engine::SkeletonLook explosion;
        explosion.startScale = 1.0f;
        // The pop swells to 1.7 times the size while fading to nothing, all within 0.18 seconds.
        explosion.endScale = 1.7f;
        explosion.startAlpha = 1.0f;
        explosion.endAlpha = 0.0f;
        d.Add("explosion", 0.18f, explosion);
        return d;
    }();
    return data;
}

// One colour per letter of the present word; BuildBalloon wraps round with a modulo, so a longer
// word would repeat colours.
constexpr std::array<std::uint32_t, 6> kBalloonColours{0xff3fd2, 0x35e8ff, 0x7dff6a, 0xffb62e, 0x8a5cff, 0xff3f5a};

// Makes one letter's target: the collider and Dropper on the root, with the plate, the balloon
// picture and the letter label as separate children.
void BuildBalloon(Transform* parent, int index, char letter, bool theaterRelated) {
    const Color colour = Color::FromHex(kBalloonColours[static_cast<std::size_t>(index) % kBalloonColours.size()]);
    // For example, index 2 lands at -2.75 + 2.2 = -0.55.
    const float x = kBalloonFirstX + kBalloonSpacing * static_cast<float>(index);
    GameObject* balloon = MakeObject(std::string("Balloon") + letter, parent, {x, kBalloonRowY, 0.0f});
    MakeSolid(balloon, GlobalDeclarations::Layers::Bumper, GlobalDeclarations::Tags::Bumper);
    auto* circle = balloon->AddComponent<engine::CircleCollider2D>();
    circle->SetRadius(kBalloonRadius);
    circle->SetSharedMaterial(kBalloonMaterial);

    // The lit plate behind the letter, shown once the balloon is popped.
    GameObject* plate = MakeObject("Background", balloon->transform());
    // Sorting order 4 keeps the plate behind the balloon's body at 5, and the label at 8 lies over
    // both.
    AddSprite(plate, "RoundedBox", colour.WithAlpha(0.9f), kElements, 4, 0.8f);
    AddGlow(plate, colour.WithAlpha(0.6f), 1.8f, kElements, 3);

    GameObject* graphics = MakeObject("DropperGraphics", balloon->transform());
    GameObject* body = MakeObject("Balloon", graphics->transform());
    // The size is the diameter, 0.84, so the picture matches the collider.
    AddSprite(body, "Ball", colour, kElements, 5, 2.0f * kBalloonRadius);
    // A child of the body, so it follows the body as that grows and bobs.
    GameObject* sheen = MakeObject("Glow", body->transform());
    AddSprite(sheen, "GlowSoft", colour.WithAlpha(0.45f), kElements, 2, 2.0f)
        ->SetSharedMaterial(engine::Material::DefaultAdditive());
    auto* skeleton = body->AddComponent<engine::SkeletonAnimation>();
    skeleton->SetSkeletonData(&BalloonSkeleton());

    GameObject* label = MakeObject("ActivatedCharacter", balloon->transform());
    // Only the look is set here; the letter itself is given to the Dropper below.
    auto* text = label->AddComponent<engine::TextMesh>();
    text->SetFontSize(48);
    text->characterSize = 0.11f;
    text->fontStyle = engine::FontStyle::Bold;
    text->SetColor(Color::White());
    text->SetSortingLayerName(kElements);
    text->SetSortingOrder(8);

    auto* dropper = balloon->AddComponent<orvane::Dropper>();
    dropper->Text = std::string(1, letter);
    dropper->IsTheaterRelated = theaterRelated;
    // Replaces the list with a single id, "LetterO" for the first balloon. The letters mission has
    // to use the same spelling.
    dropper->MatchingObjectiveIds = {std::string("Letter") + letter};
}

// ---- Rocks ---------------------------------------------------------------------------

std::vector<Vector2> RockOutline() {
    // Seven corners, counterclockwise around the rock's own origin. The shape is uneven, so the
    // right rock has to flip it to be a true mirror image.
    return {{0.48f, 0.05f}, {0.28f, 0.4f}, {-0.12f, 0.46f}, {-0.45f, 0.2f}, {-0.42f, -0.22f}, {-0.08f, -0.44f},
            {0.34f, -0.3f}};
}

void BuildRock(Transform* parent, const std::string& name, Point position, bool mirrored) {
    GameObject* rock = MakeObject(name, parent, ToVector3(position));
    // Tagged as boundary on the terrain layer, unlike the bumpers, ropes and balloons, which share
    // the bumper layer and tag.
    MakeSolid(rock, GlobalDeclarations::Layers::Terrain, GlobalDeclarations::Tags::Boundary);
    std::vector<Vector2> outline = RockOutline();
    // Flipping x also reverses the corner order to clockwise.
    if (mirrored)
        for (Vector2& p : outline) p.x = -p.x;
    auto* polygon = rock->AddComponent<engine::PolygonCollider2D>();
    polygon->SetPoints(outline);
    polygon->SetSharedMaterial(kRockMaterial);

    GameObject* body = MakeObject("Body", rock->transform());
    AddSprite(body, "Hexagon", Color::FromHex(0x4a5270), kElements, 2, 0.95f);
    // Uses the same points as the collider, so the visible edge is the edge the ball meets.
    AddNeonLine(rock, outline, {Color::FromHex(0xc9a8ff), Color::FromHex(0x8a5cff).WithAlpha(0.55f), 0.1f, 0.5f},
                true);
    rock->AddComponent<orvane::RockCollider>();
}

}  // namespace

// Without a board it builds nothing. Each kind of target gets its own group object, and the
// builders place their parts relative to that group.
void BuildBumperFeatures(const LevelBoardParts& parts) {
    Transform* board = parts.board;
    if (!board) return;

    GameObject* cluster = MakeObject("BumperCluster", board);
    for (const BumperSpot& spot : kBumpers) BuildBumper(cluster->transform(), spot);

    GameObject* ropes = MakeObject("RingRopes", board);
    BuildRingRope(ropes->transform(), "LeftRingRope", Points(kLeftRingRope));
    BuildRingRope(ropes->transform(), "RightRingRope", MirroredPoints(kLeftRingRope));

    GameObject* balloons = MakeObject("Balloons", board);
    // sizeof counts the closing zero of the string, so 7 - 1 gives six letters.
    constexpr int kLetters = static_cast<int>(sizeof(kWord)) - 1;
    // The first and last balloons, O and E here, are the ones marked as theater related.
    for (int i = 0; i < kLetters; ++i)
        BuildBalloon(balloons->transform(), i, kWord[i], i == 0 || i == kLetters - 1);

    GameObject* rocks = MakeObject("Rocks", board);
    BuildRock(rocks->transform(), "LeftRock", kLeftRock, false);
    // Position and outline are mirrored separately: Mirror moves the rock across, and the flag
    // flips its shape.
    BuildRock(rocks->transform(), "RightRock", Mirror(kLeftRock), true);
}

}  // namespace content::board
