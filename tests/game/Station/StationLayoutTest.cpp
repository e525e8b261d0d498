// The station's layout file: it loads with the engine's components and builds its navigation mesh, every room of
// the content and every departure point has its place with the anchors game code looks for, a walk exists from the
// street to each of them, and the camera starts at the game's start view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Game/Scenes/GameComponents.h"
#include "engine/Core/Runtime.h"
#include "engine/Navigation/NavFloor.h"
#include "engine/Navigation/NavigationSystem.h"
#include "engine/Resources/Json.h"
#include "engine/Resources/Resources.h"
#include "engine/Scenes/EngineComponents.h"
#include "engine/Scenes/SceneFile.h"
#include "engine/Scenes/SceneLoader.h"
#include "engine/World/Camera.h"
#include "engine/World/ObjectPool.h"
#include "engine/World/SplineMover.h"
#include "engine/World/TouchCameraController.h"

namespace {

namespace fs = std::filesystem;
using Engine::GameObject;
using Engine::NavMeshPath;
using Engine::NavMeshPathStatus;
using Engine::Vector3;

// A content file "<id>_<Name>.json": its id, the object name the layout gives it, and its JSON.
struct ContentFile {
    int id = 0;
    std::string name;
    Engine::Json json;
};

// Reads the .json files that lie directly in the folder, not those in subfolders. The file stem is
// cut at its first underscore: "12_Hall.json" gives id 12 and name "Hall", and a later underscore
// stays in the name. The part before the cut must begin with a number, or std::stoi throws and the
// test fails.
std::vector<ContentFile> ContentFolder(const std::string& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(fs::path(Engine::Resources::Root()) / folder))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // A directory iterator promises no order, so the paths are sorted to make runs and their
    // failure output repeatable. The order is that of text, not of ids: "10_A.json" comes before
    // "2_B.json".
    std::sort(files.begin(), files.end());
    std::vector<ContentFile> out;
    for (const fs::path& file : files) {
        const std::string stem = file.stem().string();
        const auto cut = stem.find('_');
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        ContentFile f;
        f.id = std::stoi(stem.substr(0, cut));
        f.name = stem.substr(cut + 1);
        f.json = Engine::ParseJsonText(text.str());
        out.push_back(std::move(f));
    }
    return out;
}

class StationLayout : public ::testing::Test {
protected:
    // Both sets of component types go into the registry before the scene file is loaded with it.
    // GoogleTest builds a new fixture for each test, so a test may spawn buses or resize the
    // camera without touching the scene of another.
    void SetUp() override {
        auto registry = std::make_shared<Engine::ComponentRegistry>();
        Engine::RegisterEngineComponents(*registry);
        Game::Scenes::RegisterGameComponents(*registry);
        Engine::SceneFile::Load("Station", registry).Instantiate(runtime.ActiveScene());
    }

    // Every object of that name in the scene.
    std::vector<GameObject*> Named(const std::string& name) {
        std::vector<GameObject*> found;
        for (GameObject* o : runtime.ActiveScene().Objects())
            if (o->Name() == name) found.push_back(o);
        return found;
    }
    // Looks an object up by its slash-separated path. The error text is dropped, so callers see a
    // missing object as null.
    GameObject* At(const std::string& path) {
        std::string error;
        return Engine::SceneLoader::Find(runtime.ActiveScene(), path, nullptr, error);
    }
    // Looks at direct children only and returns the first of that name, or null. The parent is
    // dereferenced at once, so it must not be null.
    static GameObject* Child(GameObject* parent, const std::string& name) {
        for (GameObject* c : parent->Children())
            if (c->Name() == name) return c;
        return nullptr;
    }
    // Climbs from the object to the root, at any depth, and counts an object as under itself. A
    // null ancestor never matches, so a failed lookup of the ancestor gives false and not a pass.
    static bool Under(const GameObject* object, const GameObject* ancestor) {
        for (const GameObject* o = object; o; o = o->Parent())
            if (o == ancestor) return true;
        return false;
    }
    // A complete walk from the street entrance that ends where it was asked to.
    void ExpectWalk(GameObject* to, const std::string& what) {
        // The assertions in this helper return from the helper alone: the calling loop goes on to
        // its next target, and `what` tells which walk failed. The target must not be null.
        GameObject* street = At("Station/Street/StreetEntrance");
        ASSERT_NE(street, nullptr);
        NavMeshPath path;
        ASSERT_TRUE(navigation.CalculatePath(street->transform().Position(), to->transform().Position(), path)) << what;
        EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete) << what;
        // The status does not say where the walk ends, so the last corner is also measured against
        // the target. Less than half a metre off is accepted, which leaves room for an anchor
        // slightly beside the mesh.
        EXPECT_LT(Engine::FloorDistance(path.corners().back(), to->transform().Position()), 0.5f) << what;
    }

    // The runtime must stay declared above the navigation system: members are initialised in the
    // order of declaration, and AddTo needs a finished runtime. This also puts the system in place
    // before SetUp instantiates the scene.
    Engine::Runtime runtime;
    Engine::NavigationSystem& navigation = Engine::NavigationSystem::AddTo(runtime);
};

