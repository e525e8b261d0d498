// A room where visitors rest: entrance, then the content; a visitor the content refuses is handed back.
#pragma once

#include "Game/GameWorld/Rooms/Common/Room.h"

namespace Game::GameWorld::Rooms {

class RestRoom : public Common::Room {
public:
    void Init(RoomState& state) override;
    bool TryAddVisitor(Visitor* visitor) override;
    int GetFreePlacesCount() override;
    int VisitorCount() const override;

private:
    void UpdateBusy();
    void OnEntranceVisitorLeft(Visitor* visitor);
    void OnContentVisitorLeft(Visitor* visitor);
};

}  // namespace Game::GameWorld::Rooms
