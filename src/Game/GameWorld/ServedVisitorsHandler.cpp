// Reputation for service.
#include "Game/GameWorld/ServedVisitorsHandler.h"

#include "Game/Core/World/GameCurrency.h"
#include "Game/Core/World/Rooms/RoomState.h"
#include "Game/GameWorld/Rooms/Common/Room.h"
#include "Game/GameWorld/Rooms/Content/RoomContent.h"
#include "Game/GameWorld/Service/ServiceGroup.h"
#include "Game/GameWorld/TotalRooms.h"
#include "Kelbo/Boosters/Currency/BoosterDoubleCurrency.h"
#include "engine/System/Log.h"

namespace Game::GameWorld {

using Game::Improved::Data::ImprovedBonusType;

// Picks for each room the one event that counts as a served visitor and connects OnServed to it.
// This happens once, so the rooms and their states must be in place beforehand.
void ServedVisitorsHandler::Awake() {
    auto* currency = Game::Core::World::GameCurrency::Instance();
    if (currency == nullptr) {
        Engine::Log::Error("ServedVisitorsHandler: there is no game currency; served visitors earn no reputation");
        return;
    }
    // Set before any connection is made, so OnServed can use the pointer without a check.
    _reputation = &currency->Reputation();
    if (_totalRooms == nullptr) return;
    for (Rooms::Common::Room* room : *_totalRooms) {
        if (room->State() == nullptr) {
            Engine::Log::Error("ServedVisitorsHandler: room ", room->Id(), " is not bound to its state; it must be ",
                               "created after the world binds the rooms");
            // Only the unbound room is skipped; the rest are still connected.
            continue;
        }
        // One source per room keeps a visitor who passes both content and desks from counting
        // twice: in a room paid per service, leaving the content adds nothing.
        switch (room->State()->Content().ProfitType()) {
            case ImprovedBonusType::ProfitByPeriod:
                if (room->Content())
                    _connections.push_back(room->Content()->VisitorLeft().Connect([this](auto*) { OnServed(); }));
                break;
            case ImprovedBonusType::ServiceProfit:
                if (room->ServiceGroup())
                    _connections.push_back(room->ServiceGroup()->VisitorLeft().Connect([this](auto*) { OnServed(); }));
                break;
            default:
                break;
        }
    }
}

void ServedVisitorsHandler::OnDestroy() {
    // The handlers capture this object, so they have to be cut before it goes away.
    for (Engine::Connection& c : _connections) c.Disconnect();
    _connections.clear();
}

void ServedVisitorsHandler::OnServed() {
    ++_servedCount;
    // Three served visitors make three separate calls, each with a base amount of 1.0.
    _reputation->Add(ReputationPerVisitor, true);
}

}  // namespace Game::GameWorld
