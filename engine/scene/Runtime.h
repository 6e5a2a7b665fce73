#pragma once
// The Runtime owns the scenes and their objects, the clocks, the routine
// runners and the engine modules (physics, renderer, audio, input, settings),
// and runs the frame in a fixed order:
//
//   1. clocks  2. input  3. pending Starts  4. fixed steps (FixedUpdate,
//   scheduler fixed segment, physics-step hooks, physics, contacts)
//   5. Update, engine routines, scheduler update and real-time segments,
//   delayed calls, animators, tweens  6. LateUpdate, late segment, late tweens,
//   camera  7. render, audio  8. destruction, scene switches, settings flush.

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/routine/DelayedCalls.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/TypeCast.h"

namespace engine {

// Where engine modules hook into the frame. Within a phase, lower order first.
enum class Phase : std::uint8_t {
    Input,         // step 2
    FixedPreStep,  // step 4, after FixedUpdate and the scheduler's fixed segment: physics-step tweens
    FixedStep,     // step 4: transforms to bodies, the step, bodies to transforms, contacts
    FixedPostStep, // step 4, after contacts
    AfterUpdate,   // step 5, after delayed calls: animators, tweens
    AfterLate,     // step 6, after LateUpdate: late tweens, camera controller
    Render,        // step 7
    Audio,         // step 7
    EndOfFrame,    // step 8, after destruction and scene switches: settings flush
    Quit,          // once, when the runtime shuts down (before objects are destroyed)
};

class RuntimeModule {
public:
    virtual ~RuntimeModule() = default;
};

struct RuntimeOptions {
    bool headless = true;
    std::uint64_t seed = 0;
    int targetFrameRate = 30;
};

class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime game code talks to (the most recently created one alive).
    static Runtime* Current();

    const RuntimeOptions& options() const { return options_; }

    // ---- Frames -------------------------------------------------------
    // One frame with the given real delta (tests and the simulator).
    void Step(double realDelta);
    // One frame timed by the wall clock.
    void RunFrame();
    // Frames until Quit() or maxFrames (when >= 0), sleeping to the target rate.
    void Run(std::int64_t maxFrames = -1);
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }

    // ---- Modules ------------------------------------------------------
    // The module of type T, created on first use (T(Runtime&) must exist).
    template <class T> T& Module() {
        auto it = modules_.find(std::type_index(typeid(T)));
        if (it != modules_.end()) return *static_cast<T*>(it->second);
        auto owned = std::make_unique<T>(*this);
        T* raw = owned.get();
        modules_[std::type_index(typeid(T))] = raw;
        moduleOrder_.push_back(std::move(owned));
        return *raw;
    }
    template <class T> T* FindModule() const {
        auto it = modules_.find(std::type_index(typeid(T)));
        return it == modules_.end() ? nullptr : static_cast<T*>(it->second);
    }
    // Hooks live as long as the runtime; `owner` lets a module remove its own.
    void AddHook(Phase phase, int order, std::function<void()> hook, const void* owner = nullptr);
    void RemoveHooks(const void* owner);

    // ---- Content and scenes ----------------------------------------------
    Registry& registry() { return registry_; }
    bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode);
    // Builds a scene at once (start-up, tests); objects wake before it returns.
    bool LoadSceneNow(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    bool UnloadScene(std::string_view name);
    Scene activeScene() const;
    const std::vector<Scene>& loadedScenes() const { return scenes_; }
    static constexpr int kPersistentScene = -1;

    // ---- Objects ------------------------------------------------------
    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
    GameObject* Instantiate(const Template& source, const Vector3* position, const Quaternion* rotation,
                            Transform* parent);
    void Destroy(Object* object, float delay = 0.0f);
    void DestroyImmediate(Object* object);
    void DontDestroyOnLoad(GameObject* object);
    // Builds started here nest; objects created inside wake when the outermost ends.
    void BeginBuild();
    void EndBuild();
    bool building() const { return buildDepth_ > 0; }

    // Active behaviours of type T in creation order.
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Behaviour* b : behaviours_) {
            if (!b || b->IsDestroyed()) continue;
            if (!includeInactive && !b->gameObject()->activeInHierarchy()) continue;
            if (auto* t = TypeCast<T>(b)) out.push_back(t);
        }
        return out;
    }
    template <class T> T* FindObjectOfType(bool includeInactive = false) const {
        for (Behaviour* b : behaviours_) {
            if (!b || b->IsDestroyed()) continue;
            if (!includeInactive && !b->gameObject()->activeInHierarchy()) continue;
            if (auto* t = TypeCast<T>(b)) return t;
        }
        return nullptr;
    }
    const std::vector<GameObject*>& allObjects() const { return objects_; }

    // ---- Routines -----------------------------------------------------
    RoutineRunner& engineRoutines() { return engineRoutines_; }
    RoutineScheduler& scheduler() { return scheduler_; }
    DelayedCalls& delayedCalls() { return delayedCalls_; }

    // ---- Engine internals used by GameObject/Behaviour ------------------
    void OnComponentAdded(GameObject& owner, Component& component);
    void OnActiveChanged(GameObject& root, bool wasActiveInHierarchy);
    void OnEnabledChanged(Behaviour& behaviour);
    void OnCallbackFlagsChanged(Behaviour& behaviour);

