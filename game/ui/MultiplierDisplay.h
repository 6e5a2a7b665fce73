#pragma once
// A multiplier indicator of the HUD: registers with the menus at its start
// and shows the multiplier text in the board colour, with the glow of that
// colour (hidden while the multiplier is 1), the rainbow glow while the balls
// are rainbow and the multiball label during multiball.

#include <string>

#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

namespace orvane {

class MultiplierDisplay : public VantorBehaviour2D {
public:
    // Each may be left empty.
    engine::Ref<engine::GameObject> MultiplierLabel;
    engine::Ref<engine::GameObject> MultiplierGlow;
    engine::Ref<engine::GameObject> RainbowGlow;
    engine::Ref<engine::GameObject> MultiballLabel;
    bool IsCircular = false;

    void SetMultiplier(const std::string& multiplierText, float multiplierDuration, engine::Color multiplierColor);
    void DisableAllIndicators();
    // Its sprite renderer if it has one, else its image.
    static void SetSpriteOrImage(engine::Sprite* sprite, engine::GameObject* root);
    // Its world text mesh if it has one, else its interface text.
    static void SetTextOrGUIText(engine::Color color, const std::string& text, engine::GameObject* root);

    const std::string& ShownText() const { return _shownText; }
    engine::Color ShownColor() const { return _shownColor; }

    void Start() override;

private:
    std::string _shownText;
    engine::Color _shownColor = engine::Color::White();
};

}  // namespace orvane
