// The "Demo" scene: a showcase of the presentation layer (sprites from the
// library in sorting order, text, particles, a neon line, trails, the grid).
#include <cmath>
#include <vector>

#include "content/Content.h"
#include "engine/render/AfterImageTrail.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/VectorGrid.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace content {

namespace {
using namespace engine;

// Back to front, as the game draws them.
const std::vector<std::string> kGameSortingLayers{
    "Background", "BackgroundElements", "Cabin", "DefaultMinus1", "Default", "DefaultPlus1", "TrailLayer",
    "BoardElements", "SecondFloor", "Ball", "BoardInternalUI", "BoardInternalUIPlus", "UI", "UIPlus1"};

// Opaque palette shared by the builders below; where a fade or a faint tint is needed, the call
// site derives it with WithAlpha instead of adding another constant.
const Color kCyan = Color::FromHex(0x35e8ff);
const Color kMagenta = Color::FromHex(0xff3fd2);
const Color kViolet = Color::FromHex(0x8a5cff);
const Color kAmber = Color::FromHex(0xffb62e);
const Color kLime = Color::FromHex(0x7dff6a);

// Moves the orbiters and stirs the grid.
class DemoMotion : public Behaviour {
public:
    // Borrowed pointers, filled in by BuildMovers once the component exists. Update skips a null
    // one, and the grid is stirred only when the ball is set too.
    Transform* ball = nullptr;
    Transform* comet = nullptr;
    VectorGrid* grid = nullptr;

