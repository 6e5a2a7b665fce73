/*
 * Builds a bit mask from layer numbers, leaving out those it cannot represent.
 */
#include "engine/physics/LayerMask.h"

#include <string>

#include "engine/scene/Log.h"

namespace engine {

int LayerMask::GetMask(std::initializer_list<int> layers) {
    std::uint32_t mask = 0;
    for (int layer : layers) {
        if (layer < 0 || layer > 31) {
            Log::Error("LayerMask::GetMask: layer " + std::to_string(layer) + " is outside 0..31");
            continue;
        }
        // Layers 0 and 3 give 1 + 8 = 9; a repeated layer changes nothing.
        mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

}  // namespace engine
