#include "content/Content.h"

namespace content {

void RegisterDemo(engine::Registry&) {}

}  // namespace content
