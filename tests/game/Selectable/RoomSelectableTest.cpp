// Rooms tapped through the engine's input: a click at the room's screen point opens the opening window of a closed
// room or the room window of an open one, the camera goes to the closed room and comes back when the window
// closes, and a room bought meanwhile goes on to its room window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../Rooms/RoomsTestSupport.h"
#include "Game/CameraControl/CameraMovement.h"
#include "Game/CameraControl/CameraTargetPoint.h"
#include "Game/Core/World/Rooms/RoomStateCollection.h"
#include "Game/GameWorld/Rooms/EmptyRoom.h"
#include "Game/Improved/ImprovedPlaceSelector.h"
#include "Game/Improved/ImprovedStateIncludable.h"
#include "Game/Selectable/RoomSelectable.h"
#include "Kelbo/Common/Selectable/SelectableBehaviour.h"
#include "Kelbo/UI/Windows/Window.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/World/BoxCollider.h"
#include "engine/World/Camera.h"
#include "game/Selectable/TapFieldFixture.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;
using Game::Core::World::Rooms::RoomState;
using Game::Core::World::Rooms::RoomStateCollection;
using Game::Core::World::Rooms::Data::RoomStateCollectionData;
using RoomsTests::ImprovedBonusType;

// A window that opens on a room and remembers which.
class RoomScreen : public Kelbo::UI::Windows::Window, public Game::Selectable::IRoomScreen {
public:
    using Window::Open;
    // Requests are appended, not overwritten, so the size of the list counts the openings even
    // when the same room is shown twice.
    void Open(RoomState& room) override {
        opened.push_back(&room);
        Window::Open();
    }
    std::vector<RoomState*> opened;
};

// The room window's list as far as a room needs it: the row the player picked.
class RowList : public Engine::Component, public Game::Selectable::IContentSelection {
public:
    // Raising picked stands for the player choosing a row; the event carries the address of the
    // row's improvement state.
    Engine::Sink<Game::Improved::ImprovedState*>& Selected() override { return picked; }
    Engine::Event<Game::Improved::ImprovedState*> picked;
};

// A place bound to a given state.
class Place : public Game::Improved::ImprovedStateIncludable {
public:
    // All places report the same id, so two places in one test differ by the state they are bound
    // to and not by this number.
    int Id() const override { return 1; }
    Game::Improved::ImprovedState* ImprovedState() const override { return state; }
    void SetImprovedState(Game::Improved::ImprovedState* s) override { state = s; }
    // Points to a state owned elsewhere and stays null until SetImprovedState is called.
    Game::Improved::ImprovedState* state = nullptr;
};

using SelectableTests::Near;

// A single tappable room, closed at first, with one camera view for its closed state. The windows
// record which room they were opened for, and the counters and the place log record what the
// selectable and its places report.
class RoomSelectableTest : public SelectableTests::TapField {
protected:
    // The windows come first because the selectable takes their pointers. The counters are
    // subscribed here, before a test can tap, so the first selection is counted too.
    RoomSelectableTest() {
        openingWindow = Screen<RoomScreen>("Opening window");
        roomWindow = Screen<RoomScreen>("Room window");

        Engine::GameObject* roomObject = runtime.CreateObject("Cafe");
        roomObject->transform().SetPosition(roomAt);
        roomObject->AddComponent<Engine::BoxCollider>()->SetSize({8, 1, 8});
        auto* part = roomObject->AddComponent<Kelbo::Common::Selectable::SelectableBehaviour>();
        room = roomObject->AddComponent<Game::GameWorld::Rooms::EmptyRoom>();
        // The component gets the address of the state itself, so a test opens the room through
        // cafe and the next tap already acts on the change.
        room->SetState(&cafe);
        Engine::GameObject* targetObject = runtime.CreateObject("Closed view", roomObject);
        // Given in world coordinates despite the parent: the camera is expected at (10, 0, -10),
        // not at (16, 0, -14), which adding the room's own position would give.
        targetObject->transform().SetPosition(closedView);
        auto* target = targetObject->AddComponent<Game::CameraControl::CameraTargetPoint>();
        target->SetSize(10);
        selectable = roomObject->AddComponent<Game::Selectable::RoomSelectable>(
            std::vector<Kelbo::Common::Selectable::SelectableBehaviour*>{part});
        selectable->SetRoom(room);
        selectable->SetRoomOpeningWindow(openingWindow);
        selectable->SetRoomWindow(roomWindow);
        selectable->SetCameraMovement(movement);
        selectable->SetClosedRoomCameraTargetPoint(target);
        selectable->Selected.Add([this] { ++selections; });
        selectable->Deselected.Add([this] { ++deselections; });
        Frame();
    }

