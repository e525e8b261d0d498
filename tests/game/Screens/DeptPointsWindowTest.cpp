// The departure points window as the player uses it, on the interface file and the content's station: the tabs
// of the platforms, a closed platform's card and its purchase, the open routes and the card of the next route,
// the header's hourly figures, and a tap on a bus bay of the station's own scene file.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Game/Core/World/Departure/DeptPointStateCollection.h"
#include "Game/GameWorld/Departure/DeptPoints.h"
#include "Game/Scenes/DeptPointsLinks.h"
#include "Game/Scenes/GameComponents.h"
#include "Game/UI/Windows/DeptPoints/DeptPointsWindow.h"
#include "Kelbo/ScientificNotation/ScientificNotationExtension.h"
#include "engine/Scenes/SceneLoader.h"
#include "engine/UI/Button.h"
#include "engine/World/Camera.h"
#include "game/Departure/DepartureTestSupport.h"
#include "game/Screens/HudScene.h"

namespace {

using Game::Core::World::Departure::DeptPointState;
using Game::UI::Windows::DeptPoints::DeptPointsWindow;
using Game::UI::Windows::DeptPoints::RouteItem;
using Kelbo::ScientificNotation::ScientificNotationExtension;

constexpr const char* Window = "Screens/DeptPointsWindow";
constexpr const char* Panel = "Screens/DeptPointsWindow/Panel";
constexpr const char* Closed = "Screens/DeptPointsWindow/Panel/Page/Closed";
constexpr const char* Routes = "Screens/DeptPointsWindow/Panel/Page/Routes";
constexpr const char* List = "Screens/DeptPointsWindow/Panel/Page/Routes/List";
constexpr const char* Card = "Screens/DeptPointsWindow/Panel/Page/Routes/List/NextRoute";

std::string In(const char* parent, const std::string& child) {
    return std::string(parent) + "/" + child;
}
std::string Row(int index) {
    return In(List, "RouteRow" + std::to_string(index));
}

class DeptPointsWindowTest : public ScreensTests::HudScene {
protected:
    DeptPointsWindowTest() {
        window = At(Window)->GetComponent<DeptPointsWindow>();
        selected = window->Selected().Connect([this](DeptPointState* p) { shown.push_back(p ? p->Id() : 0); });
    }

    DeptPointState& Point(int id) { return *world->Business().DeptPoints().GetItem(id); }
    void ClickTab(int id) {
        ClickAt(In(Panel, "Tabs/Tab" + std::to_string(id)));
        Frame();
    }
    void ClickCardButton() {
        ClickAt(In(Card, "Button"));
        Frame();
    }
    // Levels of the rooms' places and contents, one at a time, until the business prestige reaches the target.
    void ReachPrestige(int target) {
        auto& business = world->Business();
        for (auto& room : business.Rooms()) {
            auto raise = [&](Game::Improved::ImprovedState& object) {
                auto& level = object.Upgradable().Level();
                while (business.Prestige().Value() < target && !level.IsMax()) level.Upgrade(1);
            };
            for (auto& place : room.Service()) raise(place);
            for (auto& content : room.Content()) raise(content);
        }
        ASSERT_GE(business.Prestige().Value(), target);
        Frame();
    }
    // The rows shown, by their route names, top to bottom.
    std::vector<std::string> ShownRows() {
        std::vector<std::string> names;
        for (Engine::GameObject* row : At(List)->Children())
            if (row->GetComponent<RouteItem>() && row->ActiveSelf())
                names.push_back(TextAt(In(List, row->Name() + "/Name")));
        return names;
    }
    bool ButtonOn(const std::string& path) { return At(path)->GetComponent<Engine::Button>()->Interactable(); }

