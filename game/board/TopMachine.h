#pragma once
// The machine over the top of the table; each board says where it sits.

#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class TopMachine : public VantorBehaviour2D {
public:
    TopMachine();

    void Start() override;
};

}  // namespace orvane
