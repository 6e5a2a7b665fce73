#include "content/boards/LevelFeatures.h"

namespace content::board {

void BuildBaseFeatures(engine::Transform*) {}

}  // namespace content::board
