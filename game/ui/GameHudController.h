#pragma once
// The board HUD's coin counter and energy label. Coins and energy atoms add
// to it when taken; the mission-complete flow stores the coins of the game in
// the inventory.

#include <string>

#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Text;
}

namespace orvane {

class GameHudController : public VantorBehaviour2D {
public:
    static engine::Ref<GameHudController> Instance;
    // Coins collected on the board in this game; 0 when the HUD wakes.
    static int CoinsThisRound;

    engine::Ref<engine::Text> EnergyPercentage;

    // The counter becomes 0 and the label "0%".
    void Initialize(int level);
    // The label shows "{0}%" with the amount.
    void SetCoinAmmount(int amount);
    // The counter and CoinsThisRound grow by the amount; the label shows the
    // mission manager's energy percentage.
    void AddCoinAmmount(int amount);
    // The inventory gains what the counter gained since the previous store.
    void StoreEarnedCoins();

    int CurrentEnergyAmmount() const { return _currentEnergyAmmount; }
    const std::string& EnergyText() const { return _energyText; }

    void Awake() override;

    static void ResetStatics();

private:
    void SetLabel(const std::string& text);

    int _currentEnergyAmmount = 0;
    int _storedAmmount = 0;
    std::string _energyText;
};

}  // namespace orvane
