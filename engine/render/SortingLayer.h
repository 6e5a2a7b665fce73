#pragma once
// Sorting layers: named drawing layers, back to front in the order the game
// declares them. Each has a numeric id; "Default" is always id 0. Renderers
// keep the id; the draw order follows the layer's place in the declared list.
//
// The table is process-wide: the content declares it once at start-up (tests
// declare the layers they use).

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class SortingLayer {
public:
    struct Layer {
        std::string name;
        int id = 0;
    };

    // Declares the layers back to front. "Default" keeps id 0 and is added
    // (at the back) when the list does not name it; the other ids are a stable
    // hash of the name, so they do not change when the list grows.
    static void SetLayers(const std::vector<std::string>& namesBackToFront);
    // The same with explicit ids (for layers whose ids the game knows).
    static void SetLayersWithIds(const std::vector<Layer>& layersBackToFront);
    static const std::vector<Layer>& layers();

    // The id of a layer by name; 0 ("Default") for an unknown name.
    static int NameToID(std::string_view name);
    // The name of a layer by id; empty for an unknown id.
    static std::string IDToName(int id);
    static bool IsValid(int id);
    // The layer's place in the drawing order (0 = back); unknown ids sort as "Default".
    static int GetLayerValueFromID(int id);
    static int GetLayerValueFromName(std::string_view name) { return GetLayerValueFromID(NameToID(name)); }

    // Bumped whenever the table changes, so cached orders can be refreshed.
    static std::uint64_t version();
    static int StableId(std::string_view name);
};

}  // namespace engine
