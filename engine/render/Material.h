#pragma once
// A material: a name and a set of named properties (colours, floats,
// vectors, textures with offset and scale). Renderers share a material until
// code reads their `material()`, which gives that renderer its own copy.
//
// The draw backend understands a few properties; the rest are data that game
// code and tests read back:
//   "_Color", "_TintColor"  multiply the renderer's colour
//   "_EmissionColor"        an additive glow pass over the picture (alpha = strength)
//   "_MainTex"              the texture (a Sprite) and its offset / scale (UV scroll)
// and `blendMode` chooses normal alpha or additive blending.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

namespace engine {

class Sprite;

enum class BlendMode { Alpha, Additive };

class Material : public Object {
public:
    explicit Material(std::string name = "Material");
    Material(const Material& other);  // copies the properties; a new object
    Material& operator=(const Material&) = delete;

    static std::shared_ptr<Material> Create(std::string name, BlendMode blend = BlendMode::Alpha);
    // A copy named "<name> (Instance)".
    static std::shared_ptr<Material> Instantiate(const Material& source);
    // The shared defaults renderers start with (alpha for sprites, lines and
    // text; additive for particles and trails). Do not change their properties.
    static const std::shared_ptr<Material>& DefaultAlpha();
    static const std::shared_ptr<Material>& DefaultAdditive();

    // Property names to ids (the same name always gives the same id).
    static int PropertyToID(std::string_view name);

    BlendMode blendMode = BlendMode::Alpha;

    // Shortcuts for "_Color" and "_MainTex".
    Color color() const { return GetColor(kColor()); }
    void SetColor(const Color& c) { SetColor(kColor(), c); }
    Sprite* mainTexture() const { return GetTexture(kMainTex()); }
    void SetMainTexture(Sprite* texture) { SetTexture(kMainTex(), texture); }
    Vector2 mainTextureOffset() const { return GetTextureOffset(kMainTex()); }
    void SetMainTextureOffset(Vector2 offset) { SetTextureOffset(kMainTex(), offset); }
    Vector2 mainTextureScale() const { return GetTextureScale(kMainTex()); }
    void SetMainTextureScale(Vector2 scale) { SetTextureScale(kMainTex(), scale); }

    bool HasProperty(std::string_view name) const { return HasProperty(PropertyToID(name)); }
    bool HasProperty(int id) const;

    void SetColor(std::string_view name, const Color& c) { SetColor(PropertyToID(name), c); }
    void SetColor(int id, const Color& c);
    // Transparent black when the material has no such colour.
    Color GetColor(std::string_view name) const { return GetColor(PropertyToID(name)); }
    Color GetColor(int id) const;
    bool HasColor(int id) const;

    void SetFloat(std::string_view name, float v) { SetFloat(PropertyToID(name), v); }
    void SetFloat(int id, float v);
    float GetFloat(std::string_view name) const { return GetFloat(PropertyToID(name)); }
    float GetFloat(int id) const;
    void SetInt(std::string_view name, int v) { SetFloat(name, static_cast<float>(v)); }
    int GetInt(std::string_view name) const { return Mathf::RoundToInt(GetFloat(name)); }

    void SetVector(std::string_view name, const Vector4& v) { SetVector(PropertyToID(name), v); }
    void SetVector(int id, const Vector4& v);
    Vector4 GetVector(std::string_view name) const { return GetVector(PropertyToID(name)); }
    Vector4 GetVector(int id) const;

    void SetTexture(std::string_view name, Sprite* texture) { SetTexture(PropertyToID(name), texture); }
    void SetTexture(int id, Sprite* texture);
    Sprite* GetTexture(std::string_view name) const { return GetTexture(PropertyToID(name)); }
    Sprite* GetTexture(int id) const;
    void SetTextureOffset(std::string_view name, Vector2 offset) { SetTextureOffset(PropertyToID(name), offset); }
    void SetTextureOffset(int id, Vector2 offset);
    Vector2 GetTextureOffset(std::string_view name) const { return GetTextureOffset(PropertyToID(name)); }
    Vector2 GetTextureOffset(int id) const;
    void SetTextureScale(std::string_view name, Vector2 scale) { SetTextureScale(PropertyToID(name), scale); }
    void SetTextureScale(int id, Vector2 scale);
    Vector2 GetTextureScale(std::string_view name) const { return GetTextureScale(PropertyToID(name)); }
    Vector2 GetTextureScale(int id) const;

    // What the backend draws with: _Color x _TintColor, and the glow colour.
    Color Tint() const;
    bool HasEmission() const;
    Color Emission() const;

    static int kColor();
    static int kTintColor();
    static int kEmissionColor();
    static int kMainTex();

private:
    struct TextureSlot {
        Sprite* texture = nullptr;
        Vector2 offset{0, 0};
        Vector2 scale{1, 1};
    };
    template <class T> struct Prop {
        int id;
        T value;
    };
    template <class T> static const T* FindIn(const std::vector<Prop<T>>& v, int id) {
        for (const auto& p : v)
            if (p.id == id) return &p.value;
        return nullptr;
    }
    template <class T> static T& FindOrAdd(std::vector<Prop<T>>& v, int id) {
        for (auto& p : v)
            if (p.id == id) return p.value;
        v.push_back({id, T{}});
        return v.back().value;
    }

    std::vector<Prop<Color>> colors_;
    std::vector<Prop<float>> floats_;
    std::vector<Prop<Vector4>> vectors_;
    std::vector<Prop<TextureSlot>> textures_;
};

}  // namespace engine
