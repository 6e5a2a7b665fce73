#include "content/boards/LevelFeatures.h"

namespace content::board {

void BuildDecorFeatures(const LevelBoardParts&) {}

}  // namespace content::board
