/*
 * Stores material properties in four small lists, one per value type, searched linearly by integer
 * id. Names become ids through one table shared by all materials, so an id can be looked up once
 * and used on any of them. Setters add a missing entry, while getters leave the lists alone and
 * return a fallback. Tint() and Emission() reduce the colour entries to what the renderers draw
 * with.
 */
#include "engine/render/Material.h"

#include <unordered_map>

namespace engine {

// Ids start at 1 and follow the order in which names are first asked for, so they hold within one
// run only and should not be saved. Entries are never removed, which keeps size() + 1 unused.
// Merely querying a name registers it too.
int Material::PropertyToID(std::string_view name) {
    static std::unordered_map<std::string, int> ids;
    auto it = ids.find(std::string(name));
    if (it != ids.end()) return it->second;
    const int id = static_cast<int>(ids.size()) + 1;
    ids.emplace(std::string(name), id);
    return id;
}

// The function-local static does the string lookup once, on first use, so this also works during
// the initialisation of other statics.
int Material::kColor() {
    static const int id = PropertyToID("_Color");
    return id;
}
int Material::kTintColor() {
    static const int id = PropertyToID("_TintColor");
    return id;
}
int Material::kEmissionColor() {
    static const int id = PropertyToID("_EmissionColor");
    return id;
}
int Material::kMainTex() {
    static const int id = PropertyToID("_MainTex");
    return id;
}

// White "_Color" and an empty "_MainTex" slot exist from the start, so HasProperty is true for
// both on a new material.
Material::Material(std::string name) : Object(std::move(name)) {
    colors_.push_back({kColor(), Color::White()});
    textures_.push_back({kMainTex(), TextureSlot{}});
}

// Passes only the name to Object instead of copying the base. Texture entries are plain pointers,
// so both materials refer to the same sprites.
Material::Material(const Material& other)
    : Object(other.name()),
      blendMode(other.blendMode),
      colors_(other.colors_),
      floats_(other.floats_),
      vectors_(other.vectors_),
      textures_(other.textures_) {}

std::shared_ptr<Material> Material::Create(std::string name, BlendMode blend) {
    auto m = std::make_shared<Material>(std::move(name));
    m->blendMode = blend;
    return m;
}

// The suffix is added each time, so a copy of "A (Instance)" is named "A (Instance) (Instance)".
std::shared_ptr<Material> Material::Instantiate(const Material& source) {
    auto m = std::make_shared<Material>(source);
    m->set_name(source.name() + " (Instance)");
    return m;
}

const std::shared_ptr<Material>& Material::DefaultAlpha() {
    static const std::shared_ptr<Material> m = Create("Sprites-Default", BlendMode::Alpha);
    return m;
}

const std::shared_ptr<Material>& Material::DefaultAdditive() {
    static const std::shared_ptr<Material> m = Create("Particles-Additive", BlendMode::Additive);
    return m;
}

// The lists are independent: one id may hold both a colour and a float, and setting one leaves the
// other alone.
bool Material::HasProperty(int id) const {
    return FindIn(colors_, id) || FindIn(floats_, id) || FindIn(vectors_, id) || FindIn(textures_, id);
}

void Material::SetColor(int id, const Color& c) { FindOrAdd(colors_, id) = c; }
Color Material::GetColor(int id) const {
    const Color* c = FindIn(colors_, id);
    return c ? *c : Color::Clear();
}
bool Material::HasColor(int id) const { return FindIn(colors_, id) != nullptr; }

void Material::SetFloat(int id, float v) { FindOrAdd(floats_, id) = v; }
float Material::GetFloat(int id) const {
    const float* f = FindIn(floats_, id);
    return f ? *f : 0.0f;
}

void Material::SetVector(int id, const Vector4& v) { FindOrAdd(vectors_, id) = v; }
Vector4 Material::GetVector(int id) const {
    const Vector4* v = FindIn(vectors_, id);
    return v ? *v : Vector4(0.0f);
}

void Material::SetTexture(int id, Sprite* texture) { FindOrAdd(textures_, id).texture = texture; }
Sprite* Material::GetTexture(int id) const {
    const TextureSlot* t = FindIn(textures_, id);
    return t ? t->texture : nullptr;
}
// Works before a texture is set: the new slot has a null texture and scale 1, and a later
// SetTexture keeps this offset.
void Material::SetTextureOffset(int id, Vector2 offset) { FindOrAdd(textures_, id).offset = offset; }
Vector2 Material::GetTextureOffset(int id) const {
    const TextureSlot* t = FindIn(textures_, id);
    return t ? t->offset : Vector2(0.0f);
}
void Material::SetTextureScale(int id, Vector2 scale) { FindOrAdd(textures_, id).scale = scale; }
Vector2 Material::GetTextureScale(int id) const {
    const TextureSlot* t = FindIn(textures_, id);
    return t ? t->scale : Vector2(1.0f);
}

Color Material::Tint() const {
    // A missing colour must count as white here, because GetColor would return transparent black
    // and the product would hide the object.
    Color c = HasColor(kColor()) ? GetColor(kColor()) : Color::White();
    if (HasColor(kTintColor())) c = c * GetColor(kTintColor());
    return c;
}

// Black or zero-alpha emission counts as none, which spares the renderers a second pass that would
// add nothing.
bool Material::HasEmission() const {
    const Color* e = FindIn(colors_, kEmissionColor());
    return e && e->a > 0.0f && (e->r > 0.0f || e->g > 0.0f || e->b > 0.0f);
}

Color Material::Emission() const { return GetColor(kEmissionColor()); }

}  // namespace engine
