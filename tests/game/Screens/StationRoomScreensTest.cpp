// The room screens in the game scene as the game builds it (the station's world, its interface and the links
// between them, with the initializer's passes), played through the engine's input: taps on rooms where the
// scene's camera shows them, and clicks on the windows' widgets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Game/CameraControl/CameraMovement.h"
#include "Game/Core/Data/GameInfoStateData.h"
#include "Game/Core/GameInfo.h"
#include "Game/Core/Saving/SaveLoadDataConvertor.h"
#include "Game/Purchasing/Reward/RewardAccrual.h"
#include "Game/Scenes/GameComponents.h"
#include "Game/Scenes/GameScene.h"
#include "Game/Scenes/ScreenComponents.h"
#include "Game/Selectable/RoomSelectable.h"
#include "Kelbo/Localization/Localization.h"
#include "Kelbo/Settings/GameSettings.h"
#include "Kelbo/Time/Timer/TimerTicker.h"
#include "Kelbo/UI/Windows/Window.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Navigation/NavigationSystem.h"
#include "engine/Scenes/EngineComponents.h"
#include "engine/Scenes/SceneLoader.h"
#include "engine/System/WallClock.h"
#include "engine/Rendering/WorldLabel.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "engine/World/Camera.h"
#include "kelbo/Localization/LocalizationTestScene.h"
#include "kelbo/UI/UiFixture.h"

namespace {

using Game::Core::World::Rooms::Data::RoomStateData;
using Kelbo::UI::Windows::StateWindow;

constexpr const char* Opening = "Screens/RoomOpeningWindow";
constexpr const char* OpeningTitle = "Screens/RoomOpeningWindow/Panel/Header/Title";
constexpr const char* RoomWindow = "Screens/RoomWindow";
constexpr const char* RoomTitle = "Screens/RoomWindow/Panel/Header/Title";
constexpr const char* Selected = "Screens/RoomWindow/Panel/Pages/UpgradesPage/Selected";
constexpr const char* Items = "Screens/RoomWindow/Panel/Pages/UpgradesPage/Items";

constexpr const char* Cafe = "Station/Building/MainHall/Rooms/CoffeeCorner";
constexpr const char* Newsstand = "Station/Building/MainHall/Rooms/Newsstand";
constexpr const char* SnackBar = "Station/Building/MainHall/Rooms/SnackBar";

std::string InOpening(const std::string& child) {
    return std::string(Opening) + "/Panel/" + child;
}
std::string InSelected(const std::string& child) {
    return std::string(Selected) + "/" + child;
}
std::string Row(int i) {
    return std::string(Items) + "/RoomItemRow" + std::to_string(i);
}

RoomStateData OpenRoom(int id, std::vector<int> places, std::vector<int> contents) {
    RoomStateData room;
    room.Id = id;
    room.Improvement = {1, 1};
    for (std::size_t i = 0; i < places.size(); ++i) room.Service.Places.push_back({static_cast<int>(i) + 1, places[i]});
    for (std::size_t i = 0; i < contents.size(); ++i)
        room.Content.Content.push_back({static_cast<int>(i) + 1, contents[i]});
    return room;
}

// A game past the tutorial. The café is open with 40 prestige (eight levels of its desks and tables), enough for
// the Newsstand; the generator at level 5 gives 30 energy, more than the café and the Newsstand use.
struct Save {
    int generatorLevel = 5;  // the save cannot hold it below its first level
    std::vector<int> cafePlaces = {2, 2};
    std::vector<int> cafeContents = {2, 1, 1};
    int adCoupons = 1;
};

Game::Core::Data::GameInfoStateData RecordOf(const Save& save, std::int64_t savedAt) {
    auto record = Game::Core::Saving::SaveLoadDataConvertor::GetDefaultData();
    record.IsNew = false;
    record.SystemInfo.IsNew = false;
    record.SystemInfo.DateSaved = savedAt;  // saved just now: no offline earnings at the start
    record.TutorialInfo.IsTutorialCompleted = true;
    record.Purchases.DisabledAds.AdsCouponsCount = save.adCoupons;
    auto& rooms = record.World.Business.Rooms.Content;
    auto put = [&rooms](RoomStateData room) {
        auto same = std::find_if(rooms.begin(), rooms.end(), [&](const RoomStateData& r) { return r.Id == room.Id; });
        if (same != rooms.end())
            *same = std::move(room);
        else
            rooms.push_back(std::move(room));
    };
    put(OpenRoom(101, save.cafePlaces, save.cafeContents));
    RoomStateData generator;
    generator.Id = 501;
    generator.Improvement = {1, save.generatorLevel};
    put(generator);
    return record;
}

class StationRoomScreens : public KelboTests::UiFixture {
protected:
    explicit StationRoomScreens(const Save& save = {}) {
        Engine::WallClock::SetCurrent(clock);
        Kelbo::Settings::GameSettings::ResetForTests();
        Engine::NavigationSystem::AddTo(runtime);
        auto* settings = runtime.CreateObject("GameSettings")->AddComponent<Kelbo::Settings::GameSettings>();
        settings->Init(LocalizationTest::Scene::Chosen(10));
        ticker = runtime.CreateObject("TimerTicker")->AddComponent<Kelbo::Time::Timer::TimerTicker>();
        ticker->SetActive(true);
        gameInfo = runtime.CreateObject("GameInfo")->AddComponent<Game::Core::GameInfo>();
        runtime.CreateObject("RewardAccrual")->AddComponent<Game::Purchasing::Reward::RewardAccrual>(gameInfo);
        gameInfo->Init(RecordOf(save, Engine::WallClock::ToFileTime(clock->NowUtc())));

        // The game scene in the game's order: the world, the screens, the joins and links, the initializer.
        auto registry = std::make_shared<Engine::ComponentRegistry>();
        Engine::RegisterEngineComponents(*registry);
        Game::Scenes::RegisterGameComponents(*registry);
        joined = Game::Scenes::BuildGameScene(Game::Scenes::GameSceneFiles::Load(registry), runtime.ActiveScene())
                     .roomScreens;

        camera = At("Camera")->GetComponent<Engine::Camera>();
        movement = At("Camera")->GetComponent<Game::CameraControl::CameraMovement>();
        Frame();
    }
    ~StationRoomScreens() override {
        // The scene goes before the game state it reads, as when the game scene unloads.
        for (Engine::GameObject* o : runtime.ActiveScene().RootObjects())
            if (o != &gameInfo->gameObject() && o != &ticker->gameObject() && o->Name() != "GameSettings")
                runtime.Destroy(o);
        Frame();
        Kelbo::Settings::GameSettings::ResetForTests();
        Engine::WallClock::SetCurrent(nullptr);
    }

