// A room where visitors browse first and pay afterwards: entrance, content, then the desks.
#pragma once

#include "Game/GameWorld/Rooms/Common/Room.h"

namespace Game::GameWorld::Rooms {

class ShopRoom : public Common::Room {
public:
    void Init(RoomState& state) override;
    bool TryAddVisitor(Visitor* visitor) override;
    int GetFreePlacesCount() override;
    int VisitorCount() const override;
    bool HasServiceGroup() const override { return true; }

private:
    void UpdateBusy();
    void OnEntranceVisitorLeft(Visitor* visitor);
    void OnContentVisitorLeft(Visitor* visitor);
    void OnServiceVisitorLeft(Visitor* visitor);
};

}  // namespace Game::GameWorld::Rooms
