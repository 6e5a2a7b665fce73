/*
 * Keeps one HUD indicator in step with the ball multiplier. Start adds it to the menu controller's
 * list, through which it later receives text and colour. Each update first hides the glows and the
 * multiball label, then turns back on what the board and ball generator currently call for, so
 * nothing from the previous state lingers.
 */
#include "game/ui/MultiplierDisplay.h"

#include <exception>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/table/Ball2d.h"
#include "game/table/BallGenerator2d.h"
#include "game/table/BoardStateManager.h"
#include "game/ui/MenuLogic2d.h"

namespace orvane {

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// The glow of the board colour for a ball multiplier: 1 green, 2 yellow,
// 3 red, anything else blue; element 0 for circular indicators, 1 for others.
engine::Sprite* GlowFor(const BoardStateManager& board, int multiplier, bool circular) {
    const std::vector<engine::Sprite*>* glows = &board.BlueMultiplierGlows;
    if (multiplier == 1) glows = &board.GreenMultiplierGlows;
    else if (multiplier == 2) glows = &board.YellowMultiplierGlows;
    else if (multiplier == 3) glows = &board.RedMultiplierGlows;
    // A non-circular indicator at multiplier 2 gets YellowMultiplierGlows[1]. A list too short for
    // the index gives null, not a read past its end.
    const std::size_t index = circular ? 0 : 1;
    return index < glows->size() ? (*glows)[index] : nullptr;
}

}  // namespace

void MultiplierDisplay::Start() {
    // Without a menu controller at this point the indicator is not registered, but it still starts
    // with its indicators hidden.
    if (MenuLogic2d::Instance) MenuLogic2d::Instance->Multipliers.emplace_back(this);
    DisableAllIndicators();
}

void MultiplierDisplay::DisableAllIndicators() {
    SetShown(MultiplierGlow, false);
    SetShown(RainbowGlow, false);
    SetShown(MultiballLabel, false);
}

void MultiplierDisplay::SetMultiplier(const std::string& multiplierText, float, engine::Color multiplierColor) {
    // Stored ahead of the try block, so ShownText and ShownColor report the request even when an
    // object is empty or the drawing throws.
    _shownText = multiplierText;
    _shownColor = multiplierColor;
    try {
        DisableAllIndicators();
        BallGenerator2d* generator = BallGenerator2d::Instance.Get();
        if (MultiplierGlow && BoardStateManager::Instance) {
            SetSpriteOrImage(GlowFor(*BoardStateManager::Instance, Ball2d::GlobalScoreMultiplier, IsCircular),
                             MultiplierGlow.Get());
            // The sprite follows the global score multiplier, but visibility follows the
            // generator's own multiplier. With no generator the glow stays hidden, as do the
            // rainbow glow and multiball label below.
            SetShown(MultiplierGlow, generator && generator->GetCurrentMultiplier() != 1);
        }
        if (MultiplierLabel) SetTextOrGUIText(multiplierColor, multiplierText, MultiplierLabel.Get());
        if (RainbowGlow) SetShown(RainbowGlow, generator && generator->IsRainbowBalls());
        if (MultiballLabel) SetShown(MultiballLabel, generator && generator->IsMultiBall);
    } catch (const std::exception& error) {
        engine::Log::Info(error.what());
    }
}

void MultiplierDisplay::SetSpriteOrImage(engine::Sprite* sprite, engine::GameObject* root) {
    if (!root) return;
    // The world component wins: when a sprite renderer is found, an image on the same object is
    // left untouched.
    if (auto* renderer = root->GetComponent<engine::SpriteRenderer>()) {
        renderer->SetSprite(sprite);
        return;
    }
    if (auto* image = root->GetComponent<engine::Image>()) image->SetSprite(sprite);
}

void MultiplierDisplay::SetTextOrGUIText(engine::Color color, const std::string& text, engine::GameObject* root) {
    if (!root) return;
    if (auto* mesh = root->GetComponent<engine::TextMesh>()) {
        mesh->SetText(text);
        mesh->SetColor(color);
        return;
    }
    if (auto* label = root->GetComponent<engine::Text>()) {
        label->SetText(text);
        label->SetColor(color);
    }
}

}  // namespace orvane
