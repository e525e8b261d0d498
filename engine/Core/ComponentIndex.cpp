// Per-type component lists kept as components come and go.
#include "engine/Core/ComponentIndex.h"

#include <algorithm>

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"

namespace Engine {

// Orders components by scene, then object, then component creation, with objects in no scene
// counted as scene 0. The index keeps one list per queried type in this order: Create fills it,
// Added and Removed maintain it, and Find sorts it only if something broke the order. A second map
// remembers which lists each concrete type belongs to, so casts against every list run once per
// type.
bool ComponentIndex::Before(const Component* a, const Component* b) {
    const GameObject& oa = a->gameObject();
    const GameObject& ob = b->gameObject();
    const auto sa = oa.GetScene() ? oa.GetScene()->Order() : 0;
    const auto sb = ob.GetScene() ? ob.GetScene()->Order() : 0;
    if (sa != sb) return sa < sb;
    if (oa.Order() != ob.Order()) return oa.Order() < ob.Order();
    return a->Order() < b->Order();
}

const std::vector<ComponentIndex::Member>* ComponentIndex::Find(std::type_index type) {
    auto it = byQuery_.find(type);
    if (it == byQuery_.end()) return nullptr;
    Entry& e = *it->second;
    if (!e.sorted) {
        std::stable_sort(e.members.begin(), e.members.end(),
                         [](const Member& a, const Member& b) { return Before(a.component, b.component); });
        e.sorted = true;
    }
    return &e.members;
}

// The new list is taken as sorted, so the components must be passed in scene order.
const std::vector<ComponentIndex::Member>& ComponentIndex::Create(std::type_index type, CastFn cast,
                                                                  const std::vector<Component*>& all) {
    auto entry = std::make_unique<Entry>();
    entry->cast = cast;
    for (Component* c : all)
        if (void* as = cast(c)) entry->members.push_back({c, as});
    // The raw pointer stays valid when the map rehashes, because the entry itself lives on the
    // heap.
    Entry* raw = entry.get();
    byQuery_[type] = std::move(entry);
    entries_.push_back(raw);
    // Concrete types already seen learn whether they belong to the new list.
    byConcrete_.clear();
    return raw->members;
}

std::vector<ComponentIndex::Entry*>& ComponentIndex::EntriesOf(Component* c) {
    // Uses the dynamic type, so the component must be fully constructed and not yet in its
    // destructor.
    const std::type_index concrete(typeid(*c));
    auto it = byConcrete_.find(concrete);
    if (it != byConcrete_.end()) return it->second;
    std::vector<Entry*>& list = byConcrete_[concrete];
    for (Entry* e : entries_)
        if (e->cast(c)) list.push_back(e);
    return list;
}

void ComponentIndex::Added(Component* c) {
    if (entries_.empty()) return;
    for (Entry* e : EntriesOf(c)) {
        // Comparing with the last member is enough while the list is sorted: after orders 3 and 5,
        // adding 6 keeps it sorted, adding 4 marks it.
        if (!e->members.empty() && e->sorted && Before(c, e->members.back().component)) e->sorted = false;
        e->members.push_back({c, e->cast(c)});
    }
}

void ComponentIndex::Removed(Component* c) {
    if (entries_.empty()) return;
    for (Entry* e : EntriesOf(c)) {
        auto& m = e->members;
        // Components usually go in the order they came, and the newest most often: search from the back.
        auto it = std::find_if(m.rbegin(), m.rend(), [c](const Member& x) { return x.component == c; });
        // A reverse iterator's base is one past its element, so stepping on first yields the
        // element itself. Erasing keeps the rest in order.
        if (it != m.rend()) m.erase(std::next(it).base());
    }
}

void ComponentIndex::Reordered() {
    // Only marks the lists, so several moves in a row cost one sort at the next lookup.
    for (Entry* e : entries_) e->sorted = false;
}

void ComponentIndex::Clear() {
    byConcrete_.clear();
    entries_.clear();
    byQuery_.clear();
}

}  // namespace Engine
