/*
 * Prepares the reward video services for the selected network, tells whether a video is ready and
 * passes results to the caller's handlers. Start initialises the mobile network, the engine's
 * service or both, and the availability check asks the same services. Each of the two has its own
 * five handlers, held in statics and replaced as a whole by the next show call. Showing a video
 * here leads straight to the reward handler, before the show call returns.
 */
#include "game/meta/AdManager.h"

#include <string>
#include <utility>

#include "engine/platform/Ads.h"
#include "engine/scene/Log.h"

namespace orvane {

engine::Ref<AdManager> AdManager::Instance;
AdManager::NetworkCallback AdManager::_mobileFailed;
AdManager::NetworkCallback AdManager::_mobileRewarded;
AdManager::NetworkCallback AdManager::_mobileLeftApplication;
AdManager::NetworkCallback AdManager::_mobileClosed;
AdManager::NetworkCallback AdManager::_mobileStarted;
AdManager::ShowResultCallback AdManager::_engineFailed;
AdManager::ShowResultCallback AdManager::_engineRewarded;
AdManager::ShowResultCallback AdManager::_engineLeftApplication;
AdManager::ShowResultCallback AdManager::_engineClosed;
AdManager::ShowResultCallback AdManager::_engineStarted;

namespace {

// Failures of the ad services end here as an info line; the callers carry on and report false or
// simply return.
void LogException(const std::string& message) { engine::Log::Info("Exception: " + message); }

}  // namespace

void AdManager::Awake() {
    VantorBehaviour2D::Awake();
    Instance = this;
}

void AdManager::Start() {
    switch (GlobalDeclarations::SelectedAdNetwork) {
    case AdNetworks::MobileAds:
        RequestRewardBasedVideo();
        break;
    case AdNetworks::EngineAds:
        InitialiseEngineService();
        break;
    case AdNetworks::MobileAndEngineAds:
        RequestRewardBasedVideo();
        InitialiseEngineService();
        break;
    case AdNetworks::OtherAds:
        break;
    }
}

// False means either that the platform offers no ads object or that the service refused to start;
// only the second is logged.
bool AdManager::InitialiseEngineService() {
    engine::Ads* ads = engine::Ads::Current();
    if (!ads) return false;
    std::string error;
    if (ads->Initialise(engine::AdService::EngineService, GlobalDeclarations::GameId, false, &error)) return true;
    LogException(error);
    return false;
}

void AdManager::RequestRewardBasedVideo() {
    // The video object keeps no handlers of an earlier step.
    _mobileFailed = nullptr;
    // The handlers are dropped before the check below, so a repeated call still clears them even
    // though it requests nothing.
    _mobileRewarded = nullptr;
    _mobileLeftApplication = nullptr;
    _mobileClosed = nullptr;
    _mobileStarted = nullptr;
    // One video is requested per start of the object.
    if (_videoRequested) return;
    engine::Ads* ads = engine::Ads::Current();
    if (!ads) return;
    std::string error;
    if (!ads->Initialise(engine::AdService::MobileNetwork, GlobalDeclarations::AdUnitId, false, &error)) {
        LogException(error);
        return;
    }
    // Set only after a successful start, so a call that failed can be tried again.
    _videoRequested = true;
}

bool AdManager::IsRewardedVideoAvailable() { return IsRewardedVideoAvailableByNetwork(GlobalDeclarations::SelectedAdNetwork); }

bool AdManager::IsRewardedVideoAvailableByNetwork(AdNetworks network) {
    engine::Ads* ads = engine::Ads::Current();
    if (!ads) return false;
    auto ready = [ads](engine::AdService service) {
        // The mobile network's video object exists only once it was requested.
        if (!ads->IsInitialised(service)) return false;
        std::string error;
        // An error is logged but does not change the answer, which is what IsAvailable returned.
        const bool available = ads->IsAvailable(service, &error);
        if (!error.empty()) LogException(error);
        return available;
    };
    switch (network) {
    case AdNetworks::MobileAds:
        return ready(engine::AdService::MobileNetwork);
    case AdNetworks::EngineAds:
        return ready(engine::AdService::EngineService);
    case AdNetworks::MobileAndEngineAds:
        // Either service is enough. The mobile network is asked first, and the engine's service
        // only when that one has nothing ready.
        return ready(engine::AdService::MobileNetwork) || ready(engine::AdService::EngineService);
    case AdNetworks::OtherAds:
        return false;
    }
    // Reached only by a value outside the four listed networks, which counts as having no video.
    return false;
}

// Takes over all five handlers, and an empty one is allowed. They stay set after the reward, until
// the next show call replaces them or RequestRewardBasedVideo or ResetStatics clears them.
void AdManager::ShowNetworkRewardedVideo(NetworkCallback failed, NetworkCallback rewarded,
                                         NetworkCallback leftApplication, NetworkCallback closed,
                                         NetworkCallback started) {
    _mobileFailed = std::move(failed);
    _mobileRewarded = std::move(rewarded);
    _mobileLeftApplication = std::move(leftApplication);
    _mobileClosed = std::move(closed);
    _mobileStarted = std::move(started);
    // The stand-in network rewards at once; a copy, since the handler may
    // start the next step.
    if (NetworkCallback reward = _mobileRewarded) reward();
}

// True as soon as one of the five mobile handlers is set; the engine service's handlers do not
// count.
bool AdManager::HasMobileHandlers() {
    return _mobileFailed || _mobileRewarded || _mobileLeftApplication || _mobileClosed || _mobileStarted;
}

void AdManager::ShowEngineRewardedVideo(ShowResultCallback failed, ShowResultCallback rewarded,
                                        ShowResultCallback leftApplication, ShowResultCallback closed,
                                        ShowResultCallback started) {
    _engineFailed = std::move(failed);
    _engineRewarded = std::move(rewarded);
    _engineLeftApplication = std::move(leftApplication);
    _engineClosed = std::move(closed);
    _engineStarted = std::move(started);
    // The handlers must be stored before this call, which reads them from the statics.
    HandleShowResult(ShowResult::Finished);
}

// Each result goes to one handler at most: Failed to the failed one, Skipped to the closed one,
// Finished to the rewarded one. A skipped video therefore brings no reward, and an empty handler
// leaves just the log line.
void AdManager::HandleShowResult(ShowResult result) {
    switch (result) {
    case ShowResult::Failed:
        engine::Log::Error("Video failed to show");
        if (_engineFailed) _engineFailed(result);
        break;
    case ShowResult::Skipped:
        engine::Log::Warning("Video was skipped - Do NOT reward the player");
        if (_engineClosed) _engineClosed(result);
        break;
    case ShowResult::Finished:
        engine::Log::Info("Video completed - Offer a reward to the player");
        if (_engineRewarded) _engineRewarded(result);
        break;
    }
}

// Clearing the handlers also releases whatever they captured, so none can be called into objects
// of an earlier run.
void AdManager::ResetStatics() {
    Instance = nullptr;
    _mobileFailed = nullptr;
    _mobileRewarded = nullptr;
    _mobileLeftApplication = nullptr;
    _mobileClosed = nullptr;
    _mobileStarted = nullptr;
    _engineFailed = nullptr;
    _engineRewarded = nullptr;
    _engineLeftApplication = nullptr;
    _engineClosed = nullptr;
    _engineStarted = nullptr;
}

}  // namespace orvane
