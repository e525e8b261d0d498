// The station's world on the real layout with the full content: visitors come in from the street, pass the tickets
// hall, use at most two rooms and sit in a waiting room; served visitors pay and earn reputation; a save is restored
// onto the scene's places; the clock starts only after the tutorial; and a long run strands nobody.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "Game/Core/Startup/HeartbeatStarter.h"
#include "Game/Core/World/GameCurrency.h"
#include "Game/Core/World/Rooms/RoomState.h"
#include "Game/GameWorld/Rooms/Content/RoomContent.h"
#include "Game/GameWorld/Rooms/WaitAreaQueueRoom.h"
#include "Game/GameWorld/Service/ServiceGroup.h"
#include "Game/GameWorld/Service/ServicePlace.h"
#include "Game/GameWorld/Service/ServicePoint.h"
#include "Game/Interaction/Wait/WaitArea.h"
#include "Game/Visitors/Common/VisitorMovement.h"
#include "Game/Visitors/VisitorCreator.h"
#include "Game/Visitors/VisitorSender.h"
#include "Kelbo/UI/Windows/Animations/InstantWindowAnimation.h"
#include "Kelbo/UI/Windows/Window.h"
#include "engine/Core/Transform.h"
#include "engine/Input/Input.h"
#include "engine/Input/InputSource.h"
#include "engine/Core/Application.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "game/GameWorld/StationWorldSupport.h"

