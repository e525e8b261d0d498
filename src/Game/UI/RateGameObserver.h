// Offers the rate-the-game window when the player starts building one of a list of rooms, at most once every
// 20 minutes, until the game is rated.
#pragma once

#include <functional>
#include <vector>

#include "Game/UI/Windows/Rate/RateGameWindow.h"
#include "Kelbo/Initialization/IThreadInitiation.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/System/WallClock.h"

namespace Game::Core {
class SystemInfo;
}
namespace Game::Core::World::Rooms {
class RoomState;
}

namespace Game::UI {

class RateGameObserver : public Engine::Component, public Kelbo::Initialization::IThreadInitiation {
public:
    struct Sources {
        Game::Core::SystemInfo* SystemInfo = nullptr;
        // The room of a configuration id, or null.
        std::function<Game::Core::World::Rooms::RoomState*(int)> FindRoom;
    };

    // Scene data.
    void SetRateGameWindow(Game::UI::Windows::RateGameWindow* window) { _rateGameWindow = window; }
    void SetTargetRooms(const std::vector<int>& rooms) { _targetRooms = rooms; }

    void Bind(const Sources& sources) { _sources = sources; }
    void Init() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnOpenTimerStarted();
    void OnRated();

    static constexpr int _differenceBetweenQuery = 1200;

    Engine::Ref<Game::UI::Windows::RateGameWindow> _rateGameWindow;
    std::vector<int> _targetRooms;
    Engine::Instant _lastQuery{};
    Sources _sources;
    // The rooms' state outlives the scene.
    std::vector<Engine::ScopedConnection<>> _timerStarted;
    Engine::ScopedConnection<> _rated;
};

}  // namespace Game::UI
