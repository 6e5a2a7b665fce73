#pragma once
// What the main menu shares with other scenes' content.

#include <vector>

namespace engine {
class Sprite;
}

namespace content::startup {

// The rank insignia, lowest rank first (six, one a rank), for a scene's
// ProgressionController.BadgeLevelSprite: the controller outlives its scene,
// so whichever scene makes it first decides what the player card shows.
std::vector<engine::Sprite*> RankInsignia();

}  // namespace content::startup
