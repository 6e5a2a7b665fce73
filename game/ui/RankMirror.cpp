#include "game/ui/RankMirror.h"

#include <cstddef>
#include <exception>
#include <string>

#include "engine/motion/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalStrings.h"
#include "game/core/HelperMethods.h"
#include "game/meta/LeaderboardsController.h"
#include "game/missions/OrvaneMissionManager.h"
#include "game/missions/ProgressionController.h"

namespace orvane {

namespace {

constexpr float kAnimatorDelay = 2.0f;
constexpr float kRefreshPeriod = 1.0f;
constexpr const char* kRankFormat = "#{0}";

}  // namespace

// Nothing to do each frame: the card refreshes through delayed calls.
RankMirror::RankMirror() { callbackFlags_ = 0; }

const engine::MethodTable* RankMirror::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<RankMirror>(
        {
            {"EnableAnimator", &RankMirror::EnableAnimator},
            {"SetMirrorData", &RankMirror::SetMirrorData},
        },
        VantorBehaviour2D::Methods());
    return &table;
}

void RankMirror::Start() {
    if (engine::Animator* clips = animator()) clips->SetEnabled(false);
    Invoke("EnableAnimator", kAnimatorDelay);
    InvokeRepeating("SetMirrorData", 0.0f, kRefreshPeriod);
}

void RankMirror::EnableAnimator() {
    if (engine::Animator* clips = animator()) clips->SetEnabled(true);
}

void RankMirror::SetMirrorData() {
    // The card is decoration: whatever goes wrong keeps what it showed.
    try {
        FillMirror();
    } catch (const std::exception&) {
    }
}

void RankMirror::FillMirror() {
    const int level = ProgressionController::GetCurrentLevel();
    const GlobalDeclarations::PlayerRanks rank = ProgressionController::GetCurrentRank();
    if (engine::Text* label = PlayerRankAndLevel.Get())
        label->SetText(HelperMethods::Format(GlobalStrings::PlayerRankAndLevelTemplate,
                                             {std::to_string(level), ProgressionController::RankName(rank)}));

    // The controller that outlives the scenes may come from a scene that gave
    // it no insignia; the card then keeps its own and goes on.
    if (engine::Image* badge = PlayerRankBadge.Get()) {
        const ProgressionController* progression = ProgressionController::Instance.Get();
        const auto index = static_cast<std::size_t>(rank);
        if (progression && index < progression->BadgeLevelSprite.size() && progression->BadgeLevelSprite[index])
            badge->SetSprite(progression->BadgeLevelSprite[index]);
    }

    if (engine::Text* label = PlayerHighScore.Get())
        label->SetText(std::to_string(OrvaneMissionManager::GetHighScoreWithoutContinues()));

    LeaderboardsController* leaderboards = LeaderboardsController::Instance.Get();
    if (!leaderboards) return;
    // Shown as plain text: a name from the service is never read as markup.
    if (engine::Text* label = PlayerName.Get()) label->SetText(leaderboards->GetPlayerName());
    if (engine::Text* label = PlayerLeaderboardRank.Get())
        label->SetText(HelperMethods::Format(
            kRankFormat, {leaderboards->GetPlayerRank(GlobalDeclarations::LeaderboardType::Alltime).Rank}));
}

}  // namespace orvane