    Engine::GameObject* At(const std::string& path) {
        std::string error;
        Engine::GameObject* o = Engine::SceneLoader::Find(runtime.ActiveScene(), path, nullptr, error);
        if (!o) ADD_FAILURE() << error;
        return o;
    }
    bool Shown(const std::string& path) { return At(path)->ActiveInHierarchy(); }
    std::string TextAt(const std::string& path) {
        auto* text = At(path)->GetComponent<Engine::Text>();
        if (!text) ADD_FAILURE() << "no text on " << path;
        return text ? text->GetText() : std::string();
    }
    Engine::Vector2 PointOf(const std::string& path) {
        Engine::RectTransform* rect = Engine::RectOf(At(path));
        rect->SyncChain();
        const Engine::Rect r = rect->WorldRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    void ClickAt(const std::string& path) {
        Click(PointOf(path));
        Frame();
    }
    // A tap on the room where the camera shows it now; then the camera's glide ends.
    void TapRoom(const std::string& path) {
        const Engine::Vector3 p = camera->WorldToScreenPoint(At(path)->transform().Position());
        ASSERT_TRUE(p.x > 0 && p.x < 1080 && p.y > 0 && p.y < 1920) << path << " is off the screen";
        Click({p.x, p.y});
        Seconds(1.0);
    }
    // Wall-clock time passes for the building timers, frame by frame.
    void Wait(double seconds) {
        for (double t = 0; t < seconds; t += Dt) {
            clock->AdvanceSeconds(Dt);
            Frame();
        }
    }
    Kelbo::UI::Windows::Window* WindowAt(const char* path) {
        return At(path)->GetComponent<Kelbo::UI::Windows::Window>();
    }
    Game::Core::World::WorldState& World() { return *gameInfo->World(); }
    Game::Core::World::Rooms::RoomState& Room(int id) { return *World().Business().Rooms().GetItem(id); }
    Engine::Vector3 CameraAt() { return camera->transform().Position(); }
    static float Apart(Engine::Vector3 a, Engine::Vector3 b) { return std::abs(a.x - b.x) + std::abs(a.z - b.z); }

    std::shared_ptr<Engine::FakeWallClock> clock =
        std::make_shared<Engine::FakeWallClock>(Engine::WallClock::FromUtcCivil({2026, 6, 1, 12, 0, 0}));
    Kelbo::Time::Timer::TimerTicker* ticker = nullptr;
    Game::Core::GameInfo* gameInfo = nullptr;
    Engine::Camera* camera = nullptr;
    Game::CameraControl::CameraMovement* movement = nullptr;
    bool joined = false;
};

TEST_F(StationRoomScreens, EveryRoomAndBusBayIsGivenTheRoomScreens) {
    EXPECT_TRUE(joined);
    for (Engine::GameObject* o : runtime.ActiveScene().Objects()) {
        auto* s = o->GetComponent<Game::Selectable::RoomWindowSelectable>();
        if (!s) continue;
        const std::string path = Engine::SceneLoader::PathOf(o);
        EXPECT_EQ(s->RoomWindow(), WindowAt(RoomWindow)) << path;
        EXPECT_NE(s->ContentDisplay(), nullptr) << path;
        if (auto* room = dynamic_cast<Game::Selectable::RoomSelectable*>(s)) {
            EXPECT_EQ(room->RoomOpeningWindow(), WindowAt(Opening)) << path;
        }
    }
}

// How a bought building is finished: an ad (here skipped with a coupon) takes 30 minutes off, more than any
// room takes; gems finish it at once.
struct FinishCase {
    const char* name;
    const char* button;
    int gems;
    bool gemsSpent;
};

void PrintTo(const FinishCase& c, std::ostream* os) {
    *os << c.name;
}

class FinishBuilding : public StationRoomScreens, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(FinishBuilding, ATappedClosedRoomIsBoughtFinishedAndItsRoomWindowOpens) {
    const FinishCase& c = GetParam();
    World().Currency().Money().Set(2000);
    World().Currency().Gems().Set(c.gems);
    const Engine::Vector3 before = CameraAt();

