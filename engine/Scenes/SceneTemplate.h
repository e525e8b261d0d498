// A named object subtree of a scene file, built as often as needed (a pool's factory, repeated rows).
#pragma once

#include <memory>
#include <string>

namespace Engine {

class GameObject;
class Scene;
struct SceneDocument;

class SceneTemplate {
public:
    SceneTemplate() = default;
    SceneTemplate(std::shared_ptr<const SceneDocument> document, std::string name)
        : document_(std::move(document)), name_(std::move(name)) {}

    bool IsEmpty() const { return document_ == nullptr; }
    const std::string& Name() const { return name_; }

    // A new copy under parent, in parent's scene; its components wake once every field is bound (when the
    // copy is active in the hierarchy). Throws SceneFileError as a file load does.
    GameObject* Instantiate(GameObject* parent) const;
    // The same at the root of scene (or under parent, which must be in scene).
    GameObject* Instantiate(Scene& scene, GameObject* parent = nullptr) const;

private:
    std::shared_ptr<const SceneDocument> document_;
    std::string name_;
};

}  // namespace Engine
