#include "game/missions/LevelUpBlock.h"

#include "game/core/GlobalDeclarations.h"
#include "game/missions/OrvaneMissionManager.h"
#include "game/missions/ProgressionController.h"

namespace orvane {

float LevelUpBlock::AnimateScoreTally(int score) {
    const float length = GlobalDeclarations::ScoreTallyAnimationBaseLength;
    _score = score;
    OrvaneMissionManager::SaveNewScoreWithoutContinues(score);
    // The player level is cached; the saved points move it only from here.
    ProgressionController::GetCurrentLevel(true);
    return length;
}

}  // namespace orvane
