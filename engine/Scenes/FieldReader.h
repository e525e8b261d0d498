// Reads one field of a component from a scene file: numbers, strings, vectors, colours, enums by name, lists,
// references to objects and components by path, and templates. Every fault throws a SceneFileError naming the
// file, the object and the field. New value types plug in by specialising FieldValue<T>.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Math.h"
#include "engine/Resources/Json.h"
#include "engine/Scenes/SceneFileError.h"

namespace Engine {

class ComponentRegistry;
class SceneTemplate;
struct SceneDocument;
struct RectOffset;

// Where a field is being read: the file, the object that holds the component, and the registry.
struct FieldContext {
    std::shared_ptr<const SceneDocument> document;
    GameObject* object = nullptr;
    std::string objectPath;
};

class FieldReader;

// How a value of type T is read; specialised below for the engine's types.
template <class T, class = void>
struct FieldValue {
    static_assert(sizeof(T) == 0, "no FieldValue<T> specialisation reads this type from a scene file");
};

class FieldReader {
public:
    // A string "$name" stands for the value of that name in the file's "style" (a missing name fails).
    FieldReader(const Json& value, std::string field, const FieldContext& context);

    const Json& Value() const { return *value_; }
    // The field as written in errors: "Text.fontSize", "PolygonShape.points[2]".
    const std::string& Field() const { return field_; }
    const FieldContext& Context() const { return *context_; }
    const ComponentRegistry& Registry() const;

    template <class T>
    T Read() const {
        return FieldValue<T>::Read(*this);
    }

    // The i-th element of a list, or a named member of an object (absent members fail).
    FieldReader Item(std::size_t index) const;
    FieldReader Member(const std::string& key) const;
    bool IsNull() const { return value_->is_null(); }

    [[noreturn]] void Fail(const std::string& reason) const;

    // {"ref": "A/B"}: the object at that path; "./C" and "../D" are taken from the component's own object.
    // null reads as no object.
    GameObject* ReferencedObject() const;
    // {"ref": path, "component": "Type"}: that registered component on the object; without "component", the
    // first one that `accepts` takes. wanted names the field's type in errors.
    Component* ReferencedComponent(bool (*accepts)(const Component*), const std::string& wanted) const;
    // The value of an enum by its registered name.
    long long EnumValue(std::type_index type) const;

    // The object at a path from the roots of the object's scene, or relative to `from` ("./A", "../B", ".").
    // Fails (with this reader's file, object and field) on a missing or ambiguous path.
    GameObject* ResolvePath(const std::string& path, GameObject* from) const;

    // A readable name for a C++ type in messages.
    static std::string TypeName(const char* mangled);

private:
    const Json* value_;
    std::string field_;
    const FieldContext* context_;
};

template <>
struct FieldValue<bool> {
    static bool Read(const FieldReader& r);
};
template <>
struct FieldValue<int> {
    static int Read(const FieldReader& r);
};
template <>
struct FieldValue<float> {
    static float Read(const FieldReader& r);
};
template <>
struct FieldValue<double> {
    static double Read(const FieldReader& r);
};
template <>
struct FieldValue<std::string> {
    static std::string Read(const FieldReader& r);
};
// [x, y] or {"x": .., "y": ..}; the same for three and four components.
template <>
struct FieldValue<Vector2> {
    static Vector2 Read(const FieldReader& r);
};
template <>
struct FieldValue<Vector3> {
    static Vector3 Read(const FieldReader& r);
};
template <>
struct FieldValue<Vector4> {
    static Vector4 Read(const FieldReader& r);
};
// Euler angles in degrees, as a Vector3.
template <>
struct FieldValue<Quaternion> {
    static Quaternion Read(const FieldReader& r);
};
// "#RRGGBB", "#RRGGBBAA", or [r, g, b] / [r, g, b, a] with channels in 0..1.
template <>
struct FieldValue<Color> {
    static Color Read(const FieldReader& r);
};
// [left, right, top, bottom] or {"left": .., "right": .., "top": .., "bottom": ..} (missing members are 0).
template <>
struct FieldValue<RectOffset> {
    static RectOffset Read(const FieldReader& r);
};
template <>
struct FieldValue<GameObject*> {
    static GameObject* Read(const FieldReader& r) { return r.ReferencedObject(); }
};
template <>
struct FieldValue<Transform*> {
    static Transform* Read(const FieldReader& r);
};
// {"template": "Name"}: a template of the same file, to build copies of at run time.
template <>
struct FieldValue<SceneTemplate> {
    static SceneTemplate Read(const FieldReader& r);
};

template <class E>
struct FieldValue<E, std::enable_if_t<std::is_enum_v<E>>> {
    static E Read(const FieldReader& r) { return static_cast<E>(r.EnumValue(std::type_index(typeid(E)))); }
};

// A component, or an interface a component implements.
template <class T>
inline constexpr bool IsComponentTarget =
    std::is_base_of_v<Component, T> || (std::is_polymorphic_v<T> && !std::is_base_of_v<Object, T>);

template <class T>
struct FieldValue<T*, std::enable_if_t<IsComponentTarget<T>>> {
    static T* Read(const FieldReader& r) {
        Component* c = r.ReferencedComponent(
            [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; }, FieldReader::TypeName(typeid(T).name()));
        return dynamic_cast<T*>(c);
    }
};

// A weak handle reads as the pointer does.
template <class T>
struct FieldValue<Ref<T>> {
    static Ref<T> Read(const FieldReader& r) { return Ref<T>(r.Read<T*>()); }
};

template <class T>
struct FieldValue<std::vector<T>> {
    static std::vector<T> Read(const FieldReader& r) {
        if (!r.Value().is_array()) r.Fail("expected a list");
        std::vector<T> items;
        items.reserve(r.Value().size());
        for (std::size_t i = 0; i < r.Value().size(); ++i) items.push_back(r.Item(i).template Read<T>());
        return items;
    }
};

}  // namespace Engine
