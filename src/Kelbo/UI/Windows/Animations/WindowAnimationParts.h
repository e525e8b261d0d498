// The steps every tweened window animation shares: block panel and window object around the tweens.
#pragma once

#include <functional>

#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"

namespace Kelbo::UI::Windows::Animations {

struct WindowAnimationParts {
    // Before the tweens: input blocked; an opening window is made active.
    static void Begin(Engine::GameObject& window, Engine::GameObject* blockPanel, bool opening) {
        if (blockPanel) blockPanel->SetActive(true);
        if (opening) window.SetActive(true);
    }

    // The completion of the last tween: input free again, a closing window made inactive, then the callback.
    static std::function<void()> End(Engine::GameObject& window, Engine::GameObject* blockPanel, bool opening,
                                     std::function<void()> callback) {
        Engine::Ref<Engine::GameObject> windowRef(&window);
        Engine::Ref<Engine::GameObject> panelRef(blockPanel);
        return [windowRef, panelRef, opening, callback = std::move(callback)] {
            if (panelRef) panelRef->SetActive(false);
            if (!opening && windowRef) windowRef->SetActive(false);
            if (callback) callback();
        };
    }
};

}  // namespace Kelbo::UI::Windows::Animations
