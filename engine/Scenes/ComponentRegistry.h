// Component type names of scene files, mapped to a factory and the binders of their fields; names of enums.
// Each layer registers its own components:
//
//     registry.Register<Text>("Text")
//         .Field("text", &Text::SetText)          // a setter: its argument type says how to read the value
//         .Field("color", &Graphic::SetColor);    // setters of a base class work too
//
// A component with private fields registers from its own .cpp, where it may name them:
//
//     void NavFloor::RegisterType(ComponentRegistry& r) { r.Register<NavFloor>("NavFloor").Field("size", &NavFloor::size_); }
//
// or with a lambda given the component and a FieldReader: .Field("clip", [](AudioSource& s, const FieldReader& f) {...}).
// Fields are bound in the order they are registered, whatever the order in the file.
//
// A rule that needs the whole load (a reference that must point at the right kind of thing, a list that must not be
// empty) is a check, run once every field of the load is bound and before anything wakes; a fault fails the load
// naming the file, the object and the field:
//
//     .Check([](const Way& w) -> std::optional<ComponentFault> { if (w.Points().empty()) return ComponentFault{"points", "a way needs a point"}; return {}; })
#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Scenes/FieldReader.h"

namespace Engine {

template <class T>
class ComponentType;

// What a check found wrong: the field (as written in the file) and why.
struct ComponentFault {
    std::string field;
    std::string reason;
};

class ComponentRegistry {
public:
    using Binder = std::function<void(Component&, const FieldReader&)>;
    using Checker = std::function<std::optional<ComponentFault>(const Component&)>;
    struct FieldEntry {
        std::string name;
        Binder bind;
    };
    struct TypeEntry {
        std::string name;
        std::function<Component*(GameObject&)> create;
        bool (*is)(const Component*) = nullptr;
        std::vector<FieldEntry> fields;
        std::vector<Checker> checks;

        const FieldEntry* FindField(const std::string& field) const;
    };

    ComponentRegistry() = default;
    ComponentRegistry(const ComponentRegistry&) = delete;
    ComponentRegistry& operator=(const ComponentRegistry&) = delete;

    // Adds a type under name (a name may be registered once); fields are added on the result.
    template <class T>
    ComponentType<T> Register(const std::string& name) {
        static_assert(std::is_base_of_v<Component, T>, "a registered type must be a Component");
        static_assert(std::is_default_constructible_v<T>, "a registered component needs a default constructor");
        auto entry = std::make_unique<TypeEntry>();
        entry->name = name;
        entry->create = [](GameObject& o) -> Component* { return o.AddComponent<T>(); };
        entry->is = [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; };
        return ComponentType<T>(*Add(std::move(entry)));
    }

    // A type without a default constructor: create adds it to the object (with placeholder arguments that its
    // fields then replace).
    template <class T, class F>
        requires std::is_invocable_r_v<T*, F&, GameObject&>
    ComponentType<T> Register(const std::string& name, F create) {
        static_assert(std::is_base_of_v<Component, T>, "a registered type must be a Component");
        auto entry = std::make_unique<TypeEntry>();
        entry->name = name;
        entry->create = [create = std::move(create)](GameObject& o) mutable -> Component* { return create(o); };
        entry->is = [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; };
        return ComponentType<T>(*Add(std::move(entry)));
    }

    // Names an enum's values for scene files.
    template <class E>
    void RegisterEnum(std::initializer_list<std::pair<const char*, E>> names) {
        static_assert(std::is_enum_v<E>, "RegisterEnum takes an enum");
        std::vector<std::pair<std::string, long long>> table;
        for (const auto& [name, value] : names) table.emplace_back(name, static_cast<long long>(value));
        AddEnum(std::type_index(typeid(E)), std::move(table));
    }

    // Null when the name is not registered.
    const TypeEntry* Find(const std::string& name) const;
    std::vector<std::string> TypeNames() const;
    // Null when the enum has no names.
    const std::vector<std::pair<std::string, long long>>* EnumNames(std::type_index type) const;

private:
    TypeEntry* Add(std::unique_ptr<TypeEntry> entry);
    void AddEnum(std::type_index type, std::vector<std::pair<std::string, long long>> names);

    std::map<std::string, std::unique_ptr<TypeEntry>> types_;
    std::map<std::type_index, std::vector<std::pair<std::string, long long>>> enums_;
};

// The fields of one registered type.
template <class T>
class ComponentType {
public:
    explicit ComponentType(ComponentRegistry::TypeEntry& entry) : entry_(&entry) {}

    // A setter of T or of a base: void SetX(Arg).
    template <class B, class Arg>
        requires std::is_base_of_v<B, T>
    ComponentType& Field(const std::string& name, void (B::*setter)(Arg)) {
        return Add(name, [setter](Component& c, const FieldReader& r) {
            (static_cast<T&>(c).*setter)(r.Read<std::remove_cvref_t<Arg>>());
        });
    }
    // A data member of T or of a base (private ones from inside the class).
    template <class B, class M>
        requires(std::is_base_of_v<B, T> && !std::is_function_v<M>)
    ComponentType& Field(const std::string& name, M B::*member) {
        return Add(name, [member](Component& c, const FieldReader& r) { static_cast<T&>(c).*member = r.Read<M>(); });
    }
    // Anything that takes the component and the reader.
    template <class F>
        requires std::invocable<F&, T&, const FieldReader&>
    ComponentType& Field(const std::string& name, F bind) {
        return Add(name, [bind = std::move(bind)](Component& c, const FieldReader& r) mutable { bind(static_cast<T&>(c), r); });
    }

    // A rule over the bound component, run after every field of the load is bound (see the top of the file).
    template <class F>
        requires std::is_invocable_r_v<std::optional<ComponentFault>, F&, const T&>
    ComponentType& Check(F check) {
        entry_->checks.push_back(
            [check = std::move(check)](const Component& c) mutable { return check(static_cast<const T&>(c)); });
        return *this;
    }

private:
    ComponentType& Add(const std::string& name, ComponentRegistry::Binder bind) {
        if (name == "enabled") throw std::logic_error("'enabled' is every component's own flag");
        if (entry_->FindField(name)) throw std::logic_error(entry_->name + " has two fields named " + name);
        entry_->fields.push_back({name, std::move(bind)});
        return *this;
    }

    ComponentRegistry::TypeEntry* entry_;
};

}  // namespace Engine
