/*
 * Holds one process-wide table of layers, whose index is the draw position, and translates between
 * names, ids and positions by linear search. Declaring layers replaces the whole table and bumps
 * the version; where names or ids repeat, the lookups return the first match.
 */
#include "engine/render/SortingLayer.h"

namespace engine {

namespace {
struct Table {
    std::vector<SortingLayer::Layer> layers{{"Default", 0}};
    std::uint64_t version = 1;
};

// Built on first call, so static initialisers elsewhere can use it in any order.
Table& TheTable() {
    static Table table;
    return table;
}
}  // namespace

int SortingLayer::StableId(std::string_view name) {
    if (name == "Default") return 0;
    // FNV-1a; 0 is kept for "Default".
    std::uint32_t h = 2166136261u;
    for (char c : name) {
        // The cast stops characters above 127 from sign-extending, so ids agree where char is
        // signed and where it isn't.
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    const int id = static_cast<int>(h);
    return id == 0 ? 1 : id;
}

void SortingLayer::SetLayers(const std::vector<std::string>& namesBackToFront) {
    std::vector<Layer> layers;
    layers.reserve(namesBackToFront.size() + 1);
    for (const std::string& name : namesBackToFront) layers.push_back({name, StableId(name)});
    SetLayersWithIds(layers);
}

void SortingLayer::SetLayersWithIds(const std::vector<Layer>& layersBackToFront) {
    Table& t = TheTable();
    t.layers.clear();
    bool haveDefault = false;
    for (const Layer& layer : layersBackToFront) {
        Layer l = layer;
        if (l.name == "Default") {
            l.id = 0;
            haveDefault = true;
        }
        t.layers.push_back(std::move(l));
    }
    // Going in at index 0 shifts the rest: declaring Back, Front yields Default 0, Back 1, Front
    // 2.
    if (!haveDefault) t.layers.insert(t.layers.begin(), Layer{"Default", 0});
    ++t.version;
}

const std::vector<SortingLayer::Layer>& SortingLayer::layers() { return TheTable().layers; }

int SortingLayer::NameToID(std::string_view name) {
    for (const Layer& l : TheTable().layers)
        if (l.name == name) return l.id;
    return 0;
}

std::string SortingLayer::IDToName(int id) {
    for (const Layer& l : TheTable().layers)
        if (l.id == id) return l.name;
    return {};
}

bool SortingLayer::IsValid(int id) {
    for (const Layer& l : TheTable().layers)
        if (l.id == id) return true;
    return false;
}

int SortingLayer::GetLayerValueFromID(int id) {
    const auto& layers = TheTable().layers;
    int defaultValue = 0;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (layers[i].id == id) return static_cast<int>(i);
        // Remembered in passing for an unknown id: in Back, Default, Front it yields 1.
        if (layers[i].id == 0) defaultValue = static_cast<int>(i);
    }
    return defaultValue;
}

std::uint64_t SortingLayer::version() { return TheTable().version; }

}  // namespace engine
