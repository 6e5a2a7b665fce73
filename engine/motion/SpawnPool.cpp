/*
 * Hands out instances built from templates and takes them back for re-use, keeping one entry per
 * template name with references to what was built from it. The state of an instance lives in the
 * PooledInstance marker that Make attaches: its owning pool, whether it is out, and a serial that
 * re-use and Despawn raise. Delayed despawns wait in a pending list with the serial of their
 * request, and RunPending carries out those whose serial still matches. Immediate and delayed
 * returns both end in DespawnNow.
 */
#include "engine/motion/SpawnPool.h"

#include <algorithm>

#include "engine/motion/PoolManager.h"
#include "engine/motion/PooledInstance.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Runtime.h"

namespace engine {

SpawnPool::SpawnPool() { callbackFlags_ = 0; }

SpawnPool::~SpawnPool() = default;

void SpawnPool::Awake() {
    // The name has to be settled before Register, as the manager finds the pool by it.
    if (poolName.empty() && gameObject()) poolName = gameObject()->name();
    if (PoolManager* manager = PoolManager::Current()) manager->Register(this);
}

void SpawnPool::OnDestroy() {
    if (PoolManager* manager = PoolManager::Current()) manager->Unregister(this);
}

// ---- Templates -------------------------------------------------------------

int SpawnPool::FindEntry(std::string_view templateName) const {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].name == templateName) return static_cast<int>(i);
    return -1;
}

bool SpawnPool::HasTemplate(std::string_view templateName) const { return FindEntry(templateName) >= 0; }

bool SpawnPool::AddTemplate(std::string templateName, int preload) {
    Runtime* rt = Runtime::Current();
    const Template* source = rt ? rt->registry().FindTemplate(templateName) : nullptr;
    if (!source) {
        Log::Error("SpawnPool '" + poolName + "': there is no template named '" + templateName + "'");
        return false;
    }
    // The source is passed by value, so the pool keeps its own copy of the registry's template.
    AddTemplate(std::move(templateName), *source, preload);
    return true;
}

void SpawnPool::AddTemplate(std::string templateName, Template source, int preload) {
    int entry = FindEntry(templateName);
    if (entry < 0) {
        entries_.push_back({std::move(templateName), std::move(source), {}});
        entry = static_cast<int>(entries_.size()) - 1;
    } else {
        // Re-adding a name swaps the source in place, so the entry index stored in existing
        // markers stays valid. Instances already built stay in the entry and can still be handed
        // out.
        entries_[static_cast<std::size_t>(entry)].source = std::move(source);
    }
    // A preload of zero or less builds nothing.
    for (int i = 0; i < preload; ++i) Make(entry, false, Vector3(0.0f), QuaternionIdentity());
}

// Builds one instance and records it in the entry. With `spawned` true it is left active at the
// given pose; otherwise it is switched off and stored under the pool. Returns null without a
// runtime or when the template builds nothing.
GameObject* SpawnPool::Make(int entry, bool spawned, const Vector3& position, const Quaternion& rotation) {
    Runtime* rt = Runtime::Current();
    if (!rt) return nullptr;
    Entry& e = entries_[static_cast<std::size_t>(entry)];
    GameObject* instance = rt->Instantiate(e.source, &position, &rotation, nullptr);
    if (!instance) {
        Log::Error("SpawnPool '" + poolName + "': the template '" + e.name + "' built nothing");
        return nullptr;
    }
    auto* marker = instance->AddComponent<PooledInstance>();
    marker->pool = Ref<SpawnPool>(this);
    marker->templateIndex = entry;
    marker->spawned = spawned;
    // Kept so that Spawn can undo scaling done while the instance was out.
    marker->originalScale = instance->transform()->localScale();
    e.instances.push_back(Ref<GameObject>(instance));
    if (!spawned) {
        instance->SetActive(false);
        instance->transform()->SetParent(transform(), false);
    }
    return instance;
}

// ---- Spawning --------------------------------------------------------------

GameObject* SpawnPool::Spawn(std::string_view templateName, const Vector3& position, const Quaternion& rotation) {
    int entry = FindEntry(templateName);
    if (entry < 0) {
        if (!AddTemplate(std::string(templateName))) return nullptr;
        // AddTemplate reports only success, so the index of the new entry is looked up again.
        entry = FindEntry(templateName);
    }
    Entry& e = entries_[static_cast<std::size_t>(entry)];

    // Forget instances destroyed by someone else, then re-use one that is in.
    e.instances.erase(
        std::remove_if(e.instances.begin(), e.instances.end(), [](const Ref<GameObject>& r) { return !r.Get(); }),
        e.instances.end());
    // The erase above removed the empty references, so each one here resolves without a null
    // check.
    for (const Ref<GameObject>& ref : e.instances) {
        GameObject* instance = ref.Get();
        auto* marker = instance->GetComponent<PooledInstance>();
        if (!marker || marker->spawned) continue;
        marker->spawned = true;
        // Outdates any delayed despawn left from an earlier use. If one was stored with serial 5,
        // an immediate despawn makes it 6 and this makes it 7, so the stored 5 no longer matches
        // and cannot pull the instance back in.
        ++marker->despawnSerial;
        Transform* t = instance->transform();
        // Detached first, so that the scale and pose are set on a root object. Activation comes
        // last, so enable callbacks see the final pose and an instance already marked as spawned.
        t->SetParent(nullptr, false);
        t->SetLocalScale(marker->originalScale);
        t->SetPosition(position);
        t->SetRotation(rotation);
        instance->SetActive(true);
        return instance;
    }
    return Make(entry, true, position, rotation);
}

