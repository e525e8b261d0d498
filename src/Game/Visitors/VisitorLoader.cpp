// Restoring the saved visitors.
#include "Game/Visitors/VisitorLoader.h"

#include <exception>

#include "Game/Core/World/Rooms/RoomState.h"
#include "Game/GameWorld/Rooms/Common/Room.h"
#include "Game/GameWorld/Rooms/Content/RoomContent.h"
#include "Game/GameWorld/Service/ServiceGroup.h"
#include "Game/GameWorld/Service/ServicePlace.h"
#include "Game/GameWorld/Service/ServicePoint.h"
#include "Game/GameWorld/TotalRooms.h"
#include "Game/Visitors/Common/Visitor.h"
#include "Game/Visitors/VisitorCreator.h"
#include "Game/Visitors/VisitorSender.h"
#include "Game/Ways/SinglePointWay.h"
#include "engine/Core/Transform.h"
#include "engine/System/Log.h"
#include "engine/System/Random.h"

namespace Game::Visitors {

using Game::Core::World::Rooms::Service::ServicePlaceState;
using Game::Core::World::Rooms::Service::ServicePointState;

namespace {

// Turns saved visitor counts back into visitors: Load goes through the rooms, each room through
// its desks and then its content, and the start points come last. Each restored count is read, set
// to zero and then used as the upper limit of a spawn loop, so visitors that find no place are
// dropped. A visitor that is spawned but refused goes back through Destroy. Without a visitor
// creator Load returns first and leaves the saved counts as they were.
void ZeroPoints(ServicePlaceState& placeState) {
    for (ServicePointState* point : placeState) point->SetVisitorCount(0);
}

}  // namespace

void VisitorLoader::Load() {
    if (_visitorCreator == nullptr) {
        Engine::Log::Error("VisitorLoader: no visitor creator; nothing is restored");
        return;
    }
    if (_totalRooms)
        for (Game::GameWorld::Rooms::Common::Room* room : *_totalRooms) LoadRoom(*room);
    LoadStartVisitors();
}

Common::Visitor* VisitorLoader::GetVisitor() {
    return _visitorCreator->GetRandom();
}

void VisitorLoader::LoadRoom(Game::GameWorld::Rooms::Common::Room& room) {
    Game::Core::World::Rooms::RoomState* state = room.State();
    if (state == nullptr) {
        Engine::Log::Warning("VisitorLoader: room ", room.Id(), " is not bound to a state; its visitors are skipped");
        return;
    }
    // With no group, every open desk of the room takes the warning branch below and loses its
    // saved visitors.
    Game::GameWorld::Service::ServiceGroup* group = room.HasServiceGroup() ? room.ServiceGroup() : nullptr;
    for (ServicePlaceState& placeState : state->Service()) {
        if (!placeState.IsOpen()) {
            ZeroPoints(placeState);
            continue;
        }
        Game::GameWorld::Service::ServicePlace* place = group ? group->GetServicePlace(placeState.Id()) : nullptr;
        if (place == nullptr) {
            Engine::Log::Warning("VisitorLoader: room ", room.Id(), " has no desk ", placeState.Id(),
                                 " in the scene; its saved visitors are dropped");
            ZeroPoints(placeState);
            continue;
        }
        ServicePlaceLoad(placeState, place, room.Id());
    }
    // Only the content depends on the room being open; the desks above went by their own open
    // flag.
    if (state->IsOpen()) {
        ContentLoad(state->Content(), room.Content(), room.Id());
    } else {
        state->Content().SetVisitorCount(0);
    }
}

void VisitorLoader::ServicePlaceLoad(ServicePlaceState& placeState, Game::GameWorld::Service::ServicePlace* place,
                                     int roomId) {
    for (ServicePointState* pointState : placeState) {
        const int count = pointState->VisitorCount();
        // Zeroed only after the count is copied, and before the point is looked up, so a point
        // absent from the scene ends at zero too.
        pointState->SetVisitorCount(0);
        Game::GameWorld::Service::ServicePoint* point = nullptr;
        try {
            point = &place->GetPointById(pointState->Id());
        } catch (const std::exception&) {
            // A failed lookup becomes null, so it costs only this point's visitors and the loop
            // goes on to the next point.
            point = nullptr;
        }
        if (point == nullptr) {
            Engine::Log::Warning("VisitorLoader: desk ", placeState.Id(), " of room ", roomId, " has no point ",
                                 pointState->Id(), " in the scene; its saved visitors are dropped");
            continue;
        }
        // Busy is tested before each spawn, so no visitor is drawn just to be returned: with a
        // count of 3 and a point that turns busy after 2, the third is never spawned.
        for (int i = 0; i < count && !point->IsBusy(); ++i) {
            Common::Visitor* visitor = _visitorCreator->GetRandom();
            if (!point->TryLoadVisitor(visitor)) {
                visitor->Destroy();
                break;
            }
            // Recorded only once the visitor is accepted; this room then counts towards the two
            // that fill VisitedRooms.
            visitor->State.VisitedRooms.push_back(roomId);
        }
    }
}

void VisitorLoader::ContentLoad(Game::Core::World::Rooms::Content::RoomContentState& contentState,
                                Game::GameWorld::Rooms::Content::RoomContent* content, int roomId) {
    const int count = contentState.VisitorCount();
    contentState.SetVisitorCount(0);
    if (content == nullptr) return;
    for (int i = 0; i < count; ++i) {
        if (!content->IsFree()) break;
        Common::Visitor* visitor = _visitorCreator->GetRandom();
        if (!content->TryLoadVisitor(visitor)) {
            visitor->Destroy();
            break;
        }
        visitor->State.VisitedRooms.push_back(roomId);
    }
}

// From the flow at which every start point gets a visitor on, the draw can no longer skip one.
void VisitorLoader::LoadStartVisitors() {
    const float flow = _visitorSender ? static_cast<float>(_visitorSender->Flow().Value()) : 0.0f;
    const float chance = flow / FullStreetFlow;
    for (Game::Ways::SinglePointWay* point : _points) {
        // With a flow at a quarter of FullStreetFlow the chance is 0.25: a draw of 0.1 loads a
        // visitor, a draw of 0.6 skips the point. Each point draws for itself.
        if (Engine::Random::Range(0.0f, 1.0f) > chance) continue;
        point->LoadVisitor(_visitorCreator->GetRandom(point->transform().Position()));
    }
}

}  // namespace Game::Visitors
