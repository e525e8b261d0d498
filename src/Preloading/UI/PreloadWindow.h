// The preload screen: loads the game scene behind it, fades its background in, and closes once the game scene is
// initialised, taking the whole preload interface with it.
#pragma once

#include <memory>

#include "Kelbo/UI/Windows/Window.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Routine.h"
#include "engine/Core/Scene.h"
#include "engine/UI/Image.h"

namespace Preloading::UI {

class PreloadWindow : public Kelbo::UI::Windows::Window {
public:
    static constexpr int GameSceneIndex = 1;
    static constexpr double StartDelay = 1.0;       // seconds before the load starts
    static constexpr float HeldProgress = 0.9f;     // where a held load waits for activation
    static constexpr double FadeDelay = 0.25;       // seconds between the load being ready and the fade
    static constexpr float FadeTime = 0.5f;         // the background's fade in

    // Scene data: the background faded in before the switch and the object holding the whole preload interface.
    PreloadWindow(Engine::Image* background, Engine::GameObject* parent) : _background(background), _parent(parent) {}

    // Starts the scene switch; later calls do nothing.
    void LoadGameScene();

    // The background load while it runs; null before the switch started.
    const std::shared_ptr<Engine::AsyncOperation>& SceneLoad() const { return _sceneLoad; }

    void OnDestroy() override;

private:
    Engine::Routine SceneSwitch();
    void OnInitialized();
    void OnClosed(Kelbo::UI::Windows::Window* window);

    Engine::Ref<Engine::Image> _background;
    Engine::Ref<Engine::GameObject> _parent;
    std::shared_ptr<Engine::AsyncOperation> _sceneLoad;
    bool _isSwitching = false;
    bool _isWaitingInitialized = false;
    bool _isWaitingClosed = false;
};

}  // namespace Preloading::UI
