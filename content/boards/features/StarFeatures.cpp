#include "content/boards/LevelFeatures.h"

namespace content::board {

void BuildStarFeatures(const LevelBoardParts&) {}

}  // namespace content::board
