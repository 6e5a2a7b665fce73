#pragma once
// The top machine's "CREDIT INSERTED" sign: it flashes on three times when
// the board starts, then stays lit, going dark for 0.2 s every 2 s.

#include "engine/routine/Routine.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class TextMesh;
}  // namespace engine

namespace orvane {

class TopMachineText : public VantorBehaviour2D {
public:
    TopMachineText();

    void BlinkText();

    void Awake() override;
    void Start() override;
    const engine::MethodTable* Methods() const override;

private:
    engine::Routine SignSequence();

    engine::Ref<engine::TextMesh> _textMesh;
    engine::Color _textColor;
    engine::Color _offColor;
};

}  // namespace orvane
