#include "content/Content.h"

namespace content {

void RegisterDemoUi(engine::Registry&) {}

}  // namespace content
