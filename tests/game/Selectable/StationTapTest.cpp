// Taps on the station as laid out in its scene file, through the engine's input: clicks at the screen points of
// the rooms as the scene's camera sees them.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Game/GameWorld/Rooms/Common/Room.h"
#include "Game/Scenes/GameComponents.h"
#include "Game/Selectable/DeptPointSelectable.h"
#include "Game/Selectable/RoomSelectable.h"
#include "Kelbo/Common/Selectable/SelectableBehaviour.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Scenes/EngineComponents.h"
#include "engine/Scenes/SceneFile.h"
#include "engine/Scenes/SceneLoader.h"
#include "engine/World/Camera.h"
#include "kelbo/UI/UiFixture.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;

// Builds the whole station from its scene file and logs the name of each object whose selectable
// part reports a selection. The tests aim with the scene's own camera, so they depend on the
// layout, the colliders and the camera view together.
class StationTapTest : public KelboTests::UiFixture {
protected:
    StationTapTest() {
        // Engine and game component types are both registered before the scene file is loaded with
        // this registry.
        auto registry = std::make_shared<Engine::ComponentRegistry>();
        Engine::RegisterEngineComponents(*registry);
        Game::Scenes::RegisterGameComponents(*registry);
        Engine::SceneFile::Load("Station", registry).Instantiate(runtime.ActiveScene());
        // The walk has to follow the instantiation, as it hooks the objects that exist at this
        // moment. The name is read when a selection happens, not here.
        for (Engine::GameObject* o : runtime.ActiveScene().Objects())
            if (auto* s = o->GetComponent<Kelbo::Common::Selectable::SelectableBehaviour>())
                s->Selected().Add([this, o] { selected.push_back(o->Name()); });
        // The result is dereferenced unchecked, so the scene must have an object at this path.
        // ScreenOf needs the camera, so it has to be set before any aiming.
        camera = At("Camera")->GetComponent<Engine::Camera>();
        Frame();
    }

    Engine::GameObject* At(const std::string& path) {
        std::string error;
        // The error text is dropped; a test that wants a clear failure checks the returned pointer
        // for null.
        return Engine::SceneLoader::Find(runtime.ActiveScene(), path, nullptr, error);
    }
    Vector2 ScreenOf(Vector3 world) const {
        // The depth component is left out because a click takes just the two screen coordinates.
        const Vector3 p = camera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // Aims at the object's origin, so that point must lie in view and within its tap area.
    Vector2 ScreenOfObject(const std::string& path) { return ScreenOf(At(path)->transform().Position()); }
    void Tap(Vector2 at) {
        Click(at);
        Frame();
    }

    Engine::Camera* camera = nullptr;
    std::vector<std::string> selected;
};

TEST_F(StationTapTest, EveryRoomWithACameraViewIsSelectedByATapOnIt) {
    const char* rooms[] = {"Station/Building/MainHall/Rooms/CoffeeCorner", "Station/Building/MainHall/Rooms/Lounge",
                           "Station/Building/EastHall/Rooms/Cinema", "Station/Building/TicketsHall",
                           "Station/Platforms/PlatformA/PlatformAWaitingRoom"};
    for (const char* path : rooms) {
        ASSERT_NE(At(path), nullptr) << path;
        ASSERT_NE(At(path)->GetComponent<Game::Selectable::RoomSelectable>(), nullptr) << path;
        // Cleared for each room, so a selection left from the previous one can neither satisfy nor
        // spoil the comparison.
        selected.clear();
        Tap(ScreenOfObject(path));
        const std::string name = At(path)->Name();
        // The whole list is compared: a tap that also selected something behind the room would add
        // a second name and fail.
        EXPECT_EQ(selected, (std::vector<std::string>{name})) << path;
    }
}

TEST_F(StationTapTest, ARoomInsideTheEastHallIsSelectedRatherThanTheHall) {
    Tap(ScreenOfObject("Station/Building/EastHall/Rooms/Restaurant"));
    EXPECT_EQ(selected, (std::vector<std::string>{"Restaurant"}));
}

TEST_F(StationTapTest, EachBusBayIsTheTapAreaOfItsDeparturePointAndItsWaitingRoom) {
    for (const char* platform : {"Station/Platforms/PlatformA", "Station/Platforms/PlatformB"}) {
        const std::string bay = std::string(platform) + "/BusBay";
        auto* selectable = At(bay)->GetComponent<Game::Selectable::DeptPointSelectable>();
        ASSERT_NE(selectable, nullptr) << bay;
        // The last letter of the platform's path chooses the room: a path ending in A leads to
        // PlatformA/PlatformAWaitingRoom. The components are compared by address, so the link must
        // lead to that very room.
        EXPECT_EQ(selectable->Room(),
                  At(std::string(platform) + "/" +
                     (platform[std::strlen(platform) - 1] == 'A' ? "PlatformAWaitingRoom" : "PlatformBWaitingRoom"))
                      ->GetComponent<Game::GameWorld::Rooms::Common::Room>());
        selected.clear();
        Tap(ScreenOfObject(bay));
        // Both bays carry the same object name, so the path in the message tells which one failed.
        EXPECT_EQ(selected, (std::vector<std::string>{"BusBay"})) << bay;
    }
}

TEST_F(StationTapTest, ADragAcrossARoomPansTheCameraAndSelectsNothing) {
    const Vector2 from = ScreenOfObject("Station/Building/MainHall/Rooms/CoffeeCorner");
    const Vector3 before = camera->transform().Position();
    source->PointerDown(from);
    Frame();
    for (int i = 1; i <= 10; ++i) {
        // Ten steps of 20 pixels, each with its own frame, end at 200, where the pointer is then
        // released.
        source->PointerMove(from + Vector2{20.0f * i, 0});
        Frame();
    }
    source->PointerUp(from + Vector2{200, 0});
    Frame();
    // A second frame gives a late selection the chance to arrive before the log is checked.
    Frame();
    EXPECT_TRUE(selected.empty());
    const Vector3 after = camera->transform().Position();
    // The shifts along x and z are added as absolute values, so the check holds whichever way the
    // view moves.
    EXPECT_GT(std::abs(after.x - before.x) + std::abs(after.z - before.z), 1.0f) << "the touch camera pans";
}

TEST_F(StationTapTest, ATapOnTheStreetOrOnAPanelOverARoomSelectsNothing) {
    // Far out beside the station, on the open ground.
    Tap(ScreenOf({-200, 0, -200}));
    EXPECT_TRUE(selected.empty());

    // The same room answers a tap in the first test, so an empty log here is due to the panel
    // placed over that screen point. The layout is updated before the tap so that the panel
    // already has its rectangle.
    const Vector2 room = ScreenOfObject("Station/Building/MainHall/Rooms/CoffeeCorner");
    Rect("Panel", room.x, room.y, 300, 300)->gameObject().AddComponent<Engine::Image>();
    canvas->UpdateLayout();
    Tap(room);
    EXPECT_TRUE(selected.empty());
}

}  // namespace
