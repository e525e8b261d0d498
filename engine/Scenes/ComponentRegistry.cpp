// Registry storage and lookups.
#include "engine/Scenes/ComponentRegistry.h"

namespace Engine {

// Points into the fields vector, so adding another field may invalidate the result.
const ComponentRegistry::FieldEntry* ComponentRegistry::TypeEntry::FindField(const std::string& field) const {
    for (const FieldEntry& f : fields)
        if (f.name == field) return &f;
    return nullptr;
}

ComponentRegistry::TypeEntry* ComponentRegistry::Add(std::unique_ptr<TypeEntry> entry) {
    // Copied first: entry is moved away below, and the duplicate message still needs the name.
    const std::string name = entry->name;
    if (name.empty()) throw std::logic_error("a component type needs a name");
    auto [it, added] = types_.emplace(name, std::move(entry));
    if (!added) throw std::logic_error("component type " + name + " is registered twice");
    // The map owns the entry through a unique_ptr, so this address stays valid for the
    // ComponentType handle while more types are added.
    return it->second.get();
}

void ComponentRegistry::AddEnum(std::type_index type, std::vector<std::pair<std::string, long long>> names) {
    // A second table for the same enum throws and leaves the first unchanged.
    if (!enums_.emplace(type, std::move(names)).second) throw std::logic_error("an enum is registered twice");
}

const ComponentRegistry::TypeEntry* ComponentRegistry::Find(const std::string& name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : it->second.get();
}

std::vector<std::string> ComponentRegistry::TypeNames() const {
    std::vector<std::string> names;
    // The map is ordered, so names come out sorted.
    for (const auto& [name, entry] : types_) names.push_back(name);
    return names;
}

const std::vector<std::pair<std::string, long long>>* ComponentRegistry::EnumNames(std::type_index type) const {
    auto it = enums_.find(type);
    return it == enums_.end() ? nullptr : &it->second;
}

}  // namespace Engine