TEST_F(StationLayout, LoadsAndBuildsItsNavigationMesh) {
    EXPECT_TRUE(navigation.IsBuilt());
    EXPECT_NE(At("Station/Street/StreetEntrance"), nullptr);
    EXPECT_NE(At("Station/Building/Entrance"), nullptr);
    // Off the mesh there is no path, never a crash.
    NavMeshPath path;
    EXPECT_FALSE(
        navigation.CalculatePath({500, 0, 500}, At("Station/Building/Entrance")->transform().Position(), path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
}

TEST_F(StationLayout, EveryRoomOfTheContentHasItsPlaceAndAnchors) {
    const std::vector<ContentFile> rooms = ContentFolder("Game/Rooms");
    // With no files the loop below would check nothing and the test would pass, so an empty folder
    // is a failure of its own.
    ASSERT_FALSE(rooms.empty());
    for (const ContentFile& room : rooms) {
        SCOPED_TRACE(room.name);
        // The id stands both in the file name and in the JSON. They must agree, because the
        // departure test finds a room by the id from its file name.
        EXPECT_EQ(room.json.at("Id").get<int>(), room.id);
        const std::vector<GameObject*> found = Named(room.name);
        // Names are searched through the whole scene, so a second object with a room's name fails
        // as surely as a missing one.
        ASSERT_EQ(found.size(), 1u);
        GameObject* place = found.front();
        EXPECT_TRUE(Under(place, At("Station")));
        EXPECT_NE(place->GetComponent<Engine::NavFloor>(), nullptr);
        for (const char* anchor : {"Door", "Outside", "CameraTarget"})
            EXPECT_NE(Child(place, anchor), nullptr) << anchor;
        // Names are built from the content's numbers. A service place with Id 3 and PointsCount 2
        // needs a child Place3 holding Desk, Point0, Point1, Queue0_0 and Queue1_0. For each queue
        // just the first spot, the one ending in _0, is required here.
        for (const auto& service : room.json.at("ServicePlaces")) {
            const std::string id = std::to_string(service.at("Id").get<int>());
            GameObject* desk = Child(place, "Place" + id);
            ASSERT_NE(desk, nullptr) << "Place" << id;
            EXPECT_NE(Child(desk, "Desk"), nullptr);
            for (int k = 0; k < service.at("PointsCount").get<int>(); ++k) {
                EXPECT_NE(Child(desk, "Point" + std::to_string(k)), nullptr) << "Place" << id << " point " << k;
                EXPECT_NE(Child(desk, "Queue" + std::to_string(k) + "_0"), nullptr) << "Place" << id << " queue " << k;
            }
        }
        for (const auto& item : room.json.at("Content")) {
            const std::string id = std::to_string(item.at("Id").get<int>());
            GameObject* content = Child(place, "Content" + id);
            ASSERT_NE(content, nullptr) << "Content" << id;
            EXPECT_NE(Child(content, "Seat0"), nullptr) << "Content" << id;
        }
    }
}

TEST_F(StationLayout, EveryDeparturePointHasItsBusBayBesideItsWaitingRoom) {
    const std::vector<ContentFile> points = ContentFolder("Game/DeptPoints");
    const std::vector<ContentFile> rooms = ContentFolder("Game/Rooms");
    ASSERT_FALSE(points.empty());
    for (const ContentFile& point : points) {
        SCOPED_TRACE(point.name);
        const std::vector<GameObject*> found = Named(point.name);
        ASSERT_EQ(found.size(), 1u);
        GameObject* bay = Child(found.front(), "BusBay");
        ASSERT_NE(bay, nullptr);
        for (const char* anchor : {"WaitPoint", "Stop", "LoadPoints"}) EXPECT_NE(Child(bay, anchor), nullptr) << anchor;
        // Each way is a child of the departure point itself, not of its bay. It needs at least two
        // children, since a single point gives no stretch to drive along.
        for (const char* way : {"ArrivalWay", "DepartureWay"}) {
            GameObject* w = Child(found.front(), way);
            ASSERT_NE(w, nullptr) << way;
            EXPECT_GE(w->Children().size(), 2u) << way;
        }
        // The point's own waiting room stands on its platform.
        const int connected = point.json.at("ConnectedRoomId").get<int>();
        // The link runs from number to name to object: ConnectedRoomId picks the content file with
        // that id, and the name from that file picks the object in the scene. The end iterator
        // must be ruled out before room->name is read.
        const auto room =
            std::find_if(rooms.begin(), rooms.end(), [&](const ContentFile& r) { return r.id == connected; });
        ASSERT_NE(room, rooms.end());
        const std::vector<GameObject*> waiting = Named(room->name);
        ASSERT_EQ(waiting.size(), 1u);
        EXPECT_TRUE(Under(waiting.front(), found.front()));
    }
}

TEST_F(StationLayout, EveryRoutesBusKindComesFromThePoolOntoItsBay) {
    auto* pool = At("Station/Platforms/Buses")->GetComponent<Engine::ObjectPool>();
    ASSERT_NE(pool, nullptr);
    for (const ContentFile& point : ContentFolder("Game/DeptPoints")) {
        GameObject* wait = Child(Child(Named(point.name).front(), "BusBay"), "WaitPoint");
        ASSERT_NE(wait, nullptr) << point.name;
        for (const auto& route : point.json.at("Routes")) {
            // The pool knows its templates by text, so BusId 4 asks for the template "4".
            // HasTemplate is asserted first, so Spawn is not tried with an unknown kind.
            const std::string kind = std::to_string(route.at("BusId").get<int>());
            SCOPED_TRACE(point.name + " bus " + kind);
            ASSERT_TRUE(pool->HasTemplate(kind));
            GameObject* bus = pool->Spawn(kind, wait->transform().Position(), wait->transform().Rotation());
            EXPECT_NE(bus->GetComponent<Engine::SplineMover>(), nullptr);
            EXPECT_LT(Engine::FloorDistance(bus->transform().Position(), wait->transform().Position()), 1e-3f);
            // The bus goes back before the next route is tried, so routes that share a kind do not
            // pile up buses on the bay.
            EXPECT_TRUE(pool->Despawn(bus));
        }
    }
}

TEST_F(StationLayout, AWalkLeadsFromTheStreetToEveryRoomAndBusBay) {
    for (const ContentFile& room : ContentFolder("Game/Rooms")) {
        const std::vector<GameObject*> found = Named(room.name);
        ASSERT_EQ(found.size(), 1u) << room.name;
        // The walk is asked to the room's Door anchor and, for a departure point below, to the
        // Stop in its bay. The position of the room or platform object itself is not tested for a
        // walk.
        ExpectWalk(Child(found.front(), "Door"), room.name);
    }
    for (const ContentFile& point : ContentFolder("Game/DeptPoints")) {
        const std::vector<GameObject*> found = Named(point.name);
        ASSERT_EQ(found.size(), 1u) << point.name;
        ExpectWalk(Child(Child(found.front(), "BusBay"), "Stop"), point.name);
    }
    for (const char* path : {"Station/Building/Exits/Front/Inside", "Station/Building/Exits/Front/Outside",
                             "Station/Building/MainHall/VendingMachines/Machine0/Point",
                             "Station/Building/MainHall/VendingMachines/Machine1/Point"}) {
        GameObject* anchor = At(path);
        ASSERT_NE(anchor, nullptr) << path;
        ExpectWalk(anchor, path);
    }
}

TEST_F(StationLayout, TheWayInRunsThroughTheTicketsHall) {
    NavMeshPath path;
    ASSERT_TRUE(navigation.CalculatePath(At("Station/Street/StreetEntrance")->transform().Position(),
                                         At("Station/Building/MainHall/Concourse")->transform().Position(), path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    GameObject* tickets = At("Station/Building/TicketsHall");
    // Size is a pair whose x is the width and whose y is the depth along the local z axis. Half of
    // it is the reach from the hall's centre, which the test below compares with local
    // coordinates.
    const Engine::Vector2 half = tickets->GetComponent<Engine::NavFloor>()->Size() * 0.5f;
    // Every half metre along the walk: some of it lies inside the hall.
    int inside = 0;
    // Corners are taken in pairs, so a walk with fewer than two yields no samples and fails the
    // count at the end.
    for (std::size_t i = 1; i < path.corners().size(); ++i) {
        const Vector3 a = path.corners()[i - 1], b = path.corners()[i];
        // Rounding down and adding one keeps samples at most half a metre apart: a leg of 3.2 m
        // gives 6 + 1 = 7 steps of about 0.46 m. It also gives a leg of no length one step, so the
        // division below never meets zero. Both ends are sampled, so a corner between two legs
        // counts twice.
        const int steps = static_cast<int>(Engine::FloorDistance(a, b) / 0.5f) + 1;
        for (int k = 0; k <= steps; ++k) {
            const Vector3 p = a + (b - a) * (static_cast<float>(k) / steps);
            // In the hall's own space its sides lie along the axes, so the comparison with the
            // half size holds even if the hall is turned in the world.
            const Vector3 local = tickets->transform().InverseTransformPoint(p);
            if (std::abs(local.x) < half.x && std::abs(local.z) < half.y) ++inside;
        }
    }
    // More than ten samples means some metres of walk inside, so a path that merely clips a corner
    // of the hall does not pass.
    EXPECT_GT(inside, 10);
}

TEST_F(StationLayout, TheCameraStartsAtTheGamesStartView) {
    GameObject* object = At("Camera");
    ASSERT_NE(object, nullptr);
    auto* camera = object->GetComponent<Engine::Camera>();
    auto* touch = object->GetComponent<Engine::TouchCameraController>();
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(touch, nullptr);
    const Vector3 position = object->transform().Position();
    EXPECT_FLOAT_EQ(position.x, -85);
    EXPECT_FLOAT_EQ(position.y, 100);
    EXPECT_FLOAT_EQ(position.z, -65);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 50);
    EXPECT_FLOAT_EQ(touch->MinZoom(), 30);
    EXPECT_FLOAT_EQ(touch->MaxZoom(), 65);
    // On a portrait screen the start view shows the way in: the street entrance, the tickets hall and the halls.
    camera->SetPixelSize(540, 960);
    for (const char* path : {"Station/Street/StreetEntrance", "Station/Building/TicketsHall",
                             "Station/Building/MainHall/Concourse", "Station/Building/MainHall/MainWaitingRoom"}) {
        const Vector3 screen = camera->WorldToScreenPoint(At(path)->transform().Position());
        // The z of a screen point is its depth from the camera. It is checked against the clip
        // planes because a point outside them is not drawn, even where its x and y fall on the
        // screen.
        EXPECT_GT(screen.z, camera->NearClipPlane()) << path;
        EXPECT_LT(screen.z, camera->FarClipPlane()) << path;
        EXPECT_GT(screen.x, 0) << path;
        EXPECT_LT(screen.x, 540) << path;
        EXPECT_GT(screen.y, 0) << path;
        EXPECT_LT(screen.y, 960) << path;
    }
}

}  // namespace
