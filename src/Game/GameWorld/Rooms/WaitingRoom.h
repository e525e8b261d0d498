// A room that seats visitors until a route calls them out of its content.
#pragma once

#include "Game/GameWorld/Rooms/Common/Room.h"

namespace Game::GameWorld::Rooms {

class WaitingRoom : public Common::Room {
public:
    void Init(RoomState& state) override;
    bool TryAddVisitor(Visitor* visitor) override;
    int GetFreePlacesCount() override;
    int VisitorCount() const override;

private:
    void UpdateBusy();
    void OnEntranceVisitorLeft(Visitor* visitor);
};

}  // namespace Game::GameWorld::Rooms
