/*
 * Answers rewarded-video calls from settings and records what was asked, with one state slot per
 * service. Initialise must succeed before IsAvailable can say yes, and Show goes through
 * IsAvailable before it plays out the configured outcome. A FailWith text overrides both checks,
 * and since settings are read on each call, a service can start or stop failing between calls.
 * Show reports its result through the callback before it returns.
 */
#include "engine/platform/Ads.h"

#include <exception>
#include <limits>

#include "engine/platform/Settings.h"
#include "engine/scene/Log.h"

namespace engine {

namespace {

// Returns false so that a caller can store the error and leave in one statement.
bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

// Exceptions from the game's callback are logged and stop here, so they cannot unwind through
// Show. An empty callback is skipped.
void Deliver(const Ads::ShowCallback& done, AdOutcome outcome, const std::string& message) {
    if (!done) return;
    try {
        done(outcome, message);
    } catch (const std::exception& e) {
        Log::Exception(std::string("Ads: a show callback threw: ") + e.what());
    } catch (...) {
        Log::Exception("Ads: a show callback threw");
    }
}

}  // namespace

Ads::Ads(Runtime&) {}

Ads* Ads::Current() {
    Runtime* runtime = Runtime::Current();
    return runtime ? &runtime->Module<Ads>() : nullptr;
}

const char* Ads::ServiceName(AdService service) {
    return service == AdService::MobileNetwork ? "MobileNetwork" : "EngineService";
}

const char* Ads::OutcomeName(AdOutcome outcome) {
    switch (outcome) {
        case AdOutcome::Rewarded: return "rewarded";
        case AdOutcome::Skipped: return "skipped";
        case AdOutcome::Failed: return "failed";
    }
    // Reached only by a value outside the enumerators.
    return "failed";
}

// For MobileNetwork and "Outcome" this gives "Platform.Ads.MobileNetwork.Outcome".
std::string Ads::Key(AdService service, std::string_view leaf) {
    return std::string("Platform.Ads.") + ServiceName(service) + "." + std::string(leaf);
}

bool Ads::Initialise(AdService service, std::string_view id, bool testMode, std::string* error) {
    if (error) error->clear();
    const std::string failWith = Settings::GetString(Key(service, "FailWith"));
    // Leaves before the state is touched, so a failed call keeps the id and test mode of an
    // earlier successful one.
    if (!failWith.empty()) return Fail(error, failWith);
    ServiceState& s = state(service);
    s.initialised = true;
    s.testMode = testMode;
    s.id = std::string(id);
    return true;
}

bool Ads::IsInitialised(AdService service) const { return state(service).initialised; }

bool Ads::IsAvailable(AdService service, std::string* error) const {
    if (error) error->clear();
    const std::string failWith = Settings::GetString(Key(service, "FailWith"));
    if (!failWith.empty()) return Fail(error, failWith);
    // False here leaves the error empty, unlike a failing service. Show relies on the difference
    // to pick its own message.
    return state(service).initialised && Settings::GetInt(Key(service, "Available"), 1) != 0;
}

void Ads::Show(AdService service, std::string_view placement, const ShowCallback& done) {
    ServiceState& s = state(service);
    // Recorded before the availability check, so a refused show still updates the placement but
    // not the count.
    s.lastPlacement = std::string(placement);
    std::string error;
    if (!IsAvailable(service, &error)) {
        if (error.empty())
            error = s.initialised ? "no rewarded video is available" : std::string(ServiceName(service)) + " is not initialised";
        Deliver(done, AdOutcome::Failed, error);
        return;
    }
    // Counts shows that got past the check, whatever their outcome, and stops at the largest int
    // instead of overflowing. It precedes delivery, so the callback already sees the new count.
    if (s.shows < std::numeric_limits<int>::max()) ++s.shows;

    // The configured ending of the video.
    const std::string outcome = Settings::GetString(Key(service, "Outcome"), "rewarded");
    if (outcome == "rewarded") Deliver(done, AdOutcome::Rewarded, {});
    else if (outcome == "skipped") Deliver(done, AdOutcome::Skipped, "the video was skipped");
    else if (outcome == "failed") Deliver(done, AdOutcome::Failed, "the video failed to show");
    else {
        // The match is exact: "Rewarded" with a capital lands here and fails.
        Log::Warning("Ads: unknown outcome '" + outcome + "' in " + Key(service, "Outcome") + "; the show fails");
        Deliver(done, AdOutcome::Failed, "unknown configured outcome");
    }
}

}  // namespace engine
