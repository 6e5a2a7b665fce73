#pragma once
// Orders leaderboard rows highest score first. A strict comparison, so it
// is a valid ordering for std::sort; equal scores keep no particular order.

#include "game/meta/LeaderBoardEntry.h"

namespace orvane {

struct LeaderBoardSort {
    bool operator()(const LeaderBoardEntry& a, const LeaderBoardEntry& b) const { return a.IntScore > b.IntScore; }
};

}  // namespace orvane
