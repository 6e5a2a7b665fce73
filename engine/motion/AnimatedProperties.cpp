/*
 * Maps property names to the functions that write them to a GameObject, one table for floats and
 * one for strings. Registration and lookup both reach the tables through TheTables(), which fills
 * in the built-in setters on first use. A registration therefore always comes after the built-ins
 * and can replace one of them. Each component setter looks its component up again on every call
 * and does nothing when the object lacks it.
 */
#include "engine/motion/AnimatedProperties.h"

#include <map>

#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// The transparent std::less<> lets find take a string_view without building a std::string for each
// lookup.
struct Tables {
    // Node-based maps: animators keep pointers to the setters.
    std::map<std::string, AnimatedProperties::FloatSetter, std::less<>> floats;
    std::map<std::string, AnimatedProperties::ReferenceSetter, std::less<>> references;
};

// Channels 0, 1 and 2 are red, green and blue; any other number writes alpha.
void SetChannel(Color& c, int channel, float v) {
    switch (channel) {
        case 0: c.r = v; break;
        case 1: c.g = v; break;
        case 2: c.b = v; break;
        default: c.a = v; break;
    }
}

// The setters capture axis and channel by value because they run long after these loops have
// ended.
void AddBuiltIns(Tables& t) {
    static const char* const kAxes[] = {"x", "y", "z"};
    for (int axis = 0; axis < 3; ++axis) {
        const std::string a = kAxes[axis];
        t.floats["localPosition." + a] = [axis](GameObject& go, float v) {
            // Reads the whole vector, changes one component and writes it back, so separate x, y
            // and z curves on one object add up instead of overwriting each other.
            Vector3 p = go.transform()->localPosition();
            p[axis] = v;
            go.transform()->SetLocalPosition(p);
        };
        t.floats["localEulerAngles." + a] = [axis](GameObject& go, float v) {
            Vector3 e = go.transform()->localEulerAngles();
            e[axis] = v;
            go.transform()->SetLocalEulerAngles(e);
        };
        t.floats["localScale." + a] = [axis](GameObject& go, float v) {
            Vector3 s = go.transform()->localScale();
            s[axis] = v;
            go.transform()->SetLocalScale(s);
        };
    }
    // Flags are driven as floats with a strict threshold: 0.51 switches on, exactly 0.5 switches
    // off.
    t.floats["active"] = [](GameObject& go, float v) { go.SetActive(v > 0.5f); };
    t.floats["SpriteRenderer.enabled"] = [](GameObject& go, float v) {
        if (auto* r = go.GetComponent<SpriteRenderer>()) r->SetEnabled(v > 0.5f);
    };

    static const char* const kChannels[] = {"r", "g", "b", "a"};
    for (int channel = 0; channel < 4; ++channel) {
        const std::string c = kChannels[channel];
        t.floats["SpriteRenderer.color." + c] = [channel](GameObject& go, float v) {
            if (auto* r = go.GetComponent<SpriteRenderer>()) {
                Color color = r->color();
                SetChannel(color, channel, v);
                r->SetColor(color);
            }
        };
        t.floats["MeshRenderer.color." + c] = [channel](GameObject& go, float v) {
            // This colour is a plain field and is changed in place, while the sprite and text
            // colours go through a getter and SetColor.
            if (auto* r = go.GetComponent<MeshRenderer>()) SetChannel(r->color, channel, v);
        };
        t.floats["TextMesh.color." + c] = [channel](GameObject& go, float v) {
            if (auto* r = go.GetComponent<TextMesh>()) {
                Color color = r->color();
                SetChannel(color, channel, v);
                r->SetColor(color);
            }
        };
    }
    t.references["SpriteRenderer.sprite"] = [](GameObject& go, const std::string& name) {
        if (auto* r = go.GetComponent<SpriteRenderer>()) r->SetSprite(std::string_view(name));
    };
}

// The function-local static is built on the first call, so code that registers during static
// initialisation still finds the tables ready, whatever the order of the source files.
Tables& TheTables() {
    static Tables tables = [] {
        Tables t;
        AddBuiltIns(t);
        return t;
    }();
    return tables;
}

}  // namespace

void AnimatedProperties::RegisterFloat(std::string name, FloatSetter setter) {
    // Assigning to an existing name reuses its map node, so a pointer handed out earlier by
    // FindFloat calls the new setter from then on.
    TheTables().floats[std::move(name)] = std::move(setter);
}

void AnimatedProperties::RegisterReference(std::string name, ReferenceSetter setter) {
    TheTables().references[std::move(name)] = std::move(setter);
}

const AnimatedProperties::FloatSetter* AnimatedProperties::FindFloat(std::string_view name) {
    auto& floats = TheTables().floats;
    auto it = floats.find(name);
    // Points into the map itself; inserting other names does not move the node, and nothing here
    // erases entries.
    return it == floats.end() ? nullptr : &it->second;
}

const AnimatedProperties::ReferenceSetter* AnimatedProperties::FindReference(std::string_view name) {
    auto& references = TheTables().references;
    auto it = references.find(name);
    return it == references.end() ? nullptr : &it->second;
}

}  // namespace engine
