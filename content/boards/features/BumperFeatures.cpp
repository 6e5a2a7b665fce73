#include "content/boards/LevelFeatures.h"

namespace content::board {

void BuildBumperFeatures(const LevelBoardParts&) {}

}  // namespace content::board
