// The light-and-door effect of a level's opening and closing, with an
// IntroLength of 1 s: lights, sparks and door on game time.
#include "game/missions/EndGameLight.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

// Builds the effect by hand as a small tree: one root carrying the component, with the door, the
// sparks and both lights under it. The tests then drive it by stepping frames.
class EndGameLightTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        engine::GameObject* root = Create("EndGameLight");
        door = Create("CabinDoor", root->transform());
        door->transform()->SetPosition({1.0f, 2.0f, 0.0f});
        sparks = Create("Sparks", root->transform());
        sparks->SetActive(false);
        left = Create("LightLeft", root->transform())->AddComponent<engine::Image>();
        right = Create("LightRight", root->transform())->AddComponent<engine::Image>();
        // The content's values are set before the effect wakes.
        root->SetActive(false);
        // The root is inactive at this point, so adding the component does not wake it; the fields
        // below can be filled in before the root is switched on.
        light = root->AddComponent<EndGameLight>();
        light->LightLeft = left;
        light->LightRight = right;
        light->ParticleSystem = sparks;
        light->CabinDoor = door;
        light->IntroLength = 1.0f;
        light->StartLevelLight = engine::Color::FromHex(0x35e8ff);
        light->EndLevelLight = engine::Color::FromHex(0xffb62e);
        // Waking takes the door's current place, y = 2, as its resting place and leaves the root
        // off again. Each test that plays the effect therefore calls Activate() first.
        root->SetActive(true);
    }
    // As the content does: switch the effect on, then open or close.
    void Activate() { light->gameObject()->SetActive(true); }
    float DoorY() const { return door->transform()->position().y; }

    EndGameLight* light = nullptr;
    engine::GameObject* door = nullptr;
    engine::GameObject* sparks = nullptr;
    engine::Image* left = nullptr;
    engine::Image* right = nullptr;
};

TEST_F(EndGameLightTest, WakingKeepsTheDoorsPlaceAndSwitchesTheEffectOff) {
    EXPECT_FALSE(light->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(light->CabinInitialPosition().y, 2.0f);
}

TEST_F(EndGameLightTest, OpeningDrainsTheLightsAndLiftsTheDoorThenSwitchesOff) {
    Activate();
    light->OpenLevel();
    Step(1, 0.02);
    EXPECT_EQ(left->color(), light->StartLevelLight);
    StepSeconds(0.5, 0.02);
    EXPECT_GT(DoorY(), 2.0f);
    EXPECT_LT(left->fillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(left->fillAmount(), right->fillAmount());
    StepSeconds(0.75, 0.02);
    // The steps add up to 0.02 + 0.5 + 0.75 = 1.27 s, past the 1 s IntroLength. The door ends 20
    // units above its resting place of 2.
    EXPECT_NEAR(DoorY(), 22.0f, 0.05f);
    EXPECT_NEAR(left->fillAmount(), 0.0f, 1e-4f);
    EXPECT_FALSE(light->gameObject()->activeSelf());
    EXPECT_FALSE(sparks->activeSelf());
}

TEST_F(EndGameLightTest, ClosingFillsTheLightsAndBringsTheDoorDownWithSparks) {
    Activate();
    light->OpenLevel();
    // 1.3 s lets the opening run out, so the closing starts with the door up and the lights
    // drained. The effect has switched itself off by then, hence the second Activate().
    StepSeconds(1.3, 0.02);
    Activate();
    light->CloseLevel();
    Step(1, 0.02);
    EXPECT_EQ(left->color(), light->EndLevelLight);
    EXPECT_FALSE(sparks->activeSelf());
    // The door starts down as soon as the fill reaches 0.07.
    StepSeconds(0.12, 0.02);
    EXPECT_TRUE(sparks->activeSelf());
    StepSeconds(1.1, 0.02);
    EXPECT_NEAR(left->fillAmount(), 1.0f, 1e-4f);
    EXPECT_NEAR(DoorY(), 2.0f, 0.05f);
    // Unlike the opening, the closing leaves its object switched on.
    EXPECT_TRUE(light->gameObject()->activeSelf());
}

TEST_F(EndGameLightTest, NothingMovesWhileTimeIsFrozen) {
    Activate();
    engine::Time::SetTimeScale(0.0f);
    light->OpenLevel();
    // Twice the IntroLength in steps, yet at scale 0 no game time passes.
    StepSeconds(2.0, 0.02);
    EXPECT_NEAR(DoorY(), 2.0f, 1e-4f);
    EXPECT_TRUE(light->gameObject()->activeSelf());
    engine::Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace orvane
