/*
 * Checks how the ad manager chooses between a mobile network and an engine ad service, and how it
 * hands out rewards. Availability is driven through engine settings, while results are read from
 * return values, callback counters, the log and the engine's Ads module. The manager keeps static
 * state, so the fixture resets it around each test, and a test sets up the selected network or a
 * forced failure before it starts the manager.
 */
#include "game/meta/AdManager.h"

#include <gtest/gtest.h>

#include "engine/platform/Ads.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "content/Content.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/GlobalStrings.h"
#include "tests/game/support/BoardStatics.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

using Networks = GlobalDeclarations::AdNetworks;

class AdManagerTest : public testing_support::EngineTest {
protected:
    AdManagerTest() {
        game_test::ResetBoardStatics();
        AdManager::ResetStatics();
        rt().Module<engine::Ads>();
    }
    ~AdManagerTest() override {
        // The runtime goes first, so whatever its teardown writes into the statics is wiped by the
        // resets after it.
        runtime_.reset();
        AdManager::ResetStatics();
        game_test::ResetBoardStatics();
    }

    // The single step lets the new component's start-up run before a test uses the manager.
    AdManager* StartedManager() {
        auto* ads = Create("Ads")->AddComponent<AdManager>();
        Step();
        return ads;
    }
};

TEST_F(AdManagerTest, AvailabilityFollowsTheServicesThatAreReady) {
    struct Case {
        int mobile;
        int engine;
        bool expected;
    } cases[] = {{0, 0, false}, {0, 1, true}, {1, 0, true}, {1, 1, true}};
    AdManager* ads = StartedManager();
    // One manager serves all four rows, so the answer has to follow the current settings; a result
    // cached at start would fail from the second row on.
    for (const Case& c : cases) {
        engine::Settings::SetInt("Platform.Ads.MobileNetwork.Available", c.mobile);
        engine::Settings::SetInt("Platform.Ads.EngineService.Available", c.engine);
        EXPECT_EQ(ads->IsRewardedVideoAvailable(), c.expected) << c.mobile << c.engine;
    }
    EXPECT_FALSE(ads->IsRewardedVideoAvailableByNetwork(Networks::OtherAds));
}

TEST_F(AdManagerTest, StartInitialisesTheEngineServiceWithTheGameId) {
    StartedManager();
    engine::Ads& services = rt().Module<engine::Ads>();
    EXPECT_TRUE(services.IsInitialised(engine::AdService::EngineService));
    EXPECT_EQ(services.initialisedId(engine::AdService::EngineService), GlobalDeclarations::GameId);
    EXPECT_FALSE(services.initialisedInTestMode(engine::AdService::EngineService));
}

TEST_F(AdManagerTest, MobileSideAnswersFalseBeforeItsVideoWasRequested) {
    GlobalDeclarations::SelectedAdNetwork = Networks::EngineAds;
    AdManager* ads = StartedManager();
    EXPECT_FALSE(ads->IsRewardedVideoAvailableByNetwork(Networks::MobileAds));
}

TEST_F(AdManagerTest, RewardStepsRewardOnceBeforeReturning) {
    AdManager* ads = StartedManager();
    int networkRewards = 0;
    // No step runs between this call and the check, so the reward has to arrive before the call
    // returns.
    ads->ShowNetworkRewardedVideo(nullptr, [&] { ++networkRewards; }, nullptr, nullptr, nullptr);
    EXPECT_EQ(networkRewards, 1);

    int engineRewards = 0;
    int engineFailures = 0;
    // Both handlers take a ShowResult, so their position matters: the first counts failures and
    // the second receives the reward.
    ads->ShowEngineRewardedVideo([&](AdManager::ShowResult) { ++engineFailures; },
                                 [&](AdManager::ShowResult result) {
                                     EXPECT_EQ(result, AdManager::ShowResult::Finished);
                                     ++engineRewards;
                                 },
                                 nullptr, nullptr, nullptr);
    EXPECT_EQ(engineRewards, 1);
    EXPECT_EQ(engineFailures, 0);
    EXPECT_TRUE(LogContains("Video completed - Offer a reward to the player"));
}

TEST_F(AdManagerTest, ServiceFailureIsLoggedAndAnswersFalse) {
    // Set before the manager starts, so the failure is already in force when the service is
    // initialised.
    engine::Settings::SetString("Platform.Ads.EngineService.FailWith", "no network");
    GlobalDeclarations::SelectedAdNetwork = Networks::EngineAds;
    AdManager* ads = StartedManager();
    EXPECT_FALSE(ads->IsRewardedVideoAvailable());
    EXPECT_TRUE(LogContains("Exception: "));
}

// The video object of a new request carries none of the handlers of the
// reward step before it.
TEST_F(AdManagerTest, ANewVideoRequestDetachesTheHandlersOfTheEarlierStep) {
    AdManager* ads = StartedManager();
    int failures = 0;
    // Three of the five handlers count failures. The later request has to drop them without
    // calling them, so the count stays at 0.
    ads->ShowNetworkRewardedVideo([&] { ++failures; }, [] {}, [&] { ++failures; }, [&] { ++failures; }, [] {});
    EXPECT_TRUE(AdManager::HasMobileHandlers());
    ads->RequestRewardBasedVideo();
    EXPECT_FALSE(AdManager::HasMobileHandlers());
    EXPECT_EQ(failures, 0);
}

// The board's reward buttons need the front in the board scene itself.
TEST_F(AdManagerTest, TheBoardSceneCarriesTheAdvertisementFront) {
    GlobalStrings::ResetStatics();
    content::RegisterAll(rt().registry());
    ASSERT_TRUE(rt().LoadSceneNow(std::string(GlobalDeclarations::Scenes::OrvaneBoard)));
    Step();
    // An assertion rather than an expectation, because Instance is dereferenced below.
    ASSERT_TRUE(AdManager::Instance);
    EXPECT_TRUE(rt().Module<engine::Ads>().IsInitialised(engine::AdService::EngineService));
    EXPECT_TRUE(AdManager::Instance->IsRewardedVideoAvailable()) << "services are available unless a setting says no";
}

}  // namespace
}  // namespace orvane
