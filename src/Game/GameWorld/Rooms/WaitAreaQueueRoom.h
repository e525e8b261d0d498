// A queue room with a last overflow stage, a wait area: entrance, then the desks, the content or the wait area.
// It admits while it is open and its wait area is not full, whatever its desks and content hold.
#pragma once

#include "Game/GameWorld/Rooms/Common/Room.h"

namespace Game::Interaction::Wait {
class WaitArea;
}

namespace Game::GameWorld::Rooms {

class WaitAreaQueueRoom : public Common::Room {
public:
    void Init(RoomState& state) override;
    bool TryAddVisitor(Visitor* visitor) override;
    int GetFreePlacesCount() override;
    int VisitorCount() const override;
    bool HasServiceGroup() const override { return true; }

    // Scene data.
    Game::Interaction::Wait::WaitArea* WaitArea() const { return _waitArea; }
    void SetWaitArea(Game::Interaction::Wait::WaitArea* waitArea) { _waitArea = waitArea; }

private:
    void OnEntranceVisitorLeft(Visitor* visitor);
    void OnWaitAreaVisitorLeft(Visitor* visitor);
    void OnContentVisitorLeft(Visitor* visitor);
    void OnServiceVisitorLeft(Visitor* visitor);
    // A visitor out of the content: to the desks, or handed back; then the content is refilled from the wait area.
    void FromContent(Visitor* visitor);
    // A visitor out of the wait area: to the desks, else the content, or handed back.
    void FromWaitArea(Visitor* visitor);
    bool DesksHaveRoom();

    Game::Interaction::Wait::WaitArea* _waitArea = nullptr;
};

}  // namespace Game::GameWorld::Rooms
