// How bumpers and slingshots look when struck: a colour-changing bumper shows
// the next of its pictures after every collision, round and round, and a
// slingshot's light flashes up and fades back each time it is switched on.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/board/ChangeableColorBumper.h"
#include "game/board/SlingshotLight.h"
#include "game/core/GlobalDeclarations.h"
#include "tests/game/support/BoardStatics.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

using GD = GlobalDeclarations;
using engine::Color;
using engine::GameObject;

// Starts each test from reset statics and without gravity, so a thrown body flies straight and
// does not fall back for a second hit after its bounce.
class BumperLooksTest : public testing_support::EngineTest {
protected:
    BumperLooksTest() {
        game_test::ResetBoardStatics();
        engine::Physics2D::SetGravity({0.0f, 0.0f});
    }
    ~BumperLooksTest() override {
        // The base class would drop runtime_ only after this body has run. Dropping it first ends
        // the scene's objects before the statics are reset, so nothing they do while going down is
        // left for the next test.
        runtime_.reset();
        game_test::ResetBoardStatics();
    }
};

// ---- Colour-changing bumper ------------------------------------------------------

struct ColorCase {
    // At most 4, the number of picture names in the test; startingIndex must stay below it because
    // it indexes the list.
    int sprites;
    int startingIndex;
    int hits;
    // Equals (startingIndex + hits) % sprites: 3 sprites from index 2 after 4 hits give 6 % 3 = 0,
    // and a single sprite stays at 0.
    int shownIndex;  // after the hits
};

void PrintTo(const ColorCase& c, std::ostream* os) {
    *os << c.sprites << " sprites from " << c.startingIndex << ", " << c.hits << " hits";
}

class ColorBumperTest : public BumperLooksTest, public ::testing::WithParamInterface<ColorCase> {};

TEST_P(ColorBumperTest, EveryCollisionShowsTheNextPictureAndTheLastWrapsToTheFirst) {
    const ColorCase& c = GetParam();
    const char* names[] = {"Circle", "Ring", "Star", "Hexagon"};
    std::vector<engine::Sprite*> sprites;
    for (int i = 0; i < c.sprites; ++i) sprites.push_back(engine::SpriteLibrary::Get(names[i]));

    // Built in one batch, so the bumper has its pictures and StartingIndex before the first frame
    // runs.
    rt().BeginBuild();
    GameObject* part = Create("ColorBumper");
    part->SetLayer(GD::Layers::Bumper);
    part->AddComponent<engine::CircleCollider2D>()->SetRadius(0.6f);
    auto* renderer = part->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite("Diamond");  // not one of its pictures: the first frame sets its own
    auto* bumper = part->AddComponent<ChangeableColorBumper>();
    bumper->BumperSprites = sprites;
    bumper->StartingIndex = c.startingIndex;

    // Whatever strikes it counts: a ball, a target, an untagged body.
    GameObject* thrower = Create("Thrower");
    thrower->SetLayer(GD::Layers::Ball);
    auto* body = thrower->AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(0.0f);
    thrower->AddComponent<engine::CircleCollider2D>()->SetRadius(0.25f);
    rt().EndBuild();
    Step();
    EXPECT_EQ(renderer->sprite(), sprites[static_cast<std::size_t>(c.startingIndex)]) << "the first frame";

    const char* tags[] = {"BALL", "TARGET", "Untagged"};
    for (int hit = 0; hit < c.hits; ++hit) {
        thrower->SetTag(tags[hit % 3]);
        // The circles touch at 0.6 + 0.25 = 0.85, so the thrower has 0.65 to go at 0.16 a step and
        // hits in the fifth of the 20 steps.
        thrower->transform()->SetPosition({0.0f, 1.5f, 0.0f});
        body->SetVelocity({0.0f, -8.0f});
        Step(20, 0.02);
        // Away out of touch before the next throw.
        body->SetVelocity({0.0f, 0.0f});
        thrower->transform()->SetPosition({20.0f, 20.0f, 0.0f});
        // Two steps apart end the contact, so the next throw begins a new collision instead of
        // carrying on the old one.
        Step(2, 0.02);
    }
    EXPECT_EQ(bumper->CurrentIndex(), c.shownIndex);
    EXPECT_EQ(renderer->sprite(), sprites[static_cast<std::size_t>(c.shownIndex)]);
}

INSTANTIATE_TEST_SUITE_P(Cycles, ColorBumperTest,
                         ::testing::Values(ColorCase{3, 0, 0, 0}, ColorCase{3, 0, 1, 1}, ColorCase{3, 1, 1, 2},
                                           ColorCase{3, 2, 1, 0}, ColorCase{3, 1, 2, 0}, ColorCase{3, 2, 4, 0},
                                           ColorCase{3, 0, 7, 1}, ColorCase{4, 3, 5, 0}, ColorCase{2, 1, 1, 0},
                                           ColorCase{1, 0, 3, 0}),
                         [](const ::testing::TestParamInfo<ColorCase>& info) {
                             return "Case" + std::to_string(info.index);
                         });

// ---- Slingshot light -------------------------------------------------------------

const Color kFrom{0.2f, 0.4f, 1.0f, 0.25f};
const Color kTo{1.0f, 0.9f, 0.3f, 1.0f};
constexpr float kTweenLength = 0.2f;
// Twenty frames to one TweenLength, so the moment of the peak can be placed to within a few
// hundredths of a second.
constexpr double kFrame = 0.01;

// Straight-line distance over the four channels, alpha included. From kFrom to kTo it is about
// 1.39, the scale for the limits used below.
float Distance(const Color& a, const Color& b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b) +
                     (a.a - b.a) * (a.a - b.a));
}

