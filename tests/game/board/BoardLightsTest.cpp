// Board lights and decor whose timing or state matters.
#include <gtest/gtest.h>

#include "engine/motion/AnimationClip.h"
#include "engine/motion/Animator.h"
#include "engine/motion/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/board/ActivateWithDelay.h"
#include "game/board/AutoDestroy.h"
#include "game/board/BlinkingHalo.h"
#include "game/board/BoardLight.h"
#include "game/board/ColorChangingLight.h"
#include "game/board/Siren.h"
#include "game/board/TopMachine.h"
#include "game/board/TopMachineText.h"
#include "game/table/BoardSettings.h"
#include "game/table/BoardStateManager.h"
#include "tests/game/support/BoardStatics.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Color;
using orvane::BoardStateManager;

// Frame length for timed steps. The waits below end a few frames to either side of the moment they
// test, so a coarser frame could blur before and after.
constexpr double kFrame = 1.0 / 60.0;

// One looping clip per colour level.
engine::AnimatorController LevelLights() {
    engine::AnimatorController controller;
    controller.name = "TestLevelLights";
    // The order matters: a light picks its clip by level, so base state 1 plays the second clip,
    // Yellow, and 2 the third, Red.
    for (const char* name : {"Green", "Yellow", "Red", "Blue"}) controller.Add(engine::AnimationClip(name, 1.0f, true));
    controller.defaultState = "Green";
    return controller;
}

class BoardLightsTest : public testing_support::EngineTest {
protected:
    void SetUp() override { game_test::ResetBoardStatics(); }

    // With active false the object goes off before any component is added, so the caller can
    // finish setting it up and choose the moment it wakes.
    engine::GameObject* Light(const std::string& name, bool active = true) {
        engine::GameObject* light = Create(name);
        if (!active) light->SetActive(false);
        light->AddComponent<engine::SpriteRenderer>();
        light->AddComponent<engine::Animator>()->SetController(&controller);
        return light;
    }
    static std::string_view Playing(engine::GameObject* light) {
        return light->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo().name();
    }

    // Light hands out the address of this one controller, so all lights made through it share the
    // same clips.
    engine::AnimatorController controller = LevelLights();
};

TEST_F(BoardLightsTest, ColourLightsAndSirensFollowTheBoardLevelAndALateLightStartsOnIt) {
    auto* board = Create("BoardStateManager")->AddComponent<BoardStateManager>();
    engine::GameObject* light = Light("Light");
    light->AddComponent<orvane::ColorChangingLight>();
    engine::GameObject* siren = Light("Siren");
    siren->AddComponent<orvane::Siren>();
    Step(1);
    // Both parts have to be on the board's lists by now, since the level changes below reach them
    // through the board.
    ASSERT_EQ(board->ColorChangingLights.size(), 1u);
    ASSERT_EQ(board->Sirens.size(), 1u);

    board->SetBaseState(1);
    EXPECT_EQ(Playing(light), "Yellow");
    EXPECT_EQ(Playing(siren), "Yellow");

    board->SetBaseState(2);
    // Woken once the level is already 2, with no further SetBaseState and no frame run. Red can
    // therefore come only from the light reading the current level as it is switched on; otherwise
    // it would stay on the default Green.
    engine::GameObject* late = Light("LateLight", false);
    late->AddComponent<orvane::ColorChangingLight>();
    late->SetActive(true);
    EXPECT_EQ(Playing(late), "Red");
}

TEST_F(BoardLightsTest, AColourLightWithoutABoardOrWithTooFewClipsKeepsQuiet) {
    engine::GameObject* early = Light("Early");
    // No board exists yet, so there is no level to follow and the default clip keeps playing.
    early->AddComponent<orvane::ColorChangingLight>();
    Step(1);
    EXPECT_EQ(Playing(early), "Green");

    auto* board = Create("BoardStateManager")->AddComponent<BoardStateManager>();
    board->SetBaseState(5);  // level 3, one past a three-clip controller
    engine::AnimatorController three;
    three.name = "Three";
    for (const char* name : {"A", "B", "C"}) three.Add(engine::AnimationClip(name, 1.0f, true));
    three.defaultState = "A";
    // Built while off so that the short controller is in place when the light wakes. Level 3 would
    // need a fourth clip, but the last index is 2, so the default A goes on playing.
    engine::GameObject* short_ = Create("Short");
    short_->SetActive(false);
    short_->AddComponent<engine::Animator>()->SetController(&three);
    short_->AddComponent<orvane::ColorChangingLight>();
    short_->SetActive(true);
    EXPECT_EQ(Playing(short_), "A");
}

