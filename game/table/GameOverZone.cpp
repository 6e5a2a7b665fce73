/*
 * Stores the zone's position once, in Start, so moving the zone later leaves the value unchanged.
 */
#include "game/table/GameOverZone.h"

#include "engine/scene/Transform.h"

namespace orvane {

engine::Vector3 GameOverZone::GameOverPosition{0.0f, 0.0f, 0.0f};

void GameOverZone::ResetStatics() { GameOverPosition = engine::Vector3(0.0f); }

void GameOverZone::Start() { GameOverPosition = transform()->position(); }

}  // namespace orvane
