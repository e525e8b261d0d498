// One load of a scene document into a scene: creates the objects and components, binds the fields, then
// activates. Used by SceneFile and SceneTemplate.
#pragma once

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/Core/Scene.h"
#include "engine/Scenes/ComponentRegistry.h"
#include "engine/Scenes/SceneDocument.h"
#include "engine/Scenes/SceneNavigation.h"

namespace Engine {

class SceneLoader {
public:
    SceneLoader(std::shared_ptr<const SceneDocument> document, Scene& scene);

    // The file's "objects", under parent when given.
    std::vector<GameObject*> LoadObjects(GameObject* parent);
    // One copy of a template, under parent when given.
    GameObject* LoadTemplate(const std::string& name, GameObject* parent);

    // The object at path: from the roots of scene, or relative to from when the path starts with "." or ".."
    // (".." of a top object is the top level of the scene).
    // Null with the reason in error when there is none or more than one.
    static GameObject* Find(Scene& scene, const std::string& path, GameObject* from, std::string& error);
    // "A/B/C" of an object in its scene.
    static std::string PathOf(const GameObject* object);

    // Checks the document's outer shape: {"templates": {name: object}, "objects": [object]}.
    static void CheckShape(const SceneDocument& document);

private:
    struct Pending {
        Component* component;
        const ComponentRegistry::TypeEntry* type;
        Json fields;
        GameObject* object;
    };
    struct OverrideFrame {
        const Json* overrides;  // {"relative/path": {"Type": {fields}}}
        std::string rootPath;
        std::string instancePath;  // where the instance was declared, for errors
        std::unordered_set<std::string> used;  // "path\nType"
    };
    // Declared position of one copy of an instance.
    struct Placement {
        const Json* instance = nullptr;
        int index = 0;
        std::string name;
    };

    template <class F>
    void Guarded(F&& body);
    void CreateEntry(const Json& spec, GameObject* parent, bool topLevel, const std::string& where);
    GameObject* CreateObject(const Json& spec, GameObject* parent, const std::string& where, const Placement* placement);
    void CreateInstances(const Json& spec, GameObject* parent, const std::string& where, bool topLevel);
    GameObject* CreateTemplateCopy(const std::string& templateName, GameObject* parent, const std::string& where,
                                   const Placement& placement);
    void AddComponents(const Json& components, GameObject* object, const std::string& path);
    void AddComponent(const std::string& type, const Json& fields, GameObject* object, const std::string& path);
    void ApplyTransform(const Json& spec, GameObject* object, const std::string& path, const Placement* placement);
    GameObject* MakeObject(const std::string& name, GameObject* parent);
    void CheckOverridesUsed(const OverrideFrame& frame);
    void BindAll();
    void Bind(const Pending& pending);
    void CheckAll() const;
    void Activate();
    DeclaredNavigation Declared() const;
    [[noreturn]] void Fail(const std::string& path, const std::string& field, const std::string& reason) const;

    std::shared_ptr<const SceneDocument> document_;
    Scene* scene_;
    const ComponentRegistry* registry_;
    std::vector<Pending> pending_;
    std::vector<OverrideFrame*> frames_;
    std::vector<std::string> templateStack_;
    std::unordered_set<const GameObject*> created_;
    std::vector<std::pair<GameObject*, bool>> roots_;  // objects of this load whose parent is not, with their flag
    std::vector<GameObject*> top_;
    bool buildNavigation_ = false;
};

}  // namespace Engine
