/*
 * Keeps the list of registered pools and forwards spawns and despawns to the right one. A spawn
 * finds its pool by name, a despawn through the PooledInstance marker on the object, and the pool
 * itself does the work. Calls by name go through Current() and give null without a runtime.
 */
#include "engine/motion/PoolManager.h"

#include <algorithm>

#include "engine/motion/PooledInstance.h"
#include "engine/motion/SpawnPool.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"

namespace engine {

PoolManager::PoolManager(Runtime& runtime) : runtime_(runtime) {
    // The lambda captures this, and this is also the key the destructor passes to RemoveHooks, so
    // the hook cannot outlive the manager.
    runtime_.AddHook(
        Phase::AfterUpdate, -100, [this] { RunPending(); }, this);
}

PoolManager::~PoolManager() { runtime_.RemoveHooks(this); }

PoolManager* PoolManager::Current() {
    Runtime* rt = Runtime::Current();
    return rt ? &rt->Module<PoolManager>() : nullptr;
}

void PoolManager::Register(SpawnPool* pool) {
    for (const Ref<SpawnPool>& p : pools_)
        if (p.Get() == pool) return;
    pools_.push_back(Ref<SpawnPool>(pool));
}

void PoolManager::Unregister(SpawnPool* pool) {
    pools_.erase(std::remove_if(pools_.begin(), pools_.end(),
                                [pool](const Ref<SpawnPool>& p) {
                                    // Uses GetEvenIfDestroyed so that a pool already marked as
                                    // destroyed still matches; entries whose pool is gone are
                                    // dropped in the same pass.
                                    SpawnPool* alive = p.GetEvenIfDestroyed();
                                    return !alive || alive == pool;
                                }),
                 pools_.end());
}

SpawnPool* PoolManager::Find(std::string_view poolName) {
    PoolManager* manager = Current();
    if (!manager) return nullptr;
    // When two pools share a name, the one registered first wins.
    for (const Ref<SpawnPool>& p : manager->pools_)
        if (SpawnPool* pool = p.Get(); pool && pool->poolName == poolName) return pool;
    return nullptr;
}

SpawnPool* PoolManager::Create(std::string poolName) {
    if (!Runtime::Current()) return nullptr;
    GameObject* holder = GameObject::Create(poolName);
    auto* pool = holder->AddComponent<SpawnPool>();
    // Inside a scene build the pool wakes later; it must be findable now.
    pool->poolName = std::move(poolName);
    // A second registration when the pool wakes does no harm, since Register ignores duplicates.
    if (PoolManager* manager = Current()) manager->Register(pool);
    return pool;
}

GameObject* PoolManager::Spawn(std::string_view poolName, std::string_view templateName, const Vector3& position,
                               const Quaternion& rotation) {
    SpawnPool* pool = Find(poolName);
    if (!pool) {
        Log::Error("PoolManager: there is no pool named '" + std::string(poolName) + "'");
        return nullptr;
    }
    return pool->Spawn(templateName, position, rotation);
}

bool PoolManager::IsSpawned(const GameObject* instance) {
    if (!instance || instance->IsDestroyed()) return false;
    const auto* marker = instance->GetComponent<PooledInstance>();
    const SpawnPool* pool = marker ? marker->pool.Get() : nullptr;
    // The marker only leads to the pool; the pool's own answer decides.
    return pool && pool->IsSpawned(instance);
}

bool PoolManager::Despawn(GameObject* instance, float delay) {
    if (!IsSpawned(instance)) return false;
    // IsSpawned has just shown that the marker and its pool exist, so this chain needs no null
    // checks.
    return instance->GetComponent<PooledInstance>()->pool.Get()->Despawn(instance, delay);
}

void PoolManager::RunPending() {
    const double now = runtime_.time().time;
    // Loops by index and rereads the size, so a pool registered during the loop cannot invalidate
    // an iterator.
    for (std::size_t i = 0; i < pools_.size(); ++i)
        if (SpawnPool* pool = pools_[i].Get()) pool->RunPending(now);
}

}  // namespace engine
