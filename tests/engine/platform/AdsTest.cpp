/*
 * Checks that the ad service takes its behaviour from Settings and reports each show through a
 * callback. A table runs the same cases for both services, writing the settings, optionally
 * initialising, and then comparing availability, error text and outcome. The Show helper gathers
 * what the callback delivered. Further tests cover separate records per service, refused
 * initialisation and a callback that throws. Settings keys have the form
 * Platform.Ads.<service>.<setting>, and FailWith has to be set before the call it is meant to
 * affect.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/Ads.h"
#include "engine/platform/Settings.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::AdOutcome;
using engine::Ads;
using engine::AdService;
using engine::Settings;

class AdsTest : public testing_support::EngineTest {
protected:
    Ads& ads() { return *Ads::Current(); }

    // What one Show call delivered. The outcome starts as Rewarded, so it means nothing while
    // calls is 0; check calls first.
    struct Shown {
        int calls = 0;
        AdOutcome outcome = AdOutcome::Rewarded;
        std::string message;
    };
    Shown Show(AdService service) { return Show(ads(), service); }
    static Shown Show(Ads& on, AdService service) {
        Shown shown;
        // The callback writes to a local variable by reference, so it has to run before Show
        // returns. A service that kept it and called later would write to a dead variable.
        on.Show(service, "rewardedVideo", [&shown](AdOutcome outcome, const std::string& message) {
            ++shown.calls;
            shown.outcome = outcome;
            shown.message = message;
        });
        return shown;
    }
};

TEST_F(AdsTest, SettingsChooseAvailabilityAndOutcome) {
    // One row of settings and the result expected from them. Rows where initialise is false or
    // available is 0 still ask for "rewarded", so their Failed result must come from the missing
    // precondition and not from the outcome setting.
    struct Case {
        const char* name;
        bool initialise;
        int available;        // -1: setting absent
        const char* outcome;  // nullptr: setting absent
        const char* failWith;
        bool expectAvailable;
        AdOutcome expectOutcome;
    };
    const Case cases[] = {
        {"defaults", true, -1, nullptr, "", true, AdOutcome::Rewarded},
        {"not initialised", false, 1, "rewarded", "", false, AdOutcome::Failed},
        {"no video", true, 0, "rewarded", "", false, AdOutcome::Failed},
        {"skipped", true, 1, "skipped", "", true, AdOutcome::Skipped},
        {"failed", true, 1, "failed", "", true, AdOutcome::Failed},
        {"unknown outcome", true, 1, "maybe", "", true, AdOutcome::Failed},
        {"service breaks", true, 1, "rewarded", "network down", false, AdOutcome::Failed},
    };
    for (AdService service : {AdService::MobileNetwork, AdService::EngineService}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(Ads::ServiceName(service)) + ": " + c.name);
            const std::string prefix = std::string("Platform.Ads.") + Ads::ServiceName(service) + ".";
            // A new Ads object for each row, so that an earlier Initialise cannot make the "not
            // initialised" row pass as ready.
            Ads fresh(rt());
            // Wipes what the previous row wrote. Without this the "defaults" row of the second
            // service, or a row that leaves a setting out, could run with left-over values.
            Settings::DeleteAll();
            if (c.available >= 0) Settings::SetInt(prefix + "Available", c.available);
            if (c.outcome) Settings::SetString(prefix + "Outcome", c.outcome);
            Settings::SetString(prefix + "FailWith", c.failWith);
            // The result is ignored here because the "service breaks" row configures a failure
            // first, and initialising is then meant to be refused.
            if (c.initialise) fresh.Initialise(service, "1234567", false);

            std::string error;
            EXPECT_EQ(fresh.IsAvailable(service, &error), c.expectAvailable);
            EXPECT_EQ(error, c.failWith);
            const Shown shown = Show(fresh, service);
            EXPECT_EQ(shown.calls, 1);  // exactly once, before Show returned
            EXPECT_EQ(shown.outcome, c.expectOutcome);
            // A message must come with each outcome except Rewarded. Skipped needs one too, and so
            // does an outcome word the service does not know, which counts as Failed.
            EXPECT_EQ(shown.message.empty(), c.expectOutcome == AdOutcome::Rewarded) << shown.message;
            if (*c.failWith) {
                EXPECT_EQ(shown.message, c.failWith);
            }
        }
    }
}

TEST_F(AdsTest, ServicesAreIndependentAndRecordWhatWasAsked) {
    // Marks one service as having no video. Initialise must still succeed for it below, since
    // availability is a separate question, and the other service must not be affected.
    Settings::SetInt("Platform.Ads.MobileNetwork.Available", 0);
    Settings::SetString("Platform.Ads.EngineService.FailWith", "");
    EXPECT_TRUE(ads().Initialise(AdService::MobileNetwork, "unit-42", false));
    EXPECT_TRUE(ads().Initialise(AdService::EngineService, "1234567", true));

    EXPECT_FALSE(ads().IsAvailable(AdService::MobileNetwork));
    EXPECT_TRUE(ads().IsAvailable(AdService::EngineService));
    EXPECT_EQ(ads().initialisedId(AdService::MobileNetwork), "unit-42");
    EXPECT_TRUE(ads().initialisedInTestMode(AdService::EngineService));

    Show(AdService::EngineService);
    Show(AdService::EngineService);
    Show(AdService::MobileNetwork);  // unavailable: fails, not counted as a show
    // Two shows on one service and a failed one on the other give 2 and 0. A shared counter, or
    // one that also counted failures, would show up here.
    EXPECT_EQ(ads().showCount(AdService::EngineService), 2);
    EXPECT_EQ(ads().showCount(AdService::MobileNetwork), 0);
    EXPECT_EQ(ads().lastPlacement(AdService::EngineService), "rewardedVideo");

    // A failing service refuses to initialise, with the configured text.
    Settings::SetString("Platform.Ads.EngineService.FailWith", "init broke");
    std::string error;
    // This service was initialised earlier in the test, so the setting is evidently read again at
    // each call and not just the first time.
    EXPECT_FALSE(ads().Initialise(AdService::EngineService, "1", false, &error));
    EXPECT_EQ(error, "init broke");
}

// The exception must not leave Show, or the test itself would fail. Its text has to reach the log,
// so that a broken reward handler can still be traced.
TEST_F(AdsTest, AThrowingCallbackIsContained) {
    ads().Initialise(AdService::EngineService, "1", false);
    ads().Show(AdService::EngineService, "rewardedVideo",
               [](AdOutcome, const std::string&) { throw std::runtime_error("reward bug"); });
    EXPECT_TRUE(LogContains("reward bug"));
}

}  // namespace
