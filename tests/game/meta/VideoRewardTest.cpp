/*
 * Drives the reward button through its states: offered, unavailable, granted, refused and used up.
 * The fixture builds a bare canvas with reward buttons, and each test adds only the advertisement
 * front and the screens it needs, so the absence of a screen is itself part of a case.
 * Availability comes from stored settings and is followed frame by frame, which is why frames are
 * stepped between a change and its check. Results are read from the button, the dialog, the log
 * and static round state.
 */
#include "game/meta/VideoReward.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/ui/PopUps.h"
#include "content/ui/UiPieces.h"
#include "engine/platform/Ads.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/GlobalStrings.h"
#include "game/meta/AdManager.h"
#include "game/meta/MapLevelUIManager.h"
#include "game/ui/MenuLogic2d.h"
#include "game/ui/OrvaneMainMenuManager.h"
#include "game/ui/PurchaseResultDialog.h"
#include "game/ui/GameHudController.h"
#include "tests/game/support/BoardFixtures.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

using Result = GlobalDeclarations::PurchaseResult;

// Static state outlives a test, so it is cleared both before the fixture is built and after it is
// torn down.
class VideoRewardTest : public testing_support::EngineTest {
protected:
    VideoRewardTest() {
        ResetAll();
        rt().Module<engine::Ads>();
        engine::GameObject* canvas = Create("Canvas");
        content::ui::MakeCanvas(canvas, 10);
        canvas_ = canvas->transform();
    }
    ~VideoRewardTest() override {
        // The runtime goes first, so that anything its objects write to the statics while being
        // destroyed is cleared as well.
        runtime_.reset();
        ResetAll();
    }
    static void ResetAll() {
        game_test::ResetBoardStatics();
        AdManager::ResetStatics();
        VideoReward::ResetStatics();
        MapLevelUIManager::ResetStatics();
        OrvaneMainMenuManager::ResetStatics();
    }

    // A reward button as the pop-ups carry it: a button with "Label" and
    // "Icon" children and a busy overlay.
    VideoReward* Button(Result type) {
        engine::RectTransform* rect = content::ui::Element("Reward", canvas_, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                                           {500, 140});
        auto* reward = rect->gameObject()->AddComponent<VideoReward>();
        reward->RewardType = type;
        // The click handler is named by a string, so renaming DoReward means changing this text
        // too.
        content::ui::AddButton(rect, "REWARD", content::ui::kMagenta, reward, "DoReward");
        Create("Icon", rect->transform());
        engine::GameObject* busy = Create("Foreground", rect->transform());
        reward->Foreground = busy;
        return reward;
    }
    static engine::Button* ButtonOf(VideoReward* reward) { return reward->gameObject()->GetComponent<engine::Button>(); }
    // A tap the way the player makes it: refused while not interactable.
    static void Tap(VideoReward* reward) { ButtonOf(reward)->OnPointerClick(engine::PointerEventData{}); }
    static std::string LabelOf(VideoReward* reward) {
        return reward->transform()->Find("Label")->gameObject()->GetComponent<engine::Text>()->text();
    }
    void StartAds() {
        Create("Ads")->AddComponent<AdManager>();
        Step();
    }
    // Counts the log lines containing the fragment since the log began, so a test that expects one
    // new line must compare with an earlier count.
    int LinesWith(const std::string& fragment) const {
        return static_cast<int>(std::count_if(logLines().begin(), logLines().end(), [&](const std::string& line) {
            return line.find(fragment) != std::string::npos;
        }));
    }

    engine::Transform* canvas_ = nullptr;
};

// An extra ball needs no video, so its button works at once and hides the video icon. Doubled
// coins do need one, and stay blocked with a label that says why.
TEST_F(VideoRewardTest, TheExtraBallIsOfferedWithoutAnyVideoServiceWhileDoubledCoinsWaitForOne) {
    engine::Settings::SetInt("Platform.Ads.MobileNetwork.Available", 0);
    engine::Settings::SetInt("Platform.Ads.EngineService.Available", 0);
    // The first pass has no advertisement front at all; the second has one, but both services are
    // switched off. The two buttons must look the same either way.
    for (const bool withAds : {false, true}) {
        SCOPED_TRACE(withAds);
        if (withAds) StartAds();
        VideoReward* extraBall = Button(Result::ExtraBallAwarded);
        VideoReward* coins = Button(Result::RewardDuplicated);
        Step();
        EXPECT_TRUE(ButtonOf(extraBall)->interactable());
        EXPECT_EQ(LabelOf(extraBall), "Extra ball");
        EXPECT_FALSE(extraBall->transform()->Find("Icon")->gameObject()->activeSelf());
        EXPECT_FALSE(ButtonOf(coins)->interactable());
        EXPECT_EQ(LabelOf(coins), "No videos available");
        EXPECT_TRUE(coins->transform()->Find("Icon")->gameObject()->activeSelf());
    }
    // Once a video is ready the doubled coins turn usable on the next frame.
    VideoReward* coins = Button(Result::RewardDuplicated);
    Step(2);
    // The button has already spent two frames as unavailable, so this shows that it keeps checking
    // and does not settle its state when it is created. The front started in the second pass is
    // still present.
    engine::Settings::SetInt("Platform.Ads.EngineService.Available", 1);
    Step();
    EXPECT_TRUE(ButtonOf(coins)->interactable());
}

TEST_F(VideoRewardTest, WithoutAnAdvertisementFrontATapFreesTheButtonAgain) {
    VideoReward* coins = Button(Result::RewardDuplicated);
    Step(2);
    coins->DoReward();  // the button itself is not usable without a front
    // With nothing to show the video, the call must not leave the button waiting: the busy overlay
    // is gone and the reward does not count as taken.
    EXPECT_FALSE(coins->ShowingAd());
    EXPECT_FALSE(coins->Foreground->activeSelf());
    EXPECT_FALSE(coins->AlreadySeenVideo());
}

// A doubled-coins reward where no board menus exist (the main menu, the map)
// is not granted: no "Congrats!" dialog, one log line, the button usable again.
TEST_F(VideoRewardTest, ARewardWithNoTargetOpensNoDialogAndReleasesTheButton) {
    struct Case {
        const char* screen;
        Result type;
    } cases[] = {{"main menu", Result::RewardDuplicated},
                 {"main menu", Result::ExtraBallAwarded},
                 {"levels map", Result::RewardDuplicated}};
    StartAds();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " " + GlobalDeclarations::PurchaseResultName(c.type));
        const content::ui::PurchaseStatusPopUpParts status = content::ui::BuildPurchaseStatusPopUp(canvas_);
        engine::GameObject* screen = Create("Screen");
        // The screen stays inactive and its Instance is assigned by hand below, so the case has a
        // menu with nothing but the pop-up filled in.
        screen->SetActive(false);
        if (std::string(c.screen) == "main menu") {
            auto* menu = screen->AddComponent<OrvaneMainMenuManager>();
            menu->PurchaseStatusPopUp = status.popUp.root;
            OrvaneMainMenuManager::Instance = menu;
        } else {
            auto* map = screen->AddComponent<MapLevelUIManager>();
            map->PurchaseStatusPopUp = status.popUp.root;
            MapLevelUIManager::Instance = map;
        }
        VideoReward* reward = Button(c.type);
        Step(2);
        ASSERT_TRUE(ButtonOf(reward)->interactable());

        // The log keeps growing over the cases, so the count before the tap is the base: exactly
        // one line more is expected each time.
        const int before = LinesWith("not granted");
        Tap(reward);
        EXPECT_FALSE(status.popUp.root->activeSelf()) << "no dialog";
        EXPECT_EQ(status.dialog->Title->text(), "");
        EXPECT_EQ(LinesWith("not granted"), before + 1);
        // A reward that was not granted must not be marked as seen, neither on this button nor in
        // the static extra-ball flag, or the player would lose the offer.
        EXPECT_FALSE(reward->AlreadySeenVideo());
        EXPECT_FALSE(VideoReward::WatchedExtraBallVideo);
        Step();
        EXPECT_TRUE(ButtonOf(reward)->interactable()) << "the button is free again";

        engine::Object::Destroy(screen);
        engine::Object::Destroy(status.popUp.root);
        engine::Object::Destroy(reward->gameObject());
        // Each case sets only one of the two instances. Without clearing both, the levels map case
        // would run with the main menu of the case before it still registered.
        OrvaneMainMenuManager::Instance = nullptr;
        MapLevelUIManager::Instance = nullptr;
        Step();
    }
}

// On the board the doubled coins open the dialog once they are doubled; the
// button is then used up.
TEST_F(VideoRewardTest, DoubledCoinsOnTheBoardOpenTheDialogAndCannotBeTakenTwice) {
    StartAds();
    // The board's menus are what the reward was missing in the test above; here they exist
    // together with the HUD that holds the round's coins.
    auto* menus = Create("Menus")->AddComponent<MenuLogic2d>();
    game_test::AddBadgePopUp(*menus);
    Create("GameHud")->AddComponent<GameHudController>();
    const content::ui::PurchaseStatusPopUpParts status = content::ui::BuildPurchaseStatusPopUp(canvas_);
    menus->PurchaseStatusPopUp = status.popUp.root;
    // Set after the HUD is created and before the tap, so the doubling has a known base: 30
    // becomes 60.
    GameHudController::CoinsThisRound = 30;
    VideoReward* coins = Button(Result::RewardDuplicated);
    Step(2);
    ASSERT_TRUE(ButtonOf(coins)->interactable());

    Tap(coins);
    EXPECT_TRUE(status.popUp.root->activeSelf());
    EXPECT_EQ(status.dialog->Title->text(), "Congrats!");
    EXPECT_EQ(GameHudController::CoinsThisRound, 60);
    EXPECT_TRUE(coins->AlreadySeenVideo());
    // The button is given two frames to turn itself off after the reward has been taken.
    Step(2);
    EXPECT_FALSE(ButtonOf(coins)->interactable());
    // The second tap is refused by the button. Had it been granted, the 60 coins would have become
    // 120.
    Tap(coins);
    EXPECT_EQ(GameHudController::CoinsThisRound, 60);
}

}  // namespace
}  // namespace orvane
