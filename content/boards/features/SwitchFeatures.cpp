#include "content/boards/LevelFeatures.h"

namespace content::board {

void BuildSwitchFeatures(const LevelBoardParts&) {}

}  // namespace content::board
