#include "content/boards/LevelFeatures.h"

namespace content::board {

void BuildGuardianFeatures(const LevelBoardParts&) {}

}  // namespace content::board