    void TapRoom() { TapAt(roomAt); }

    // A place of the room seen from `view`, bound to `state`; its selections are logged by name.
    Game::Improved::ImprovedPlaceSelector* PlaceSelector(const std::string& name, Game::Improved::ImprovedState& state,
                                                         Vector3 view) {
        Engine::GameObject* o = runtime.CreateObject(name);
        o->transform().SetPosition(view);
        auto* place = o->AddComponent<Place>();
        // The state is what links a picked row to this place, since a row is announced by its
        // state.
        place->SetImprovedState(&state);
        auto* target = o->AddComponent<Game::CameraControl::CameraTargetPoint>();
        target->SetSize(8);
        auto* selector = o->AddComponent<Game::Improved::ImprovedPlaceSelector>();
        selector->SetImprovedStateIncludable(place);
        selector->SetCameraTargetPoint(target);
        // The name is captured by value because the handlers outlive this call, while the
        // parameter is just a reference. Both handlers of every place write to the same log, which
        // makes the order of events between two places visible.
        selector->Selected.Add([this, name] { placeLog.push_back("+" + name); });
        selector->Deselected.Add([this, name] { placeLog.push_back("-" + name); });
        return selector;
    }

    // Room 101 is the one with a tap area. Room 102 has no object in the scene and lends its
    // improvement as a second, distinct state.
    RoomStateCollection rooms{RoomStateCollectionData{},
                              {RoomsTests::Room(101, ImprovedBonusType::ServiceProfit),
                               RoomsTests::Room(102, ImprovedBonusType::ServiceProfit)}};
    // Must stay declared after rooms: members are initialised in declaration order, and this
    // reference is bound to an item of that collection.
    RoomState& cafe = *rooms.GetItem(101);
    const Vector3 roomAt{6, 0, -4};
    const Vector3 closedView{10, 0, -10};
    RoomScreen* openingWindow = nullptr;
    RoomScreen* roomWindow = nullptr;
    Game::GameWorld::Rooms::EmptyRoom* room = nullptr;
    Game::Selectable::RoomSelectable* selectable = nullptr;
    int selections = 0;
    int deselections = 0;
    std::vector<std::string> placeLog;
};

TEST_F(RoomSelectableTest, AClosedRoomOpensItsOpeningWindowAndTheCameraComesBackWhenItCloses) {
    // The whole scenario depends on the room starting closed, so the test stops here if it does
    // not.
    ASSERT_FALSE(cafe.IsOpen());
    TapRoom();
    EXPECT_EQ(openingWindow->opened, (std::vector<RoomState*>{&cafe}));
    EXPECT_TRUE(roomWindow->opened.empty());
    Seconds(1);
    EXPECT_TRUE(Near(CameraAt(), closedView)) << CameraAt().x << "," << CameraAt().z;
    // The target's size becomes the camera's orthographic size. Closing the window must restore
    // both parts of the view, the position and the size of 20.
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 10);

    // Another tap while the window is up changes nothing.
    TapRoom();
    EXPECT_EQ(openingWindow->opened.size(), 1u);

    openingWindow->Close();
    Seconds(1);
    EXPECT_TRUE(Near(CameraAt(), start)) << CameraAt().x << "," << CameraAt().z;
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 20);
    EXPECT_TRUE(roomWindow->opened.empty());
    // The room was still closed when the window closed, so there was no selection to report:
    // Selected goes with the room window, not with the opening window.
    EXPECT_EQ(selections, 0);

    // The subscriptions were one-shot: a second round behaves the same.
    TapRoom();
    EXPECT_EQ(openingWindow->opened.size(), 2u);
}

