/*
 * Finds the departure points window among the scene's objects and passes its pointer to the
 * selectables that use it. Searching and handing out are separate passes, so no selectable is
 * changed unless the search ends with one window. BuildGameScene calls this after the world, the
 * interface and the links are instantiated, since objects added later would not be reached.
 */
#include "Game/Scenes/DeptPointsLinks.h"

#include "Game/Selectable/DeptPointSelectable.h"
#include "Game/Selectable/DeptPointsSelectable.h"
#include "Game/UI/Windows/DeptPoints/DeptPointsWindow.h"
#include "engine/Core/GameObject.h"
#include "engine/Scenes/SceneLoader.h"
#include "engine/System/Log.h"

namespace Game::Scenes {

bool JoinDeptPointsWindow(Engine::Scene& scene) {
    using Game::UI::Windows::DeptPoints::DeptPointsWindow;
    DeptPointsWindow* window = nullptr;
    for (Engine::GameObject* o : scene.Objects()) {
        auto* found = o->GetComponent<DeptPointsWindow>();
        if (found == nullptr) continue;
        // The scan goes on after a match, because only a full pass can show a second window.
        if (window != nullptr) {
            Engine::Log::Error("the game scene has two departure points windows: '",
                               Engine::SceneLoader::PathOf(&window->gameObject()), "' and '",
                               Engine::SceneLoader::PathOf(o), "'; departure taps open neither");
            return false;
        }
        window = found;
    }
    if (window == nullptr) {
        Engine::Log::Error("the game scene has no departure points window; departure taps cannot open it");
        return false;
    }
    // The three lookups are independent, so one object may receive the window through several
    // components.
    for (Engine::GameObject* o : scene.Objects()) {
        if (auto* area = o->GetComponent<Game::Selectable::DeptPointSelectable>()) area->SetDeptPointsWindow(window);
        if (auto* only = o->GetComponent<Game::Selectable::OnlyDeptPointSelectable>())
            only->SetDeptPointsWindow(window);
        if (auto* follower = o->GetComponent<Game::Selectable::DeptPointsSelectable>())
            follower->SetDeptPointsWindow(window);
    }
    return true;
}

}  // namespace Game::Scenes
