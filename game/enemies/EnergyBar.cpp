/*
 * Publishes the bar through Instance; the latest to wake replaces any earlier one.
 */
#include "game/enemies/EnergyBar.h"

namespace orvane {

engine::Ref<EnergyBar> EnergyBar::Instance;

void EnergyBar::Awake() {
    VantorBehaviour2D::Awake();
    Instance = this;
}

}  // namespace orvane
