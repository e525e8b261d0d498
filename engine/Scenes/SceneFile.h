// A scene file under data/Scenes/ (JSON): objects with their transforms, active flags and components, nested
// or in a flat list with parent paths, references by path, and templates. See data/README.md, "Scene files".
// Loading runs in passes: every object and component is created, then every field is bound (so a reference
// may point forward), then the objects are activated, so creation hooks see their fields; a file that declares
// navigation floors or obstacles then rebuilds the navigation mesh (SceneNavigation.h).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Scene.h"
#include "engine/Scenes/ComponentRegistry.h"
#include "engine/Scenes/SceneFileError.h"
#include "engine/Scenes/SceneTemplate.h"

namespace Engine {

struct SceneDocument;

class SceneFile {
public:
    // "UI/Panel" reads data/Scenes/UI/Panel.json; a name ending in .json is taken as a file path.
    static SceneFile Load(const std::string& nameOrPath, std::shared_ptr<const ComponentRegistry> registry);
    // From text; fileName names it in errors.
    static SceneFile Parse(const std::string& text, const std::string& fileName,
                           std::shared_ptr<const ComponentRegistry> registry);
    // The file a name stands for.
    static std::string PathOf(const std::string& nameOrPath);

    const std::string& FileName() const;

    // Builds the file's objects in scene (under parent when given, which must be in scene); returns the objects
    // at the top of the file in order. On a fault nothing of the file is left alive.
    std::vector<GameObject*> Instantiate(Scene& scene, GameObject* parent = nullptr) const;
    // One of the file's templates; SceneFileError when there is none of that name.
    SceneTemplate Template(const std::string& name) const;

private:
    explicit SceneFile(std::shared_ptr<const SceneDocument> document) : document_(std::move(document)) {}
    std::shared_ptr<const SceneDocument> document_;
};

// A builder for Runtime::RegisterScene: reads the file each time the scene loads and builds it.
SceneBuilder SceneFileBuilder(std::string nameOrPath, std::shared_ptr<const ComponentRegistry> registry);

}  // namespace Engine
