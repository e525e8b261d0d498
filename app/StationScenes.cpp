// Scene registration for the executable. The preload scene hands over to the game scene once it has loaded.
#include "app/StationScenes.h"

#include "engine/Core/Component.h"
#include "engine/Core/Scene.h"

namespace Station {
namespace {

// Starts the game scene's background load and lets it activate as soon as it is ready.
class PreloadHandover : public Engine::Component {
public:
    void Start() override {
        load_ = Engine::Runtime::Current()->LoadSceneAsync(1);
        load_->SetAllowSceneActivation(false);
        StartRoutine(Handover());
    }

private:
    Engine::Routine Handover() {
        auto load = load_;
        auto loaded = [load] { return load->Progress() >= 0.9f; };
        co_await Engine::Until(loaded);
        load->SetAllowSceneActivation(true);
    }
    std::shared_ptr<Engine::AsyncOperation> load_;
};

}  // namespace

void RegisterScenes(Engine::Runtime& runtime) {
    runtime.RegisterScene(0, "Preload", [](Engine::Scene& scene) {
        scene.CreateObject("Preload")->AddComponent<PreloadHandover>();
    });
    runtime.RegisterScene(1, "Game", [](Engine::Scene& scene) { scene.CreateObject("Game"); });
}

Engine::Json Summary(Engine::Runtime& runtime) {
    Engine::Json j;
    j["scene"] = runtime.ActiveScene().BuildIndex();
    return j;
}

}  // namespace Station
