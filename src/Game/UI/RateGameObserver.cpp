// When to ask for a rating.
#include "Game/UI/RateGameObserver.h"

#include "Game/Core/GameInfo.h"
#include "Game/Core/World/Rooms/RoomStateCollection.h"
#include "engine/System/Log.h"

namespace Game::UI {

// Subscribes to the open timers of the target rooms and turns a timer start into a request to rate
// the game. Init takes the sources given by Bind, or looks them up in the loaded game state, and
// connects just the rooms that are neither open nor being opened. OnOpenTimerStarted then applies
// the time limit, and OnRated passes the player's rating on to the system info.
void RateGameObserver::Init() {
    if (!_sources.SystemInfo) {
        Game::Core::GameInfo* gameInfo = Game::Core::GameInfo::Instance();
        if (!gameInfo || !gameInfo->IsLoaded()) {
            Engine::Log::Error("[RateGameObserver] the game state is not loaded");
            return;
        }
        _sources.SystemInfo = gameInfo->SystemInfo();
        auto* rooms = &gameInfo->World()->Business().Rooms();
        _sources.FindRoom = [rooms](int id) { return rooms->GetItem(id); };
    }
    if (_sources.SystemInfo->IsGameRated || !_sources.FindRoom) return;
    for (int id : _targetRooms) {
        Game::Core::World::Rooms::RoomState* room = _sources.FindRoom(id);
        if (!room || room->IsOpen() || room->OpenTimer().IsActive()) continue;
        _timerStarted.emplace_back(room->OpenTimer().Started(), this, &RateGameObserver::OnOpenTimerStarted);
    }
    // The first ask can come 10 s from now.
    _lastQuery = Engine::WallClock::Now() - Engine::WallClock::FromSeconds(_differenceBetweenQuery - 10);
}

void RateGameObserver::OnEnable() {
    if (auto* window = _rateGameWindow.Get())
        _rated = Engine::ScopedConnection<>(window->Rated, this, &RateGameObserver::OnRated);
}

void RateGameObserver::OnDisable() {
    _rated.Reset();
}

void RateGameObserver::OnDestroy() {
    _timerStarted.clear();
    _rated.Reset();
}

void RateGameObserver::OnOpenTimerStarted() {
    const Engine::Instant now = Engine::WallClock::Now();
    // Init puts _lastQuery 1200 - 10 = 1190 s back, so a timer started 9 s after it gives 1199 and
    // is refused, while one at 10 s passes.
    if (Engine::WallClock::Seconds(now - _lastQuery) < _differenceBetweenQuery) return;
    if (!_sources.SystemInfo || _sources.SystemInfo->IsGameRated) return;
    // Set before the window is looked up, so an attempt without a window uses up the interval too.
    _lastQuery = now;
    if (auto* window = _rateGameWindow.Get()) window->Open();
}

void RateGameObserver::OnRated() {
    if (_sources.SystemInfo) _sources.SystemInfo->OnGameRated();
}

}  // namespace Game::UI
