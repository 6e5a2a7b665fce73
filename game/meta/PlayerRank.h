#pragma once
// The player's standing on one leaderboard, as the leaderboard client hands
// it out: the rank ("?" until the service has reported one) and the score,
// both as texts.

#include <string>

namespace orvane {

struct PlayerRank {
    std::string Rank = "?";
    std::string Score;
};

}  // namespace orvane
