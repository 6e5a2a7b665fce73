#pragma once
// Sprites by name. Each name has a recipe that draws the sprite on the CPU the
// first time it is asked for; the sprite is then kept for the whole run (so a
// Sprite* stays valid). The engine's own recipes (see SpriteRecipes.h) are
// there from the start; content and game code add theirs with AddRecipe.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

class SpriteLibrary {
public:
    using Recipe = std::function<Sprite(const std::string& name)>;

    // Registers (or replaces) a recipe. A sprite already drawn under that name
    // is redrawn in place, so pointers to it stay valid.
    static void AddRecipe(std::string name, Recipe recipe);
    static bool HasRecipe(std::string_view name);
    // The sprite of a recipe, drawn on first use; null with one log line for
    // an unknown name.
    static Sprite* Get(std::string_view name);
    // Keeps a sprite made by code under its name (replacing the pixels of an
    // existing one in place) and returns the kept one.
    static Sprite* Add(Sprite sprite);
    static std::vector<std::string> RecipeNames();
    // "LineSoft", looked up once: lines, trails and the grid draw with it every frame.
    static Sprite* LineTexture();

private:
    struct Library {
        std::unordered_map<std::string, Recipe> recipes;
        std::unordered_map<std::string, std::unique_ptr<Sprite>> sprites;
        std::vector<std::string> reportedMissing;
        bool builtInsAdded = false;
    };
    static Library& TheLibrary();
};

}  // namespace engine
