/*
 * Hands each event straight to the engine call, whose boolean result decides whether the error
 * text it filled in gets logged.
 */
#include "game/meta/AnalyticsManager.h"

#include <string>

#include "engine/scene/Log.h"

namespace orvane {

void AnalyticsManager::SendAnalyticsCustomEvent(std::string_view customEventName,
                                                const engine::AnalyticsData& eventData) {
    std::string error;
    if (engine::Analytics::SendCustomEvent(customEventName, eventData, &error)) return;
    engine::Log::Info("Analytics Error: " + error);
}

}  // namespace orvane
