/*
 * Hands out store pictures by index from whichever instance woke last, so callers need no
 * reference to the object. Before an instance is awake the reads give null, which callers must
 * accept.
 */
#include "game/meta/StoreIcons.h"

namespace orvane {

engine::Ref<StoreIcons> StoreIcons::Instance;

namespace {

// The negative test comes first, so the cast to an unsigned index cannot turn -1 into a huge one.
// With five sprites, 0 to 4 are valid and 5 gives null.
engine::Sprite* At(const std::vector<engine::Sprite*>& sprites, int index) {
    if (index < 0 || index >= static_cast<int>(sprites.size())) return nullptr;
    return sprites[static_cast<std::size_t>(index)];
}

}  // namespace

void StoreIcons::Awake() {
    VantorBehaviour2D::Awake();
    Instance = this;
}

engine::Sprite* StoreIcons::Icon(int index) {
    StoreIcons* icons = Instance.Get();
    return icons ? At(icons->StoreIconsSprites, index) : nullptr;
}

engine::Sprite* StoreIcons::VerticalFrame(GlobalDeclarations::StoreFramesIndexColors color) {
    StoreIcons* icons = Instance.Get();
    // The colour's numeric value is the array index, so reordering the enum or the array alone
    // would pair colours with the wrong frames.
    return icons ? At(icons->StoreVerticalFrames, static_cast<int>(color)) : nullptr;
}

engine::Sprite* StoreIcons::HorizontalFrame(GlobalDeclarations::StoreFramesIndexColors color) {
    StoreIcons* icons = Instance.Get();
    return icons ? At(icons->StoreHorizontalFrames, static_cast<int>(color)) : nullptr;
}

void StoreIcons::ResetStatics() { Instance = nullptr; }

}  // namespace orvane
