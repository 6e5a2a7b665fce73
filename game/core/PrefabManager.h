#pragma once
// A board singleton that holds nothing but its Instance.

#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class PrefabManager : public VantorBehaviour2D {
public:
    // Set when a manager wakes; a later one replaces it.
    static engine::Ref<PrefabManager> Instance;

    void Awake() override;

    static void ResetStatics();
};

}  // namespace orvane
