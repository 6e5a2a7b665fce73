#include "content/Content.h"

namespace content {

void RegisterSounds(engine::Registry&) {}

}  // namespace content
