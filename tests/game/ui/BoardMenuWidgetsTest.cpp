// The small widgets of the board menus: the pause button's switch, its hint
// arrow, the map button, the camera-shake switch, the mission-card button and
// the mission-selection hint.
#include <gtest/gtest.h>

#include "engine/platform/Settings.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/GlobalStrings.h"
#include "game/missions/SceneLevelManager.h"
#include "game/ui/ButtonMissionDescription.h"
#include "game/ui/CameraShakeButton.h"
#include "game/ui/MapButtonStatus.h"
#include "game/ui/MenuLogic2d.h"
#include "game/ui/PauseArrowEnabled.h"
#include "game/ui/PauseMenuEnabled.h"
#include "game/ui/SetSelectMissionText.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

// Clears the static state before and after every test, because flags such as IsPauseMenuEnabled
// and CamShakeEnabled outlive the objects of one test and would set the starting point of the
// next.
class WidgetTest : public testing_support::EngineTest {
protected:
    WidgetTest() { ResetAll(); }
    ~WidgetTest() override { ResetAll(); }
    static void ResetAll() {
        GlobalDeclarations::ResetStatics();
        GlobalStrings::ResetStatics();
        PauseMenuEnabled::ResetStatics();
        MenuLogic2d::ResetStatics();
        SceneLevelManager::ResetStatics();
    }
};

using PauseMenuEnabledTest = WidgetTest;
using MapButtonStatusTest = WidgetTest;
using CameraShakeButtonTest = WidgetTest;
using ButtonMissionDescriptionTest = WidgetTest;

TEST_F(PauseMenuEnabledTest, TheButtonFollowsTheFlagEverySecondOfGameTimeAndTheArrowGoesForGood) {
    engine::GameObject* object = Create("PauseButton");
    auto* button = object->AddComponent<engine::Button>();
    object->AddComponent<PauseMenuEnabled>();
    engine::GameObject* arrow = Create("PauseArrow");
    arrow->AddComponent<PauseArrowEnabled>();
    Step();
    // Rests on the fixture's reset: the pause flag starts out false, so the first step leaves the
    // button unpressable.
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_TRUE(arrow->activeSelf());

    PauseMenuEnabled::IsPauseMenuEnabled = true;
    // Just over one period of the once-a-second check, so at least one check falls after the flag
    // was set.
    StepSeconds(1.1);
    EXPECT_TRUE(button->IsInteractable());
    EXPECT_FALSE(arrow->activeSelf());

    // The next check waits on game time.
    PauseMenuEnabled::IsPauseMenuEnabled = false;
    engine::Time::SetTimeScale(0.0f);
    // With the time scale at 0 these two seconds add no game time. The flag is already false, yet
    // the button keeps its old state until the clock runs again.
    StepSeconds(2.0);
    EXPECT_TRUE(button->IsInteractable());
    engine::Time::SetTimeScale(1.0f);
    StepSeconds(1.1);
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_FALSE(arrow->activeSelf()) << "hidden for good";
}

// A row is pressable only with the pause menu on, and level 1 also needs "T2MSC" set: {true, 1, 0}
// stays off, while {true, 2, 0} is on without the lesson.
TEST_F(MapButtonStatusTest, PressableWithThePauseMenuExceptOnLevelOneBeforeTheMissionLesson) {
    struct Case {
        bool pauseMenu;
        int level;
        int lessonDone;  // "T2MSC"
        bool pressable;
    } cases[] = {{true, 1, 0, false}, {true, 1, 1, true}, {true, 2, 0, true},
                 {false, 2, 1, false}, {false, 1, 1, false}};
    auto* level = Create("Level")->AddComponent<SceneLevelManager>();
    engine::GameObject* object = Create("Map");
    auto* button = object->AddComponent<engine::Button>();
    object->AddComponent<MapButtonStatus>();
    // The same button goes through all rows, so it has to switch both on and off. One step per row
    // is enough; this widget doesn't wait a second as the pause button does.
    for (const Case& c : cases) {
        PauseMenuEnabled::IsPauseMenuEnabled = c.pauseMenu;
        level->levelNumber = c.level;
        engine::Settings::SetInt("T2MSC", c.lessonDone);
        Step();
        EXPECT_EQ(button->IsInteractable(), c.pressable) << c.pauseMenu << " level " << c.level << " " << c.lessonDone;
    }
}

TEST_F(CameraShakeButtonTest, EveryLookOfTheButtonShowsTheSetting) {
    engine::Sprite* on = engine::SpriteLibrary::Get("Star");
    engine::Sprite* off = engine::SpriteLibrary::Get("Ring");
    engine::GameObject* object = Create("Shake");
    auto* image = object->AddComponent<engine::Image>();
    auto* button = object->AddComponent<engine::Button>();
    auto* view = object->AddComponent<CameraShakeButton>();
    view->ButtonOn = on;
    view->ButtonOff = off;
    // Off, on, off covers both directions, so a view that read the setting only at its start would
    // fail on the second pass.
    for (bool enabled : {false, true, false}) {
        MenuLogic2d::CamShakeEnabled = enabled;
        Step();
        engine::Sprite* expected = enabled ? on : off;
        EXPECT_EQ(image->sprite(), expected) << enabled;
        // The state sprites have to change along with the image, or a highlighted, pressed or
        // disabled button would show the opposite setting.
        EXPECT_EQ(button->spriteState().highlightedSprite, expected);
        EXPECT_EQ(button->spriteState().pressedSprite, expected);
        EXPECT_EQ(button->spriteState().disabledSprite, expected);
    }
}

TEST_F(ButtonMissionDescriptionTest, WithNeitherMenuAClickDoesNothingAndTheBoardMenusOpenTheCard) {
    engine::GameObject* object = Create("About");
    auto* button = object->AddComponent<engine::Button>();
    auto* about = object->AddComponent<ButtonMissionDescription>();
    about->MissionType = GlobalDeclarations::BadgeType::CollectStars;
    // Gives the component a frame to start before the first click.
    Step();
    button->onClick.Invoke();  // no menu in the scene: nothing happens

    // The menus arrive after the button has already started and been clicked once, so a lookup
    // made only at the button's start would miss them.
    auto* menus = Create("Menus")->AddComponent<MenuLogic2d>();
    menus->MissionCardsPopUp = Create("Cards");
    // Hidden beforehand, so that only the click can account for the panel being active.
    menus->MissionCardsPopUp->SetActive(false);
    Step();
    button->onClick.Invoke();
    EXPECT_TRUE(menus->IsPanelActive(MenuLogic2d::Panel::MissionCards));
}

TEST_F(WidgetTest, TheMissionSelectionHintWritesItsTextAtItsStart) {
    engine::GameObject* object = Create("Hint");
    auto* label = object->AddComponent<engine::Text>();
    object->AddComponent<SetSelectMissionText>();
    Step();
    // The test gives the label no text itself, so the string has to come from the component within
    // the first step.
    EXPECT_EQ(label->text(), "TAP here to start the MISSION.");
}

}  // namespace
}  // namespace orvane
