#pragma once
// The pools of the running scenes, by name, and the front the game calls:
//
//   GameObject* fx = PoolManager::Spawn("PoolManager", "ImpactSparklesLarge", point, rotation);
//   PoolManager::Despawn(fx, 1.0f);
//
// Pools register themselves when they wake. Delayed despawns are run each
// frame in Phase::AfterUpdate, before the animators, in game time.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Math.h"
#include "engine/scene/Runtime.h"

namespace engine {

class GameObject;
class SpawnPool;

class PoolManager : public RuntimeModule {
public:
    explicit PoolManager(Runtime& runtime);
    ~PoolManager() override;

    // The current runtime's manager (created on first use); null without a runtime.
    static PoolManager* Current();

    // The pool of that name, or null.
    static SpawnPool* Find(std::string_view poolName);
    // A new root object of that name holding an empty pool.
    static SpawnPool* Create(std::string poolName);
    // Null with a log line for an unknown pool or template.
    static GameObject* Spawn(std::string_view poolName, std::string_view templateName, const Vector3& position,
                             const Quaternion& rotation);
    static bool IsSpawned(const GameObject* instance);
    // To whichever pool made it; false for objects no pool holds as spawned.
    static bool Despawn(GameObject* instance, float delay = 0.0f);

    void Register(SpawnPool* pool);
    void Unregister(SpawnPool* pool);

private:
    void RunPending();

    Runtime& runtime_;
    std::vector<Ref<SpawnPool>> pools_;
};

}  // namespace engine
