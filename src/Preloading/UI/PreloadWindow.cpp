// The preload screen and the switch to the game scene.
#include "Preloading/UI/PreloadWindow.h"

#include "Kelbo/Initialization/Initializer.h"
#include "engine/Core/Runtime.h"
#include "engine/System/Log.h"
#include "engine/Tween/Tweens.h"

namespace Preloading::UI {

using Kelbo::Initialization::Initializer;

void PreloadWindow::LoadGameScene() {
    if (_isSwitching) return;
    _isSwitching = true;
    StartRoutine(SceneSwitch());
}

Engine::Routine PreloadWindow::SceneSwitch() {
    co_await Engine::Seconds(StartDelay);
    // The only scene once it activates: the preload scene goes, except what is kept alive.
    _sceneLoad = Engine::Runtime::Current()->LoadSceneAsync(GameSceneIndex);
    _sceneLoad->SetAllowSceneActivation(false);
    auto load = _sceneLoad;
    auto ready = [load] { return load->IsDone() || load->Progress() >= HeldProgress; };
    co_await Engine::Until(ready);
    co_await Engine::Seconds(FadeDelay);

    Initializer::Initialized.Add(this, &PreloadWindow::OnInitialized);
    _isWaitingInitialized = true;
    // The game scene appears only behind a covering background.
    auto activate = [load] { load->SetAllowSceneActivation(true); };
    if (Engine::Image* background = _background.Get()) {
        Engine::Tweens::Fade(background, 1.0f, FadeTime).OnComplete(activate);
    } else {
        Engine::Log::Warning("PreloadWindow: no background to fade in; the game scene activates at once");
        activate();
    }
}

void PreloadWindow::OnInitialized() {
    Initializer::Initialized.Remove(this, &PreloadWindow::OnInitialized);
    _isWaitingInitialized = false;
    Closed.Add(this, &PreloadWindow::OnClosed);
    _isWaitingClosed = true;
    Close();
}

void PreloadWindow::OnClosed(Kelbo::UI::Windows::Window*) {
    Closed.Remove(this, &PreloadWindow::OnClosed);
    _isWaitingClosed = false;
    if (Engine::GameObject* parent = _parent.Get()) Engine::Destroy(parent);
}

void PreloadWindow::OnDestroy() {
    // The initializer's event is static: it outlives this window.
    if (_isWaitingInitialized) Initializer::Initialized.Remove(this, &PreloadWindow::OnInitialized);
    _isWaitingInitialized = false;
    if (_isWaitingClosed) Closed.Remove(this, &PreloadWindow::OnClosed);
    _isWaitingClosed = false;
    Window::OnDestroy();
}

}  // namespace Preloading::UI
