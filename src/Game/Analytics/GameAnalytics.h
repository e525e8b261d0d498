// The game's own progress analytics: the first opening of each room.
#pragma once

#include <memory>

#include "Game/Analytics/OpenRoomsAnalytics.h"

namespace Game::Core {
class GameInfo;
}

namespace Game::Analytics {

class GameAnalytics {
public:
    // Built once by the game root, after the world, which must outlive it.
    explicit GameAnalytics(Core::GameInfo& gameInfo);
    ~GameAnalytics();
    GameAnalytics(const GameAnalytics&) = delete;
    GameAnalytics& operator=(const GameAnalytics&) = delete;

private:
    Core::GameInfo* _gameInfo = nullptr;
    std::unique_ptr<OpenRoomsAnalytics> _openRooms;
};

}  // namespace Game::Analytics
