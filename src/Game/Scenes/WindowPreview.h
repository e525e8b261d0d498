// Opens one of the heads-up display's windows for a look when the environment names it:
// STATION_WINDOW_PREVIEW=missions, achievements, visitors or visitor:<kind id>. It opens nothing otherwise.
#pragma once

#include <string>
#include <vector>

#include "Game/UI/Windows/Visitors/VisitorsWindow.h"
#include "Kelbo/UI/Windows/Window.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Scenes/ComponentRegistry.h"

namespace Game::Scenes {

class WindowPreview : public Engine::Component {
public:
    static constexpr const char* Variable = "STATION_WINDOW_PREVIEW";

    static void RegisterType(Engine::ComponentRegistry& registry);

    // The request, instead of the environment's.
    void SetRequest(std::string request) { _request = std::move(request); }
    void Awake() override;
    void OnDestroy() override;
    // Opens the requested window; false, with an error logged, when the request names none.
    bool Open();

private:
    struct Entry {
        std::string name;
        Engine::Ref<Kelbo::UI::Windows::Window> window;
    };

    std::string _request;
    std::vector<Entry> _windows;
    Engine::Ref<Game::UI::Windows::Visitors::VisitorWindow> _visitorWindow;
    Engine::ScopedConnection<> _initialized;
};

}  // namespace Game::Scenes
