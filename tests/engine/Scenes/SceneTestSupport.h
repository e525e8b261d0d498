// Test helper: a runtime, a registry with the engine's components and a probe with a field of every kind.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Runtime.h"
#include "engine/Input/PointerHandlers.h"
#include "engine/Scenes/ComponentRegistry.h"
#include "engine/Scenes/EngineComponents.h"
#include "engine/Scenes/SceneFile.h"
#include "engine/Scenes/SceneLoader.h"
#include "engine/UI/LayoutGroup.h"

namespace SceneTests {

enum class Mood { Calm, Busy, Closed };

// Public fields of every kind a file can set, and what its creation hook saw of them.
struct Probe : Engine::Component {
    bool flag = false;
    int count = 0;
    float speed = 0;
    double ratio = 0;
    std::string label;
    Engine::Vector2 size;
    Engine::Vector3 center;
    Engine::Vector4 edges;
    Engine::Quaternion turn;
    Engine::Color tint;
    Mood mood = Mood::Calm;
    Engine::RectOffset padding;
    std::vector<Engine::Vector2> points;
    std::vector<std::string> tags;
    Engine::GameObject* target = nullptr;
    Engine::Transform* follow = nullptr;
    Probe* peer = nullptr;
    Engine::Component* any = nullptr;
    std::vector<Probe*> peers;
    Engine::SceneTemplate factory;
    Engine::Ref<Probe> weak;
    Engine::IPointerClickHandler* clicker = nullptr;

    int awakeCalls = 0;
    std::string labelAtAwake;
    Probe* peerAtAwake = nullptr;
    int countAtAwake = -1;
    void Awake() override {
        ++awakeCalls;
        labelAtAwake = label;
        peerAtAwake = peer;
        countAtAwake = count;
    }
};

// A component whose state is private: it registers itself from inside the class.
class Sealed : public Engine::Component {
public:
    static void RegisterType(Engine::ComponentRegistry& r) {
        r.Register<Sealed>("Sealed").Field("code", &Sealed::code_).Field("name", &Sealed::SetName);
    }
    int Code() const { return code_; }
    const std::string& Name() const { return name_; }

private:
    void SetName(std::string n) { name_ = std::move(n); }
    int code_ = 0;
    std::string name_;
};

inline std::shared_ptr<Engine::ComponentRegistry> MakeRegistry() {
    auto r = std::make_shared<Engine::ComponentRegistry>();
    Engine::RegisterEngineComponents(*r);
    r->RegisterEnum<Mood>({{"Calm", Mood::Calm}, {"Busy", Mood::Busy}, {"Closed", Mood::Closed}});
    r->Register<Probe>("Probe")
        .Field("flag", &Probe::flag)
        .Field("count", &Probe::count)
        .Field("speed", &Probe::speed)
        .Field("ratio", &Probe::ratio)
        .Field("label", &Probe::label)
        .Field("size", &Probe::size)
        .Field("center", &Probe::center)
        .Field("edges", &Probe::edges)
        .Field("turn", &Probe::turn)
        .Field("tint", &Probe::tint)
        .Field("mood", &Probe::mood)
        .Field("padding", &Probe::padding)
        .Field("points", &Probe::points)
        .Field("tags", &Probe::tags)
        .Field("target", &Probe::target)
        .Field("follow", &Probe::follow)
        .Field("peer", &Probe::peer)
        .Field("any", &Probe::any)
        .Field("peers", &Probe::peers)
        .Field("factory", &Probe::factory)
        .Field("weak", &Probe::weak)
        .Field("clicker", &Probe::clicker);
    Sealed::RegisterType(*r);
    return r;
}

// The object at a path of the active scene, or null.
inline Engine::GameObject* At(Engine::Runtime& runtime, const std::string& path) {
    std::string error;
    return Engine::SceneLoader::Find(runtime.ActiveScene(), path, nullptr, error);
}

class SceneFixture {
public:
    // Builds text into the active scene (live: the objects wake at the end of the load).
    std::vector<Engine::GameObject*> Load(const std::string& text, const std::string& file = "test.json") {
        return Engine::SceneFile::Parse(text, file, registry).Instantiate(runtime.ActiveScene());
    }
    template <class T>
    T* Get(const std::string& path) {
        Engine::GameObject* o = At(runtime, path);
        return o ? o->GetComponent<T>() : nullptr;
    }

    Engine::Runtime runtime;
    std::shared_ptr<Engine::ComponentRegistry> registry = MakeRegistry();
};

}  // namespace SceneTests
