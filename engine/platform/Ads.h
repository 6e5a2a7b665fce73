#pragma once
// Local stand-ins for the two rewarded-video services the game asks: a
// mobile ad network and the engine's own ad service. Nothing is shown; what
// each call answers comes from settings, so tests and builds can choose.
//
// Settings, read on every call, with <Service> "MobileNetwork" or
// "EngineService":
//   "Platform.Ads.<Service>.Available" (int, default 1): once the service is
//       initialised, a rewarded video is ready (1) or not (0).
//   "Platform.Ads.<Service>.Outcome" (text, default "rewarded"): how every
//       show ends: "rewarded", "skipped" or "failed" (any other text fails).
//   "Platform.Ads.<Service>.FailWith" (text, default ""): when not empty,
//       every call on that service fails with this text as its error,
//       standing in for a service that breaks.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Runtime.h"

namespace engine {

enum class AdService : std::uint8_t { MobileNetwork, EngineService };
enum class AdOutcome : std::uint8_t { Rewarded, Skipped, Failed };

// The ad services of a Runtime (runtime.Module<Ads>()).
class Ads final : public RuntimeModule {
public:
    // `message` is empty for Rewarded and says why otherwise.
    using ShowCallback = std::function<void(AdOutcome outcome, const std::string& message)>;

    explicit Ads(Runtime& runtime);
    // The services of the current runtime, or null when there is none.
    static Ads* Current();

    // `id`: the game id of the engine's service, or the ad unit the mobile
    // network loads its video for. False (and `error`) when the service fails.
    bool Initialise(AdService service, std::string_view id, bool testMode, std::string* error = nullptr);
    bool IsInitialised(AdService service) const;
    // A rewarded video is ready: initialised and the setting says so. A
    // failing service answers false (and `error`).
    bool IsAvailable(AdService service, std::string* error = nullptr) const;
    // Plays a rewarded video of `placement`. `done` is called exactly once,
    // before Show returns: with the configured outcome when a video is
    // available, with Failed when it is not or the service fails.
    void Show(AdService service, std::string_view placement, const ShowCallback& done);

    // What the game asked of the stand-in, for tests.
    const std::string& initialisedId(AdService service) const { return state(service).id; }
    bool initialisedInTestMode(AdService service) const { return state(service).testMode; }
    int showCount(AdService service) const { return state(service).shows; }
    const std::string& lastPlacement(AdService service) const { return state(service).lastPlacement; }

    static const char* ServiceName(AdService service);  // "MobileNetwork", "EngineService"
    static const char* OutcomeName(AdOutcome outcome);  // "rewarded", "skipped", "failed"

private:
    struct ServiceState {
        bool initialised = false;
        bool testMode = false;
        std::string id;
        int shows = 0;
        std::string lastPlacement;
    };
    const ServiceState& state(AdService service) const { return services_[static_cast<std::size_t>(service)]; }
    ServiceState& state(AdService service) { return services_[static_cast<std::size_t>(service)]; }
    static std::string Key(AdService service, std::string_view leaf);

    std::array<ServiceState, 2> services_;
};

}  // namespace engine
