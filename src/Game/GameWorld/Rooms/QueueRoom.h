// A room whose content holds the overflow of its desks: entrance, desks or else the content.
#pragma once

#include "Game/GameWorld/Rooms/Common/Room.h"

namespace Game::GameWorld::Rooms {

class QueueRoom : public Common::Room {
public:
    void Init(RoomState& state) override;
    bool TryAddVisitor(Visitor* visitor) override;
    int GetFreePlacesCount() override;
    int VisitorCount() const override;
    bool HasServiceGroup() const override { return true; }

private:
    void UpdateBusy();
    void OnEntranceVisitorLeft(Visitor* visitor);
    void OnServiceVisitorLeft(Visitor* visitor);
    void OnContentVisitorLeft(Visitor* visitor);
};

}  // namespace Game::GameWorld::Rooms
