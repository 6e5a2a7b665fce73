#pragma once
// The player card of the main menu: the player's level and rank, the rank's
// insignia, the best score without continues, and the name and all-time
// position the leaderboard client reports. It refreshes itself once a second
// (game time), and its animator is held back for the first two seconds.
//
// Each refresh fills the labels in order; a failure on the way ends that
// refresh and leaves the later labels as they were. Without a leaderboard
// client the name and position labels keep their text.

#include "engine/scene/MethodTable.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace orvane {

class RankMirror : public VantorBehaviour2D {
public:
    RankMirror();

    // ---- Scene values (each may be left empty).
    engine::Ref<engine::Text> PlayerRankAndLevel;
    engine::Ref<engine::Text> PlayerHighScore;
    engine::Ref<engine::Text> PlayerLeaderboardRank;
    engine::Ref<engine::Text> PlayerName;
    engine::Ref<engine::Image> PlayerRankBadge;

    // Delayed call by name, 2 s after the start step.
    void EnableAnimator();
    // Delayed call by name, at the start step and every second after it.
    void SetMirrorData();

    void Start() override;
    const engine::MethodTable* Methods() const override;

private:
    void FillMirror();
};

}  // namespace orvane
