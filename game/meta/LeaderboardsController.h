#pragma once
// The client of the online leaderboards, as far as the main menu's player
// card needs it: the player's display name and standing. The name is made
// up once ("Guest" and a number) and kept in the stored settings; until the
// service reports a standing, the rank reads "?" and the score is the best
// score still waiting for upload.

#include <string>

#include "engine/scene/Object.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/VantorBehaviour2D.h"
#include "game/meta/PlayerRank.h"

namespace orvane {

class LeaderboardsController : public VantorBehaviour2D {
public:
    using LeaderboardType = GlobalDeclarations::LeaderboardType;

    static engine::Ref<LeaderboardsController> Instance;

    // Stored "PId" is not empty.
    bool IsPlayerLoggedIn() const;
    // Stores "Guest" and a whole number from 1 to 99999 as "PName" when no
    // name is stored; returns the stored name.
    std::string GetPlayerName();
    // Rank "?" and the waiting score, in decimal.
    PlayerRank GetPlayerRank(LeaderboardType leaderboardType) const;

    void Awake() override;
    void OnDestroy() override;

    static void ResetStatics();
};

}  // namespace orvane
