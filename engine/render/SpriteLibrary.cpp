/*
 * Draws sprites by name on demand and keeps each behind a unique_ptr, so the map can rehash
 * without moving a Sprite. Get checks finished sprites before recipes, while AddRecipe and Add
 * assign into an existing object rather than replace it.
 */
#include "engine/render/SpriteLibrary.h"

#include <algorithm>

#include "engine/render/SpriteRecipes.h"
#include "engine/scene/Log.h"

namespace engine {

SpriteLibrary::Library& SpriteLibrary::TheLibrary() {
    static Library library;
    // The built-ins go in before a caller touches the maps, so a recipe added under the same name
    // replaces the built-in one.
    if (!library.builtInsAdded) {
        library.builtInsAdded = true;
        for (auto& [name, recipe] : SpriteRecipes::BuiltIns()) library.recipes[name] = std::move(recipe);
    }
    return library;
}

void SpriteLibrary::AddRecipe(std::string name, Recipe recipe) {
    Library& lib = TheLibrary();
    auto existing = lib.sprites.find(name);
    // The assignment frees the old textures, and happens before name and recipe are moved from. An
    // empty recipe leaves the sprite as it was.
    if (existing != lib.sprites.end() && recipe) *existing->second = recipe(name);
    lib.recipes[std::move(name)] = std::move(recipe);
}

bool SpriteLibrary::HasRecipe(std::string_view name) {
    const Library& lib = TheLibrary();
    return lib.recipes.count(std::string(name)) > 0 || lib.sprites.count(std::string(name)) > 0;
}

Sprite* SpriteLibrary::Get(std::string_view name) {
    Library& lib = TheLibrary();
    const std::string key(name);
    auto it = lib.sprites.find(key);
    if (it != lib.sprites.end()) return it->second.get();
    auto recipe = lib.recipes.find(key);
    // An empty function counts as missing, since calling it would throw.
    if (recipe == lib.recipes.end() || !recipe->second) {
        if (std::find(lib.reportedMissing.begin(), lib.reportedMissing.end(), key) == lib.reportedMissing.end()) {
            lib.reportedMissing.push_back(key);
            Log::Error("Sprite library: there is no sprite recipe named '" + key + "'");
        }
        return nullptr;
    }
    auto sprite = std::make_unique<Sprite>(recipe->second(key));
    Sprite* raw = sprite.get();
    lib.sprites.emplace(key, std::move(sprite));
    return raw;
}

Sprite* SpriteLibrary::Add(Sprite sprite) {
    Library& lib = TheLibrary();
    // Copied because the sprite is moved from before the key is last used.
    const std::string key = sprite.name();
    auto it = lib.sprites.find(key);
    if (it != lib.sprites.end()) {
        *it->second = std::move(sprite);
        return it->second.get();
    }
    auto owned = std::make_unique<Sprite>(std::move(sprite));
    Sprite* raw = owned.get();
    lib.sprites.emplace(key, std::move(owned));
    return raw;
}

Sprite* SpriteLibrary::LineTexture() {
    // The cached pointer survives a replaced recipe because the sprite is redrawn in place.
    static Sprite* const line = Get("LineSoft");
    return line;
}

std::vector<std::string> SpriteLibrary::RecipeNames() {
    std::vector<std::string> names;
    for (const auto& [name, recipe] : TheLibrary().recipes) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine
