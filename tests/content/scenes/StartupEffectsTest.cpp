// The small visual effects as the real start-up scenes and the board HUD
// carry them: every one of the kit's sixteen is placed somewhere a player
// sees it, and the ones a player meets first do their part there.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "content/Content.h"
#include "engine/input/InputModule.h"
#include "engine/platform/Settings.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/AlphaLerp.h"
#include "game/core/AnimatorEnabler.h"
#include "game/core/AppearWithPunch.h"
#include "game/core/Background.h"
#include "game/core/BackgroundGradient.h"
#include "game/core/Blink.h"
#include "game/core/BlinkAndGoAway.h"
#include "game/core/BlinkAsymmetric.h"
#include "game/core/EnableButtonDelayed.h"
#include "game/core/GameObjectEnabler.h"
#include "game/core/LerpUIImageAlpha.h"
#include "game/core/MovingText.h"
#include "game/core/PositionLerp.h"
#include "game/core/ScaleLerp.h"
#include "game/core/ShaderBasedGlow.h"
#include "game/core/TimeIndependantParticleSystem.h"
#include "tests/game/support/BoardFixtures.h"

namespace {

using engine::GameObject;

constexpr double kFrame = 1.0 / 30.0;

// SetUp here does not call the base class's own, so no scene is loaded before a test body runs;
// each test names the scene it needs through Load. Frames are stepped by hand at kFrame, so the
// durations in these tests are simulated time: Seconds(0.2) is about six frames.
class StartupEffectsTest : public game_test::RealBoardTest {
protected:
    // The order matters to the tests: the settings store is opened on this test's data directory
    // and the content registered before any Load.
    void SetUp() override {
        game_test::ResetBoardStatics();
        rt().Module<engine::SettingsModule>().store().Open(dataDir_.path());
        rt().Module<engine::InputModule>();
        content::RegisterAll(rt().registry());
    }
    bool Load(const std::string& scene) { return rt().LoadSceneNow(scene); }
    void Seconds(double s) { StepSeconds(s, kFrame); }
    // Inactive objects are counted too, since an effect may sit on something that is switched on
    // only later in the scene.
    template <class T>
    static int Count() {
        return static_cast<int>(engine::FindObjectsOfType<T>(/*includeInactive=*/true).size());
    }
    // Gives null both when no such object is found and when it carries no Button, so callers
    // assert on the result before using it.
    static engine::Button* StartButton() {
        GameObject* button = GameObject::Find("StartButton");
        return button ? button->GetComponent<engine::Button>() : nullptr;
    }
};

// Each scene the player passes through, and what of the kit it holds.
TEST_F(StartupEffectsTest, EveryEffectOfTheKitIsPlacedInTheGamesOwnScenes) {
    // A set, so an effect found in several scenes counts once: its size is the number of different
    // kinds, not of placements.
    std::set<std::string> placed;
    // Counts in whatever scene is loaded at the moment of the call. The name passed in does not
    // select a scene; it only exempts the board from the star check and labels failures.
    auto note = [&placed](const std::string& scene) {
        auto add = [&](const char* name, int count) {
            if (count > 0) placed.insert(name);
        };
        add("PositionLerp", Count<orvane::PositionLerp>());
        add("ScaleLerp", Count<orvane::ScaleLerp>());
        add("AppearWithPunch", Count<orvane::AppearWithPunch>());
        add("ShaderBasedGlow", Count<orvane::ShaderBasedGlow>());
        add("BackgroundGradient", Count<orvane::BackgroundGradient>());
        add("Background", Count<orvane::Background>());
        add("BlinkAndGoAway", Count<orvane::BlinkAndGoAway>());
        add("Blink", Count<orvane::Blink>());
        add("BlinkAsymmetric", Count<orvane::BlinkAsymmetric>());
        add("AlphaLerp", Count<orvane::AlphaLerp>());
        add("LerpUIImageAlpha", Count<orvane::LerpUIImageAlpha>());
        add("MovingText", Count<orvane::MovingText>());
        add("AnimatorEnabler", Count<orvane::AnimatorEnabler>());
        add("EnableButtonDelayed", Count<orvane::EnableButtonDelayed>());
        add("TimeIndependantParticleSystem", Count<orvane::TimeIndependantParticleSystem>());
        add("GameObjectEnabler", Count<orvane::GameObjectEnabler>());
        // Every star system of the opening runs on real time.
        if (scene == "OrvaneBoard") return;
        // The component has to sit on the same object as the particle system; one on a parent
        // would not satisfy this. The board has returned by now, but its effects were already
        // noted above.
        for (engine::ParticleSystem* stars : engine::FindObjectsOfType<engine::ParticleSystem>(true)) {
            EXPECT_NE(stars->GetComponent<orvane::TimeIndependantParticleSystem>(), nullptr)
                << scene << ": " << stars->gameObject()->name();
        }
    };
    // A scene that fails to load ends the test at once, as the total below would come out short
    // for that reason alone.
    for (const char* scene : {"SplashScreen", "SplashArt", "Chapter1Loading", "OrvaneBoard"}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(Load(scene));
        // The count is taken after these frames, so it shows what is in the scene once it has
        // begun to run, not just what loading produced.
        Seconds(0.2);
        note(scene);
    }
    // Sixteen is the number of add calls above, so a new kind needs both its own call and a higher
    // number here. The list of names is built only when the check fails.
    EXPECT_EQ(placed.size(), 16u) << "placed: " << [&] {
        std::string all;
        for (const std::string& name : placed) all += name + " ";
        return all;
    }();
}

// The title opens with a fading flash, the sweep under the name and the start
// button punching in; the button takes a tap only once it has.
TEST_F(StartupEffectsTest, TheTitleOpensWithItsEntranceAndTheButtonWaitsForIt) {
    ASSERT_TRUE(Load("SplashArt"));
    // A single frame, to catch the opening state: flash still bright, sweep hidden, button dead.
    // Longer stepping here would let the entrance move on before it is checked.
    Step(1, kFrame);
    engine::Button* start = StartButton();
    ASSERT_NE(start, nullptr);
    EXPECT_FALSE(start->interactable()) << "not yet: a tap left over from the intro would start the game";
    GameObject* flash = GameObject::Find("EntranceFlash");
    ASSERT_NE(flash, nullptr);
    EXPECT_GT(flash->GetComponent<engine::Image>()->color().a, 0.3f);
    GameObject* sweep = GameObject::Find("TitleSweep");
    ASSERT_NE(sweep, nullptr);
    EXPECT_FALSE(sweep->GetComponent<engine::Image>()->enabled());

    GameObject* punch = GameObject::Find("StartButtonPunch");
    ASSERT_NE(punch, nullptr);
    // The punch scales the parent object and the button follows as its child, which is why the
    // scale below is read from the parent.
    EXPECT_EQ(start->transform()->parent(), punch->transform());
    // The overshoot lasts only a moment, so the peak is gathered frame by frame over about 0.7 s.
    // A scale that merely grew to 1 would stay under the 1.05 asked for below.
    float largest = 0.0f;
    for (double t = 0.0; t < 0.7; t += kFrame) {
        Step(1, kFrame);
        largest = std::max(largest, punch->transform()->localScale().x);
    }
    EXPECT_GT(largest, 1.05f) << "the button punched in";
    EXPECT_TRUE(start->interactable());
    EXPECT_TRUE(sweep->GetComponent<engine::Image>()->enabled());
    // With the first frame and the loop this makes roughly 1.3 s since loading, past the flash's
    // one second. The flash is switched off rather than destroyed, as the pointer found earlier is
    // still read.
    Seconds(0.6);
    EXPECT_FALSE(flash->activeSelf()) << "the flash is gone after its second";
}

// The opening's stars keep moving while the game stands still.
TEST_F(StartupEffectsTest, TheTitlesStarsTwinkleOnWhileTimeStandsStill) {
    ASSERT_TRUE(Load("SplashArt"));
    Seconds(0.2);
    GameObject* stars = GameObject::Find("TwinklingStars");
    ASSERT_NE(stars, nullptr);
    auto* system = stars->GetComponent<engine::ParticleSystem>();
    // Stopped only after the stars have started, and before the starting time is read, so all
    // movement measured from here happens at time scale zero.
    engine::Time::SetTimeScale(0.0f);
    const float before = system->time();
    Seconds(1.0);
    // Seconds into its looping cycle.
    float moved = system->time() - before;
    // The time falls back when the cycle wraps. With a 5 s cycle, going from 4.6 to 0.6 gives
    // -4.0, and adding 5 gives the true 1.0. One wrap is undone, which suits a cycle longer than
    // the second stepped.
    if (moved < 0.0f) moved += system->main.duration;
    EXPECT_NEAR(moved, 1.0f, 0.05f);
    // The scale is global state and is put back for later code. No ASSERT stands between the two
    // calls, so a failed expectation still gets here.
    engine::Time::SetTimeScale(1.0f);
}

// The first run's loading screen types its dots while the board loads.
TEST_F(StartupEffectsTest, TheLoadingLineTypesItsDotsOnceTheArrivalShows) {
    ASSERT_TRUE(Load("Chapter1Loading"));
    GameObject* lights = nullptr;
    const engine::Text* line = nullptr;
    // Polls for up to 4 s, about 120 frames, and stops at the first one where the line shows. The
    // object may exist earlier under an inactive parent, hence activeInHierarchy rather than
    // activeSelf.
    for (double t = 0.0; t < 4.0 && !line; t += kFrame) {
        Step(1, kFrame);
        GameObject* loading = GameObject::Find("Loading");
        if (loading && loading->activeInHierarchy()) line = loading->GetComponent<engine::Text>();
    }
    ASSERT_NE(line, nullptr) << "the arrival never showed";
    lights = GameObject::Find("LandingLights");
    ASSERT_NE(lights, nullptr);
    EXPECT_TRUE(lights->activeSelf()) << "the landing lights come on with the arrival";
    Seconds(0.5);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. The size check after it asks for at least one character beyond those nine, such as a
    // second dot.
    EXPECT_EQ(line->text().rfind("LOADING .", 0), 0u) << line->text();
    EXPECT_GT(line->text().size(), std::string("LOADING .").size());
}

}  // namespace
