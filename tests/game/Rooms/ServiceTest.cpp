// Service places and points: numbering, restore, one service at a time, payment per service and the flow.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "Game/Core/ServiceRoomHandler.h"
#include "Game/Core/World/Rooms/RoomStateCollection.h"
#include "Game/Core/World/Rooms/Service/ServiceState.h"
#include "Kelbo/Common/Currency/DoubleCurrency.h"
#include "RoomsTestSupport.h"

namespace {

using namespace RoomsTests;
using Game::Core::ServiceRoomHandler;
using Game::Core::World::Rooms::RoomStateCollection;
using Game::Core::World::Rooms::Data::RoomStateCollectionData;
using Game::Core::World::Rooms::Data::RoomStateData;
using Game::Core::World::Rooms::Service::ServiceState;
using Game::Core::World::Rooms::Service::Data::ServicePointStateData;
using Game::Improved::Data::ImprovedStateData;
using Kelbo::Time::Timer::Data::ProgressTimerData;

class ServiceTest : public HeartbeatFixture {};

TEST_F(ServiceTest, PointsAreNumberedAcrossPlacesAndMatchedByNumber) {
    // Numbers run on from place to place: place 1 has points 1 and 2, place 2 has points 3 to 5.
    // Changing the number of points of one place therefore moves the numbers of all later ones.
    const std::vector<ImprovedConfig> configs = {Place(1, 2, 2.0), Place(2, 3, 3.0)};
    // Each record holds the number, the visitor count and the timer. They are out of order on
    // purpose, so matching them by position would give wrong counts.
    const std::vector<ServicePointStateData> saved = {{4, 2, {}}, {1, 1, {}}, {6, 9, {}}};  // 6: an older layout
    // Only place 2 is saved as bought. Place 1 has no record and stays at its start level of 0.
    ServiceState service({{2, 1}}, saved, configs);

    std::vector<int> ids;
    for (auto* point : service.GetPoints()) ids.push_back(point->Id());
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(service.GetItem(1)->Points().size(), 2u);
    // The addresses are compared: the lookup by number and the place's own list lead to the same
    // object, not to a copy.
    EXPECT_EQ(&service.GetPointItem(3), service.GetItem(2)->Points()[0]);
    EXPECT_EQ(service.GetPointItem(1).VisitorCount(), 1);
    EXPECT_EQ(service.GetPointItem(4).VisitorCount(), 2);
    EXPECT_EQ(service.GetPointItem(5).VisitorCount(), 0) << "no record: defaults";
    // The record for number 6 creates no point, and asking for a number outside the layout throws
    // instead of returning a default.
    EXPECT_THROW(service.GetPointItem(6), std::out_of_range);

    // Points follow their place: the bought place's are open, the others open when it is bought.
    EXPECT_FALSE(service.GetPointItem(1).IsOpen());
    EXPECT_TRUE(service.GetPointItem(3).IsOpen());
    int opened = 0;
    for (auto* point : *service.GetItem(1)) point->OpenChanged().Add([&](bool open) { opened += open ? 1 : 0; });
    // The step from level 0 to 1 is what opens a place, and each of its two points reports this
    // once.
    service.GetItem(1)->Upgradable().Upgrade();
    EXPECT_EQ(opened, 2);

    const auto out = service.GetStateData();
    ASSERT_EQ(out.Points.size(), 5u);
    // Numbers start at 1 and the list at 0, so point 4 is at index 3. All five points are written,
    // also those that had no record.
    EXPECT_EQ(out.Points[3].Id, 4);
    EXPECT_EQ(out.Places[0].Level, 1);
}

TEST_F(ServiceTest, FlowCountsBoughtPlacesOncePerPlace) {
    ServiceState service({}, {}, {Place(1, 4, 2.0), Place(2, 1, 3.0)});
    EXPECT_DOUBLE_EQ(service.Flow().Value(), 0.0) << "nothing bought";
    // IsExist tells whether there are places at all, not whether the flow is above 0. The room
    // without places further down is the contrast.
    EXPECT_TRUE(service.Flow().IsExist());
    service.GetItem(1)->Upgradable().Upgrade();
    // One place with a time of 2 s gives 60 / 2 = 30. Counting its four points would give 120.
    EXPECT_DOUBLE_EQ(service.Flow().Value(), 30.0);
    service.GetItem(2)->Upgradable().Upgrade();
    EXPECT_DOUBLE_EQ(service.Flow().Value(), 50.0) << "whatever the number of points";

    ServiceState none({}, {}, {});
    EXPECT_FALSE(none.Flow().IsExist());
    EXPECT_DOUBLE_EQ(none.Flow().Value(), 0.0);
}

// A place whose time reaches 0 (2 s, then 1 s less per level) adds no flow rather than an infinite one, and
// the room's profit per hour stays finite.
TEST_F(ServiceTest, NonPositiveInteractTimeAddsNoFlow) {
    RoomConfig cafe = Room(101, ImprovedBonusType::ServiceProfit, 1, 4.0);
    cafe.ServicePlaces = {Place(1, 1, 2.0, -1.0, 1)};
    cafe.Content = {Object(1, ImprovedBonusType::ServiceProfit, 1.0, 0.0, 1)};
    RoomStateCollection rooms(RoomStateCollectionData{}, {cafe});
    auto& place = *rooms.GetItem(101)->Service().GetItem(1);
    // The profit per service is 1 from the content plus 4 from the improvement, and the place's 2
    // s give a flow of 30.
    EXPECT_DOUBLE_EQ(rooms.ProfitPerHour().Value(), 5.0 * 30.0);
    // Level 1 has the base time and each further level takes 1 s off. Without a guard the flow
    // would be 60 / 0, and the infinity would spread into the room's profit and the station total.
    place.Upgradable().SetLevel(3);  // 2 - 1 - 1 = 0 s
    EXPECT_DOUBLE_EQ(place.InteractTime().Value(), 0.0);
    EXPECT_DOUBLE_EQ(rooms.GetItem(101)->Service().Flow().Value(), 0.0);
    EXPECT_TRUE(std::isfinite(rooms.ProfitPerHour().Value()));
    EXPECT_DOUBLE_EQ(rooms.ProfitPerHour().Value(), 0.0);
}

TEST_F(ServiceTest, OneServiceAtATimePaysTheRoomProfitOnce) {
    // Café and lounge have the same figures, a profit of 4 + 6 = 10 and a 2 s place, and differ
    // only in profit type. So only the type can decide which of them is paid per service.
    RoomConfig cafe = Room(101, ImprovedBonusType::ServiceProfit, 1, 4.0);
    cafe.ServicePlaces = {Place(1, 1, 2.0, 0.0, 1)};
    cafe.Content = {Object(1, ImprovedBonusType::ServiceProfit, 6.0, 0.0, 1)};
    RoomConfig lounge = Room(301, ImprovedBonusType::ProfitByPeriod, 1, 4.0);
    lounge.ServicePlaces = {Place(1, 1, 2.0, 0.0, 1)};
    lounge.Content = {Object(1, ImprovedBonusType::ProfitByPeriod, 6.0, 0.0, 1)};
    RoomStateCollection rooms(RoomStateCollectionData{}, {cafe, lounge});
    Kelbo::Common::Currency::DoubleCurrency money(0.0);
    // The handler adds its listeners in the constructor. It is created before the test adds its
    // own, and the order checked below depends on that.
    ServiceRoomHandler handler(rooms, money);
    ASSERT_EQ(handler.Rooms().size(), 1u) << "only rooms paid per service are watched";

    std::vector<std::string> order;
    auto& point = rooms.GetItem(101)->Service().GetPointItem(1);
    point.Serviced.Add([&] { order.push_back("desk"); });
    rooms.GetItem(101)->Service().Serviced.Add([&] { order.push_back("room"); });
    // The handler raises its own event after the money is added, so its listeners read the new
    // balance of 10.
    handler.Serviced.Add([&] { order.push_back("handler at " + std::to_string(static_cast<int>(money.Value()))); });

    point.Serve();
    Run(1.0);
    // 1 s into the 2 s countdown. A restart here would move the payment from 2 s to 3 s, and the
    // check after 2.05 s would find nothing paid.
    point.Serve();  // during the countdown: ignored
    Run(0.9);
    EXPECT_DOUBLE_EQ(money.Value(), 0.0);
    Run(0.15);
    EXPECT_DOUBLE_EQ(money.Value(), 10.0);
    EXPECT_EQ(order, (std::vector<std::string>{"handler at 10", "room", "desk"}))
        << "paid before later listeners of the room, and the place relays before direct listeners of the point";
    // Long enough for another full service, so the ignored call was not kept for later either.
    Run(3.0);
    EXPECT_DOUBLE_EQ(money.Value(), 10.0) << "one service, one payment";

    rooms.GetItem(301)->Service().GetPointItem(1).Serve();
    Run(2.1);
    EXPECT_DOUBLE_EQ(money.Value(), 10.0) << "rooms paid by the hour are not paid per service";
}

TEST_F(ServiceTest, RestoredCountdownCompletesWithTheTimeItHadLeft) {
    RoomConfig cafe = Room(101, ImprovedBonusType::ServiceProfit, 1, 4.0);
    cafe.ServicePlaces = {Place(1, 1, 5.0, 0.0, 1)};
    // This item has no bonus and is not bought, so the payment is the improvement's 4 alone.
    cafe.Content = {Object(1, ImprovedBonusType::ServiceProfit, 0.0)};
    RoomStateCollectionData saved;
    RoomStateData room;
    room.Id = 101;
    // An active timer with a target of 99 s and 1.5 s left. The target differs from the place's 5
    // s to show which of the two is used after loading.
    room.Service.Points = {{1, 1, ProgressTimerData{true, 99.0, 1.5}}};
    saved.Content = {room};
    RoomStateCollection rooms(saved, {cafe});
    Kelbo::Common::Currency::DoubleCurrency money(0.0);
    // The handler comes after the rooms are restored but before the first frame, so it is already
    // listening when the resumed countdown ends.
    ServiceRoomHandler handler(rooms, money);

    auto& point = rooms.GetItem(101)->Service().GetPointItem(1);
    EXPECT_TRUE(point.Timer().IsActive());
    EXPECT_DOUBLE_EQ(point.Timer().TargetTime(), 5.0) << "the place's time, not the saved target";
    // The saved time left decides the end: nothing is paid at 1.4 s, and the payment is there at
    // 1.55 s, well before the place's full 5 s.
    Run(1.4);
    EXPECT_DOUBLE_EQ(money.Value(), 0.0);
    Run(0.15);
    EXPECT_DOUBLE_EQ(money.Value(), 4.0);
}

}  // namespace
