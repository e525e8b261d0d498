// A loaded scene: the objects it owns, by creation order. Build index 0 is the preload scene, 1 the game scene.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Core/GameObject.h"

namespace Engine {

class Runtime;

class Scene {
public:
    // order places the scene among the runtime's loaded scenes (lower first).
    Scene(int buildIndex, std::string name, Runtime* runtime = nullptr, std::uint64_t order = 0)
        : buildIndex_(buildIndex), name_(std::move(name)), runtime_(runtime), order_(order) {}
    ~Scene();

    // The runtime that loaded this scene (null only for a scene built outside one).
    Runtime* GetRuntime() const { return runtime_; }
    std::uint64_t Order() const { return order_; }
    int BuildIndex() const { return buildIndex_; }
    const std::string& Name() const { return name_; }
    bool IsBuilding() const { return building_; }

    // Creates an active object at the root of this scene (or under parent).
    GameObject* CreateObject(const std::string& name, GameObject* parent = nullptr);
    std::vector<GameObject*> RootObjects() const;
    // Live objects in creation order.
    std::vector<GameObject*> Objects() const;
    std::size_t ObjectCount() const;

private:
    friend class Runtime;
    friend class GameObject;

    int buildIndex_;
    std::string name_;
    Runtime* runtime_;
    std::uint64_t order_;
    bool building_ = false;  // lifecycle calls wait until the scene's content is complete
    std::vector<std::unique_ptr<GameObject>> objects_;
};

// Progress of a background scene load; activation is held at 0.9 until allowed.
class AsyncOperation {
public:
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool AllowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }
    Event<> Completed;

private:
    friend class Runtime;
    int buildIndex_ = -1;
    float progress_ = 0;
    bool done_ = false;
    bool allowActivation_ = true;
};

using SceneBuilder = std::function<void(Scene&)>;

}  // namespace Engine
