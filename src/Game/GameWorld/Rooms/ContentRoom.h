// A room of content only (an arcade, a cinema): entrance, then the content.
#pragma once

#include "Game/GameWorld/Rooms/Common/Room.h"

namespace Game::GameWorld::Rooms {

class ContentRoom : public Common::Room {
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
