// The board's pooled effects and the managers that hand them out.

#include "content/Content.h"
#include "content/effects/EffectTemplates.h"

namespace content {

void RegisterEffects(engine::Registry& registry) {
    fx::RegisterSparkleTemplates(registry);
    fx::RegisterDebrisTemplates(registry);
    fx::RegisterObjectTemplates(registry);
    fx::RegisterPopUpTemplates(registry);
    fx::RegisterManagerTemplates(registry);
}

}  // namespace content
