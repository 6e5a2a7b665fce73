#include "content/boards/LevelFeatures.h"

namespace content::board {

void BuildTheaterFeatures(const LevelBoardParts&) {}

}  // namespace content::board