TEST_F(RoomSelectableTest, AnOpenRoomOpensItsRoomWindowUntilItClosesAndTapsMeanwhileDoNothing) {
    cafe.SetOpenState(true);
    TapRoom();
    EXPECT_EQ(roomWindow->opened, (std::vector<RoomState*>{&cafe}));
    EXPECT_TRUE(openingWindow->opened.empty());
    EXPECT_EQ(selections, 1);
    TapRoom();
    EXPECT_EQ(roomWindow->opened.size(), 1u);
    EXPECT_EQ(selections, 1);

    // Two taps led to one selection, so the closing must answer with exactly one deselection.
    roomWindow->Close();
    Seconds(1);
    EXPECT_EQ(deselections, 1);
    EXPECT_TRUE(Near(CameraAt(), start));
}

TEST_F(RoomSelectableTest, ARoomBoughtFromTheOpeningWindowGoesOnToItsRoomWindowAndReturnsToTheViewOfTheTap) {
    TapRoom();
    Seconds(1);
    // The purchase has to come before the window closes, because the room's state at that moment
    // decides what happens next. Still closed, the camera would go back, as in the first test;
    // open, the room window follows.
    cafe.SetOpenState(true);
    openingWindow->Close();
    Frame();
    EXPECT_EQ(roomWindow->opened, (std::vector<RoomState*>{&cafe}));
    EXPECT_EQ(selections, 1);
    Seconds(1);
    EXPECT_TRUE(Near(CameraAt(), closedView)) << "the camera stays on the room while it is open";

    // The view to return to is the one from before the first tap. The camera stood at the closed
    // view when the room window opened, so a view remembered at that point would leave it there.
    roomWindow->Close();
    Seconds(1);
    EXPECT_TRUE(Near(CameraAt(), start)) << CameraAt().x << "," << CameraAt().z;
    EXPECT_EQ(deselections, 1);
}

TEST_F(RoomSelectableTest, APickedRowHighlightsItsPlaceAndTurnsTheCameraToItUntilTheWindowCloses) {
    auto* list = runtime.CreateObject("List")->AddComponent<RowList>();
    // The list and the places are set before the tap, so they are already known when the room
    // window opens.
    selectable->SetContentDisplay(list);
    Game::Improved::ImprovedState& desk = cafe.Improvement();
    Game::Improved::ImprovedState& other = rooms.GetItem(102)->Improvement();
    const Vector3 deskView{3, 0, 3};
    const Vector3 shelfView{-5, 0, 2};
    selectable->SetPlaces({PlaceSelector("Desk", desk, deskView), PlaceSelector("Shelf", other, shelfView)});
    // Without this the tap would bring up the opening window, and the assertion on the room window
    // would end the test.
    cafe.SetOpenState(true);
    TapRoom();
    ASSERT_EQ(roomWindow->opened.size(), 1u);

    list->picked.Raise(&desk);
    Seconds(1);
    EXPECT_TRUE(Near(CameraAt(), deskView)) << CameraAt().x << "," << CameraAt().z;
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 8);
    // The second pick comes while the first place is still highlighted, so the selectable has to
    // release the desk before it marks the shelf.
    list->picked.Raise(&other);
    Seconds(1);
    EXPECT_TRUE(Near(CameraAt(), shelfView)) << CameraAt().x << "," << CameraAt().z;
    EXPECT_EQ(selectable->CurrentPlaceSelector()->gameObject().Name(), "Shelf");

    roomWindow->Close();
    Seconds(1);
    // Picking the desk logs +Desk, picking the other state logs -Desk and then +Shelf, and closing
    // logs -Shelf. A highlight left on, or a release after the next selection, would change this
    // sequence.
    EXPECT_EQ(placeLog, (std::vector<std::string>{"+Desk", "-Desk", "+Shelf", "-Shelf"}));
    EXPECT_EQ(selectable->CurrentPlaceSelector(), nullptr);
    EXPECT_TRUE(Near(CameraAt(), start)) << "back to the view of the tap";
    // The list is no longer followed once the window has closed.
    list->picked.Raise(&desk);
    // Had the list still been followed, this pick would have added +Desk as a fifth entry.
    EXPECT_EQ(placeLog.size(), 4u);
}

}  // namespace
