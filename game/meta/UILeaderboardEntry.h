#pragma once
// A leaderboard row as a screen would show it: place, name and score.

#include <cstdint>
#include <string>

namespace orvane {

struct UILeaderboardEntry {
    std::int32_t Rank = 0;
    std::string Name;
    std::int32_t Score = 0;
};

}  // namespace orvane
