#pragma once
// A named pool of template instances. Spawn hands out an inactive instance
// of the template (or makes a new one), as a root object at the given pose
// with its original scale, and activates it, so its enable callbacks run
// again. Despawn deactivates it and puts it back under the pool, at once or
// after a delay in game time; a later despawn or a re-spawn cancels a pending
// one. Pooled objects below a despawned one go back to their own pools first.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Math.h"
#include "engine/scene/Registry.h"

namespace engine {

class GameObject;
class PooledInstance;

class SpawnPool : public Behaviour {
public:
    SpawnPool();
    ~SpawnPool() override;

    // The name PoolManager finds it by: its object's name unless set before
    // it wakes.
    std::string poolName;

    // A template by name from the registry; false with a log line when the
    // registry has none. `preload` instances are made at once, inactive.
    bool AddTemplate(std::string templateName, int preload = 0);
    void AddTemplate(std::string templateName, Template source, int preload = 0);
    bool HasTemplate(std::string_view templateName) const;

    // Null with a log line for a template the pool cannot find (a name the
    // registry has is added on first use).
    GameObject* Spawn(std::string_view templateName, const Vector3& position = Vector3(0.0f),
                      const Quaternion& rotation = QuaternionIdentity());
    bool IsSpawned(const GameObject* instance) const;
    // False (and nothing happens) for an object this pool does not hold as spawned.
    bool Despawn(GameObject* instance, float delay = 0.0f);
    void DespawnAll();
    int CountSpawned(std::string_view templateName) const;
    int CountAvailable(std::string_view templateName) const;

    // Runs the delayed despawns that are due at game time `now` (PoolManager
    // calls this every frame).
    void RunPending(double now);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Entry {
        std::string name;
        Template source;
        std::vector<Ref<GameObject>> instances;
    };
    struct Pending {
        Ref<GameObject> object;
        double due;
        std::uint32_t serial;
    };

    int FindEntry(std::string_view templateName) const;
    GameObject* Make(int entry, bool spawned, const Vector3& position, const Quaternion& rotation);
    void DespawnNow(GameObject& instance, PooledInstance& marker);
    void ReturnNested(Transform& parent);

    std::vector<Entry> entries_;
    std::vector<Pending> pending_;
};

}  // namespace engine
