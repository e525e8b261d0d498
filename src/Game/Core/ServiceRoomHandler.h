// Pays every finished service of a room paid per service: the room's current profit goes into the money.
#pragma once

#include <memory>
#include <vector>

#include "Kelbo/Common/Currency/ICurrency.h"
#include "engine/Core/Event.h"

namespace Game::Core {

namespace World::Rooms {
class RoomState;
class RoomStateCollection;
}  // namespace World::Rooms

class ServiceRoomHandler {
public:
    class IServiced {
    public:
        virtual ~IServiced() = default;
        virtual Engine::Sink<>& Serviced() = 0;
    };

    // Watches one room paid per service.
    class ServiceRoom : public virtual IServiced {
    public:
        ServiceRoom(World::Rooms::RoomState& room, Kelbo::Common::Currency::ICurrency<double>& money);
        ~ServiceRoom() override;
        ServiceRoom(const ServiceRoom&) = delete;
        ServiceRoom& operator=(const ServiceRoom&) = delete;

        Engine::Sink<>& Serviced() override { return _serviced; }
        World::Rooms::RoomState& Room() const { return *_room; }

    private:
        void OnRoomServiced();

        Engine::Event<> _serviced;
        World::Rooms::RoomState* _room = nullptr;
        Kelbo::Common::Currency::ICurrency<double>* _money = nullptr;
    };

    // The money currency of the game (GameCurrency's Money); it and the rooms must outlive the handler.
    ServiceRoomHandler(World::Rooms::RoomStateCollection& rooms, Kelbo::Common::Currency::ICurrency<double>& money);
    ~ServiceRoomHandler();
    ServiceRoomHandler(const ServiceRoomHandler&) = delete;
    ServiceRoomHandler& operator=(const ServiceRoomHandler&) = delete;

    // A visitor was served (and paid for) in a room paid per service.
    Engine::Event<> Serviced;

    const std::vector<std::unique_ptr<ServiceRoom>>& Rooms() const { return _rooms; }

private:
    void OnRoomServiced();

    std::vector<std::unique_ptr<ServiceRoom>> _rooms;
};

}  // namespace Game::Core
