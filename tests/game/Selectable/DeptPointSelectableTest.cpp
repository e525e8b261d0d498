// Departure areas tapped through the engine's input: a point whose room is closed opens the departure points
// window and leaves the camera, an open one shows its room; with the points window up, a picked tab turns the
// camera to that point, and the view comes back when the window closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/CameraControl/CameraMovement.h"
#include "Game/CameraControl/CameraTargetPoint.h"
#include "Game/Core/World/Visitors/VisitorStateCollection.h"
#include "Game/Core/World/WorldTime.h"
#include "Game/GameWorld/Departure/DeptPoint.h"
#include "Game/GameWorld/Rooms/EmptyRoom.h"
#include "Game/Improved/ImprovedPlaceSelector.h"
#include "Game/Selectable/DeptPointSelectable.h"
#include "Game/Selectable/DeptPointsSelectable.h"
#include "Kelbo/Common/Selectable/SelectableBehaviour.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/World/BoxCollider.h"
#include "engine/World/Camera.h"
#include "game/Departure/DepartureTestSupport.h"
#include "game/Selectable/TapFieldFixture.h"

namespace {

using DepartureTests::ImprovedBonusType;
using Engine::Vector2;
using Engine::Vector3;
using Game::Core::World::Departure::DeptPointState;
using Game::Core::World::Rooms::RoomState;

// Keeps the address of each room it is asked to show and then opens like a plain window, so a test
// can check the request itself and also drive what follows a later Close().
class RoomScreen : public Kelbo::UI::Windows::Window, public Game::Selectable::IRoomScreen {
public:
    using Window::Open;
    // This overload would hide the parameterless Open of the base class, which is why the
    // using-declaration above brings that name back.
    void Open(RoomState& room) override {
        opened.push_back(&room);
        Window::Open();
    }
    std::vector<RoomState*> opened;
};

// The same recording scheme for departure points, plus the tab event that the camera follower
// listens to.
class PointsScreen : public Kelbo::UI::Windows::Window, public Game::Selectable::IDeptPointsScreen {
public:
    using Window::Open;
    void Open(DeptPointState& point) override {
        // The point is recorded before the window opens, so code that reacts to the opening
        // already finds it in the list.
        opened.push_back(&point);
        Window::Open();
    }
    // Subscribers reach the event through its Sink type, while a test raises tab directly to act
    // as the player picking a tab.
    Engine::Sink<DeptPointState*>& Selected() override { return tab; }
    std::vector<DeptPointState*> opened;
    Engine::Event<DeptPointState*> tab;
};

using SelectableTests::Near;

// Two platforms stand mirrored about x = 0, A with an open room and B with a closed one. Both
// areas share the same two windows and the same camera movement, so whichever is tapped, the
// effect shows up in the same recorders.
class DeptPointSelectableTest : public SelectableTests::TapField {
protected:
    // The state members have their own initialisers and are ready before this body runs, so Area
    // can look up points and rooms in the tree. The windows must be created before the areas,
    // which take their pointers, and both areas before the follower receives them as its
    // selectables.
    DeptPointSelectableTest() {
        pointsWindow = Screen<PointsScreen>("Points window");
        roomWindow = Screen<RoomScreen>("Room window");
        a = Area("PlatformA", 1, 203, {-8, 0, 0}, {-8, 0, 6});
        b = Area("PlatformB", 2, 204, {8, 0, 0}, {8, 0, 6});
        auto* follower = runtime.CreateObject("Points camera")->AddComponent<Game::Selectable::DeptPointsSelectable>();
        follower->SetDeptPointsWindow(pointsWindow);
        follower->SetCameraMovement(movement);
        follower->SetSelectables({a, b});
        Frame();
    }