    TapRoom(Newsstand);
    ASSERT_TRUE(Shown(Opening));
    EXPECT_FALSE(Shown(RoomWindow));
    EXPECT_EQ(TextAt(OpeningTitle), "Newsstand");
    // The café is open and the prestige is 40: nothing blocks the purchase.
    EXPECT_FALSE(Shown(InOpening("Requirements/Room")));
    EXPECT_FALSE(Shown(InOpening("Requirements/Prestige")));
    EXPECT_FALSE(Shown(InOpening("Requirements/Energy")));
    EXPECT_FALSE(Shown(InOpening("Building")));
    EXPECT_GT(Apart(CameraAt(), before), 0.5f) << "the camera looks at the closed room";

    ClickAt(InOpening("Buy/Button"));
    EXPECT_DOUBLE_EQ(World().Currency().Money().Value(), 500);
    ASSERT_TRUE(Room(102).OpenTimer().IsActive());
    ASSERT_TRUE(Shown(InOpening("Building")));
    EXPECT_TRUE(Shown(InOpening(c.button)));
    Wait(1);

    ClickAt(InOpening(c.button));
    Frame();
    EXPECT_TRUE(Room(102).IsOpen());
    EXPECT_EQ(World().Currency().Gems().Value() < c.gems, c.gemsSpent);
    EXPECT_FALSE(Shown(Opening));
    ASSERT_TRUE(Shown(RoomWindow));
    EXPECT_EQ(TextAt(RoomTitle), "Newsstand");

