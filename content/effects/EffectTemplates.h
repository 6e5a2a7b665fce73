#pragma once
// The groups of effect templates, each registered by its own file.

#include "engine/scene/Registry.h"

namespace content::fx {

void RegisterSparkleTemplates(engine::Registry& registry);   // impacts, lasers, pick-ups, transformations
void RegisterDebrisTemplates(engine::Registry& registry);    // shards, explosions, rocks, splatter
void RegisterObjectTemplates(engine::Registry& registry);    // coins, atoms, shots, boxes, the worm
void RegisterPopUpTemplates(engine::Registry& registry);     // floating score and multiplier
void RegisterManagerTemplates(engine::Registry& registry);   // pool, animations, planets, prefabs

}  // namespace content::fx
