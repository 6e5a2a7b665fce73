#pragma once
// Sends the game's named events to the analytics service. A failure is
// written to the debug log and the caller carries on; nothing is queued.

#include <string_view>

#include "engine/platform/Analytics.h"

namespace orvane {

class AnalyticsManager {
public:
    AnalyticsManager() = delete;

    static void SendAnalyticsCustomEvent(std::string_view customEventName, const engine::AnalyticsData& eventData = {});
};

}  // namespace orvane