    DeptPointsWindow* window = nullptr;
    std::vector<int> shown;
    Engine::ScopedConnection<DeptPointState*> selected;
};

TEST_F(DeptPointsWindowTest, OpeningWithoutAPointShowsTheFirstWithItsOpenRouteAndTheNextToBuy) {
    window->Open();
    Frame();
    ASSERT_TRUE(Shown(Window));
    EXPECT_EQ(window->GetActiveDeptPoint(), &Point(1));
    EXPECT_EQ(shown, (std::vector<int>{1}));
    EXPECT_EQ(TextAt(In(Panel, "Header/Title")), "Bus Platforms");
    EXPECT_EQ(TextAt(In(Panel, "Tabs/Tab1/Label")), "Platform A");
    EXPECT_EQ(TextAt(In(Panel, "Tabs/Tab2/Label")), "Platform B");
    EXPECT_TRUE(At(In(Panel, "Tabs/Tab1"))->GetComponent<Kelbo::UI::Tabs::SwitchableTabItem>()->IsOn());
    EXPECT_TRUE(Shown(Routes));
    EXPECT_FALSE(Shown(Closed));

    // Route 1 of Platform A: 40 seats at 5 a ticket, leaving at 01:00 every four hours.
    EXPECT_EQ(ShownRows(), (std::vector<std::string>{"Town Centre"}));
    EXPECT_EQ(TextAt(Row(0) + "/Departure/Value"), "Leaves 01:00, every 4h");
    EXPECT_EQ(TextAt(Row(0) + "/Capacity/Value"), "40 seats");
    EXPECT_EQ(TextAt(Row(0) + "/Ticket/Value"), "5 a ticket");
    EXPECT_EQ(TextAt(Row(0) + "/Profit/Value"), "200 a bus");

    ASSERT_TRUE(Shown(Card));
    EXPECT_EQ(TextAt(In(Card, "Name")), "Riverside");
    EXPECT_EQ(TextAt(In(Card, "Departure/Value")), "First bus 02:00, every 04h : 00m");
    EXPECT_EQ(TextAt(In(Card, "Prestige/Value")), "Needs 40 prestige");
    EXPECT_EQ(At(List)->Children().back()->Name(), "NextRoute") << "the card stays below the rows";
}

TEST_F(DeptPointsWindowTest, AClosedPlatformShowsItsDescriptionPriceAndPrestigeAndIsBoughtOnceItCanBe) {
    auto& platformB = Point(2);  // 15000 money, 160 prestige
    world->Currency().Money().Set(1e6);
    window->Open();
    Frame();
    ClickTab(2);
    EXPECT_EQ(shown, (std::vector<int>{1, 2}));
    ASSERT_TRUE(Shown(Closed));
    EXPECT_FALSE(Shown(Routes));
    EXPECT_EQ(TextAt(In(Closed, "Card/Description")),
              "A second platform with bigger buses and dearer tickets. Its waiting room opens with it.");
    EXPECT_EQ(TextAt(In(Closed, "Buy/Button/Price")), ScientificNotationExtension::ToScnString(15000.0, 1));
    ASSERT_TRUE(Shown(In(Closed, "Prestige")));
    EXPECT_EQ(TextAt(In(Closed, "Prestige/Text")), "Reach 160 prestige");

    // Not enough prestige: the button is off and a click buys nothing.
    EXPECT_FALSE(ButtonOn(In(Closed, "Buy/Button")));
    ClickAt(In(Closed, "Buy/Button"));
    Frame();
    EXPECT_FALSE(platformB.IsOpen());
    EXPECT_DOUBLE_EQ(Money(), 1e6);

    ReachPrestige(160);
    EXPECT_FALSE(Shown(In(Closed, "Prestige")));
    EXPECT_TRUE(ButtonOn(In(Closed, "Buy/Button")));
    ClickAt(In(Closed, "Buy/Button"));
    Frame();
    EXPECT_TRUE(platformB.IsOpen());
    EXPECT_DOUBLE_EQ(Money(), 1e6 - 15000);
    EXPECT_TRUE(Shown(Routes)) << "the open look comes on with the purchase";
    EXPECT_FALSE(Shown(Closed));
    EXPECT_EQ(ShownRows(), (std::vector<std::string>{"University"}));
    EXPECT_EQ(TextAt(In(Card, "Name")), "Mountain Resort");
}

TEST_F(DeptPointsWindowTest, WithoutTheMoneyTheButtonIsOff) {
    ReachPrestige(160);
    world->Currency().Money().Set(14999);
    window->Open(Point(2));
    Frame();
    EXPECT_FALSE(ButtonOn(In(Closed, "Buy/Button")));
    ClickAt(In(Closed, "Buy/Button"));
    Frame();
    EXPECT_FALSE(Point(2).IsOpen());
    EXPECT_DOUBLE_EQ(Money(), 14999);
}

TEST_F(DeptPointsWindowTest, ClosingAfterAPickShowsNoOtherPoint) {
    window->Open();
    Frame();
    ClickTab(2);
    ClickAt(In(Panel, "Header/Close"));
    Frame();
    EXPECT_FALSE(Shown(Window));
    EXPECT_EQ(shown, (std::vector<int>{1, 2})) << "the tabs going back to their first as the window closes is no pick";
    window->Open(Point(2));
    Frame();
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 2}));
    EXPECT_TRUE(Shown(Closed));
}

