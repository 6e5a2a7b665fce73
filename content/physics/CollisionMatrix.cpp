#include "content/Content.h"

namespace content {

void RegisterCollisionMatrix(engine::Registry&) {}

}  // namespace content
