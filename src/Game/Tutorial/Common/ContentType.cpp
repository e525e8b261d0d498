/*
 * Resolves a tutorial step's target from its type and id in two separate sources: the live room
 * state, for whether it is bought, and the loaded room configurations, for whether it exists at
 * all. The bought check leans towards true, so that whatever cannot be looked up counts as open.
 */
#include "Game/Tutorial/Common/ContentType.h"

#include <vector>

#include "Game/Core/World/Rooms/Data/RoomConfigLoader.h"
#include "Game/GameWorld/Rooms/Common/Room.h"

namespace Game::Tutorial::Common {

Game::Improved::ImprovedState* FindTarget(Game::Core::World::Rooms::RoomState& room, ContentType type, int id) {
    switch (type) {
        case ContentType::ServicePlace:
            return room.Service().GetItem(id);
        case ContentType::RoomContent:
            return room.Content().GetItem(id);
    }
    // Reached by a type value outside the two enumerators, which an enum with a fixed int base can
    // hold.
    return nullptr;
}

Game::Core::World::Rooms::RoomState* StateOf(const Game::GameWorld::Rooms::Common::Room* room) {
    return room ? room->State() : nullptr;
}

bool IsTargetOpen(const Game::GameWorld::Rooms::Common::Room* room, ContentType type, int id) {
    if (type != ContentType::ServicePlace && type != ContentType::RoomContent) return true;
    Game::Core::World::Rooms::RoomState* state = StateOf(room);
    if (!state) return true;
    Game::Improved::ImprovedState* target = FindTarget(*state, type, id);
    // An id the room does not have gives a null target and also counts as open; MissingTarget is
    // the check that reports such an id.
    return !target || target->IsOpen();
}

std::optional<std::string> MissingTarget(const Game::GameWorld::Rooms::Common::Room* room, ContentType type, int id) {
    // Tested before the type, so a step without a room is reported even when its type needs no
    // target.
    if (!room) return std::string("needs a room");
    if (type != ContentType::ServicePlace && type != ContentType::RoomContent) return std::nullopt;
    const std::vector<Game::Core::World::Rooms::Data::RoomConfig> configs =
        Game::Core::World::Rooms::Data::RoomConfigLoader::Load();
    for (const auto& config : configs) {
        if (config.Id != room->Id()) continue;
        const auto& items = type == ContentType::ServicePlace ? config.ServicePlaces : config.Content;
        for (const auto& item : items)
            if (item.Id == id) return std::nullopt;
        // The first configuration with the room's id decides; later ones are not searched.
        return std::string("room ") + std::to_string(room->Id()) + " has no " +
               (type == ContentType::ServicePlace ? "service place " : "content item ") + std::to_string(id) +
               ", so its list has no row for the step";
    }
    return std::string("there is no room ") + std::to_string(room->Id()) + " in the rooms folder";
}

void TopUpFor(Kelbo::Common::Currency::ICurrency<double>& money, double price) {
    const double needed = 1.5 * price;
    // Money is only ever raised: at a price of 200, 120 becomes 300, while 300 or 500 stays as it
    // is.
    if (money.Value() < needed) money.Set(needed);
}

}  // namespace Game::Tutorial::Common