struct FlashCase {
    const char* name;
    // When the light is switched off and on again after the first switching
    // on, in seconds; negative for never.
    double switchedOnAgainAt;
};

void PrintTo(const FlashCase& c, std::ostream* os) { *os << c.name; }

class SlingshotFlashTest : public BumperLooksTest, public ::testing::WithParamInterface<FlashCase> {
protected:
    // A light at rest at its FromColor, switched off, as the slingshot's clip leaves it.
    void BuildLight() {
        light_ = Create("SlingshotLight");
        // Switched off before the component is added, so the first flash waits for the test's own
        // SetActive(true).
        light_->SetActive(false);
        renderer_ = light_->AddComponent<engine::SpriteRenderer>();
        renderer_->SetSprite("Glow");
        renderer_->SetColor(kFrom);
        auto* flash = light_->AddComponent<SlingshotLight>();
        flash->FromColor = kFrom;
        flash->ToColor = kTo;
        flash->TweenLength = kTweenLength;
        Step();
    }

    GameObject* light_ = nullptr;
    engine::SpriteRenderer* renderer_ = nullptr;
};

// Steps through one second and keeps the closest approach to ToColor with its time since the last
// switching on. The peak is thus found by search, without assuming the frame it falls on.
TEST_P(SlingshotFlashTest, FlashesUpToItsToColorAndFadesBackFromTheLastSwitchingOn) {
    const FlashCase& c = GetParam();
    BuildLight();
    EXPECT_EQ(renderer_->color(), kFrom) << "at rest while off";

    light_->SetActive(true);
    double t = 0.0;
    double lastOn = 0.0;
    bool again = c.switchedOnAgainAt >= 0.0;
    // Starts at the full range, so the first frame that moves towards ToColor already counts as
    // nearer.
    float nearestTo = Distance(kFrom, kTo);
    double nearestAt = -1.0;
    Color previous = renderer_->color();
    while (t < 1.0) {
        Step(1, kFrame);
        t += kFrame;
        // Compares with >= because t is a sum of small steps and may miss the exact value;
        // clearing the flag keeps the restart to one.
        if (again && t >= c.switchedOnAgainAt) {
            again = false;
            const Color before = renderer_->color();
            light_->SetActive(false);
            light_->SetActive(true);
            lastOn = t;
            // Takes over from where the colour stands: no jump to either end.
            EXPECT_LT(Distance(renderer_->color(), before), 1e-4f) << c.name;
            EXPECT_GT(Distance(renderer_->color(), kTo), 0.05f) << c.name << ": the first flash was not completed";
            // The search starts over with the restart. Otherwise, in the case at 0.3 s, the peak
            // the first flash reached near 0.2 s would stand as the nearest.
            nearestTo = Distance(renderer_->color(), kTo);
            nearestAt = -1.0;
        }
        const Color now = renderer_->color();
        // A smooth colour tween: no frame leaps across the whole range.
        EXPECT_LT(Distance(now, previous), 0.5f * Distance(kFrom, kTo)) << c.name << " at " << t;
        // The limit is half of 1.39, about 0.7 a frame, while a rise spread over 20 frames moves
        // far less; a restart that snapped to an end would show up here.
        previous = now;
        if (Distance(now, kTo) < nearestTo) {
            nearestTo = Distance(now, kTo);
            nearestAt = t - lastOn;
        }
    }
    EXPECT_LT(nearestTo, 0.02f) << c.name << ": reaches ToColor";
    // Holds for a restart halfway up too: the rise takes a full TweenLength from where the colour
    // stands, not just the time that was left. The tolerance is three frames.
    EXPECT_NEAR(nearestAt, kTweenLength, 0.03) << c.name << ": in TweenLength after the last switching on";
    EXPECT_LT(Distance(renderer_->color(), kFrom), 1e-4f) << c.name << ": back at FromColor";
}

// With 0.2 s up and then the fade, 0.1 falls in the rise, 0.3 in the fade and 0.6 after it. The
// loop's one second leaves the latest restart 0.4 s to rise and settle.
INSTANTIATE_TEST_SUITE_P(Switchings, SlingshotFlashTest,
                         ::testing::Values(FlashCase{"once", -1.0}, FlashCase{"again while rising", 0.1},
                                           FlashCase{"again while fading back", 0.3},
                                           FlashCase{"again after it settled", 0.6}),
                         [](const ::testing::TestParamInfo<FlashCase>& info) {
                             return "Case" + std::to_string(info.index);
                         });

// Borrows BuildLight and its pointers for a plain TEST_F. There is no parameter in such a test, so
// GetParam must not be called.
class SlingshotLightTest : public SlingshotFlashTest {};

TEST_F(SlingshotLightTest, EverySwitchingOnFlashesAgain) {
    BuildLight();
    for (int round = 0; round < 3; ++round) {
        light_->SetActive(true);
        // Half a tween, 0.1 s: alpha must lie clearly between its ends, 0.25 and 1, which shows
        // that this round's flash is running.
        StepSeconds(kTweenLength * 0.5, kFrame);
        const Color rising = renderer_->color();
        EXPECT_GT(rising.a, kFrom.a + 0.05f) << "round " << round;
        EXPECT_LT(rising.a, kTo.a - 0.05f) << "round " << round;
        // With the 0.1 s before, 0.6 s have passed since switching on, enough for the rise and the
        // fade to finish before the light goes off.
        StepSeconds(kTweenLength * 2.5, kFrame);
        EXPECT_LT(Distance(renderer_->color(), kFrom), 1e-4f) << "round " << round;
        light_->SetActive(false);
        StepSeconds(0.2, kFrame);
        EXPECT_LT(Distance(renderer_->color(), kFrom), 1e-4f) << "round " << round << ": stays at rest while off";
    }
}

}  // namespace
}  // namespace orvane
