// Opens one of the heads-up display's windows for a look when the environment names it:
// STATION_WINDOW_PREVIEW=missions, achievements, visitors or visitor:<kind id>. It opens nothing otherwise.
#pragma once

#include <string>
#include <vector>

#include "Game/Scenes/PreviewRequest.h"
#include "Game/UI/Windows/Visitors/VisitorsWindow.h"
#include "Kelbo/UI/Windows/Window.h"
#include "engine/Core/Ref.h"
#include "engine/Scenes/ComponentRegistry.h"

namespace Game::Scenes {

class WindowPreview : public PreviewRequest {
public:
    static constexpr const char* Variable = "STATION_WINDOW_PREVIEW";

    WindowPreview() : PreviewRequest(Variable) {}

    static void RegisterType(Engine::ComponentRegistry& registry);
    // Opens the requested window; false, with an error logged, when the request names none.
    bool Open() override;

private:
    struct Entry {
        std::string name;
        Engine::Ref<Kelbo::UI::Windows::Window> window;
    };

    std::vector<Entry> _windows;
    Engine::Ref<Game::UI::Windows::Visitors::VisitorWindow> _visitorWindow;
};

}  // namespace Game::Scenes
