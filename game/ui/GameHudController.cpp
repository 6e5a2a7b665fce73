/*
 * Keeps a running counter of what was taken, and a second number for how much of it has already
 * been paid into the inventory. AddCoinAmmount raises the counter, StoreEarnedCoins pays out the
 * difference. The label is separate from the counter: after an addition it shows the mission
 * energy percentage.
 */
#include "game/ui/GameHudController.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/Text.h"
#include "game/core/HelperMethods.h"
#include "game/meta/InventoryManager.h"
#include "game/missions/OrvaneMissionManager.h"

namespace orvane {

engine::Ref<GameHudController> GameHudController::Instance;
int GameHudController::CoinsThisRound = 0;

namespace {

int SaturatingAdd(int a, int b) {
    // The sum is formed in a wider type and then clamped, so INT_MAX plus 5 stays INT_MAX instead
    // of overflowing.
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

std::string Percent(int value) { return HelperMethods::Format("{0}%", {std::to_string(value)}); }

}  // namespace

void GameHudController::Awake() {
    VantorBehaviour2D::Awake();
    Instance = this;
    CoinsThisRound = 0;
}

void GameHudController::Initialize(int) {
    // Both numbers are reset together; clearing just one would make the next store pay a wrong
    // difference. CoinsThisRound is left alone here.
    _currentEnergyAmmount = 0;
    _storedAmmount = 0;
    SetCoinAmmount(0);
}

void GameHudController::SetCoinAmmount(int amount) { SetLabel(Percent(amount)); }

void GameHudController::AddCoinAmmount(int amount) {
    _currentEnergyAmmount = SaturatingAdd(_currentEnergyAmmount, amount);
    // The fraction is cut off, not rounded: 0.456 shows as "45%".
    const float percentage = std::trunc(OrvaneMissionManager::CurrentEnergyPercentage * 100.0f);
    SetLabel(Percent(static_cast<int>(std::clamp(percentage, 0.0f, 100.0f))));
    CoinsThisRound = SaturatingAdd(CoinsThisRound, amount);
}

void GameHudController::StoreEarnedCoins() {
    // Only what the counter gained since the previous store is new.
    const int earned = _currentEnergyAmmount - _storedAmmount;
    if (earned != 0) InventoryManager::UpdateCoinAmount(earned);
    _storedAmmount = _currentEnergyAmmount;
}

void GameHudController::SetLabel(const std::string& text) {
    // The text is remembered even when no label is set, so EnergyText still reports it.
    _energyText = text;
    if (engine::Text* label = EnergyPercentage.Get()) label->SetText(text);
}

void GameHudController::ResetStatics() {
    Instance = nullptr;
    CoinsThisRound = 0;
}

}  // namespace orvane
