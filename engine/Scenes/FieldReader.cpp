// Value readers of scene file fields, and reference resolution by path.
#include "engine/Scenes/FieldReader.h"

#include <cxxabi.h>

#include <array>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include "engine/Core/GameObject.h"
#include "engine/Scenes/ComponentRegistry.h"
#include "engine/Scenes/SceneDocument.h"
#include "engine/Scenes/SceneLoader.h"
#include "engine/Scenes/SceneTemplate.h"
#include "engine/UI/LayoutGroup.h"

namespace Engine {
namespace {

// Reads [a, b, ...] of N numbers, or an object with exactly the named members.
template <std::size_t N>
std::array<float, N> Numbers(const FieldReader& r, const std::array<const char*, N>& names, const char* shape) {
    std::array<float, N> out{};
    const Json& v = r.Value();
    if (v.is_array()) {
        // The length is checked before any element is read, so a list with one number too many
        // fails instead of losing its last one.
        if (v.size() != N) r.Fail(std::string("expected ") + shape);
        // Each element goes through Item, so it may itself be a "$name", and an error in it names
        // the index, as in "points[2][1]".
        for (std::size_t i = 0; i < N; ++i) out[i] = r.Item(i).Read<float>();
        return out;
    }
    if (v.is_object()) {
        // Stray keys are refused before the members are read, so a misspelt "X" is reported as
        // unknown, not as a missing "x". The loop below then demands each expected name.
        for (const auto& [key, value] : v.items()) {
            bool known = false;
            for (const char* n : names) known = known || key == n;
            if (!known) r.Fail("unknown member '" + key + "' (expected " + shape + ")");
        }
        for (std::size_t i = 0; i < N; ++i) out[i] = r.Member(names[i]).template Read<float>();
        return out;
    }
    r.Fail(std::string("expected ") + shape);
}

// Gives 0 to 15, or -1 for any other character; 'b' and 'B' both give 11. The caller must test for
// a negative result before combining two digits.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The target of {"ref": path[, "component": type]}; null for a JSON null.
GameObject* Target(const FieldReader& r, bool componentAllowed, std::string* component) {
    const Json& v = r.Value();
    if (v.is_null()) return nullptr;
    const char* shape = componentAllowed ? "expected a reference {\"ref\": \"path\"} or {\"ref\": \"path\", \"component\": \"Type\"}"
                                         : "expected a reference {\"ref\": \"path\"}";
    if (!v.is_object() || !v.contains("ref")) r.Fail(shape);
    for (const auto& [key, value] : v.items()) {
        if (key == "ref") continue;
        if (key == "component" && componentAllowed) continue;
        if (key == "component") r.Fail("this field refers to an object, not a component");
        r.Fail("unknown member '" + key + "' of a reference");
    }
    const Json& path = v["ref"];
    if (!path.is_string()) r.Fail("expected the path of an object in \"ref\"");
    // component is left as it was when the key is absent, so a caller that passes an empty string
    // can tell from it that no type was asked for.
    if (auto c = v.find("component"); c != v.end()) {
        if (!c->is_string() || c->get<std::string>().empty()) r.Fail("expected a component type name in \"component\"");
        if (component) *component = c->get<std::string>();
    }
    // The object that holds the component is the start for "./" and "../" paths. For a path from
    // the roots it only tells which scene to search.
    return r.ResolvePath(path.get<std::string>(), r.Context().object);
}

}  // namespace

// Neither the JSON value nor the context is copied: the reader keeps pointers to both, so they
// must outlive it and any reader made from it by Item or Member.
FieldReader::FieldReader(const Json& value, std::string field, const FieldContext& context)
    : value_(&value), field_(std::move(field)), context_(&context) {
    if (!value.is_string()) return;
    const std::string& text = value.get_ref<const std::string&>();
    if (!text.starts_with("$") || !context.document) return;
    const Json* style = context.document->FindStyle(text.substr(1));
    if (!style) Fail("no style value named '" + text.substr(1) + "'");
    // One lookup is enough, because SceneLoader::CheckShape refuses a style value that is itself a
    // "$name". Strings inside a style list are looked up later, when Item reaches them.
    value_ = style;
}

const ComponentRegistry& FieldReader::Registry() const { return *context_->document->registry; }

// field_ has grown on the way down through Item and Member, so the error points at the exact spot,
// such as "PolygonShape.points[2].x".
void FieldReader::Fail(const std::string& reason) const {
    throw SceneFileError(context_->document->file, context_->objectPath, field_, reason);
}

FieldReader FieldReader::Item(std::size_t index) const {
    // A value that is no list and a list that is too short share this message: index 2 of a
    // two-element list asks for at least 3.
    if (!value_->is_array() || index >= value_->size()) Fail("expected a list of at least " + std::to_string(index + 1));
    return FieldReader((*value_)[index], field_ + "[" + std::to_string(index) + "]", *context_);
}

FieldReader FieldReader::Member(const std::string& key) const {
    if (!value_->is_object()) Fail("expected an object");
    auto it = value_->find(key);
    if (it == value_->end()) Fail("missing member '" + key + "'");
    return FieldReader(*it, field_ + "." + key, *context_);
}

GameObject* FieldReader::ResolvePath(const std::string& path, GameObject* from) const {
    // from is needed even for a path from the roots, since the scene to search is taken from it;
    // without an object in a scene nothing can be resolved.
    Scene* scene = from ? from->GetScene() : nullptr;
    if (!scene) Fail("no scene to look for '" + path + "' in");
    std::string error;
    GameObject* found = SceneLoader::Find(*scene, path, from, error);
    // Find reports a bad path by null and a reason. Throwing here means that callers get null only
    // for a JSON null, not for a path that leads nowhere.
    if (!found) Fail(error);
    return found;
}

GameObject* FieldReader::ReferencedObject() const { return Target(*this, false, nullptr); }

// Null comes back only for a null reference; an object without a fitting component is an error.
// Where several components fit, the first live one in the object's own order is taken.
Component* FieldReader::ReferencedComponent(bool (*accepts)(const Component*), const std::string& wanted) const {
    std::string type;
    GameObject* object = Target(*this, true, &type);
    if (!object) return nullptr;
    const std::string where = SceneLoader::PathOf(object);
    if (!type.empty()) {
        const ComponentRegistry::TypeEntry* entry = Registry().Find(type);
        if (!entry) Fail("unknown component type '" + type + "'");
        for (const auto& c : object->AllComponents())
            if (c->IsAlive() && entry->is(c.get())) {
                // A named type must also suit the field. If the file asks for "Text" and the field
                // wants another type, the first live Text found ends the search with this error.
                if (!accepts(c.get())) Fail("the " + type + " on '" + where + "' is not a " + wanted);
                return c.get();
            }
        Fail("the object '" + where + "' has no " + type);
    }
    for (const auto& c : object->AllComponents())
        if (c->IsAlive() && accepts(c.get())) return c.get();
    Fail("the object '" + where + "' has no " + wanted);
}

long long FieldReader::EnumValue(std::type_index type) const {
    const auto* names = Registry().EnumNames(type);
    if (!names) Fail("no names are registered for the enum " + TypeName(type.name()));
    std::string choices;
    // The list of names is built before the value is looked at, because both errors below quote
    // it. Names are compared exactly, upper and lower case included.
    for (const auto& [name, value] : *names) choices += (choices.empty() ? "" : ", ") + name;
    if (!value_->is_string()) Fail("expected one of: " + choices);
    const std::string& text = value_->get_ref<const std::string&>();
    for (const auto& [name, value] : *names)
        if (name == text) return value;
    Fail("'" + text + "' is not one of: " + choices);
}

std::string FieldReader::TypeName(const char* mangled) {
    int status = 0;
    // The demangler allocates its result with malloc, hence the free below instead of delete. On
    // failure it returns null, which free accepts, and the mangled name is used as it is.
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    // "Engine::" is 8 characters long, so "Engine::Text" becomes "Text". Only a leading prefix
    // goes; one inside template arguments stays.
    if (name.rfind("Engine::", 0) == 0) name = name.substr(8);
    return name;
}

// ---- values ----

bool FieldValue<bool>::Read(const FieldReader& r) {
    if (!r.Value().is_boolean()) r.Fail("expected true or false");
    return r.Value().get<bool>();
}

int FieldValue<int>::Read(const FieldReader& r) {
    const Json& v = r.Value();
    if (v.is_number_unsigned()) {
        // Compared while still unsigned: 18446744073709551615 turned into a long long first would
        // become -1 and pass the range check below.
        if (v.get<unsigned long long>() > static_cast<unsigned long long>(INT_MAX)) r.Fail("the number is too large");
        return static_cast<int>(v.get<unsigned long long>());
    }
    if (!v.is_number_integer()) r.Fail("expected a whole number");
    const long long n = v.get<long long>();
    if (n < INT_MIN || n > INT_MAX) r.Fail("the number is out of range");
    return static_cast<int>(n);
}

double FieldValue<double>::Read(const FieldReader& r) {
    if (!r.Value().is_number()) r.Fail("expected a number");
    const double d = r.Value().get<double>();
    if (!std::isfinite(d)) r.Fail("expected a finite number");
    return d;
}

float FieldValue<float>::Read(const FieldReader& r) {
    const double d = FieldValue<double>::Read(r);
    // The range is checked on the double, because converting a value that float cannot hold is
    // undefined. 1e39 fails here, while 3e38 passes.
    if (std::fabs(d) > FLT_MAX) r.Fail("the number is out of range");
    return static_cast<float>(d);
}

std::string FieldValue<std::string>::Read(const FieldReader& r) {
    if (!r.Value().is_string()) r.Fail("expected a string");
    return r.Value().get<std::string>();
}

Vector2 FieldValue<Vector2>::Read(const FieldReader& r) {
    auto n = Numbers<2>(r, {"x", "y"}, "[x, y]");
    return {n[0], n[1]};
}

Vector3 FieldValue<Vector3>::Read(const FieldReader& r) {
    auto n = Numbers<3>(r, {"x", "y", "z"}, "[x, y, z]");
    return {n[0], n[1], n[2]};
}

Vector4 FieldValue<Vector4>::Read(const FieldReader& r) {
    auto n = Numbers<4>(r, {"x", "y", "z", "w"}, "[x, y, z, w]");
    return {n[0], n[1], n[2], n[3]};
}

// Going through the Vector3 reader accepts both the list and the x, y, z object, and makes a list
// of four quaternion numbers fail on its length.
Quaternion FieldValue<Quaternion>::Read(const FieldReader& r) { return Quaternion::Euler(r.Read<Vector3>()); }

Color FieldValue<Color>::Read(const FieldReader& r) {
    const Json& v = r.Value();
    if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') r.Fail("expected \"#RRGGBB\" or \"#RRGGBBAA\"");
        // Alpha starts at 1, so "#RRGGBB" gives an opaque colour; only the nine-character form
        // reaches the fourth channel.
        float channels[4] = {1, 1, 1, 1};
        // Pair i sits at characters 1 + 2i and 2 + 2i. For "#FF8000" i runs over 0, 1 and 2, and
        // the pair "80" gives 128 / 255, about 0.502.
        for (std::size_t i = 0; i * 2 + 1 < s.size(); ++i) {
            const int hi = HexDigit(s[1 + i * 2]), lo = HexDigit(s[2 + i * 2]);
            if (hi < 0 || lo < 0) r.Fail("'" + s + "' is not a hexadecimal colour");
            channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        return {channels[0], channels[1], channels[2], channels[3]};
    }
    if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        float channels[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i < v.size(); ++i) {
            channels[i] = r.Item(i).Read<float>();
            // Failing through the item's reader puts the channel's index in the message. A channel
            // written as 255 is refused, not scaled down.
            if (channels[i] < 0 || channels[i] > 1) r.Item(i).Fail("a colour channel is from 0 to 1");
        }
        return {channels[0], channels[1], channels[2], channels[3]};
    }
    r.Fail("expected \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a] from 0 to 1");
}

