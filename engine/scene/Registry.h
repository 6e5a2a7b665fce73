#pragma once
// Content by name: scene builders, templates (resources by path, pool
// templates by name), and any other named asset kind (animation controllers,
// shake presets, sound and sprite recipes) keyed by its C++ type.
// Registration is explicit, from content::RegisterAll, never static init.

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class GameObject;
class Runtime;

// A template builds a fresh hierarchy and returns its root. Builders create
// objects with GameObject::Create and set the values each object takes.
struct Template {
    std::string name;
    std::function<GameObject*()> build;
};

using SceneBuilder = std::function<void()>;

class Registry {
public:
    void AddScene(std::string name, SceneBuilder builder);
    const SceneBuilder* FindScene(std::string_view name) const;
    bool HasScene(std::string_view name) const { return FindScene(name) != nullptr; }

    // The build list; the first entry is the scene the game starts with.
    void SetBuildList(std::vector<std::string> scenes) { buildList_ = std::move(scenes); }
    const std::vector<std::string>& BuildList() const { return buildList_; }
    int BuildIndexOf(std::string_view scene) const;

    void AddTemplate(std::string path, std::function<GameObject*()> build);
    const Template* FindTemplate(std::string_view path) const;

    template <class T> void Add(std::string name, T value) {
        assets_[std::type_index(typeid(T))][std::move(name)] = std::make_shared<T>(std::move(value));
    }
    template <class T> const T* Find(std::string_view name) const {
        auto kind = assets_.find(std::type_index(typeid(T)));
        if (kind == assets_.end()) return nullptr;
        auto it = kind->second.find(std::string(name));
        return it == kind->second.end() ? nullptr : static_cast<const T*>(it->second.get());
    }
    template <class T> std::vector<std::string> Names() const {
        std::vector<std::string> out;
        auto kind = assets_.find(std::type_index(typeid(T)));
        if (kind != assets_.end())
            for (const auto& [n, _] : kind->second) out.push_back(n);
        return out;
    }

    void Clear();

private:
    std::unordered_map<std::string, SceneBuilder> scenes_;
    std::unordered_map<std::string, std::unique_ptr<Template>> templates_;
    std::unordered_map<std::type_index, std::unordered_map<std::string, std::shared_ptr<void>>> assets_;
    std::vector<std::string> buildList_;
};

// Templates by resource path ("LevelResources/Level10000_1"); null with a log
// line when there is none.
class Resources {
public:
    static const Template* Load(std::string_view path);
};

}  // namespace engine
