#pragma once
// Holds the look tables from which each decorative planet of the board draws
// its appearance. Entry i of the three arrays together is one planet look, so
// the content gives them the same length.

#include <vector>

#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace orvane {

class PlanetManager : public VantorBehaviour2D {
public:
    // Set when a manager wakes; a later one replaces it.
    static engine::Ref<PlanetManager> Instance;

    // ---- Scene values: sprites from the sprite library, which outlives scenes.
    std::vector<engine::Sprite*> PlanetSprites;
    std::vector<engine::Sprite*> Atmospheres;
    std::vector<engine::Sprite*> SurfaceTextures;

    // Complete looks: the length of the shortest of the three arrays, so a
    // look index below it is valid in all three.
    int LookCount() const;

    void Awake() override;

    static void ResetStatics();
};

}  // namespace orvane