namespace WorldTests {
namespace {

constexpr int TicketsHall = 201;
const std::vector<int> HallRooms = {101, 102, 103, 104, 105, 106, 301, 302, 303, 304};
const std::vector<int> WaitingRooms = {202, 203, 204, 205};

int ContentCount(StationWorld& world, int room) {
    return world.RoomOf(room)->Content()->VisitorCount();
}

TEST(StationWorld, VisitorsFromTheStreetPassTheTicketsHallUseAtMostTwoRoomsAndSitDown) {
    StationWorld world(PlayedStation(SomeRoomsOpen()));
    std::set<Visitor*> admitted, ticketed, seated;
    std::map<Visitor*, int> roomsUsed;
    int mostRoomsUsed = 0;
    int seatedAfterARoom = 0;
    std::vector<Engine::Connection> held;
    held.push_back(world.RoomOf(TicketsHall)->VisitorTakenAway().Connect([&](Visitor* v) { admitted.insert(v); }));
    held.push_back(world.RoomOf(TicketsHall)->VisitorLeft().Connect([&](Visitor* v) {
        ticketed.insert(v);
        roomsUsed[v] = 0;
    }));
    for (int id : HallRooms)
        held.push_back(world.RoomOf(id)->VisitorTakenAway().Connect([&](Visitor* v) {
            EXPECT_TRUE(ticketed.count(v)) << "a visitor entered a room without passing the tickets hall";
            mostRoomsUsed = std::max(mostRoomsUsed, ++roomsUsed[v]);
        }));
    for (int id : WaitingRooms)
        held.push_back(world.RoomOf(id)->VisitorTakenAway().Connect([&](Visitor* v) {
            seated.insert(v);
            EXPECT_LE(v->State.VisitedRooms.size(), 2u);
            if (roomsUsed[v] > 0) ++seatedAfterARoom;
        }));

    world.Play(240);

    EXPECT_GT(admitted.size(), 5u) << "few visitors were drawn in from the street";
    EXPECT_GT(ticketed.size(), 3u) << "few visitors got through the tickets hall";
    EXPECT_GE(mostRoomsUsed, 1);
    EXPECT_LE(mostRoomsUsed, 2);
    EXPECT_GT(seated.size(), 0u);
    EXPECT_GT(seatedAfterARoom, 0) << "nobody sat down after using a room";
    EXPECT_EQ(ContentCount(world, 202) + ContentCount(world, 203), static_cast<int>(seated.size()))
        << "seated visitors left the waiting rooms with no route to call them";
    for (auto& c : held) c.Disconnect();
}

TEST(StationWorld, ServedVisitorsPayAndEarnOneBoostedReputationPointEach) {
    StationWorld world(PlayedStation(SomeRoomsOpen()));
    auto& currency = world.State().Currency();
    world.Play(1);
    const double moneyBefore = currency.Money().Value();
    const double reputationBefore = currency.Reputation().Value();
    const long long servedBefore = world.Served()->ServedCount();

    world.Play(240);

    const long long served = world.Served()->ServedCount() - servedBefore;
    EXPECT_GT(served, 3);
    EXPECT_GT(currency.Money().Value(), moneyBefore);
    // No reputation booster is active in this game, so each visitor counts for exactly one point.
    EXPECT_DOUBLE_EQ(currency.Reputation().Value() - reputationBefore, static_cast<double>(served));
}

TEST(StationWorld, SavedVisitorsAreRestoredOntoTheScenesPlacesAndNoMore) {
    // The Coffee Corner's first counter holds four (the desk spot and three behind it) but nine were saved; the
    // main waiting room seats eighteen but fifty were saved; the Snack Bar is closed with five saved inside.
    std::vector<RoomStateData> rooms = SomeRoomsOpen();
    rooms[0] = OpenRoom(101, 2, 2, 3, {9, 0});
    RoomStateData waiting = OpenRoom(202, 0, 0, 3, {}, 50);
    RoomStateData snackBar;
    snackBar.Id = 103;
    snackBar.Content.VisitorCount = 5;
    rooms.push_back(waiting);
    rooms.push_back(snackBar);
    StationWorld world(PlayedStation(rooms));
    auto& rooms101 = world.RoomOf(101)->State()->Service();

    world.Play(0.5);

    EXPECT_EQ(rooms101.GetPointItem(1).VisitorCount(), 4);
    EXPECT_EQ(rooms101.GetPointItem(2).VisitorCount(), 0);
    EXPECT_EQ(ContentCount(world, 202), 18);
    EXPECT_EQ(world.RoomOf(202)->State()->Content().VisitorCount(), 18);
    EXPECT_EQ(world.RoomOf(103)->State()->Content().VisitorCount(), 0);
    int markedCafe = 0, markedWaiting = 0, markedSnackBar = 0;
    for (Visitor* v : world.ActiveVisitors()) {
        const auto& visited = v->State.VisitedRooms;
        markedCafe += std::count(visited.begin(), visited.end(), 101);
        markedWaiting += std::count(visited.begin(), visited.end(), 202);
        markedSnackBar += std::count(visited.begin(), visited.end(), 103);
    }
    EXPECT_EQ(markedCafe, 4) << "a restored visitor was left outside the queue";
    EXPECT_EQ(markedWaiting, 18);
    EXPECT_EQ(markedSnackBar, 0);
}

TEST(StationWorld, ADeskOrPointTheSceneLacksIsSkippedAndTheWorldStillStarts) {
    std::vector<RoomStateData> rooms = SomeRoomsOpen();
    rooms[0] = OpenRoom(101, 2, 2, 3, {1, 3});
    rooms.push_back(OpenRoom(103, 2, 3, 3, {0, 2, 2}));
    StationWorld world(PlayedStation(rooms));
    // Before the save is restored the scene loses the café's second counter and one of the Snack Bar's points.
    auto* group = world.RoomOf(101)->ServiceGroup();
    group->SetServicePlaces({group->GetServicePlace(1)});
    auto* snackDesk = world.RoomOf(103)->ServiceGroup()->GetServicePlace(2);
    std::vector<Game::GameWorld::Service::ServicePoint*> kept;
    for (auto* point : snackDesk->Points())
        if (point->Id() != 3) kept.push_back(point);
    ASSERT_EQ(kept.size(), 1u);
    snackDesk->SetPoints(kept);

    world.Play(0.5);

    auto& service = world.RoomOf(101)->State()->Service();
    EXPECT_EQ(service.GetPointItem(1).VisitorCount(), 1);
    EXPECT_EQ(service.GetPointItem(2).VisitorCount(), 0);
    auto& snackService = world.RoomOf(103)->State()->Service();
    EXPECT_EQ(snackService.GetPointItem(2).VisitorCount(), 2);
    EXPECT_EQ(snackService.GetPointItem(3).VisitorCount(), 0);
    EXPECT_TRUE(world.ticker->IsActive());
    EXPECT_TRUE(world.State().WorldTime().IsActive());
}

TEST(StationWorld, TheWorldClockWaitsForTheTutorialButTheHeartbeatDoesNot) {
    for (bool tutorialDone : {false, true}) {
        StationWorld world(PlayedStation({}, tutorialDone));
        // The game scene's own stand-in goes, so that only the world can switch the heartbeat on.
        auto* standIn = world.run.runtime.FindFirstObjectOfType<Game::Core::Startup::HeartbeatStarter>();
        ASSERT_NE(standIn, nullptr);
        Engine::Destroy(&standIn->gameObject());
        EXPECT_FALSE(world.ticker->IsActive());
        world.Play(0.5);
        EXPECT_TRUE(world.ticker->IsActive()) << "tutorial done: " << tutorialDone;
        EXPECT_EQ(world.State().WorldTime().IsActive(), tutorialDone);
    }
}

// The tickets hall's desks serve one visitor each 4 s, its ticket machines one each 5 s; the street's crowd follows
// their flow, raised by 30 % and kept from 20 to 200 a minute.
TEST(StationWorld, TheStreetsFlowFollowsTheTicketsHallsDesks) {
    StationWorld world(PlayedStation({}));
    world.Play(0.5);
    auto* sender = world.run.runtime.FindFirstObjectOfType<Game::Visitors::VisitorSender>();
    ASSERT_NE(sender, nullptr);
    auto& desks = world.RoomOf(TicketsHall)->State()->Service();
    EXPECT_DOUBLE_EQ(sender->Flow().Value(), 20.0);  // 15 a minute x 1.3 is below the minimum
    const std::vector<std::pair<int, double>> opened = {{2, 39.0}, {3, 54.6}, {4, 74.1}};
    for (const auto& [desk, flow] : opened) {
        desks.GetItem(desk)->Upgradable().Upgrade();
        EXPECT_NEAR(sender->Flow().Value(), flow, 1e-9) << "desk " << desk;
    }
}

// A room that is busy because nothing of it is bought yet admits nobody, so no count of it changes; buying its
// first desk (a café) or its first seats (the restrooms) must free it at once all the same.
TEST(StationWorld, BuyingTheFirstDeskOrSeatsOfABusyRoomLetsVisitorsInAtOnce) {
    struct Case {
        int room;
        bool desk;  // a desk is bought, else a content item
    };
    for (const Case& c : {Case{101, true}, Case{301, false}}) {
        SCOPED_TRACE(c.room);
        StationWorld world(PlayedStation({OpenRoom(c.room, 0, 0, 0)}));
        Room* room = world.RoomOf(c.room);
        world.Play(0.5);
        ASSERT_TRUE(room->IsOpen());
        EXPECT_TRUE(room->IsBusy());

        auto& state = *room->State();
        (c.desk ? *state.Service().GetItem(1) : *state.Content().GetItem(1)).Upgradable().Upgrade();

        EXPECT_FALSE(room->IsBusy());
    }
}

// The café admitted a visitor, but by the time it reaches the door the desks cannot take it: the café hands it
// back, and the building walks it on instead of leaving it at the door.
TEST(StationWorld, AVisitorTheDesksRefuseAtTheDoorIsHandedBackAndRoutedOn) {
    StationWorld world(PlayedStation(SomeRoomsOpen()));
    world.Play(0.5);
    Room* cafe = world.RoomOf(101);
    std::vector<Visitor*> denied;
    Engine::ScopedConnection<Visitor*> listening(cafe->VisitorDeniedEntry(), [&](Visitor* v) { denied.push_back(v); });
    Visitor* visitor = Game::Visitors::VisitorCreator::Instance()->GetRandom();
    std::vector<int> takenIn;
    std::vector<Engine::Connection> held;
    for (int id : HallRooms)
        held.push_back(world.RoomOf(id)->VisitorTakenAway().Connect([&takenIn, id, visitor](Visitor* v) {
            if (v == visitor) takenIn.push_back(id);
        }));
    ASSERT_FALSE(cafe->IsBusy());
    ASSERT_TRUE(cafe->TryAddVisitor(visitor));
    cafe->ServiceGroup()->SetServicePlaces({});  // the counters are gone

    world.Play(30);

    ASSERT_EQ(denied, std::vector<Visitor*>{visitor});
    EXPECT_EQ(std::count(visitor->State.VisitedRooms.begin(), visitor->State.VisitedRooms.end(), 101), 0);
    // The Newsstand and the Restrooms are open and free.
    ASSERT_EQ(takenIn.size(), 1u) << "the refused visitor was left at the café's door";
    EXPECT_NE(takenIn.front(), 101);
    for (auto& c : held) c.Disconnect();
}

// The tickets hall's desks are full, two visitors sit on its benches and three stand in its wait area. When the
// desk serves its head, the next one comes off the benches (standing up, navigation on), and the benches are
// refilled from the wait area; nobody is pulled out of the wait area straight to the desk.
TEST(StationWorld, AServedTicketMakesRoomForTheBenchesFirstAndTheWaitAreaRefillsThem) {
    StationWorld world(PlayedStation({}));
    world.Play(0.5);
    auto* tickets = dynamic_cast<Game::GameWorld::Rooms::WaitAreaQueueRoom*>(world.RoomOf(TicketsHall));
    ASSERT_NE(tickets, nullptr);
    auto* creator = Game::Visitors::VisitorCreator::Instance();
    int queued = 0;
    while (queued < 20 && tickets->ServiceGroup()->TryLoadVisitor(creator->GetRandom())) ++queued;
    ASSERT_GT(queued, 1);
    ASSERT_LE(tickets->ServiceGroup()->GetFreePlacesCount(), 0);
    std::vector<Visitor*> seated;
    for (int i = 0; i < 2; ++i) {
        seated.push_back(creator->GetRandom());
        ASSERT_TRUE(tickets->Content()->TryLoadVisitor(seated.back()));
    }
    for (int i = 0; i < 3; ++i) tickets->WaitArea()->AddVisitor(creator->GetRandom());
    bool served = false;
    Engine::ScopedConnection<Visitor*> listening(tickets->ServiceGroup()->VisitorLeft(),
                                                 [&](Visitor*) { served = true; });
    world.Play(0.2);
    for (Visitor* v : seated) ASSERT_FALSE(v->Movement()->Agent()->Enabled()) << "a bench visitor is not seated";

    for (int frame = 0; frame < 30 * 20 && !served; ++frame) world.Play(1.0 / 30.0);

    ASSERT_TRUE(served) << "the desk served nobody";
    int stoodUp = 0;
    for (Visitor* v : seated) stoodUp += v->Movement()->Agent()->Enabled() ? 1 : 0;
    EXPECT_EQ(stoodUp, 1);
    EXPECT_EQ(tickets->Content()->VisitorCount(), 2);
    EXPECT_EQ(tickets->WaitArea()->VisitorCount(), 2);
}

// A visitor nothing holds stands where it was let go, with its navigation on, for good. Everyone else walks, sits
// (navigation off) or moves up a queue within a minute.
TEST(StationWorld, ALongRunStrandsNoVisitor) {
    StationWorld world(PlayedStation(SomeRoomsOpen()));
    world.Play(480);
    std::map<Visitor*, Engine::Vector3> before;
    std::map<Visitor*, bool> moved;
    for (Visitor* v : world.ActiveVisitors()) before[v] = v->transform().Position();
    for (int step = 0; step < 12; ++step) {
        world.Play(10);
        for (Visitor* v : world.ActiveVisitors()) {
            auto it = before.find(v);
            if (it == before.end()) continue;
            if (Engine::Vector3::Distance(it->second, v->transform().Position()) > 0.05f) moved[v] = true;
        }
    }
    int stranded = 0;
    for (Visitor* v : world.ActiveVisitors()) {
        if (!before.count(v) || moved[v]) continue;
        auto* agent = v->Movement() ? v->Movement()->Agent() : nullptr;
        if (agent && agent->Enabled()) ++stranded;
    }
    EXPECT_GT(before.size(), 20u);
    EXPECT_EQ(stranded, 0);
}

// The game scene brings its own event system and back-key list: without them no click ever reaches a widget of
// the game's screens and Escape closes nothing.
TEST(StationWorld, TheGameSceneTakesClicksAndTheBackKey) {
    StationWorld station(PlayedStation(SomeRoomsOpen()));
    auto source = std::make_shared<Engine::QueuedInputSource>();
    Engine::Input::SetSource(source);
    const int width = Engine::Screen::Width(), height = Engine::Screen::Height();
    Engine::Screen::SetSize(540, 960);
    Engine::GameObject* canvasObject = Engine::CreateUIObject("Canvas");
    canvasObject->AddComponent<Engine::Canvas>()->SetReferenceResolution({540, 960});
    Engine::GameObject* buttonObject = Engine::CreateUIObject("Button", canvasObject);
    Engine::RectOf(buttonObject)->SetSizeDelta({100, 100});  // centred on the screen
    buttonObject->AddComponent<Engine::Image>();
    int clicks = 0;
    auto* button = buttonObject->AddComponent<Engine::Button>();
    auto counted = button->onClick.Connect([&] { ++clicks; });
    station.Play(0.1);

    source->PointerDown({270, 480});
    station.Play(0.1);
    source->PointerUp({270, 480});
    station.Play(0.1);
    EXPECT_EQ(clicks, 1);

    Engine::GameObject* windowObject = Engine::CreateUIObject("Window", canvasObject);
    windowObject->AddComponent<Kelbo::UI::Windows::Animations::InstantWindowAnimation>();
    auto* window = windowObject->AddComponent<Kelbo::UI::Windows::Window>();
    window->Open();
    ASSERT_EQ(window->State(), Kelbo::UI::Windows::StateWindow::Open);
    source->KeyDown(Engine::KeyCode::Escape);
    station.Play(0.1);
    source->KeyUp(Engine::KeyCode::Escape);
    station.Play(0.1);
    EXPECT_NE(window->State(), Kelbo::UI::Windows::StateWindow::Open);

    Engine::Input::SetSource(nullptr);
    Engine::Screen::SetSize(width, height);
}

}  // namespace
}  // namespace WorldTests
