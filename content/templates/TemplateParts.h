#pragma once
// The pieces of content::RegisterBallTemplates, one per file.

#include "engine/scene/Registry.h"

namespace content::table_templates {

// Sprite recipes of the flipper skins.
void RegisterTableSprites();
// The ball and the inner glow's clips.
void RegisterBall(engine::Registry& registry);
void RegisterFlippers(engine::Registry& registry);
// The drain, the game-over line, the tilt bar and the ball zones.
void RegisterZones(engine::Registry& registry);

}  // namespace content::table_templates
