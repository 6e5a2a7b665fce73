#pragma once
// A tap target that only refuses: the not-allowed sound and nothing else.

#include "engine/scene/MethodTable.h"
#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class DummyTap : public VantorBehaviour2D {
public:
    DummyTap() { callbackFlags_ = 0; }
    void DoTap();
    const engine::MethodTable* Methods() const override;
};

}  // namespace orvane