    void Update() override {
        // Both paths are worked out from the absolute time, not added up frame by frame, so they
        // do not drift and do not depend on the frame rate.
        const float t = Time::time();
        // An ellipse around (0, -1.2), 3 units to each side and 1.6 up and down, with a lap of 2
        // pi / 1.7, about 3.7 seconds. At t = 0 it gives (3, -1.2), the place where BuildMovers
        // puts the ball.
        if (ball) ball->SetPosition({std::cos(t * 1.7f) * 3.0f, -1.2f + std::sin(t * 1.7f) * 1.6f, 0.0f});
        // The height swings at twice the rate of the side movement, so the comet sweeps back and
        // forth along one arch instead of circling: y is 3.4 at x = 0 and 1.8 at either end, x =
        // 3.2 or -3.2.
        if (comet) comet->SetPosition({std::sin(t * 1.1f) * 3.2f, 2.6f + std::cos(t * 2.2f) * 0.8f, 0.0f});
        // Reads the ball's position after the move above, so the push is centred where the ball
        // stands in this frame.
        if (grid && ball) grid->ApplyForce(ball->position(), 0.35f, 1.6f);
    }
};

// An object at a position (local to the parent when there is one).
GameObject* Make(const std::string& name, Vector3 position, Transform* parent = nullptr) {
    // Without a parent the local position is also the world position; under a scaled parent the
    // offset and the size are scaled with it.
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(position);
    return go;
}

// Returns the renderer so that callers can go on to set a scale or a material, which this helper
// leaves alone.
SpriteRenderer* AddSprite(GameObject* go, const std::string& sprite, const Color& color, const std::string& layer,
                          int order) {
    auto* r = go->AddComponent<SpriteRenderer>();
    r->SetSprite(sprite);
    r->SetColor(color);
    r->SetSortingLayerName(layer);
    r->SetSortingOrder(order);
    return r;
}

TextMesh* AddText(GameObject* go, const std::string& text, int fontSize, float characterSize, const Color& color,
                  FontStyle style = FontStyle::Normal) {
    auto* t = go->AddComponent<TextMesh>();
    t->SetText(text);
    t->SetFontSize(fontSize);
    t->characterSize = characterSize;
    t->SetColor(color);
    t->fontStyle = style;
    // All the demo's text goes on one late layer, so it stays in front of the shapes, movers and
    // particles whatever their orders are.
    t->SetSortingLayerName("UI");
    return t;
}

void BuildBackdrop() {
    // The camera stands 10 units in front of the z = 0 plane on which the rest of the demo is laid
    // out.
    GameObject* camera = Make("Main Camera", {0, 0, -10});
    camera->SetTag("MainCamera");
    auto* cam = camera->AddComponent<Camera>();
    cam->SetOrthographicSize(8.0f);
    cam->SetBackgroundColor(Color::FromHex(0x05040f));

    AddSprite(Make("Space", {0, 0, 0}), "SpaceBackground", Color::White(), "Background", 0);
}

// Hands the grid back because BuildMovers needs it for the ball to stir.
VectorGrid* BuildGrid() {
    GameObject* go = Make("Grid", {0, 0, 0});
    auto* grid = go->AddComponent<VectorGrid>();
    // At a spacing of 0.5 this makes 18 cells across and 32 up.
    grid->size = {9.0f, 16.0f};
    grid->spacing = {0.5f, 0.5f};
    grid->SetThickLineSpawnColor(Color(0.2f, 0.45f, 1.0f, 0.5f));
    grid->SetSortingLayerName("BackgroundElements");
    // Kept between the settings above and the lights below, so the glow is laid on a grid that has
    // just been reset.
    grid->ResetGrid();
    // Soft rings of light, wide and faint first, narrow and strong last.
    const float rings[][2] = {{1.5f, 0.1f}, {1.1f, 0.3f}, {0.8f, 0.55f}, {0.5f, 0.9f}};
    // The first column scales a radius of 3, giving 4.5, 3.3, 2.4 and 1.5; the second is the
    // strength. The centre is that of the ball's ellipse in DemoMotion, so the ball circles the
    // glow.
    for (const auto& ring : rings) grid->ApplyLight({0, -1.2f, 0}, 3.0f * ring[0], kMagenta.WithAlpha(ring[1]), true);
    return grid;
}

void BuildTitle() {
    AddText(Make("Title", {0, 6.4f, 0}), "ORVANE", 60, 0.2f, kCyan, FontStyle::Bold);
    AddText(Make("Subtitle", {0, 5.3f, 0}), "space pinball engine", 40, 0.1f, Color(0.85f, 0.8f, 1.0f));
    AddText(Make("Digits", {0, 4.6f, 0}), "0123456789", 40, 0.1f, kAmber);
}

void BuildSortingShowcase() {
    // Three overlapping shapes: the star is on a later layer, so it is drawn
    // over the others although its order is the lowest.
    auto* box = AddSprite(Make("Box", {-0.7f, 0.9f, 0}), "RoundedBox", kViolet, "Default", 0);
    box->transform()->SetLocalScale({1.6f, 1.6f, 1});
    // On the same layer as the box, so here the order decides: 1 over 0 puts the circle in front.
    auto* circle = AddSprite(Make("Circle", {0.3f, 0.9f, 0}), "Circle", kMagenta, "Default", 1);
    circle->transform()->SetLocalScale({1.5f, 1.5f, 1});
    auto* star = AddSprite(Make("Star", {1.1f, 0.9f, 0}), "Star", kAmber, "BoardElements", -5);
    star->transform()->SetLocalScale({1.7f, 1.7f, 1});
    AddText(Make("SortingLabel", {0.2f, -0.2f, 0}), "layer > order > creation", 40, 0.07f, Color(0.8f, 0.85f, 1.0f));

    // A row of library shapes.
    const struct {
        const char* sprite;
        Color color;
    } row[] = {{"Ring", kCyan},       {"Capsule", kLime},  {"Arrow", kAmber},   {"Hexagon", kViolet},
               {"Diamond", kMagenta}, {"Triangle", kCyan}, {"Plus", kLime},     {"Chevron", kAmber}};
    // The bound is written by hand and must match the row above. Eight shapes one unit apart run
    // from x = -3.5 to 3.5, centred on the screen, and each object is named after its sprite.
    for (int i = 0; i < 8; ++i) {
        auto* r = AddSprite(Make(row[i].sprite, {-3.5f + i * 1.0f, 3.4f, 0}), row[i].sprite, row[i].color, "Default", 0);
        r->transform()->SetLocalScale({0.7f, 0.7f, 1});
    }
    // Glyph sprites.
    const char* glyphs[] = {"LetterG", "LetterO", "Digit4", "Digit2"};
    // The bound matches the four glyphs; the first two, the letters, are magenta and the digits
    // cyan.
    for (int i = 0; i < 4; ++i) {
        auto* r = AddSprite(Make(glyphs[i], {-3.6f + i * 0.7f, -6.9f, 0}), glyphs[i], i < 2 ? kMagenta : kCyan, "UI", 0);
        r->transform()->SetLocalScale({0.8f, 0.8f, 1});
    }
}

void BuildLaser() {
    auto* line = Make("Laser", {0, 0, 0})->AddComponent<LineRenderer>();
    line->SetPositions({{-4.2f, -3.6f, 0}, {-2.6f, -2.4f, 0}, {-1.0f, -3.6f, 0}, {0.6f, -2.4f, 0}, {2.2f, -3.6f, 0},
                        {4.2f, -2.2f, 0}});
    line->SetWidth(0.22f, 0.22f);
    // The colour runs from cyan at the first point to magenta at the last, while the width stays
    // the same all along.
    line->SetColors(kCyan, kMagenta);
    line->SetSortingLayerName("BoardElements");
}

void BuildParticles() {
    // A fountain of embers.
    GameObject* fountain = Make("Fountain", {-2.2f, -6.3f, 0});
    auto* ps = fountain->AddComponent<ParticleSystem>();
    ps->main.startLifetime = MinMaxFloat(1.2f, 1.8f);
    ps->main.startSpeed = MinMaxFloat(4.0f, 6.0f);
    ps->main.startSize = MinMaxFloat(0.25f, 0.45f);
    ps->main.gravityModifier = 0.45f;
    ps->main.startColor = kAmber;
    ps->main.simulationSpace = ParticleSystem::SimulationSpace::World;
    // With lifetimes of 1.2 to 1.8 seconds, 70 embers a second keep about 105 alive at once;
    // raising either number raises that load.
    ps->emission.rateOverTime = 70.0f;
    ps->shape.angle = 14.0f;
    ps->shape.radius = 0.15f;
    ps->colorOverLifetime.enabled = true;
    // Colour keys come first, then alpha keys. Alpha reaches zero exactly at the end of life, so
    // embers fade away rather than vanish abruptly.
    ps->colorOverLifetime.color.SetKeys({{Color(1, 0.9f, 0.5f), 0.0f}, {kMagenta, 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    ps->SetSortingLayerName("BoardElements");
    ps->SetSortingOrder(5);

    // Sparkles bursting from a point, on a loop.
    GameObject* burst = Make("Sparkles", {2.4f, -5.4f, 0});
    auto* sparks = burst->AddComponent<ParticleSystem>();
    sparks->main.duration = 0.8f;
    sparks->main.startLifetime = MinMaxFloat(0.5f, 0.9f);
    sparks->main.startSpeed = MinMaxFloat(2.0f, 4.5f);
    sparks->main.startSize = MinMaxFloat(0.12f, 0.22f);
    sparks->main.drag = 1.5f;
    sparks->main.startColor = kCyan;
    sparks->main.randomBetweenColors = true;
    sparks->main.startColor2 = kLime;
    // No steady stream: the sparkles come from the burst alone, 40 at the start of each 0.8 second
    // cycle. The longest-lived last 0.9 seconds, so a few still show when the next burst begins.
    sparks->emission.rateOverTime = 0.0f;
    sparks->emission.bursts = {{0.0f, 40, 1, 0.01f}};
    sparks->shape.shapeType = ParticleSystem::ShapeType::Circle;
    sparks->shape.radius = 0.1f;
    sparks->sprite = SpriteLibrary::Get("Spark");
    sparks->velocityStretch = 0.06f;
    sparks->SetSortingLayerName("BoardElements");
    // The flare marks the point the sparks fly from; its position repeats the burst's and has to
    // be moved with it.
    AddSprite(Make("SparkCore", {2.4f, -5.4f, 0}), "Flare", kCyan, "BoardElements", 4)->transform()->SetLocalScale({1.4f, 1.4f, 1});
}

void BuildMovers(VectorGrid* grid) {
    GameObject* ball = Make("Ball", {3.0f, -1.2f, 0});
    ball->transform()->SetLocalScale({0.6f, 0.6f, 1});
    AddSprite(ball, "Ball", Color(0.8f, 0.95f, 1.0f), "Ball", 10);
    // A child of the ball, so it follows without code of its own and inherits the 0.6 scale: 2.6
    // becomes 1.56 in the world. Order 9 keeps it just behind the ball's 10.
    auto* glow = AddSprite(Make("BallGlow", {0, 0, 0}, ball->transform()), "Glow", kCyan, "Ball", 9);
    glow->SetSharedMaterial(Material::DefaultAdditive());
    glow->transform()->SetLocalScale({2.6f, 2.6f, 1});
    auto* trail = Make("BallTrail", {0, 0, 0}, ball->transform())->AddComponent<TrailRenderer>();
    // The ball moves at about 2.7 to 5.1 units a second, so half a second of trail is roughly 1.4
    // to 2.6 units long. It narrows to nothing and turns transparent towards its tail.
    trail->time = 0.5f;
    trail->SetWidth(0.55f, 0.0f);
    trail->SetColors(kCyan, kViolet.WithAlpha(0.0f));
    trail->SetSortingLayerName("TrailLayer");

    GameObject* comet = Make("Comet", {0, 2.6f, 0});
    comet->transform()->SetLocalScale({0.55f, 0.55f, 1});
    AddSprite(comet, "Star4", Color::White(), "Ball", 10);
    auto* after = comet->AddComponent<AfterImageTrail>();
    after->rainbow = true;
    after->interval = 0.0f;  // a copy every frame
    after->lifetime = 0.5f;
    after->startAlpha = 0.8f;
    after->SetSortingLayerName("Ball");
    // Below the comet's own 10, and below the ball and its glow on the same layer, so the copies
    // pass behind all three.
    after->SetSortingOrder(8);

    auto* motion = Make("DemoMotion", {0, 0, 0})->AddComponent<DemoMotion>();
    motion->ball = ball->transform();
    motion->comet = comet->transform();
    motion->grid = grid;
}

// Layers are declared before any builder names one, and the grid is built before the movers that
// take it. Without a current runtime or a registered UI template the scene still stands, just
// without that UI.
void BuildDemo() {
    // The game declares its layers at start-up; until then the demo declares the same order.
    if (SortingLayer::layers().size() <= 1) SortingLayer::SetLayers(kGameSortingLayers);
    BuildBackdrop();
    VectorGrid* grid = BuildGrid();
    BuildTitle();
    BuildSortingShowcase();
    BuildLaser();
    BuildParticles();
    BuildMovers(grid);
    // The UI and sound of the demo join when they are registered.
    if (Runtime* rt = Runtime::Current())
        if (const Template* ui = rt->registry().FindTemplate("Demo/Ui")) Instantiate(*ui);
}
}  // namespace

void RegisterDemo(engine::Registry& registry) { registry.AddScene("Demo", &BuildDemo); }

}  // namespace content
