#pragma once
// Keeps an upgrade entry in step with its track: the price of the next step
// and the lit bars, or the purchased marker on a Blue frame once complete.

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"

namespace engine {
class GameObject;
class Text;
}

namespace orvane {

struct ShopItem;

class UpdateUpgradeEntry : public engine::Behaviour {
public:
    const orvane::ShopItem* ShopItem = nullptr;
    engine::Ref<engine::GameObject> BuyButton;
    engine::Ref<engine::GameObject> PurchasedButton;

    // The buy text of a step: the level (at least 1) times the step price.
    static std::string PriceText(int level, int stepPrice);

    void Start() override;
    void Update() override;

private:
    // The five bar steps, looked up once: the entry updates every frame.
    engine::Ref<engine::GameObject> _levels[5];
    engine::Ref<engine::Text> _buyText;
    int _shownLevel = -1;
};

}  // namespace orvane
