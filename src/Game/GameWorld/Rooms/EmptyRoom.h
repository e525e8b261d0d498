// A room that takes no visitors (a hall opener, a power room): bound for its improvement and content only.
#pragma once

#include "Game/GameWorld/Rooms/Common/Room.h"

namespace Game::GameWorld::Rooms {

class EmptyRoom : public Common::Room {
public:
    void Init(RoomState& state) override;
    bool TryAddVisitor(Visitor* visitor) override;
    int GetFreePlacesCount() override;
    int VisitorCount() const override;

private:
};

}  // namespace Game::GameWorld::Rooms
