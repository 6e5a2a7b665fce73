#include "content/boards/LevelFeatures.h"

namespace content::board {

void BuildCollectibleFeatures(const LevelBoardParts&) {}

}  // namespace content::board