private:
    friend class GameObject;
    void Refresh(Behaviour& b);
    void RunPendingStarts();
    void FixedStep();
    void RunCallbacks(std::uint8_t flag, void (Behaviour::*callback)());
    // Puts the behaviour into, or takes it out of, each callback list it now
    // belongs to (enabled, started, alive, with a handler of its own).
    void SyncCallbackLists(Behaviour& b);
    // OnDisable then OnDestroy, once, and its routines and delayed calls end.
    void RetireBehaviour(Behaviour& b);
    // Drops every engine reference to a behaviour whose memory is about to go.
    void ForgetBehaviour(Behaviour* b);
    void RunHooks(Phase phase);
    void ProcessDestruction();
    void ProcessSceneSwitches();
    void DestroyTree(GameObject& root);
    void MarkDestroyedTree(GameObject& root);
    void DestroyAllObjects();
    void WakeTree(GameObject& root);
    void StopRoutinesInTree(GameObject& root);
    void BuildScene(const std::string& name, LoadSceneMode mode);
    void RegisterObject(GameObject* object);

    RuntimeOptions options_;
    Runtime* previous_ = nullptr;
    TimeState time_;
    int targetFrameRate_ = 30;
    bool quitRequested_ = false;
    std::chrono::steady_clock::time_point lastFrame_;
    bool haveLastFrame_ = false;

    Registry registry_;
    std::vector<Scene> scenes_;  // loaded scenes; the persistent one is implicit
    int activeScene_ = 0;
    int buildingScene_ = 0;
    int nextSceneHandle_ = 1;

    std::vector<GameObject*> objects_;       // owned; every live game object
    std::vector<Behaviour*> behaviours_;     // creation order; null where destroyed
    std::vector<Behaviour*> pendingStarts_;
    std::vector<Behaviour*> startScratch_;
    std::vector<GameObject*> pendingWake_;
    std::vector<Behaviour*> wakeBehaviours_;  // WakeTree's copies, one slice per level
    std::vector<Transform*> wakeChildren_;
    std::vector<Object*> pendingDestroy_;
    struct TimedDestroy {
        Ref<Object> object;
        double due;
    };
    std::vector<TimedDestroy> timedDestroys_;
    int buildDepth_ = 0;
    bool behavioursDirty_ = false;
    std::uint64_t nextSequence_ = 1;

    // One list per per-frame callback of the behaviours that take it now, in
    // creation order. A behaviour leaving a list leaves a hole (its sequence
    // stays, so a pass keeps its place); holes are swept between passes.
    struct CallbackEntry {
        std::uint64_t sequence;
        Behaviour* behaviour;
    };
    struct CallbackList {
        std::vector<CallbackEntry> entries;
        std::uint64_t version = 0;  // moves when entries move
        std::size_t holes = 0;
    };
    static constexpr int kCallbackLists = 3;  // Update, FixedUpdate, LateUpdate
    std::array<CallbackList, kCallbackLists> callbackLists_;
    int runningPasses_ = 0;
    void SweepCallbackLists();

    struct PendingSceneLoad {
        std::shared_ptr<SceneLoadOperation> op;
        std::string name;
        LoadSceneMode mode;
        std::int64_t requestedFrame;
    };
    std::vector<PendingSceneLoad> pendingLoads_;
    std::vector<std::string> pendingUnloads_;

    RoutineRunner engineRoutines_;
    RoutineScheduler scheduler_;
    DelayedCalls delayedCalls_;

    struct Hook {
        Phase phase;
        int order;
        std::function<void()> fn;
        const void* owner;
        bool removed;
    };
    void InsertHook(Hook h);
    std::vector<Hook> hooks_;
    std::vector<Hook> pendingHooks_;
    int runningHooks_ = 0;
    std::unordered_map<std::type_index, RuntimeModule*> modules_;
    std::vector<std::unique_ptr<RuntimeModule>> moduleOrder_;
};

// FindObjectsOfType over the current runtime.
template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    Runtime* rt = Runtime::Current();
    return rt ? rt->FindObjectsOfType<T>(includeInactive) : std::vector<T*>{};
}
template <class T> T* FindObjectOfType(bool includeInactive = false) {
    Runtime* rt = Runtime::Current();
    return rt ? rt->FindObjectOfType<T>(includeInactive) : nullptr;
}

}  // namespace engine