TEST_F(DeptPointsWindowTest, TheHeaderFollowsThePassengersAndProfitOfEveryPoint) {
    auto& points = world->Business().DeptPoints();
    auto expectHeader = [&] {
        EXPECT_EQ(TextAt(In(Panel, "Metrics/Flow/Value")),
                  ScientificNotationExtension::ToScnString(points.PassangersPerHour().Value(), 2));
        EXPECT_EQ(TextAt(In(Panel, "Metrics/Profit/Value")),
                  ScientificNotationExtension::ToScnString(points.ProfitPerHour().Value(), 2));
    };
    window->Open();
    Frame();
    // Route 1 of Platform A alone: a quarter of 40 seats, and of 40 x 5 money, per hour.
    EXPECT_EQ(TextAt(In(Panel, "Metrics/Flow/Value")), "10");
    EXPECT_EQ(TextAt(In(Panel, "Metrics/Profit/Value")), "50");
    expectHeader();

    ReachPrestige(40);
    world->Currency().Money().Set(1e6);
    ClickCardButton();  // Riverside: 60 seats at 8
    EXPECT_EQ(TextAt(In(Panel, "Metrics/Flow/Value")), "25");
    EXPECT_EQ(TextAt(In(Panel, "Metrics/Profit/Value")), "170");
    expectHeader();
}

// Routes of Platform A bought through the card, one click each: where the card goes after each purchase.
struct CardCase {
    const char* name;
    std::vector<int> openBefore;  // opened by the game before the window shows
    int purchases;
    std::vector<std::string> rows;
    const char* card;  // null: no card
};

void PrintTo(const CardCase& c, std::ostream* os) {
    *os << c.name;
}

class CardProgressionTest : public DeptPointsWindowTest, public ::testing::WithParamInterface<CardCase> {};

TEST_P(CardProgressionTest, EachPurchaseMovesTheCardToTheNextRouteNotOpen) {
    const CardCase& c = GetParam();
    for (int id : c.openBefore) Point(1).Routes().GetItem(id)->Open();
    ReachPrestige(250);
    world->Currency().Money().Set(1e6);
    window->Open(Point(1));
    Frame();
    for (int i = 0; i < c.purchases; ++i) ClickCardButton();
    EXPECT_EQ(ShownRows(), c.rows);
    if (c.card) {
        ASSERT_TRUE(Shown(Card));
        EXPECT_EQ(TextAt(In(Card, "Name")), c.card);
    } else {
        EXPECT_FALSE(Shown(Card));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Routes, CardProgressionTest,
    ::testing::Values(
        CardCase{"RouteTwoOfFour", {}, 1, {"Town Centre", "Riverside"}, "Airport Shuttle"},
        CardCase{"TwoInARow", {}, 2, {"Town Centre", "Riverside", "Airport Shuttle"}, "Coast Express"},
        CardCase{"TheLast", {2, 3}, 1, {"Town Centre", "Riverside", "Airport Shuttle", "Coast Express"}, nullptr},
        CardCase{"ALaterRouteOpenAlready", {3}, 1, {"Town Centre", "Riverside", "Airport Shuttle"}, "Coast Express"},
        CardCase{
            "EveryRouteOpen", {2, 3, 4}, 0, {"Town Centre", "Riverside", "Airport Shuttle", "Coast Express"}, nullptr}),
    [](const ::testing::TestParamInfo<CardCase>& info) { return std::string(info.param.name); });

// Points of a content of their own over the station's rooms: Platform A with four routes open, Platform B with
// two, the second closed.
class FewerRoutesTest : public DeptPointsWindowTest {
protected:
    FewerRoutesTest() {
        auto route = [](int point, int id, bool isOpen) {
            auto r = DepartureTests::Route(id, 10 * id, 2.0, isOpen);
            r.Name = "route." + std::to_string(point) + "." + std::to_string(id) + ".name";
            return r;
        };
        auto a = DepartureTests::Point(1, 203, true,
                                       {route(1, 1, true), route(1, 2, true), route(1, 3, true), route(1, 4, true)});
        auto b = DepartureTests::Point(2, 204, true, {route(2, 1, true), route(2, 2, false)});
        a.Name = "deptpoint.1.name";
        b.Name = "deptpoint.2.name";
        owned = std::make_unique<Game::Core::World::Departure::DeptPointStateCollection>(
            Game::Core::World::Departure::Data::DeptPointStateCollectionData{}, world->Business().Rooms(),
            DepartureTests::Entries({a, b}));
        points = owned.get();
        window->SetDeptPoints(*points);
    }
    // The window lets go of these points before they go, ahead of the scene and the game state.
    ~FewerRoutesTest() override {
        window->Close();
        Frame();
    }
    std::unique_ptr<Game::Core::World::Departure::DeptPointStateCollection> owned;
    Game::Core::World::Departure::DeptPointStateCollection* points = nullptr;
};

TEST_F(FewerRoutesTest, APointWithFewerRoutesShowsOnlyItsOwnRows) {
    window->Open(*points->GetItem(1));
    Frame();
    EXPECT_EQ(ShownRows(), (std::vector<std::string>{"Town Centre", "Riverside", "Airport Shuttle", "Coast Express"}));
    EXPECT_FALSE(Shown(Card)) << "every route of Platform A is open";

    ClickTab(2);
    EXPECT_EQ(ShownRows(), (std::vector<std::string>{"University"}));
    // The rows past Platform B's routes hold nothing of Platform A any more.
    for (int i = 2; i < 4; ++i) EXPECT_EQ(At(Row(i))->GetComponent<RouteItem>()->Route(), nullptr) << i;
    ASSERT_TRUE(Shown(Card));
    EXPECT_EQ(TextAt(In(Card, "Name")), "Mountain Resort");

    // The same point again leaves its rows as they are; the first point refills them all.
    ClickTab(2);
    EXPECT_EQ(ShownRows(), (std::vector<std::string>{"University"}));
    ClickTab(1);
    EXPECT_EQ(ShownRows(), (std::vector<std::string>{"Town Centre", "Riverside", "Airport Shuttle", "Coast Express"}));
    EXPECT_FALSE(Shown(Card));
}

// The station's own scene file under the interface, joined as the game joins them: a tap on a bus bay goes
// through the scene's camera.
class BusBayTapTest : public DeptPointsWindowTest {
protected:
    BusBayTapTest() {
        auto registry = std::make_shared<Engine::ComponentRegistry>();
        Engine::RegisterEngineComponents(*registry);
        Game::Scenes::RegisterGameComponents(*registry);
        Engine::SceneFile::Load("Station", registry).Instantiate(runtime.ActiveScene());
        WorldObject("Station/Platforms")->GetComponent<Game::GameWorld::Departure::DeptPoints>()->Init(*world);
        joined = Game::Scenes::JoinDeptPointsWindow(runtime.ActiveScene());
        camera = WorldObject("Camera")->GetComponent<Engine::Camera>();
        Frame();
    }
    Engine::GameObject* WorldObject(const std::string& path) {
        std::string error;
        Engine::GameObject* o = Engine::SceneLoader::Find(runtime.ActiveScene(), path, nullptr, error);
        if (!o) ADD_FAILURE() << path << ": " << error;
        return o;
    }
    void TapOn(const std::string& path) {
        const Engine::Vector3 p = camera->WorldToScreenPoint(WorldObject(path)->transform().Position());
        Click({p.x, p.y});
        Frame();
    }

    bool joined = false;
    Engine::Camera* camera = nullptr;
};

TEST_F(BusBayTapTest, ATapOnTheBayOfAClosedPlatformOpensTheWindowOnIt) {
    ASSERT_TRUE(joined);
    ASSERT_FALSE(Point(2).IsOpen());
    TapOn("Station/Platforms/PlatformB/BusBay");
    ASSERT_TRUE(Shown(Window));
    EXPECT_EQ(window->GetActiveDeptPoint(), &Point(2));
    EXPECT_TRUE(At(In(Panel, "Tabs/Tab2"))->GetComponent<Kelbo::UI::Tabs::SwitchableTabItem>()->IsOn());
    EXPECT_TRUE(Shown(Closed));
    EXPECT_EQ(TextAt(In(Closed, "Prestige/Text")), "Reach 160 prestige");

    // The other tab turns the camera to its platform while the window is up.
    const Engine::Vector3 before = camera->transform().Position();
    ClickTab(1);
    Seconds(2);
    EXPECT_EQ(window->GetActiveDeptPoint(), &Point(1));
    const Engine::Vector3 after = camera->transform().Position();
    EXPECT_GT(std::abs(after.x - before.x) + std::abs(after.z - before.z), 1.0f);
}

// The departure board beside each bay opens the window on its own platform, open or closed: the only way to an
// open platform's routes from the world, since an open platform's bay shows its waiting room.
struct BoardCase {
    const char* board;
    int point;
    bool cardShown;
};

void PrintTo(const BoardCase& c, std::ostream* os) {
    *os << c.board;
}

class BoardTapTest : public BusBayTapTest, public ::testing::WithParamInterface<BoardCase> {};

TEST_P(BoardTapTest, ATapOnABoardOpensTheWindowOnItsPlatform) {
    const BoardCase& c = GetParam();
    ASSERT_TRUE(joined);
    TapOn(c.board);
    ASSERT_TRUE(Shown(Window));
    EXPECT_EQ(window->GetActiveDeptPoint(), &Point(c.point));
    EXPECT_TRUE(At(In(Panel, "Tabs/Tab" + std::to_string(c.point)))
                    ->GetComponent<Kelbo::UI::Tabs::SwitchableTabItem>()
                    ->IsOn());
    EXPECT_EQ(Shown(Closed), c.cardShown);
}

INSTANTIATE_TEST_SUITE_P(Boards, BoardTapTest,
                         ::testing::Values(BoardCase{"Station/Platforms/PlatformA/Board", 1, false},
                                           BoardCase{"Station/Platforms/PlatformB/Board", 2, true}));

}  // namespace
