/*
 * Runs the sign in two stages: a coroutine flashes the text by emptying and refilling it, then
 * hands over to a delayed call that keeps rescheduling itself and blinks by colour. The second
 * stage keeps no flag, as the text's own alpha tells whether it is lit.
 */
#include "game/board/TopMachineText.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "game/core/GlobalStrings.h"

namespace orvane {

namespace {
std::string UpperCase(std::string text) {
    // The unsigned char parameter matters, since toupper is undefined for negative values other
    // than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}
}  // namespace

TopMachineText::TopMachineText() { callbackFlags_ = 0; }

void TopMachineText::Awake() {
    VantorBehaviour2D::Awake();
    _textMesh = gameObject()->GetComponent<engine::TextMesh>();
    if (engine::TextMesh* text = _textMesh.Get()) _textColor = text->color();
    _offColor = _textColor.WithAlpha(0.0f);
}

void TopMachineText::Start() { StartCoroutine(SignSequence()); }

engine::Routine TopMachineText::SignSequence() {
    const std::string sign = UpperCase(GlobalStrings::CoinInserteText);
    const auto show = [this](const std::string& text) {
        if (engine::TextMesh* mesh = _textMesh.Get()) mesh->SetText(text);
    };
    co_await engine::WaitForSeconds(1.0);
    for (int flash = 0; flash < 3; ++flash) {
        show(std::string());
        co_await engine::WaitForSeconds(0.2);
        show(sign);
        // No wait after the third flash: the text returns at 1.2, 1.9 and 2.6 s, and the first
        // blink follows at 3.6 s.
        if (flash < 2) co_await engine::WaitForSeconds(0.5);
    }
    Invoke("BlinkText", 1.0f);
}

void TopMachineText::BlinkText() {
    engine::TextMesh* text = _textMesh.Get();
    // Without a text mesh nothing is rescheduled, so the blinking ends.
    if (!text) return;
    if (text->color().a != 0.0f) {
        text->SetColor(_offColor);
        Invoke("BlinkText", 0.2f);
    } else {
        text->SetColor(_textColor);
        Invoke("BlinkText", 2.0f);
    }
}

const engine::MethodTable* TopMachineText::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable::Of<TopMachineText>({{"BlinkText", &TopMachineText::BlinkText}});
    return &table;
}

}  // namespace orvane
