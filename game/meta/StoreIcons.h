#pragma once
// The store's pictures: the item icons the catalogue rows index, and the
// entry frames by colour (vertical for the redeem grid, horizontal for the
// upgrade list). The arrays are filled in the content.

#include <vector>

#include "engine/scene/Object.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Sprite;
}

namespace orvane {

class StoreIcons : public VantorBehaviour2D {
public:
    StoreIcons() { callbackFlags_ = 0; }

    static engine::Ref<StoreIcons> Instance;

    std::vector<engine::Sprite*> StoreIconsSprites;
    // Indexed by StoreFramesIndexColors: None, Red, Yellow, Green, Blue.
    std::vector<engine::Sprite*> StoreVerticalFrames;
    std::vector<engine::Sprite*> StoreHorizontalFrames;

    // Bounds-checked reads of the loaded instance: null for an index outside
    // the array (or no instance), so an entry keeps its template's sprite.
    static engine::Sprite* Icon(int index);
    static engine::Sprite* VerticalFrame(GlobalDeclarations::StoreFramesIndexColors color);
    static engine::Sprite* HorizontalFrame(GlobalDeclarations::StoreFramesIndexColors color);

    void Awake() override;

    static void ResetStatics();
};

}  // namespace orvane
