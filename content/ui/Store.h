#pragma once
// The coin store as the pop-ups show it: the coin total, the REDEEM /
// UPGRADES / RIDARUD tabs, the entry and row templates the tabs build from,
// and the store's icons and frames, all drawn in code.

#include "engine/scene/Math.h"

namespace engine {
class GameObject;
class Transform;
struct Template;
}  // namespace engine

namespace content::ui {

// Builds the store under `parent` (a pop-up's box, about 940 x 1240 canvas
// units, centred), Redeem open first. Returns the store's root, which carries
// the StoreFront and the StoreIcons. The store takes the box's space between
// `top` and `bottom` (canvas units from the box's centre).
engine::GameObject* BuildStoreFront(engine::Transform* parent, float top = 600.0f, float bottom = -560.0f);

// The templates the tabs instantiate.
const engine::Template& StoreRowTemplate();
const engine::Template& StoreUpgradeRowTemplate();
const engine::Template& StoreRedeemEntryTemplate();
const engine::Template& StoreUpgradeEntryTemplate();

}  // namespace content::ui