    // A platform's tap area at `at`, its point bound to the state of `id`, its room to `roomId`, its place seen
    // from `view`.
    Game::Selectable::DeptPointSelectable* Area(const std::string& name, int id, int roomId, Vector3 at, Vector3 view) {
        Engine::GameObject* o = runtime.CreateObject(name);
        o->transform().SetPosition(at);
        // The box is 6 wide along x and the two platforms are 16 apart, so their tap areas cannot
        // overlap and a tap at one cannot land on the other.
        o->AddComponent<Engine::BoxCollider>()->SetSize({6, 1, 6});
        auto* part = o->AddComponent<Kelbo::Common::Selectable::SelectableBehaviour>();
        auto* point = o->AddComponent<Game::GameWorld::Departure::DeptPoint>();
        // The lookup result is dereferenced at once, so the id must be one of the points listed in
        // the tree.
        point->Init(*tree.points->GetItem(id), worldTime, visitors);
        auto* room = o->AddComponent<Game::GameWorld::Rooms::EmptyRoom>();
        room->SetId(roomId);
        room->SetState(tree.rooms->GetItem(roomId));
        Engine::GameObject* placeObject = runtime.CreateObject(name + " place", o);
        // The view is a world position although the object is a child of the area: for PlatformA
        // the tests expect the camera at (-8, 0, 6), not at the sum of both positions, (-16, 0,
        // 6).
        placeObject->transform().SetPosition(view);
        auto* target = placeObject->AddComponent<Game::CameraControl::CameraTargetPoint>();
        target->SetSize(12);
        auto* place = placeObject->AddComponent<Game::Improved::ImprovedPlaceSelector>();
        place->SetCameraTargetPoint(target);
        // The tappable parts are handed over at construction, so the part has to exist first; the
        // remaining references follow through setters.
        auto* selectable = o->AddComponent<Game::Selectable::DeptPointSelectable>(
            std::vector<Kelbo::Common::Selectable::SelectableBehaviour*>{part});
        selectable->SetDeptPoint(point);
        selectable->SetRoom(room);
        selectable->SetDeptPointsWindow(pointsWindow);
        selectable->SetRoomWindow(roomWindow);
        selectable->SetCameraMovement(movement);
        selectable->SetPlaces({place});
        return selectable;
    }

