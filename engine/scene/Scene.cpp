/*
 * Forwards the static scene calls and the free object functions to whichever Runtime is current,
 * so callers need no pointer to it. With no current runtime they do nothing or return false, zero,
 * null or an invalid Scene. Calls by build index first turn the index into a name through the
 * registry's build list, then take the same path as calls by name.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Log.h"
#include "engine/scene/Runtime.h"

namespace engine {

namespace {
// Gives an empty string when there is no runtime or the index is outside the list, which the
// callers treat as failure. With three entries, 2 gives the last name, while 3 and -1 give empty.
std::string NameAt(int buildIndex) {
    Runtime* rt = Runtime::Current();
    if (!rt) return {};
    const auto& list = rt->registry().BuildList();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) return {};
    return list[static_cast<std::size_t>(buildIndex)];
}
}  // namespace

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    Runtime* rt = Runtime::Current();
    return rt && rt->LoadScene(name, mode);
}

bool SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    const std::string name = NameAt(buildIndex);
    if (name.empty()) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded");
        return false;
    }
    // The std::string converts to string_view, so this picks the overload by name and doesn't
    // recurse.
    return LoadScene(name, mode);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    Runtime* rt = Runtime::Current();
    return rt ? rt->LoadSceneAsync(name, mode) : nullptr;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    const std::string name = NameAt(buildIndex);
    if (name.empty()) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded");
        return nullptr;
    }
    return LoadSceneAsync(name, mode);
}

bool SceneManager::UnloadScene(std::string_view name) {
    Runtime* rt = Runtime::Current();
    return rt && rt->UnloadScene(name);
}

Scene SceneManager::GetActiveScene() {
    Runtime* rt = Runtime::Current();
    // A default Scene has handle 0, so IsValid() is false on it.
    return rt ? rt->activeScene() : Scene{};
}

int SceneManager::sceneCount() {
    Runtime* rt = Runtime::Current();
    return rt ? static_cast<int>(rt->loadedScenes().size()) : 0;
}

Scene SceneManager::GetSceneAt(int index) {
    Runtime* rt = Runtime::Current();
    if (!rt || index < 0 || index >= static_cast<int>(rt->loadedScenes().size())) return {};
    return rt->loadedScenes()[static_cast<std::size_t>(index)];
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    Runtime* rt = Runtime::Current();
    if (!rt) return {};
    // The first match wins when loaded scenes share a name. The caller gets a copy, which later
    // changes to the list don't reach.
    for (const Scene& s : rt->loadedScenes())
        if (s.name == name) return s;
    return {};
}

int SceneManager::sceneCountInBuildSettings() {
    Runtime* rt = Runtime::Current();
    return rt ? static_cast<int>(rt->registry().BuildList().size()) : 0;
}

GameObject* Instantiate(const Template& source) {
    Runtime* rt = Runtime::Current();
    return rt ? rt->Instantiate(source, nullptr, nullptr, nullptr) : nullptr;
}

GameObject* Instantiate(const Template& source, Transform* parent) {
    Runtime* rt = Runtime::Current();
    return rt ? rt->Instantiate(source, nullptr, nullptr, parent) : nullptr;
}

GameObject* Instantiate(const Template& source, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    Runtime* rt = Runtime::Current();
    // Position and rotation may be temporaries of the caller, so these pointers are good only for
    // the length of the call.
    return rt ? rt->Instantiate(source, &position, &rotation, parent) : nullptr;
}

GameObject* Instantiate(std::string_view templatePath, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    const Template* t = Resources::Load(templatePath);
    return t ? Instantiate(*t, position, rotation, parent) : nullptr;
}

void Destroy(Object* object, float delay) {
    if (Runtime* rt = Runtime::Current()) rt->Destroy(object, delay);
}

// The engine:: prefix is needed: a plain Destroy would find this member first and call itself
// without end.
void Object::Destroy(Object* object, float delay) { engine::Destroy(object, delay); }

void DontDestroyOnLoad(GameObject* object) {
    if (Runtime* rt = Runtime::Current()) rt->DontDestroyOnLoad(object);
}

}  // namespace engine
