/*
 * Sets the local scale back to 1 on every update, since a layout may change it again after any
 * single reset.
 */
#include "game/meta/ShopRow.h"

#include "engine/scene/Transform.h"

namespace orvane {

void ShopRow::Update() { transform()->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f)); }

}  // namespace orvane