RectOffset FieldValue<RectOffset>::Read(const FieldReader& r) {
    const Json& v = r.Value();
    // The list form must hold four numbers, while the object form below may leave members out, so
    // the two are read by different code.
    if (v.is_array()) {
        auto n = Numbers<4>(r, {"left", "right", "top", "bottom"}, "[left, right, top, bottom]");
        return {n[0], n[1], n[2], n[3]};
    }
    if (!v.is_object()) r.Fail("expected [left, right, top, bottom] or {\"left\": .., \"top\": ..}");
    RectOffset offset;
    for (const auto& [key, value] : v.items()) {
        float n = r.Member(key).Read<float>();
        if (key == "left") offset.left = n;
        else if (key == "right") offset.right = n;
        else if (key == "top") offset.top = n;
        else if (key == "bottom") offset.bottom = n;
        else r.Fail("unknown member '" + key + "' (expected left, right, top, bottom)");
    }
    return offset;
}

Transform* FieldValue<Transform*>::Read(const FieldReader& r) {
    GameObject* object = r.ReferencedObject();
    // A null reference has to be caught before transform() is called, because that returns a
    // reference into the object.
    return object ? &object->transform() : nullptr;
}

SceneTemplate FieldValue<SceneTemplate>::Read(const FieldReader& r) {
    const Json& v = r.Value();
    if (v.is_null()) return {};
    if (!v.is_object() || v.size() != 1 || !v.contains("template") || !v["template"].is_string())
        r.Fail("expected {\"template\": \"Name\"}");
    const std::string name = v["template"].get<std::string>();
    // Looking the name up now makes a misspelt template fail while the file loads, with the field
    // named, and not when the first copy is made.
    if (!r.Context().document->FindTemplate(name)) r.Fail("no template named '" + name + "' in this file");
    return SceneTemplate(r.Context().document, name);
}

}  // namespace Engine
