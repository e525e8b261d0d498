// Which of a room's improvable objects a tutorial step aims at, and the lookups the steps share.
#pragma once

#include <optional>
#include <string>

#include "Game/Core/World/Rooms/RoomState.h"
#include "Game/Improved/ImprovedState.h"
#include "Kelbo/Common/Currency/ICurrency.h"

namespace Game::GameWorld::Rooms::Common {
class Room;
}

namespace Game::Tutorial::Common {

enum class ContentType : int { ServicePlace = 0, RoomContent = 1 };

// The room's service place or content item with that id; null when there is none.
Game::Improved::ImprovedState* FindTarget(Game::Core::World::Rooms::RoomState& room, ContentType type, int id);

// The room's state, once the world has bound the scene room to it; null before.
Game::Core::World::Rooms::RoomState* StateOf(const Game::GameWorld::Rooms::Common::Room* room);

// Whether the target is bought; any other type value counts as bought, and so does a room not bound yet.
bool IsTargetOpen(const Game::GameWorld::Rooms::Common::Room* room, ContentType type, int id);

// Empty when the room's configuration (by the room's id, from the rooms folder) has the target; else why not.
std::optional<std::string> MissingTarget(const Game::GameWorld::Rooms::Common::Room* room, ContentType type, int id);

// The top-up before a purchase step: money below 1.5 x price is set to exactly 1.5 x price, so the player can
// always pay for what the step asks.
void TopUpFor(Kelbo::Common::Currency::ICurrency<double>& money, double price);

}  // namespace Game::Tutorial::Common
