#pragma once
// One row of a downloaded leaderboard, as the service sent it, plus the score
// read as a number for sorting.

#include <cstdint>
#include <string>

namespace orvane {

struct LeaderBoardEntry {
    std::string UserName;
    std::string Score;  // the text the service sent
    std::int32_t IntScore = 0;  // Score in decimal; 0 when it does not parse
    std::string Platform;
};

}  // namespace orvane