    // Closing the room window returns the camera to the view of the tap.
    ClickAt(std::string(RoomWindow) + "/Panel/Header/Close");
    Seconds(1.0);
    EXPECT_FALSE(Shown(RoomWindow));
    EXPECT_LT(Apart(CameraAt(), before), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Finishes, FinishBuilding,
                         ::testing::Values(FinishCase{"WatchedAd", "Building/Ad", 0, false},
                                           FinishCase{"PaidGems", "Building/Gems", 500, true}),
                         [](const ::testing::TestParamInfo<FinishCase>& info) { return std::string(info.param.name); });

// The station's names over its rooms and platforms speak the player's language and follow a change of it, though
// the world is loaded before the interface that holds the texts.
TEST_F(StationRoomScreens, TheWorldsLabelsSpeakThePlayersLanguage) {
    auto label = [this](const std::string& path) {
        auto* l = At(path + "/Label")->GetComponent<Engine::WorldLabel>();
        return l ? l->Text() : std::string("no label");
    };
    const std::string platformA = "Station/Platforms/PlatformA/BusBay";
    EXPECT_EQ(label(Cafe), "Coffee Corner");
    EXPECT_EQ(label(platformA), "Platform A");
    Kelbo::Localization::Localization::Instance()->SetLanguage(30);
    Frame();
    EXPECT_EQ(label(Cafe), "Кофейня");
    EXPECT_EQ(label(platformA), "Платформа A");
}

// Over the station a closed room shows its construction site; once bought, the time left until it opens.
TEST_F(StationRoomScreens, ABoughtRoomCountsDownOverTheStationUntilItOpens) {
    const std::string site = std::string(Newsstand) + "/Construction";
    auto* countdown = At(site + "/Countdown")->GetComponent<Engine::WorldLabel>();
    ASSERT_NE(countdown, nullptr);
    ASSERT_TRUE(Shown(site));
    EXPECT_EQ(countdown->Text(), "") << "a closed room that is not building shows no time";

    World().Currency().Money().Set(2000);
    TapRoom(Newsstand);
    ClickAt(InOpening("Buy/Button"));
    Wait(1);
    EXPECT_EQ(countdown->Text().rfind("Opens in 00m : 2", 0), 0u) << countdown->Text();
    Wait(30);
    EXPECT_TRUE(Room(102).IsOpen());
    EXPECT_FALSE(Shown(site));
}

TEST_F(StationRoomScreens, ATappedOpenRoomsDeskIsUpgradedByTapAndByAHoldThatStopsWhenTheMoneyRunsOut) {
    TapRoom(Cafe);
    ASSERT_TRUE(Shown(RoomWindow));
    EXPECT_EQ(TextAt(RoomTitle), "Coffee Corner");
    Seconds(0.5);  // the list fills in
    auto& desk = *Room(101).Service().GetItem(1);
    auto& price = desk.Upgradable().UpgradePrice();
    ASSERT_EQ(desk.LevelValue(), 2);

    ClickAt(Row(1));
    ASSERT_TRUE(Shown(InSelected("Upgrade")));
    // One tap, one level.
    World().Currency().Money().Set(std::floor(price.Value()) + 1);
    Frame();
    ClickAt(InSelected("Upgrade"));
    EXPECT_EQ(desk.LevelValue(), 3);
    EXPECT_NEAR(World().Currency().Money().Value(), 1.0, 1e-6);

    // A long hold with the money for exactly two more levels buys those two and no more.
    const auto& levels = desk.Config().UpgradeLevelData;
    auto priceFrom = [&levels](int level) {
        return std::floor(levels.UpgradePrice * std::pow(levels.CoefPrice, level));
    };
    ASSERT_DOUBLE_EQ(priceFrom(3), std::floor(price.Value()));
    const double two = priceFrom(3) + priceFrom(4) + 1;
    World().Currency().Money().Set(two);
    Frame();
    const Engine::Vector2 button = PointOf(InSelected("Upgrade"));
    source->PointerDown(button);
    Frame();
    Seconds(2.0);
    source->PointerUp(button);
    Frame();
    Seconds(1.0);
    EXPECT_EQ(desk.LevelValue(), 5);
    EXPECT_NEAR(World().Currency().Money().Value(), 1.0, 1e-6);
}

TEST_F(StationRoomScreens, TheRoomPanelLeadsToTheRequiredRoomWithTheCameraFree) {
    World().Currency().Money().Set(2000);
    const Engine::Vector3 before = CameraAt();
    TapRoom(SnackBar);  // needs the Newsstand, which is closed
    ASSERT_TRUE(Shown(Opening));
    ASSERT_TRUE(Shown(InOpening("Requirements/Room")));
    EXPECT_EQ(TextAt(InOpening("Requirements/Room/Text")), "Open Newsstand first");

    ClickAt(InOpening("Requirements/Room"));
    Seconds(1.0);
    // The Newsstand's own opening window, with the camera on it and free again.
    ASSERT_TRUE(Shown(Opening));
    EXPECT_EQ(TextAt(OpeningTitle), "Newsstand");
    EXPECT_FALSE(Shown(InOpening("Requirements/Room")));
    EXPECT_FALSE(movement->IsBlock());
    const Engine::Vector3 newsstand = camera->transform().Position();

    // Closing it returns to the view before the first tap, not to the Snack Bar.
    ClickAt(InOpening("Header/Close"));
    Seconds(1.0);
    EXPECT_FALSE(Shown(Opening));
    EXPECT_LT(Apart(CameraAt(), before), 0.01f);
    EXPECT_GT(Apart(newsstand, before), 0.5f);
}

// The energy panel leads to the generator: its room window when it runs, its opening window when it is closed;
// either way the camera is free once the window has opened.
struct EnergyCase {
    const char* name;
    bool generatorOpen;
    const char* opens;
};

void PrintTo(const EnergyCase& c, std::ostream* os) {
    *os << c.name;
}

class EnergyPanel : public StationRoomScreens, public ::testing::WithParamInterface<EnergyCase> {
protected:
    // The café's desks and tables at level 6 use 32 energy with its own, more than the generator's 25.
    EnergyPanel() : StationRoomScreens(Save{1, {6, 6}, {6, 6, 6}, 1}) {}
};

TEST_P(EnergyPanel, LeadsToTheGeneratorAndLeavesTheCameraFree) {
    const EnergyCase& c = GetParam();
    World().Currency().Money().Set(2000);
    if (!c.generatorOpen) Room(501).SetOpenState(false);
    TapRoom(Newsstand);
    ASSERT_TRUE(Shown(Opening));
    ASSERT_TRUE(Shown(InOpening("Requirements/Energy")));
    EXPECT_FALSE(Shown(InOpening("Requirements/Room")));
    ClickAt(InOpening("Buy/Button"));
    EXPECT_FALSE(Room(102).OpenTimer().IsActive()) << "not enough energy";

    ClickAt(InOpening("Requirements/Energy"));
    Seconds(1.0);
    ASSERT_TRUE(Shown(c.opens));
    const std::string title = std::string(c.opens) + "/Panel/Header/Title";
    EXPECT_EQ(TextAt(title), "Generator Room");
    EXPECT_FALSE(movement->IsBlock());
}

INSTANTIATE_TEST_SUITE_P(Generators, EnergyPanel,
                         ::testing::Values(EnergyCase{"Running", true, RoomWindow},
                                           EnergyCase{"Closed", false, Opening}),
                         [](const ::testing::TestParamInfo<EnergyCase>& info) { return std::string(info.param.name); });

TEST_F(StationRoomScreens, APanelOnALockedWindowDoesNothingAndLeavesTheCameraFree) {
    TapRoom(SnackBar);
    ASSERT_TRUE(Shown(InOpening("Requirements/Room")));
    // The panel is pressed while the window is locked (as the tutorial locks it): nothing happens.
    WindowAt(Opening)->SetIsLocked(true);
    ClickAt(InOpening("Requirements/Room"));
    EXPECT_TRUE(Shown(Opening));
    EXPECT_EQ(TextAt(OpeningTitle), "Snack Bar");
    EXPECT_FALSE(movement->IsBlock());
    WindowAt(Opening)->SetIsLocked(false);
    ClickAt(InOpening("Header/Close"));
    Seconds(1.0);
    EXPECT_FALSE(Shown(Opening));
    EXPECT_FALSE(movement->IsBlock());
}

}  // namespace