    // Point 1 is open with its room 203 open; point 2 and its room 204 are closed.
    DepartureTests::StateTree tree{
        {DepartureTests::Room(203, ImprovedBonusType::Flow, 1), DepartureTests::Room(204, ImprovedBonusType::Flow, 0)},
        {DepartureTests::Point(1, 203, true, {DepartureTests::Route(1, 40, 5.0, true)}),
         DepartureTests::Point(2, 204, false, {DepartureTests::Route(1, 40, 5.0, true)})}};
    Game::Core::World::WorldTime worldTime{{}};
    Game::Core::World::Visitors::VisitorStateCollection visitors{{}};
    PointsScreen* pointsWindow = nullptr;
    RoomScreen* roomWindow = nullptr;
    Game::Selectable::DeptPointSelectable* a = nullptr;
    Game::Selectable::DeptPointSelectable* b = nullptr;
};

TEST_F(DeptPointSelectableTest, APointWithAClosedRoomOpensThePointsWindowAndTabsTurnTheCameraUntilItCloses) {
    TapAt({8, 0, 0});
    EXPECT_EQ(pointsWindow->opened, (std::vector<DeptPointState*>{tree.points->GetItem(2)}));
    EXPECT_TRUE(roomWindow->opened.empty());
    // A second passes before the comparison, so a camera move, had the tap started one, would have
    // had time to show.
    Seconds(1);
    EXPECT_TRUE(Near(CameraAt(), start)) << "the tap itself leaves the camera";

    // The window was opened for point 2, yet the tab names point 1: the view has to follow the
    // picked state, not the area that was tapped.
    pointsWindow->tab.Raise(tree.points->GetItem(1));
    Seconds(1);
    EXPECT_TRUE(Near(CameraAt(), {-8, 0, 6})) << CameraAt().x << "," << CameraAt().z;
    pointsWindow->tab.Raise(tree.points->GetItem(2));
    Seconds(1);
    EXPECT_TRUE(Near(CameraAt(), {8, 0, 6})) << CameraAt().x << "," << CameraAt().z;

    // Taps meanwhile do nothing.
    TapAt({-8, 0, 0});
    // PlatformA's room is open, so with no window up this tap would have opened the room window.
    // Both lists are checked: one entry is left from the first tap, and none is added to either.
    EXPECT_EQ(pointsWindow->opened.size(), 1u);
    EXPECT_TRUE(roomWindow->opened.empty());

    // Two turns were made since the window opened. The camera must return to the view before the
    // first of them, not to PlatformA's view, which was merely the previous one.
    pointsWindow->Close();
    Seconds(1);
    EXPECT_TRUE(Near(CameraAt(), start)) << CameraAt().x << "," << CameraAt().z;
    pointsWindow->tab.Raise(tree.points->GetItem(1));
    Seconds(1);
    EXPECT_TRUE(Near(CameraAt(), start)) << "a closed window's tabs are not followed";
}

TEST_F(DeptPointSelectableTest, APointWithAnOpenRoomShowsThatRoomAndTheCameraComesBackAfterwards) {
    int selections = 0;
    a->Selected.Add([&] { ++selections; });
    TapAt({-8, 0, 0});
    EXPECT_EQ(roomWindow->opened, (std::vector<RoomState*>{tree.rooms->GetItem(203)}));
    EXPECT_TRUE(pointsWindow->opened.empty());
    EXPECT_EQ(selections, 1);
    // The move is requested by hand here; it ends at the area's single place. Closing the room
    // window must undo it just the same.
    a->MoveTo();
    Seconds(1);
    EXPECT_TRUE(Near(CameraAt(), {-8, 0, 6}));
    roomWindow->Close();
    Seconds(1);
    EXPECT_TRUE(Near(CameraAt(), start)) << CameraAt().x << "," << CameraAt().z;
    // Rooms are matched by id and points by the address of their state. Each check is paired with
    // the other platform's value, so a method that accepted everything would fail.
    EXPECT_TRUE(a->CheckRoom(203));
    EXPECT_FALSE(a->CheckRoom(204));
    EXPECT_TRUE(b->CheckPoint(tree.points->GetItem(2)));
    EXPECT_FALSE(b->CheckPoint(tree.points->GetItem(1)));
}

TEST_F(DeptPointSelectableTest, AnAreaOfThePointAloneOpensThePointsWindowWhateverItsRoom) {
    Engine::GameObject* o = runtime.CreateObject("Ticket machine");
    // At z = 10 this small box lies clear of both platforms, whose boxes are 6 deep around z = 0,
    // so the tap reaches this area alone.
    o->transform().SetPosition({0, 0, 10});
    o->AddComponent<Engine::BoxCollider>()->SetSize({2, 1, 2});
    auto* part = o->AddComponent<Kelbo::Common::Selectable::SelectableBehaviour>();
    auto* only = o->AddComponent<Game::Selectable::OnlyDeptPointSelectable>(
        std::vector<Kelbo::Common::Selectable::SelectableBehaviour*>{part});
    // Point 1 is borrowed from PlatformA because its room is open: the points window therefore
    // cannot be opening on account of a closed room.
    only->SetDeptPoint(a->DeptPoint());
    only->SetDeptPointsWindow(pointsWindow);
    Frame();
    TapAt({0, 0, 10});
    EXPECT_EQ(pointsWindow->opened, (std::vector<DeptPointState*>{tree.points->GetItem(1)}));
    EXPECT_TRUE(roomWindow->opened.empty()) << "point 1's room is open, yet only the points window opens";
    TapAt({0, 0, 10});
    EXPECT_EQ(pointsWindow->opened.size(), 1u) << "not again while the window is up";
}

}  // namespace
