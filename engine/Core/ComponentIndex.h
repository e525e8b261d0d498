// Lookups of components by type (a class or an interface) without walking the scene. A type gets its list the
// first time it is asked for, filled by one scan in scene order; from then on every component added is entered
// in the lists of the types it is (worked out once per concrete type) and every component destroyed leaves them.
// Members are kept in scene order, then creation order: an entry arriving out of that order (an object moved to
// another scene, a new object in an earlier scene) marks the list for sorting at its next lookup.
#pragma once

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/Core/Component.h"

namespace Engine {

class ComponentIndex {
public:
    struct Member {
        Component* component;
        void* as;  // the component as the queried type (an interface may sit at an offset)
    };
    using CastFn = void* (*)(Component*);

    template <class T>
    static void* Cast(Component* c) {
        return static_cast<void*>(dynamic_cast<T*>(c));
    }

    // The members of the list for this type, or null when the type was never asked for.
    const std::vector<Member>* Find(std::type_index type);
    // Starts the list for a type from every component there is, in scene order then creation order.
    const std::vector<Member>& Create(std::type_index type, CastFn cast, const std::vector<Component*>& all);

    void Added(Component* c);
    void Removed(Component* c);
    // Scene order changed for some objects (moved to another scene).
    void Reordered();
    void Clear();
    std::size_t TypeCount() const { return entries_.size(); }

private:
    struct Entry {
        CastFn cast;
        std::vector<Member> members;
        bool sorted = true;
    };

    std::vector<Entry*>& EntriesOf(Component* c);
    static bool Before(const Component* a, const Component* b);

    std::unordered_map<std::type_index, std::unique_ptr<Entry>> byQuery_;
    std::vector<Entry*> entries_;
    // Concrete component type -> the lists its components belong to.
    std::unordered_map<std::type_index, std::vector<Entry*>> byConcrete_;
};

}  // namespace Engine
