// Reuses scene objects instead of building and destroying them. Each template is a factory that builds a fresh
// object under the parent it is given (the engine cannot clone objects). An instance keeps its components and their
// state across uses: its components' Awake runs once, when it is first spawned, and OnEnable on every spawn,
// OnDisable on every despawn.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Math.h"

namespace Engine {

class ObjectPool;

// Put by a pool on every instance it builds, so the instance can be sent back without knowing its pool.
class PooledObject : public Component {
public:
    ObjectPool* Pool() const { return pool_.Get(); }

private:
    friend class ObjectPool;
    Ref<ObjectPool> pool_;
};

class ObjectPool : public Component {
public:
    // Builds one instance under `parent` (an inactive holder, so no hook runs before the pool places it).
    using Factory = std::function<GameObject*(GameObject& parent)>;

    void AddTemplate(const std::string& id, Factory factory);
    bool HasTemplate(const std::string& id) const { return templates_.count(id) != 0; }

    // A free instance of the template (a new one when none is free), placed at the world position and rotation
    // under parent (the scene root when null) and then activated. Throws std::invalid_argument for an unknown id.
    GameObject* Spawn(const std::string& id, Vector3 position, Quaternion rotation, GameObject* parent = nullptr);
    // Deactivates the instance at once and keeps it for the next spawn. False for an instance that is already
    // back in the pool; throws std::invalid_argument for an object this pool did not spawn.
    bool Despawn(GameObject* instance);

    // Returns an instance to whichever pool built it, for code that holds the instance but not its pool. False
    // (and nothing done) for an object no live pool built.
    static bool ReturnToPool(GameObject& instance);
    // The live pool that built the object, or null.
    static ObjectPool* PoolOf(const GameObject& instance);

    int SpawnedCount(const std::string& id) const;
    int FreeCount(const std::string& id) const;

    void OnDestroy() override;

private:
    struct Instance {
        Ref<GameObject> object;
        bool spawned = false;
    };
    struct Entry {
        Factory factory;
        std::vector<Instance> instances;
    };

    GameObject& Holder();
    Instance* Find(GameObject* object, Entry** entry = nullptr);

    std::map<std::string, Entry> templates_;
    Ref<GameObject> holder_;
};

}  // namespace Engine
