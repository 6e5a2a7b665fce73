#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/AsyncOperation.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

namespace engine {

class GameObject;
class Runtime;
class Transform;
struct Template;

enum class LoadSceneMode { Single, Additive };

struct Scene {
    int handle = 0;
    std::string name;
    int buildIndex = -1;
    bool isLoaded = false;
    bool IsValid() const { return handle != 0; }
    bool operator==(const Scene& o) const { return handle == o.handle; }
};

// A scene load that can hold its activation: progress stops at 0.9 until
// allowSceneActivation is set, and the switch happens at a frame's end.
class SceneLoadOperation : public AsyncOperation {
public:
    bool allowSceneActivation = true;
    std::string sceneName;
    LoadSceneMode mode = LoadSceneMode::Single;

private:
    friend class Runtime;
    void Advance(float p) { SetProgress(p); }
    void Finish() { Complete(); }
};

class SceneManager {
public:
    // Takes effect at the end of the current frame. Unknown names log an error
    // and return false.
    static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name,
                                                              LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int buildIndex,
                                                              LoadSceneMode mode = LoadSceneMode::Single);
    static bool UnloadScene(std::string_view name);
    static Scene GetActiveScene();
    static int sceneCount();
    static Scene GetSceneAt(int index);
    static Scene GetSceneByName(std::string_view name);
    static int sceneCountInBuildSettings();
};

// Instantiation of templates; Awake and OnEnable of the new objects run
// before this returns, every object waking before any starts.
GameObject* Instantiate(const Template& source);
GameObject* Instantiate(const Template& source, Transform* parent);
GameObject* Instantiate(const Template& source, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
GameObject* Instantiate(std::string_view templatePath, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
void Destroy(Object* object, float delay = 0.0f);
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine
