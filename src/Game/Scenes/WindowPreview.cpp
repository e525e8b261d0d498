// Opening a heads-up display window for a look at it.
#include "Game/Scenes/WindowPreview.h"

#include <cstdlib>

#include "Game/Core/World/BusinessState.h"
#include "Game/Core/World/Visitors/VisitorStateCollection.h"
#include "Game/Core/World/WorldState.h"
#include "engine/System/Log.h"

namespace Game::Scenes {

// Being a static member, this can reach the private _windows and _visitorWindow without public
// setters for them.
void WindowPreview::RegisterType(Engine::ComponentRegistry& r) {
    r.Register<WindowPreview>("WindowPreview")
        .Field("windows",
               [](WindowPreview& p, const Engine::FieldReader& f) {
                   if (!f.Value().is_array()) f.Fail("expected a list of {name, window}");
                   for (std::size_t i = 0; i < f.Value().size(); ++i) {
                       // Entries are appended in scene order, and Open takes the first usable
                       // match.
                       const Engine::FieldReader item = f.Item(i);
                       p._windows.push_back({item.Member("name").Read<std::string>(),
                                             item.Member("window").Read<Kelbo::UI::Windows::Window*>()});
                   }
               })
        .Field("visitorWindow", &WindowPreview::_visitorWindow);
}

bool WindowPreview::Open() {
    // An entry whose window is unset or gone is skipped, so a later entry of the same name can
    // still answer.
    for (const Entry& entry : _windows)
        if (entry.name == Request() && entry.window) {
            entry.window->Open();
            return true;
        }
    if (Request().starts_with("visitor:")) {
        auto* world = Game::Core::World::WorldState::Instance();
        // The prefix "visitor:" is 8 characters long, so "visitor:12" yields 12. Text that does
        // not start with a number yields 0.
        const int id = std::atoi(Request().c_str() + 8);
        auto* kind = world ? world->Business().Visitors().GetItem(id) : nullptr;
        // No world, no such visitor kind and no visitor window all fall through to the one error
        // below.
        if (kind && _visitorWindow) {
            _visitorWindow->Open(*kind);
            return true;
        }
    }
    Engine::Log::Error("window preview: '", Request(),
                       "' names no window (missions, achievements, visitors, visitor:<id>)");
    return false;
}

}  // namespace Game::Scenes