// With a delay of 1 s the samples fall at 0.4, 0.6 and 1.1 s, around the sprite's moment at 0.5 s
// and the animator's at 1 s. When the sprite is not delayed it shows from the start, but the
// animator still waits the full time.
TEST_F(BoardLightsTest, ABoardLightShowsItsSpriteAfterHalfTheDelayAndAnimatesAfterAllOfIt) {
    for (bool delaySprite : {true, false}) {
        SCOPED_TRACE(delaySprite ? "sprite delayed" : "sprite at once");
        engine::GameObject* object = Light("BoardLight", false);
        auto* light = object->AddComponent<orvane::BoardLight>();
        light->AnimationStartDelay = 1.0f;
        light->DelaySpriteEnabled = delaySprite;
        object->SetActive(true);
        auto* sprite = object->GetComponent<engine::SpriteRenderer>();
        auto* clips = object->GetComponent<engine::Animator>();
        EXPECT_EQ(sprite->enabled(), !delaySprite);
        EXPECT_FALSE(clips->enabled());
        StepSeconds(0.4, kFrame);
        EXPECT_EQ(sprite->enabled(), !delaySprite);
        StepSeconds(0.2, kFrame);
        EXPECT_TRUE(sprite->enabled());
        EXPECT_FALSE(clips->enabled());
        StepSeconds(0.5, kFrame);
        EXPECT_TRUE(clips->enabled());

        // Off and on again within the delay: the fade-in starts over.
        object->SetActive(false);
        object->SetActive(true);
        StepSeconds(0.3, kFrame);
        object->SetActive(false);
        object->SetActive(true);
        // 0.3 + 0.4 s would be past the half delay had the first wait carried on. Counted from the
        // last switching on it is only 0.4 s, so a delayed sprite must still be hidden.
        StepSeconds(0.4, kFrame);
        EXPECT_EQ(sprite->enabled(), !delaySprite);
        EXPECT_FALSE(clips->enabled());
        engine::Destroy(object);
        Step(1);
    }
}

TEST_F(BoardLightsTest, ABlinkingHaloStepsThroughItsColoursOncePerCooldown) {
    const std::vector<Color> colours{Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 1)};
    engine::GameObject* object = Create("Halo");
    // Kept off until the colours and cooldown are set, because the first colour is shown as soon
    // as the object is switched on, before any frame runs.
    object->SetActive(false);
    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    auto* halo = object->AddComponent<orvane::BlinkingHalo>();
    halo->ColorsInTransition = colours;
    halo->BlinkingCooldown = 1.0f;
    object->SetActive(true);
    EXPECT_EQ(sprite->color(), colours[0]);
    // Indices into the colours; after the last one, 2, the halo wraps round to 0.
    const int expected[] = {1, 2, 0, 1};
    for (int next : expected) {
        // Each round takes 1.05 s against a cooldown of 1 s, so the samples slide later from round
        // to round. Adding many more rounds could push the early check past the change it should
        // precede.
        StepSeconds(0.9, kFrame);
        EXPECT_NE(halo->CurrentColor(), next);
        StepSeconds(0.15, kFrame);
        EXPECT_EQ(halo->CurrentColor(), next);
        EXPECT_EQ(sprite->color(), colours[static_cast<std::size_t>(next)]);
    }
}

TEST_F(BoardLightsTest, TheSignFlashesThreeTimesThenGoesDarkBrieflyEveryTwoSeconds) {
    engine::GameObject* object = Create("TopMachineText");
    object->SetActive(false);
    auto* text = object->AddComponent<engine::TextMesh>();
    text->SetText("CREDIT INSERTED");
    text->SetColor(Color(1.0f, 0.7f, 0.2f, 1.0f));
    object->AddComponent<orvane::TopMachineText>();
    object->SetActive(true);

    // (time, shown) samples through the three flashes.
    struct Sample {
        double at;
        bool shown;
    };
    const Sample flashes[] = {{0.95, true}, {1.1, false}, {1.3, true}, {1.8, false}, {2.0, true},
                              {2.5, false}, {2.7, true}};
    // Sample times are absolute, so each step covers the gap since the previous sample. The clock
    // carries over into the second table: its first step is 3.5 - 2.7 = 0.8 s.
    double now = 0.0;
    for (const Sample& s : flashes) {
        StepSeconds(s.at - now, kFrame);
        now = s.at;
        // The flashes hide the sign by emptying its text. The later blinking leaves the text alone
        // and sets alpha to 0, which is why the two loops look at different properties.
        EXPECT_EQ(text->text().empty(), !s.shown) << "at " << s.at;
    }
    EXPECT_EQ(text->text(), "CREDIT INSERTED");
    // Lit until 1 s after the third showing (2.6 s), then 0.2 s dark every 2 s.
    const Sample blinks[] = {{3.5, true}, {3.7, false}, {3.9, true}, {5.7, true}, {5.9, false}, {6.1, true}};
    // The 2 s are counted from the end of a dark spell: dark from about 3.6 to 3.8 s, lit for 2 s,
    // then dark from about 5.8 to 6.0 s.
    for (const Sample& s : blinks) {
        StepSeconds(s.at - now, kFrame);
        now = s.at;
        EXPECT_EQ(text->color().a != 0.0f, s.shown) << "at " << s.at;
    }
    // Blinking touches alpha alone; the rest of the colour set at the start has to survive it.
    EXPECT_FLOAT_EQ(text->color().g, 0.7f);
}

