/*
 * Passes its object's activation on to the ramp and the coins, and Disable on to the ramp,
 * skipping empty references.
 */
#include "game/board/RampManager.h"

#include "engine/scene/GameObject.h"
#include "game/board/RainbowRoadRamp.h"

namespace orvane {

RampManager::RampManager() { callbackFlags_ = 0; }

void RampManager::OnEnable() { Enable(); }

void RampManager::Enable() {
    if (RainbowRoadRamp* ramp = ManagedRamp.Get()) ramp->EnableRamp();
    if (engine::GameObject* coins = CoinGroup.Get()) coins->SetActive(true);
}

void RampManager::Disable() {
    if (RainbowRoadRamp* ramp = ManagedRamp.Get()) ramp->DisableRamp();
    // If the object stayed active, a later SetActive(true) would be no new activation and OnEnable
    // would not run.
    gameObject()->SetActive(false);
}

}  // namespace orvane
