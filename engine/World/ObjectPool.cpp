// Spawning and despawning pooled instances.
#include "engine/World/ObjectPool.h"

#include <stdexcept>

#include "engine/Core/Runtime.h"

namespace Engine {

// Each template keeps its factory and a record of every instance it built, marked spawned or free.
// Spawn reuses a free instance or builds one, then places and activates it; Despawn deactivates it
// and parks it under an inactive holder. The PooledObject added to a new instance leads
// ReturnToPool back to the right pool. Records hold Refs, so an object destroyed elsewhere reads
// as null and is skipped or dropped.
void ObjectPool::AddTemplate(const std::string& id, Factory factory) {
    if (!factory) throw std::invalid_argument("object pool: template '" + id + "' has no factory");
    templates_[id].factory = std::move(factory);
}

// Created on first use as a child of the pool's object, and again if the earlier one has been
// destroyed.
GameObject& ObjectPool::Holder() {
    if (!holder_) {
        GameObject* holder = Runtime::Current()->CreateObject(gameObject().Name() + " (pooled)", &gameObject());
        holder->SetActive(false);
        holder_ = holder;
    }
    return *holder_;
}

GameObject* ObjectPool::Spawn(const std::string& id, Vector3 position, Quaternion rotation, GameObject* parent) {
    auto it = templates_.find(id);
    if (it == templates_.end()) throw std::invalid_argument("object pool: no template '" + id + "'");
    Entry& entry = it->second;
    // Done before a pointer into the vector is taken, since erasing moves the later entries.
    std::erase_if(entry.instances, [](const Instance& instance) { return !instance.object; });  // destroyed elsewhere
    Instance* free = nullptr;
    for (Instance& instance : entry.instances)
        if (!instance.spawned && instance.object) {
            free = &instance;
            break;
        }
    if (!free) {
        GameObject* built = entry.factory(Holder());
        if (!built) throw std::runtime_error("object pool: template '" + id + "' built nothing");
        // Inactive until placed, so its hooks see the spawn position and parent.
        built->SetActive(false);
        // Covers a factory that ignored the parent it was given.
        if (built->Parent() != &Holder()) built->SetParent(&Holder(), false);
        PooledObject* member = built->GetComponent<PooledObject>();
        if (!member) member = built->AddComponent<PooledObject>();
        member->pool_ = this;
        entry.instances.push_back({Ref<GameObject>(built), false});
        // Taken after the push, which may have moved the whole vector.
        free = &entry.instances.back();
    }
    GameObject* object = free->object.Get();
    // Marked before activation, so a hook that spawns from the same template cannot be handed this
    // instance too.
    free->spawned = true;
    object->SetParent(parent, false);
    object->transform().SetPosition(position);
    object->transform().SetRotation(rotation);
    object->SetActive(true);
    return object;
}

// Searches the instances of all templates in turn, so the cost grows with everything the pool has
// built.
ObjectPool::Instance* ObjectPool::Find(GameObject* object, Entry** entryOut) {
    for (auto& [id, entry] : templates_)
        for (Instance& instance : entry.instances)
            if (instance.object.Get() == object) {
                if (entryOut) *entryOut = &entry;
                return &instance;
            }
    return nullptr;
}

bool ObjectPool::Despawn(GameObject* instance) {
    // Null is kept from Find, where it would match a record whose object has been destroyed.
    Instance* found = instance ? Find(instance) : nullptr;
    if (!found) throw std::invalid_argument("object pool: this object was not spawned by the pool");
    if (!found->spawned) return false;
    // Cleared before deactivation, so a hook that despawns the same instance again just gets
    // false.
    found->spawned = false;
    instance->SetActive(false);
    instance->SetParent(&Holder(), false);
    return true;
}

ObjectPool* ObjectPool::PoolOf(const GameObject& instance) {
    const PooledObject* member = instance.GetComponent<PooledObject>();
    return member ? member->Pool() : nullptr;
}

bool ObjectPool::ReturnToPool(GameObject& instance) {
    ObjectPool* pool = PoolOf(instance);
    // An object the pool has no record of gives false here, where Despawn would throw.
    if (!pool || !pool->Find(&instance)) return false;
    pool->Despawn(&instance);
    return true;
}

// Checks the Ref as well, because records of destroyed objects stay until the next Spawn of that
// id. An unknown id counts as 0.
int ObjectPool::SpawnedCount(const std::string& id) const {
    auto it = templates_.find(id);
    int n = 0;
    if (it != templates_.end())
        for (const Instance& instance : it->second.instances) n += instance.spawned && instance.object ? 1 : 0;
    return n;
}

int ObjectPool::FreeCount(const std::string& id) const {
    auto it = templates_.find(id);
    int n = 0;
    if (it != templates_.end())
        for (const Instance& instance : it->second.instances) n += !instance.spawned && instance.object ? 1 : 0;
    return n;
}

// Drops the factories and records; from then on Spawn throws for any id until a template is added
// again.
void ObjectPool::OnDestroy() { templates_.clear(); }

}  // namespace Engine
