// The game's own progress analytics.
#include "Game/Analytics/GameAnalytics.h"

#include <stdexcept>

#include "Game/Core/GameInfo.h"

namespace Game::Analytics {

// The room state is read during construction, so the world must already exist; without one this
// throws before anything is dereferenced, and no analytics object comes into being.
GameAnalytics::GameAnalytics(Core::GameInfo& gameInfo) : _gameInfo(&gameInfo) {
    Core::World::WorldState* world = _gameInfo->World();
    if (!world) throw std::logic_error("GameAnalytics is built over the world, and there is none yet");
    _openRooms = std::make_unique<OpenRoomsAnalytics>(world->Business().Rooms());
}

GameAnalytics::~GameAnalytics() = default;

}  // namespace Game::Analytics