bool SpawnPool::IsSpawned(const GameObject* instance) const {
    if (!instance || instance->IsDestroyed()) return false;
    const auto* marker = instance->GetComponent<PooledInstance>();
    return marker && marker->spawned && marker->pool.Get() == this;
}

// ---- Despawning ------------------------------------------------------------

bool SpawnPool::Despawn(GameObject* instance, float delay) {
    // Also guarantees that the marker fetched next exists, and makes a second immediate despawn a
    // no-op that returns false.
    if (!IsSpawned(instance)) return false;
    auto* marker = instance->GetComponent<PooledInstance>();
    // Whatever was pending for it no longer applies.
    ++marker->despawnSerial;
    if (delay > 0.0f) {
        Runtime* rt = Runtime::Current();
        const double now = rt ? rt->time().time : 0.0;
        // The raised serial is stored, so at most one pending request per instance is current: a
        // second delayed call replaces the first, whether its delay is shorter or longer.
        pending_.push_back({Ref<GameObject>(instance), now + delay, marker->despawnSerial});
        return true;
    }
    DespawnNow(*instance, *marker);
    return true;
}

// Searches the whole subtree but does not descend into a child that is returned, since that
// child's own despawn does the same search below it. A pooled child whose pool is gone is treated
// as an ordinary object and searched.
void SpawnPool::ReturnNested(Transform& parent) {
    // Backwards: a returned child leaves this list.
    for (int i = parent.childCount() - 1; i >= 0; --i) {
        // Returning one child can shrink the list by more than one, so the index is checked
        // against the current count.
        if (i >= parent.childCount()) continue;
        Transform* child = parent.GetChild(i);
        GameObject* go = child->gameObject();
        if (go->IsDestroyed()) continue;
        auto* marker = go->GetComponent<PooledInstance>();
        SpawnPool* owner = marker ? marker->pool.Get() : nullptr;
        if (marker && marker->spawned && owner) {
            owner->Despawn(go, 0.0f);
            continue;
        }
        ReturnNested(*child);
    }
}

void SpawnPool::DespawnNow(GameObject& instance, PooledInstance& marker) {
    // Must run before the instance is switched off and stored, or nested pooled objects would go
    // in with it while still marked as spawned.
    ReturnNested(*instance.transform());
    marker.spawned = false;
    instance.SetActive(false);
    instance.transform()->SetParent(transform(), false);
}

void SpawnPool::DespawnAll() {
    for (Entry& e : entries_)
        for (std::size_t i = 0; i < e.instances.size(); ++i)
            if (GameObject* instance = e.instances[i].Get()) Despawn(instance, 0.0f);
}

void SpawnPool::RunPending(double now) {
    for (std::size_t i = 0; i < pending_.size();) {
        // Copied because the slot is overwritten before the values are last used.
        const Pending p = pending_[i];
        GameObject* instance = p.object.Get();
        auto* marker = instance ? instance->GetComponent<PooledInstance>() : nullptr;
        const bool stale = !marker || !marker->spawned || marker->despawnSerial != p.serial;
        // The small tolerance absorbs rounding in the sum of time and delay. A despawn asked for
        // at 10 with a delay of 1.5 is due at 11.5 and runs on the first call that reaches it; a
        // stale request is dropped without waiting.
        if (!stale && now + 1e-9 < p.due) {
            ++i;
            continue;
        }
        // The last request fills the gap and `i` stays put, so it is examined next; order is not
        // kept. Removal comes before the despawn, so the list is already consistent if that leads
        // to new requests.
        pending_[i] = pending_.back();
        pending_.pop_back();
        if (!stale) DespawnNow(*instance, *marker);
    }
}

int SpawnPool::CountSpawned(std::string_view templateName) const {
    const int entry = FindEntry(templateName);
    // Unlike Spawn, counting does not add an unknown name from the registry.
    if (entry < 0) return 0;
    int count = 0;
    for (const Ref<GameObject>& ref : entries_[static_cast<std::size_t>(entry)].instances)
        if (IsSpawned(ref.Get())) ++count;
    return count;
}

int SpawnPool::CountAvailable(std::string_view templateName) const {
    const int entry = FindEntry(templateName);
    if (entry < 0) return 0;
    int count = 0;
    // IsSpawned is false for a destroyed instance too, so without the null check those would count
    // as available.
    for (const Ref<GameObject>& ref : entries_[static_cast<std::size_t>(entry)].instances)
        if (ref.Get() && !IsSpawned(ref.Get())) ++count;
    return count;
}

}  // namespace engine
