#pragma once
// Local stand-in for the analytics service: every event becomes one JSON
// line appended to "analytics.jsonl" in the data folder,
//
//     {"time":1735205000,"event":"mission_targets","data":{"targetsLevel":1}}
//
// with the wall-clock time in whole seconds since 1970 and the data members
// in the order given.
//
// Settings read on every call:
//   "Platform.Analytics.FailWith" (text, default ""): when not empty, every
//       event fails with this text as its error and nothing is written,
//       standing in for a service that is down.

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// One value of an event's data: a boolean, a whole number, a number or a text.
class AnalyticsValue {
public:
    using Variant = std::variant<bool, std::int64_t, double, std::string>;

    AnalyticsValue(bool value) : value_(value) {}
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    AnalyticsValue(T value) : value_(Whole(value)) {}
    template <std::floating_point T>
    AnalyticsValue(T value) : value_(static_cast<double>(value)) {}
    AnalyticsValue(std::string value) : value_(std::move(value)) {}
    AnalyticsValue(std::string_view value) : value_(std::string(value)) {}
    AnalyticsValue(const char* value) : value_(std::string(value ? value : "")) {}

    const Variant& value() const { return value_; }

private:
    template <class T> static std::int64_t Whole(T value) {
        // Unsigned values beyond the signed range saturate.
        if constexpr (std::is_unsigned_v<T>) {
            constexpr auto kMax = static_cast<std::uint64_t>(INT64_MAX);
            return static_cast<std::uint64_t>(value) > kMax ? INT64_MAX : static_cast<std::int64_t>(value);
        } else {
            return static_cast<std::int64_t>(value);
        }
    }
    Variant value_;
};

using AnalyticsData = std::vector<std::pair<std::string, AnalyticsValue>>;

class Analytics {
public:
    // Appends one event. False when it was not recorded (no data folder, the
    // file could not be written, or the failure setting is on); `error`, when
    // given, then says why. Never throws.
    static bool SendCustomEvent(std::string_view eventName, const AnalyticsData& eventData = {},
                                std::string* error = nullptr);
    // The file events go to ("" when there is no data folder).
    static std::string FilePath();
};

}  // namespace engine
