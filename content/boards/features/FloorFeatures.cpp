#include "content/boards/LevelFeatures.h"

namespace content::board {

void BuildFloorFeatures(const LevelBoardParts&) {}

}  // namespace content::board
