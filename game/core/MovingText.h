#pragma once
// Types a text into a UI label while enabled: starting from InitialText, one
// character of AddThisToTheText every Delay (the first at once), a space after
// each full copy, and again from its first character (game time).
//
// Characters are whole UTF-8 sequences, so a letter outside the basic
// alphabet is never cut in half.

#include <string>

#include "engine/scene/MethodTable.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Text;
}

namespace orvane {

class MovingText : public VantorBehaviour2D {
public:
    MovingText();

    engine::Ref<engine::Text> TheText;
    std::string AddThisToTheText;
    std::string InitialText;
    // Seconds per character; above 0.
    float Delay = 0.1f;

    // Called by name ("AddCharToText"), repeating.
    void AddCharToText();

    void OnEnable() override;
    void OnDisable() override;
    const engine::MethodTable* Methods() const override;

private:
    int _currentIndex = 0;
};

}  // namespace orvane
