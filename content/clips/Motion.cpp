#include "content/Content.h"

namespace content {

void RegisterMotion(engine::Registry&) {}

}  // namespace content
