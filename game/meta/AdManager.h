#pragma once
// The front of the two rewarded-video services: initialises them when its
// scene starts, answers whether a video is available and runs the reward
// step, which grants the reward at once and shows nothing. Every failure of a
// service is written to the debug log as "Exception: " and its message.

#include <functional>
#include <string>

#include "engine/scene/Object.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class AdManager : public VantorBehaviour2D {
public:
    using AdNetworks = GlobalDeclarations::AdNetworks;
    // The engine service's show results.
    enum class ShowResult { Failed, Skipped, Finished };
    using NetworkCallback = std::function<void()>;
    using ShowResultCallback = std::function<void(ShowResult)>;

    static engine::Ref<AdManager> Instance;

    // Clears the handlers of an earlier reward step, then asks for a video
    // (once per start of the object).
    void RequestRewardBasedVideo();
    bool IsRewardedVideoAvailable();
    bool IsRewardedVideoAvailableByNetwork(AdNetworks network);
    // The mobile network's reward step: `rewarded` runs at once.
    void ShowNetworkRewardedVideo(NetworkCallback failed, NetworkCallback rewarded, NetworkCallback leftApplication,
                                  NetworkCallback closed, NetworkCallback started);
    // The engine service's reward step: the callbacks are kept and the
    // finished result is handled at once.
    void ShowEngineRewardedVideo(ShowResultCallback failed, ShowResultCallback rewarded,
                                 ShowResultCallback leftApplication, ShowResultCallback closed,
                                 ShowResultCallback started);
    void HandleShowResult(ShowResult result);
    // Whether the mobile network holds handlers of an earlier reward step.
    static bool HasMobileHandlers();

    void Awake() override;
    void Start() override;

    static void ResetStatics();

private:
    bool InitialiseEngineService();

    // The mobile network's handlers of the last reward step, detached before
    // a new video is requested.
    static NetworkCallback _mobileFailed;
    static NetworkCallback _mobileRewarded;
    static NetworkCallback _mobileLeftApplication;
    static NetworkCallback _mobileClosed;
    static NetworkCallback _mobileStarted;
    static ShowResultCallback _engineFailed;
    static ShowResultCallback _engineRewarded;
    static ShowResultCallback _engineLeftApplication;
    static ShowResultCallback _engineClosed;
    static ShowResultCallback _engineStarted;
    bool _videoRequested = false;
};

}  // namespace orvane