TEST_F(BoardLightsTest, TheTopMachineMovesToTheBoardsPlaceForIt) {
    auto* settings = Create("BoardSettings")->AddComponent<orvane::BoardSettings>();
    settings->TopMachineLocation = {0.0f, 12.6f, 0.0f};
    engine::GameObject* machine = Create("TopMachine");
    machine->AddComponent<orvane::TopMachine>();
    engine::GameObject* alone = Create("Alone");
    alone->transform()->SetLocalPosition({1.0f, 2.0f, 0.0f});
    Step(1);
    EXPECT_EQ(machine->transform()->localPosition(), engine::Vector3(0.0f, 12.6f, 0.0f));
    // Makes the game forget the settings although their object still exists. It has to come before
    // the second machine gets its component, which then finds no place to move to and stays where
    // it was put.
    orvane::BoardSettings::ResetStatics();
    alone->AddComponent<orvane::TopMachine>();
    Step(1);
    EXPECT_EQ(alone->transform()->localPosition(), engine::Vector3(1.0f, 2.0f, 0.0f));
}

TEST_F(BoardLightsTest, AutoDestroyEndsItsObjectAfterAFullLifetimeSinceTheLastSwitchingOn) {
    for (bool justDisable : {true, false}) {
        SCOPED_TRACE(justDisable ? "just disable" : "destroy");
        engine::GameObject* object = Create("Effect");
        object->SetActive(false);
        auto* life = object->AddComponent<orvane::AutoDestroy>();
        life->lifeTime = 1.0f;
        life->JustDisable = justDisable;
        // The raw pointer cannot tell whether the object still exists; this handle tests false
        // once it has been destroyed.
        engine::Ref<engine::GameObject> handle(object);
        object->SetActive(true);
        StepSeconds(0.7, kFrame);
        object->SetActive(false);
        // 0.7 s on and 0.6 s off add up to more than the 1 s lifetime, so a timer that kept
        // running while the object was off would have fired by now.
        StepSeconds(0.6, kFrame);
        ASSERT_TRUE(handle);  // the cancelled call never came
        object->SetActive(true);
        // The lifetime starts afresh: 0.9 s after the second switching on the object is still
        // there, and at 1.1 s it has ended.
        StepSeconds(0.9, kFrame);
        ASSERT_TRUE(handle);
        EXPECT_TRUE(object->activeSelf());
        StepSeconds(0.2, kFrame);
        if (justDisable) {
            ASSERT_TRUE(handle);
            EXPECT_FALSE(object->activeSelf());
            // Only the disabled object is left to clean up; in the other case it is already gone
            // and the pointer must not be used.
            engine::Destroy(object);
        } else {
            EXPECT_FALSE(handle);
        }
        Step(1);
    }
}

TEST_F(BoardLightsTest, ActivateWithDelaySwitchesItsTargetOnEvenWhenItWentOffMeanwhile) {
    engine::GameObject* target = Create("Target");
    target->SetActive(false);
    engine::GameObject* holder = Create("Holder");
    holder->SetActive(false);
    auto* later = holder->AddComponent<orvane::ActivateWithDelay>();
    later->Delay = 0.5f;
    later->ToActivate = target;
    holder->SetActive(true);
    StepSeconds(0.2, kFrame);
    // Goes off with 0.3 s of the delay left. Unlike the AutoDestroy timer above, this pending call
    // outlives the switching off, and the target is on at 0.6 s.
    holder->SetActive(false);
    EXPECT_FALSE(target->activeSelf());
    StepSeconds(0.4, kFrame);
    EXPECT_TRUE(target->activeSelf());
}

}  // namespace
