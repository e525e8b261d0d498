// Loading passes: create objects and components (overrides of template copies merged in), bind every field,
// then activate the objects at the top of the load; a file that declares navigation floors then makes the mesh.
#include "engine/Scenes/SceneLoader.h"

#include <algorithm>
#include <initializer_list>

#include "engine/Core/Runtime.h"
#include "engine/Navigation/NavFloor.h"
#include "engine/Navigation/NavObstacle.h"
#include "engine/Scenes/FieldReader.h"
#include "engine/Scenes/SceneFileError.h"

namespace Engine {
namespace {

// More copies than this from one line of a file is a typo, not a layout; nested counts multiply, so one load is
// capped as well.
constexpr int MaxInstanceCount = 10000;
// The counting functions return a number above this cap for "too many", so their callers need only
// compare with it.
constexpr std::size_t MaxObjectsPerLoad = 200000;

bool OneOf(const std::string& key, std::initializer_list<const char*> keys) {
    return std::any_of(keys.begin(), keys.end(), [&](const char* k) { return key == k; });
}

// How many objects an entry of a file would make, counted before any is made so a runaway layout fails at once;
// saturates past the cap. A template holding itself counts as nothing here: the loader reports it while copying.
std::size_t CountObjects(const SceneDocument& document, const Json& entry, std::vector<std::string>& stack);

// Stops as soon as the sum passes the cap, which keeps it far from overflowing. Missing children,
// or ones that are not a list, count as nothing here; the creating pass reports the wrong kind.
std::size_t CountChildren(const SceneDocument& document, const Json& spec, std::vector<std::string>& stack) {
    std::size_t total = 0;
    if (auto children = spec.find("children"); children != spec.end() && children->is_array())
        for (const Json& child : *children) {
            total += CountObjects(document, child, stack);
            if (total > MaxObjectsPerLoad) return MaxObjectsPerLoad + 1;
        }
    return total;
}

std::size_t CountObjects(const SceneDocument& document, const Json& entry, std::vector<std::string>& stack) {
    // A malformed entry counts as one object, because counting reports no errors. CreateEntry
    // fails on it later, with its place in the file.
    if (!entry.is_object()) return 1;
    auto instance = entry.find("instance");
    if (instance == entry.end() || !instance->is_string()) return 1 + CountChildren(document, entry, stack);
    const std::string name = instance->get<std::string>();
    const Json* templ = document.FindTemplate(name);
    // A template already on the stack is not entered again, which is what ends the recursion when
    // templates contain each other.
    if (!templ || !templ->is_object() || std::find(stack.begin(), stack.end(), name) != stack.end()) return 1;
    std::size_t count = 1;
    // A missing, zero or negative count is taken as 1 and a huge one is cut to the limit.
    // CreateInstances gives the proper error for such values.
    if (auto c = entry.find("count"); c != entry.end() && c->is_number_integer() && c->get<long long>() > 0)
        count = static_cast<std::size_t>(std::min<long long>(c->get<long long>(), MaxInstanceCount));
    stack.push_back(name);
    // One copy is its top object, the template's children and the children the entry adds. With 3
    // and 1 of these and a count of 4, that is (1 + 3 + 1) * 4 = 20 objects.
    const std::size_t perCopy = 1 + CountChildren(document, *templ, stack) + CountChildren(document, entry, stack);
    stack.pop_back();
    // Dividing the cap avoids a product that could overflow. For a count of 10000 the quotient is
    // 20: 20 objects per copy give exactly 200000 and pass, 21 do not.
    return perCopy > MaxObjectsPerLoad / count ? MaxObjectsPerLoad + 1 : perCopy * count;
}

// Empty parts are kept, so "A//B" gives "A", "" and "B", and "/A" starts with an empty part. Find
// depends on this to refuse such paths.
std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t slash = path.find('/', start);
        parts.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return parts;
}

// The live object among candidates named name; null with a reason when none or several are.
GameObject* Pick(const std::vector<GameObject*>& candidates, const std::string& name, const std::string& pathSoFar,
                 std::string& error) {
    GameObject* found = nullptr;
    for (GameObject* o : candidates) {
        // Objects no longer alive are passed over, so one that is destroyed but still listed
        // cannot clash with a new one of the same name.
        if (!o->IsAlive() || o->Name() != name) continue;
        // The search goes on after the first match, because two siblings of one name make the path
        // ambiguous, and taking either would hide that.
        if (found) {
            error = "the path '" + pathSoFar + "' names more than one object";
            return nullptr;
        }
        found = o;
    }
    if (!found) error = "no object at '" + pathSoFar + "'";
    return found;
}

// No leading slash when parent is empty, which gives the same form as PathOf. CreateTemplateCopy
// and AddComponent compare the two as text, so they must agree.
std::string JoinPath(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

}  // namespace

// registry_ is a plain pointer; it stays valid because document_ shares ownership of the registry.
SceneLoader::SceneLoader(std::shared_ptr<const SceneDocument> document, Scene& scene)
    : document_(std::move(document)), scene_(&scene), registry_(document_ ? document_->registry.get() : nullptr) {
    if (!registry_) throw std::invalid_argument("a scene file needs a component registry");
}

void SceneLoader::Fail(const std::string& path, const std::string& field, const std::string& reason) const {
    throw SceneFileError(document_->file, path, field, reason);
}

// ---- paths ----

std::string SceneLoader::PathOf(const GameObject* object) {
    // Built from the object upwards: "C", then "B/C", then "A/B/C". Null gives an empty path.
    // Siblings may share a name, so such a path does not always lead back to one object through
    // Find.
    std::string path;
    for (const GameObject* o = object; o; o = o->Parent()) path = path.empty() ? o->Name() : o->Name() + "/" + path;
    return path;
}

// Walks the path one name at a time, with current as the object reached so far and null for the
// scene's top level. It does not throw: null comes with a reason in error, and the caller adds the
// file and field.
GameObject* SceneLoader::Find(Scene& scene, const std::string& path, GameObject* from, std::string& error) {
    if (path.empty()) {
        error = "an empty path";
        return nullptr;
    }
    const std::vector<std::string> parts = Split(path);
    for (const std::string& part : parts)
        if (part.empty()) {
            error = "the path '" + path + "' has an empty name in it";
            return nullptr;
        }
    // Only the first part decides this. In "A/../B" the ".." is taken as the name of a child of A,
    // so the path fails.
    const bool relative = parts.front() == "." || parts.front() == "..";
    GameObject* current = nullptr;
    std::string soFar;
    if (relative) {
        if (!from) {
            error = "the relative path '" + path + "' has no object to start from";
            return nullptr;
        }
        current = from;
    }
    for (const std::string& part : parts) {
        soFar = soFar.empty() ? part : soFar + "/" + part;
        if (relative && part == ".") continue;
        if (relative && part == "..") {
            // Up from a top object is the scene's top level; there is nothing above that.
            if (!current) {
                error = "the path '" + path + "' goes above the top of the scene";
                return nullptr;
            }
            // The parent of a top object is null, which stands for the top level: from a top
            // object "A", the path "../B" then looks for B among the scene's root objects. One
            // more ".." would fail above.
            current = current->Parent();
            continue;
        }
        // soFar holds the path up to this part, so the error for "A/B/C" says "A/B" when B is what
        // is missing.
        current = Pick(current ? current->Children() : scene.RootObjects(), part, soFar, error);
        if (!current) return nullptr;
    }
    // Reached by a path such as ".." from a top object, which takes valid steps but names no
    // object.
    if (!current) error = "the path '" + path + "' ends at the top of the scene, not at an object";
    return current;
}

// ---- document shape ----

void SceneLoader::CheckShape(const SceneDocument& document) {
    auto fail = [&](const std::string& field, const std::string& reason) {
        throw SceneFileError(document.file, "", field, reason);
    };
    const Json& root = document.root;
    if (!root.is_object()) fail("", "expected an object with \"objects\" and \"templates\"");
    // The three keys are optional, so without this check a misspelt "object" would load as an
    // empty scene with no error.
    for (const auto& [key, value] : root.items())
        if (!OneOf(key, {"objects", "templates", "style"}))
            fail(key, "unknown key (a file holds \"style\", \"objects\" and \"templates\")");
    if (auto it = root.find("objects"); it != root.end() && !it->is_array()) fail("objects", "expected a list of objects");
    if (auto it = root.find("style"); it != root.end()) {
        if (!it->is_object()) fail("style", "expected an object of named values");
        // FieldReader replaces a "$name" once, so a style value that names another would be read
        // as the literal text "$other".
        for (const auto& [name, value] : it->items())
            if (value.is_string() && value.get<std::string>().starts_with("$"))
                fail("style." + name, "a style value cannot name another style value");
    }
    if (auto it = root.find("templates"); it != root.end()) {
        if (!it->is_object()) fail("templates", "expected an object of named templates");
        for (const auto& [name, spec] : it->items()) {
            if (!spec.is_object()) fail("templates." + name, "expected an object");
            // CreateObject makes a template's top object from its own keys and does not look for
            // "instance" there. Entries among the template's children may be instances.
            if (spec.contains("instance")) fail("templates." + name, "a template's top object cannot be an instance");
        }
    }
}

// ---- loads ----

template <class F>
void SceneLoader::Guarded(F&& body) {
    // The order matters. Fields are bound once all objects exist, checks see the bound values, and
    // activation comes after both, so a bad field stops the load before any of its objects has
    // been switched on.
    try {
        body();
        BindAll();
        CheckAll();
        DeclaredNavigation navigation;
        // Collected before activation, because pending_ holds plain pointers and the hooks that
        // activation runs could destroy a component.
        if (buildNavigation_) navigation = Declared();
        Activate();
        BuildSceneNavigation(Runtime::Current(), document_->file, navigation);
    } catch (...) {
        // A failed load leaves nothing of itself alive.
        if (Runtime* runtime = Runtime::Current())
            for (auto& [object, active] : roots_) runtime->Destroy(object);
        // roots_ is enough for the clean-up above, since each other object of the load was created
        // below one of them. A bare throw passes on the original exception with its type.
        throw;
    }
}

std::vector<GameObject*> SceneLoader::LoadObjects(GameObject* parent) {
    // A file's floors make a new mesh; a template copied at run time (a pooled bus) does not.
    buildNavigation_ = true;
    Guarded([&] {
        auto it = document_->root.find("objects");
        // A file that holds only templates or style values is valid and makes no objects.
        if (it == document_->root.end()) return;
        for (std::size_t i = 0; i < it->size(); ++i)
            CreateEntry((*it)[i], parent, true, JoinPath(parent ? PathOf(parent) : "", "objects[" + std::to_string(i) + "]"));
    });
    // Holds one entry for each object of the file's top list, and one for each copy where that
    // entry has a count, in file order. Objects placed under another by "parent" are included.
    return top_;
}

GameObject* SceneLoader::LoadTemplate(const std::string& name, GameObject* parent) {
    GameObject* made = nullptr;
    Guarded([&] {
        const Json* spec = document_->FindTemplate(name);
        if (!spec) Fail("", "", "no template named '" + name + "'");
        // Only the name is filled in, as there is no instance entry here to give a position, a
        // step or overrides.
        Placement placement;
        auto declared = spec->find("name");
        // The template's own "name" wins; without one, the copy is named after the template's key.
        placement.name = declared != spec->end() && declared->is_string() ? declared->get<std::string>() : name;
        made = CreateTemplateCopy(name, parent, "templates." + name, placement);
    });
    return made;
}

// ---- pass 1: objects and components ----

void SceneLoader::CreateEntry(const Json& spec, GameObject* parent, bool topLevel, const std::string& where) {
    if (!spec.is_object()) Fail(where, "", "expected an object");
    GameObject* target = parent;
    if (auto p = spec.find("parent"); p != spec.end()) {
        // topLevel is true only for entries of the file's "objects" list. A nested entry already
        // has its parent from where it is written.
        if (!topLevel) Fail(where, "parent", "only objects of the top list name a parent; nested ones sit in \"children\"");
        if (!p->is_string()) Fail(where, "parent", "expected the path of an object");
        std::string error;
        // Searched from the scene's roots with no starting object, so "./A" is refused. Objects
        // that were in the scene before this load can be found too. The result replaces the parent
        // given to Instantiate.
        target = Find(*scene_, p->get<std::string>(), nullptr, error);
        if (!target) Fail(where, "parent", error + " (a parent comes before its children)");
    }
    // An instance allows other keys than a plain object, so it must branch off before the key
    // check below.
    if (spec.contains("instance")) {
        CreateInstances(spec, target, where, topLevel);
        return;
    }
    for (const auto& [key, value] : spec.items())
        if (!OneOf(key, {"name", "position", "rotation", "scale", "active", "components", "children", "parent"}))
            Fail(where, key, "unknown key of an object");
    GameObject* object = CreateObject(spec, target, where, nullptr);
    if (topLevel) top_.push_back(object);
}

// Every object of a load is made here, so created_ and roots_ stay complete.
GameObject* SceneLoader::MakeObject(const std::string& name, GameObject* parent) {
    GameObject* object = scene_->CreateObject(name, parent);
    created_.insert(object);
    // A root of the load is an object with no parent, or with one that was in the scene before. An
    // entry whose "parent" names an object of the same file is in top_ but not in roots_.
    // Everything else hangs below a root, so holding back the roots holds back the whole load.
    if (!parent || !created_.count(parent)) {
        // Kept inactive until every field of the load is bound; its declared flag is set at the end.
        object->SetActive(false);
        roots_.emplace_back(object, true);
    }
    return object;
}

GameObject* SceneLoader::CreateObject(const Json& spec, GameObject* parent, const std::string& where,
                                      const Placement* placement) {
    std::string name;
    // For a template copy the name was settled by the caller, which may have added a number to it;
    // the template's own "name" is not read again.
    if (placement) {
        name = placement->name;
    } else {
        auto n = spec.find("name");
        if (n == spec.end()) Fail(where, "name", "an object needs a name");
        if (!n->is_string() || n->get<std::string>().empty()) Fail(where, "name", "expected a name");
        name = n->get<std::string>();
    }
    // Find splits paths at '/' and reads "." and ".." as steps, so an object with such a name
    // could not be reached by a path.
    if (name.find('/') != std::string::npos || name == "." || name == "..")
        Fail(where, "name", "a name cannot hold '/' or be '.' or '..'");
    // Plain objects are not counted ahead as instances are, so the cap is also tested here for
    // each object.
    if (created_.size() >= MaxObjectsPerLoad)
        Fail(where, "", "more than " + std::to_string(MaxObjectsPerLoad) + " objects in one load");
    // The object has to exist before its fields are read, because its path goes into their errors
    // and relative references start from it.
    GameObject* object = MakeObject(name, parent);
    const std::string path = PathOf(object);
    // The template's or entry's own values go first and the instance's second, so the instance
    // wins where both give a key and the template's value stays where it does not.
    ApplyTransform(spec, object, path, nullptr);
    if (placement && placement->instance) ApplyTransform(*placement->instance, object, path, placement);
    // Components come before children, so pending_ lists a parent's components ahead of its
    // children's, and they are bound in that order.
    if (auto c = spec.find("components"); c != spec.end()) AddComponents(*c, object, path);
    if (auto children = spec.find("children"); children != spec.end()) {
        if (!children->is_array()) Fail(path, "children", "expected a list of objects");
        for (std::size_t i = 0; i < children->size(); ++i)
            CreateEntry((*children)[i], object, false, path + "/children[" + std::to_string(i) + "]");
    }
    return object;
}

void SceneLoader::ApplyTransform(const Json& spec, GameObject* object, const std::string& path,
                                 const Placement* placement) {
    FieldContext context{document_, object, path};
    Transform& t = object->transform();
    // Starts from the position already set, so an instance that gives only a "step" moves away
    // from the template's position.
    Vector3 position = t.LocalPosition();
    bool moved = false;
    if (auto it = spec.find("position"); it != spec.end()) {
        position = FieldReader(*it, "position", context).Read<Vector3>();
        moved = true;
    }
    if (placement) {
        if (auto it = spec.find("step"); it != spec.end()) {
            // Copy i is shifted by i steps, so the first is not moved. With a position of [10, 0,
            // 0] and a step of [2, 0, 0], copy 3 lands at [16, 0, 0].
            position += FieldReader(*it, "step", context).Read<Vector3>() * static_cast<float>(placement->index);
            moved = true;
        }
    }
    if (moved) t.SetLocalPosition(position);
    if (auto it = spec.find("rotation"); it != spec.end())
        t.SetLocalRotation(FieldReader(*it, "rotation", context).Read<Quaternion>());
    if (auto it = spec.find("scale"); it != spec.end()) t.SetLocalScale(FieldReader(*it, "scale", context).Read<Vector3>());
    if (auto it = spec.find("active"); it != spec.end()) {
        const bool active = FieldReader(*it, "active", context).Read<bool>();
        // For a root the flag is only noted, since switching it on now would activate it before
        // its fields are bound; Activate applies it. Other objects can be set at once, below a
        // root that is still inactive. An instance's flag overwrites the template's, because it is
        // applied second.
        auto root = std::find_if(roots_.begin(), roots_.end(), [object](auto& r) { return r.first == object; });
        if (root != roots_.end())
            root->second = active;
        else
            object->SetActive(active);
    }
}

void SceneLoader::CreateInstances(const Json& spec, GameObject* parent, const std::string& where, bool topLevel) {
    // "components" is not accepted on an instance; the fields of the template's components are
    // changed through "overrides".
    for (const auto& [key, value] : spec.items())
        if (!OneOf(key, {"instance", "name", "position", "rotation", "scale", "active", "count", "step", "overrides",
                         "children", "parent"}))
            Fail(where, key, "unknown key of an instance");
    const Json& instance = spec["instance"];
    if (!instance.is_string()) Fail(where, "instance", "expected the name of a template");
    const std::string templateName = instance.get<std::string>();
    const Json* templ = document_->FindTemplate(templateName);
    if (!templ) Fail(where, "instance", "no template named '" + templateName + "'");

    // The name comes from the entry if it gives one, else from the template's "name", else from
    // the template's key.
    std::string base = templateName;
    if (auto n = templ->find("name"); n != templ->end() && n->is_string()) base = n->get<std::string>();
    if (auto n = spec.find("name"); n != spec.end()) {
        if (!n->is_string() || n->get<std::string>().empty()) Fail(where, "name", "expected a name");
        base = n->get<std::string>();
    }
    int count = 1;
    const bool counted = spec.contains("count");
    if (counted) {
        const Json& c = spec["count"];
        if (!c.is_number_integer() || c.get<long long>() < 1 || c.get<long long>() > MaxInstanceCount)
            Fail(where, "count", "expected a whole number from 1 to " + std::to_string(MaxInstanceCount));
        count = c.get<int>();
    }
    if (auto o = spec.find("overrides"); o != spec.end() && !o->is_object())
        Fail(where, "overrides", "expected an object of object paths");
    // A working list for the count, which pushes and pops names on it. It starts with the
    // templates being copied at this moment, so that the count stops at those too.
    std::vector<std::string> stack = templateStack_;
    // Tested before the first copy, so an oversized layout fails without thousands of objects
    // being made and destroyed.
    if (created_.size() + CountObjects(*document_, spec, stack) > MaxObjectsPerLoad)
        Fail(where, "count", "more than " + std::to_string(MaxObjectsPerLoad) + " objects in one load");
    for (int i = 0; i < count; ++i) {
        // The number is added whenever "count" is written, even for one copy: "Lamp" with a count
        // of 3 gives Lamp0, Lamp1 and Lamp2, with a count of 1 Lamp0, and without a count plain
        // Lamp.
        Placement placement{&spec, i, counted ? base + std::to_string(i) : base};
        GameObject* object = CreateTemplateCopy(templateName, parent, where, placement);
        if (topLevel) top_.push_back(object);
        // The entry's own children are made once for each copy. The copy's frame is closed by
        // then, so this entry's overrides do not reach them, while those of an enclosing instance
        // still can.
        if (auto children = spec.find("children"); children != spec.end()) {
            const std::string path = PathOf(object);
            if (!children->is_array()) Fail(path, "children", "expected a list of objects");
            for (std::size_t k = 0; k < children->size(); ++k)
                CreateEntry((*children)[k], object, false, path + "/children[" + std::to_string(k) + "]");
        }
    }
}

GameObject* SceneLoader::CreateTemplateCopy(const std::string& templateName, GameObject* parent,
                                            const std::string& where, const Placement& placement) {
    // The stack holds the templates whose copies are still being built. A holding B holding A
    // fails at the second A, while two copies side by side are fine, since the first has been
    // taken off again.
    if (std::find(templateStack_.begin(), templateStack_.end(), templateName) != templateStack_.end())
        Fail(where, "instance", "the template '" + templateName + "' contains itself");
    // Not tested for null: both callers have looked the template up under this name already.
    const Json* spec = document_->FindTemplate(templateName);
    OverrideFrame frame;
    frame.overrides = nullptr;
    if (placement.instance)
        if (auto o = placement.instance->find("overrides"); o != placement.instance->end()) frame.overrides = &*o;
    // Worked out before the object exists, in the form PathOf will give for it. AddComponent tells
    // by this text whether a component lies inside the copy.
    frame.rootPath = JoinPath(parent ? PathOf(parent) : "", placement.name);
    frame.instancePath = frame.rootPath;

    // Runs on an exception as well. frames_ holds the address of the local frame, so a pointer
    // left in it would dangle once this method is gone.
    struct Scope {
        SceneLoader& loader;
        ~Scope() {
            loader.frames_.pop_back();
            loader.templateStack_.pop_back();
        }
    };
    templateStack_.push_back(templateName);
    frames_.push_back(&frame);
    GameObject* object = nullptr;
    {
        Scope scope{*this};
        for (const auto& [key, value] : spec->items())
            if (!OneOf(key, {"name", "position", "rotation", "scale", "active", "components", "children"}))
                Fail("templates." + templateName, key, "unknown key of a template");
        object = CreateObject(*spec, parent, "templates." + templateName, &placement);
    }
    // Has to follow CreateObject, because frame.used is filled while the copy's components are
    // added.
    CheckOverridesUsed(frame);
    return object;
}

void SceneLoader::CheckOverridesUsed(const OverrideFrame& frame) {
    if (!frame.overrides) return;
    // Each pair of path and type must have been met by AddComponent, so a misspelt path or type is
    // an error instead of an override with no effect.
    for (const auto& [path, types] : frame.overrides->items()) {
        if (!types.is_object()) Fail(frame.instancePath, "overrides." + path, "expected an object of component types");
        for (const auto& [type, fields] : types.items())
            if (!frame.used.count(path + "\n" + type))
                Fail(frame.instancePath, "overrides." + path + "." + type,
                     "the template has no " + type + " on an object at '" + path + "'");
    }
}

void SceneLoader::AddComponents(const Json& components, GameObject* object, const std::string& path) {
    if (components.is_object()) {
        for (const auto& [type, fields] : components.items()) AddComponent(type, fields, object, path);
    } else if (components.is_array()) {
        // The list form allows two components of one type.
        for (const Json& item : components) {
            // Exactly one key per element, because the type name is the key; begin() below relies
            // on it.
            if (!item.is_object() || item.size() != 1)
                Fail(path, "components", "expected one {\"Type\": {fields}} per element of the list");
            AddComponent(item.begin().key(), item.begin().value(), object, path);
        }
    } else {
        Fail(path, "components", "expected an object of component types, or a list of them");
    }
}

void SceneLoader::AddComponent(const std::string& type, const Json& fields, GameObject* object, const std::string& path) {
    const ComponentRegistry::TypeEntry* entry = registry_->Find(type);
    if (!entry) Fail(path, type, "unknown component type '" + type + "'");
    // Null is accepted in place of the fields, so {"Text": null} adds the component with its
    // defaults.
    if (!fields.is_object() && !fields.is_null()) Fail(path, type, "expected an object of fields");
    // A copy, because overrides are written into it and the document is shared with later loads
    // and with other copies of the template.
    Json merged = fields.is_null() ? Json::object() : fields;
    // Innermost copy first, so the instance written further out has the last word.
    for (auto it = frames_.rbegin(); it != frames_.rend(); ++it) {
        OverrideFrame& frame = **it;
        if (!frame.overrides) continue;
        std::string relative;
        // "." stands for the copy's top object. With a rootPath of "Street/Bus", the path
        // "Street/Bus/Door" becomes "Door". The slash in the prefix test keeps "Street/Bus2" from
        // matching.
        if (path == frame.rootPath)
            relative = ".";
        else if (path.rfind(frame.rootPath + "/", 0) == 0)
            relative = path.substr(frame.rootPath.size() + 1);
        else
            continue;
        auto at = frame.overrides->find(relative);
        if (at == frame.overrides->end() || !at->is_object()) continue;
        auto forType = at->find(type);
        if (forType == at->end()) continue;
        if (!forType->is_object()) Fail(frame.instancePath, "overrides." + relative + "." + type, "expected an object of fields");
        // Merging goes field by field. A named field is replaced whole, lists included, and the
        // others keep the template's value. A field the type does not have is reported later, in
        // Bind.
        for (const auto& [key, value] : forType->items()) merged[key] = value;
        // The key must be built as in CheckOverridesUsed: path, line break, type. Two components
        // of one type on an object both get the override and share this entry.
        frame.used.insert(relative + "\n" + type);
    }
    Component* component = entry->create(*object);
    // The merged fields are kept with the component, because the frames and their overrides are
    // closed before BindAll runs.
    pending_.push_back(Pending{component, entry, std::move(merged), object});
}

// ---- pass 2: fields ----

void SceneLoader::BindAll() {
    for (const Pending& p : pending_) Bind(p);
}

void SceneLoader::Bind(const Pending& p) {
    const std::string path = PathOf(p.object);
    FieldContext context{document_, p.object, path};
    const std::string& type = p.type->name;
    // The keys are checked before any registered field is set. "enabled" is handled here for every
    // component type, so it needs no registration.
    for (const auto& [key, value] : p.fields.items()) {
        if (key == "enabled") {
            p.component->SetEnabled(FieldReader(value, type + ".enabled", context).Read<bool>());
            continue;
        }
        if (!p.type->FindField(key)) Fail(path, type + "." + key, "unknown field of " + type);
    }
    // Fields are bound in the order they were registered, not in file order, so a setter can count
    // on those registered before it where the file gives them.
    for (const ComponentRegistry::FieldEntry& field : p.type->fields) {
        auto it = p.fields.find(field.name);
        // A field the file leaves out is not touched, so the component keeps the value it was
        // created with.
        if (it == p.fields.end()) continue;
        FieldReader reader(*it, type + "." + field.name, context);
        try {
            // A SceneFileError already names the file, object and field, and it must be caught
            // ahead of std::exception, its base. Any other standard exception from a setter gets
            // these details added here.
            field.bind(*p.component, reader);
        } catch (const SceneFileError&) {
            throw;
        } catch (const std::exception& e) {
            reader.Fail(e.what());
        }
    }
}

void SceneLoader::CheckAll() const {
    // Runs after everything is bound, so a check can compare several fields whatever their order.
    // The first complaint ends the load; one without a field name is reported under the type
    // alone.
    for (const Pending& p : pending_)
        for (const ComponentRegistry::Checker& check : p.type->checks)
            if (std::optional<ComponentFault> fault = check(*p.component))
                Fail(PathOf(p.object), fault->field.empty() ? p.type->name : p.type->name + "." + fault->field,
                     fault->reason);
}

// ---- pass 3: activation ----

DeclaredNavigation SceneLoader::Declared() const {
    DeclaredNavigation declared;
    for (const Pending& p : pending_) {
        // The casts also pick up types derived from these two. Components of inactive objects are
        // listed as well, since no flag is looked at here.
        if (auto* floor = dynamic_cast<NavFloor*>(p.component)) declared.floors.emplace_back(floor);
        if (auto* obstacle = dynamic_cast<NavObstacle*>(p.component)) declared.obstacles.emplace_back(obstacle);
    }
    return declared;
}

void SceneLoader::Activate() {
    // A root whose file says "active": false is set to false again and stays off. The others are
    // switched on in the order they were created.
    for (auto& [object, active] : roots_) object->SetActive(active);
}

}  // namespace Engine
