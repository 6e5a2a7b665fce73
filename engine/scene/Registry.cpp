/*
 * Stores scene builders and templates under their names and hands out pointers to the stored
 * entries, or null for an unknown name. Resources::Load looks a template up in the current
 * runtime's registry and logs a warning on a miss.
 */
#include "engine/scene/Registry.h"

#include "engine/scene/Log.h"
#include "engine/scene/Runtime.h"

namespace engine {

void Registry::AddScene(std::string name, SceneBuilder builder) { scenes_[std::move(name)] = std::move(builder); }

const SceneBuilder* Registry::FindScene(std::string_view name) const {
    auto it = scenes_.find(std::string(name));
    return it == scenes_.end() ? nullptr : &it->second;
}

int Registry::BuildIndexOf(std::string_view scene) const {
    for (std::size_t i = 0; i < buildList_.size(); ++i)
        if (buildList_[i] == scene) return static_cast<int>(i);
    // -1 means a scene can be registered and still be absent from the build list.
    return -1;
}

void Registry::AddTemplate(std::string path, std::function<GameObject*()> build) {
    auto t = std::make_unique<Template>();
    t->name = path;
    t->build = std::move(build);
    // The path moves last because the name was copied from it. Adding a path again frees the
    // earlier template and any pointer to it.
    templates_[std::move(path)] = std::move(t);
}

const Template* Registry::FindTemplate(std::string_view path) const {
    auto it = templates_.find(std::string(path));
    return it == templates_.end() ? nullptr : it->second.get();
}

void Registry::Clear() {
    scenes_.clear();
    templates_.clear();
    assets_.clear();
    buildList_.clear();
}

const Template* Resources::Load(std::string_view path) {
    Runtime* rt = Runtime::Current();
    const Template* t = rt ? rt->registry().FindTemplate(path) : nullptr;
    if (!t) Log::Warning("Resources.Load: nothing at '" + std::string(path) + "'");
    return t;
}

}  // namespace engine
