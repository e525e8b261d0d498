// A new player's first game in the game scene as the game builds it, played through the engine's input only:
// the tutorial is played by looking at what the scene shows and tapping it, then the station runs for an hour,
// a second room is bought, and the game's own save resumes in a fresh scene.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Game/Core/Data/GameInfoStateData.h"
#include "Game/Core/GameInfo.h"
#include "Game/Core/Saving/LocalSaveLoad.h"
#include "Game/Core/Saving/SaveLoad.h"
#include "Game/Core/Saving/SaveLoadDataConvertor.h"
#include "Game/Core/Saving/SavingGame.h"
#include "Game/Core/World/WorldTime.h"
#include "Game/GameWorld/ServedVisitorsHandler.h"
#include "Game/Purchasing/Reward/RewardAccrual.h"
#include "Game/Scenes/GameComponents.h"
#include "Game/Scenes/GameScene.h"
#include "Game/Scenes/ScreenComponents.h"
#include "Game/Tutorial/Hand.h"
#include "Game/Tutorial/TutorialBeginner.h"
#include "Game/UI/Windows/Offline/OfflineEarningsWindow.h"
#include "Kelbo/Settings/GameSettings.h"
#include "Kelbo/Time/Timer/TimerTicker.h"
#include "Kelbo/UI/Windows/Window.h"
#include "Saving/FileWorker.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Runtime.h"
#include "engine/Core/Transform.h"
#include "engine/Input/Input.h"
#include "engine/Input/InputSource.h"
#include "engine/Navigation/NavigationSystem.h"
#include "engine/Scenes/EngineComponents.h"
#include "engine/Scenes/SceneLoader.h"
#include "engine/System/WallClock.h"
#include "engine/UI/Button.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "engine/World/Camera.h"
#include "game/SaveFlow/SaveFlowTestSupport.h"
#include "kelbo/Localization/LocalizationTestScene.h"

namespace {

using Game::Core::Data::GameInfoStateData;
using Kelbo::UI::Windows::StateWindow;

constexpr const char* Dialog = "Screens/TutorialDialog/Box";
constexpr const char* DialogText = "Screens/TutorialDialog/Box/Panel/Text";
constexpr const char* DialogNext = "Screens/TutorialDialog/Box/Panel/Next";
constexpr const char* Cover = "Tutorial/RoomCover";
constexpr const char* Menu = "Hud/Menu";
constexpr const char* Opening = "Screens/RoomOpeningWindow";
constexpr const char* RoomWindow = "Screens/RoomWindow";
constexpr const char* Offline = "Screens/OfflineEarningsWindow";
constexpr const char* Items = "Screens/RoomWindow/Panel/Pages/UpgradesPage/Items";
constexpr const char* Upgrade = "Screens/RoomWindow/Panel/Pages/UpgradesPage/Selected/Upgrade";
constexpr const char* Cafe = "Station/Building/MainHall/Rooms/CoffeeCorner";
constexpr const char* Newsstand = "Station/Building/MainHall/Rooms/Newsstand";

constexpr int CafeId = 101;
constexpr int NewsstandId = 102;
// UI frames: the dialog's typing, the windows' animations and the taps run at the tests' usual step.
constexpr float UiStep = 0.05f;
// The station's hour runs at the longest frame its simulation keeps pace with: the street sends visitors in
// waits of 0.15 s, each counted as 0.15 s however long the frame that ends it (at the engine's longest frame,
// 1/3 s, half the visitors come).
constexpr float SimulationStep = 0.15f;
// Far more rounds than the tutorial takes; it must end within them.
constexpr int MaxRounds = 300;

std::string InOpening(const std::string& child) {
    return std::string(Opening) + "/Panel/" + child;
}
std::string Row(int i) {
    return std::string(Items) + "/RoomItemRow" + std::to_string(i);
}

// One run of the game: the objects the preload scene keeps (the root, the heartbeat, the save loader and the
// autosave), then the game scene in the game's order. The wall clock moves with the frames.
class Session {
public:
    // A new game from `record`, or, without one, the game the save loader finds in the data folder.
    Session(std::shared_ptr<Engine::FakeWallClock> clock, const std::optional<GameInfoStateData>& record)
        : _clock(std::move(clock)), _screenWidth(Engine::Screen::Width()), _screenHeight(Engine::Screen::Height()) {
        Engine::Screen::SetSize(1080, 1920);
        Engine::Input::SetSource(source);
        Kelbo::Settings::GameSettings::ResetForTests();
        Engine::NavigationSystem::AddTo(runtime);
        auto* settings = runtime.CreateObject("GameSettings")->AddComponent<Kelbo::Settings::GameSettings>();
        settings->Init(LocalizationTest::Scene::Chosen(10));
        ticker = runtime.CreateObject("TimerTicker")->AddComponent<Kelbo::Time::Timer::TimerTicker>();
        gameInfo = runtime.CreateObject("GameInfo")->AddComponent<Game::Core::GameInfo>();
        runtime.CreateObject("RewardAccrual")->AddComponent<Game::Purchasing::Reward::RewardAccrual>(gameInfo);
        Engine::GameObject* saving = runtime.CreateObject("SaveLoad");
        auto* saveLoad = saving->AddComponent<Game::Core::Saving::SaveLoad>(nullptr, gameInfo);
        saving->AddComponent<Game::Core::Saving::SavingGame>(gameInfo, saveLoad);
        if (record) {
            gameInfo->Init(*record);  // the loader's later choice is ignored by the root
        } else {
            for (int i = 0; i < 200 && !gameInfo->IsLoaded(); ++i) Frame();
            if (!gameInfo->IsLoaded()) ADD_FAILURE() << "the save loader never started the game";
        }

        // The game scene as the executable registers it.
        auto registry = std::make_shared<Engine::ComponentRegistry>();
        Engine::RegisterEngineComponents(*registry);
        Game::Scenes::RegisterGameComponents(*registry);
        const Game::Scenes::GameSceneJoins joins =
            Game::Scenes::BuildGameScene(Game::Scenes::GameSceneFiles::Load(registry), runtime.ActiveScene());
        joinedRooms = joins.roomScreens;
        joinedPoints = joins.deptPoints;

        camera = At("Camera")->GetComponent<Engine::Camera>();
        if (Engine::GameObject* tutorial = Find("Tutorial")) {
            hadTutorial = true;
            beginner = tutorial->GetComponent<Game::Tutorial::TutorialBeginner>();
            if (Engine::GameObject* hand = Find("Tutorial/Hand"))
                this->hand = hand->GetComponent<Game::Tutorial::Hand>();
        }
        Frame();
    }
    ~Session() {
        // The scene goes before the game state it reads, as when the game scene unloads.
        for (Engine::GameObject* o : runtime.ActiveScene().RootObjects())
            if (o != &gameInfo->gameObject() && o != &ticker->gameObject() && o->Name() != "GameSettings" &&
                o->Name() != "SaveLoad" && o->Name() != "RewardAccrual")
                runtime.Destroy(o);
        Frame();
        Kelbo::Saving::FileWorker::WaitIdle();
        Kelbo::Settings::GameSettings::ResetForTests();
        Engine::Input::SetSource(nullptr);
        Engine::Input::Reset();
        Engine::Screen::SetSize(_screenWidth, _screenHeight);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // One frame; the wall clock moves with it. File work queued so far finishes first.
    void Frame(float dt = UiStep) {
        Kelbo::Saving::FileWorker::WaitIdle();
        _clock->AdvanceSeconds(dt);
        _clock->AdvanceSteady(dt * 1000.0);
        runtime.Step(dt);
    }
    void Seconds(double seconds, float dt = UiStep) {
        const long frames = std::lround(seconds / dt);
        for (long i = 0; i < frames; ++i) Frame(dt);
    }
    // Pointer down and up at a screen point, through the event system, then the frames of the answer.
    void Click(Engine::Vector2 screen) {
        source->PointerDown(screen);
        Frame();
        source->PointerUp(screen);
        Frame();
    }

    Engine::GameObject* Find(const std::string& path) {
        std::string error;
        return Engine::SceneLoader::Find(runtime.ActiveScene(), path, nullptr, error);
    }
    Engine::GameObject* At(const std::string& path) {
        Engine::GameObject* o = Find(path);
        if (!o) ADD_FAILURE() << "no object " << path;
        return o;
    }
    bool Shown(const std::string& path) {
        Engine::GameObject* o = Find(path);
        return o && o->ActiveInHierarchy();
    }
    std::string TextAt(const std::string& path) {
        Engine::GameObject* o = Find(path);
        auto* text = o ? o->GetComponent<Engine::Text>() : nullptr;
        return text ? text->GetText() : std::string();
    }
    static Engine::Vector2 CentreOf(Engine::GameObject* o) {
        Engine::RectTransform* rect = Engine::RectOf(o);
        rect->SyncChain();
        const Engine::Rect r = rect->WorldRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    void ClickAt(const std::string& path) {
        if (Engine::GameObject* o = At(path)) Click(CentreOf(o));
    }
    // A tap on a room where the camera shows it now; then the camera's glide ends.
    void TapRoom(const std::string& path) {
        const Engine::Vector3 p = camera->WorldToScreenPoint(At(path)->transform().Position());
        ASSERT_TRUE(p.x > 0 && p.x < 1080 && p.y > 0 && p.y < 1920) << path << " is off the screen";
        Click({p.x, p.y});
        Seconds(1.0);
    }

    Game::Core::World::WorldState& World() { return *gameInfo->World(); }
    Game::Core::World::Rooms::RoomState& Room(int id) { return *World().Business().Rooms().GetItem(id); }
    double Money() { return World().Currency().Money().Value(); }
    bool TutorialRuns() { return beginner.Get() != nullptr; }
    long long Served() {
        auto* served = runtime.FindFirstObjectOfType<Game::GameWorld::ServedVisitorsHandler>();
        return served ? served->ServedCount() : -1;
    }

    // Each room: open or not, and the levels of the room, its service places and its content.
    std::vector<std::string> Rooms() {
        std::vector<std::string> rooms;
        for (auto& room : World().Business().Rooms()) {
            std::ostringstream line;
            line << room.Id() << (room.IsOpen() ? " open" : " closed") << " at " << room.Improvement().LevelValue()
                 << "; places";
            for (auto& place : room.Service()) line << " " << place.LevelValue();
            line << "; content";
            for (auto& item : room.Content()) line << " " << item.LevelValue();
            rooms.push_back(line.str());
        }
        return rooms;
    }

    // The windows open or opening now, by path.
    std::vector<Kelbo::UI::Windows::Window*> OpenWindows() {
        std::vector<Kelbo::UI::Windows::Window*> open;
        for (auto* window : runtime.FindObjectsOfType<Kelbo::UI::Windows::Window>())
            if (window->State() == StateWindow::Open || window->State() == StateWindow::Opening) open.push_back(window);
        return open;
    }
    bool SomethingBuilds() {
        for (auto& room : World().Business().Rooms())
            if (room.OpenTimer().IsActive()) return true;
        return false;
    }

    Engine::Runtime runtime;
    std::shared_ptr<Engine::QueuedInputSource> source = std::make_shared<Engine::QueuedInputSource>();
    Kelbo::Time::Timer::TimerTicker* ticker = nullptr;
    Game::Core::GameInfo* gameInfo = nullptr;
    Engine::Camera* camera = nullptr;
    Engine::Ref<Game::Tutorial::TutorialBeginner> beginner;
    Engine::Ref<Game::Tutorial::Hand> hand;
    bool hadTutorial = false;  // the scene was built with it
    bool joinedRooms = false;
    bool joinedPoints = false;

private:
    std::shared_ptr<Engine::FakeWallClock> _clock;
    int _screenWidth;
    int _screenHeight;
};

// What the player did round by round, a run of the same action in one line.
class Story {
public:
    void Add(int round, const std::string& what) {
        if (!_lines.empty() && _lines.back().what == what) {
            _lines.back().last = round;
            return;
        }
        _lines.push_back({round, round, what});
    }
    std::string Text() const {
        std::ostringstream text;
        for (const Line& line : _lines) {
            text << "  " << line.first;
            if (line.last != line.first) text << "-" << line.last;
            text << ": " << line.what << "\n";
        }
        return text.str();
    }

private:
    struct Line {
        int first;
        int last;
        std::string what;
    };
    std::vector<Line> _lines;
};

// Where the hand points: what it stands under (it may slide beside it), else its own place.
Engine::GameObject* HandTarget(Game::Tutorial::Hand& hand) {
    Engine::GameObject* parent = hand.gameObject().Parent();
    const bool onTarget = parent && parent != hand.HomeParent() && Engine::RectOf(parent);
    return onTarget ? parent : &hand.gameObject();
}

// The tap area of a cover the tutorial shows over the world (any of its covers), if one shows.
Engine::GameObject* ShownCoverArea(Session& game) {
    Game::Tutorial::TutorialBeginner* root = game.beginner.Get();
    if (!root) return nullptr;
    for (Engine::GameObject* cover : root->gameObject().Children()) {
        if (!cover->ActiveInHierarchy()) continue;
        for (Engine::GameObject* area : cover->Children())
            if (area->Name() == "Area" && area->GetComponent<Engine::Button>()) return area;
    }
    return nullptr;
}

bool HandShown(Session& game) {
    Game::Tutorial::Hand* hand = game.hand.Get();
    return hand && hand->gameObject().ActiveInHierarchy();
}

// What the scene shows now, for a failure.
std::string Showing(Session& game) {
    std::ostringstream text;
    if (game.Shown(Dialog)) text << "the dialog (\"" << game.TextAt(DialogText) << "\"); ";
    if (HandShown(game)) text << "the hand at " << Engine::SceneLoader::PathOf(HandTarget(*game.hand)) << "; ";
    if (Engine::GameObject* area = ShownCoverArea(game))
        text << "the cover " << Engine::SceneLoader::PathOf(area->Parent()) << "; ";
    if (game.Shown("Tutorial/BlockPanel")) text << "the block panel; ";
    text << "open windows:";
    for (auto* window : game.OpenWindows())
        text << " " << Engine::SceneLoader::PathOf(&window->gameObject()) << (window->IsLocked() ? " (locked)" : "");
    if (game.OpenWindows().empty()) text << " none";
    if (game.SomethingBuilds()) text << "; a room is building";
    return text.str();
}

// Plays the tutorial as a new player does, from what the scene shows, knowing nothing of its steps: the dialog's
// Next button while the dialog shows; else where the hand points; else a cover's tap area; else time passes
// (a room builds on wall-clock time). Every step that waits for the player shows one of the three, so a step
// that shows none stalls the run and fails it. Empty when the tutorial ended; else what showed at the end and
// what the player did.
std::string PlayTutorial(Session& game) {
    Story story;
    for (int round = 0; round < MaxRounds && game.TutorialRuns(); ++round) {
        if (game.Shown(Dialog)) {
            story.Add(round, "dialog \"" + game.TextAt(DialogText) + "\": Next");
            game.ClickAt(DialogNext);
            game.Seconds(0.5);
        } else if (HandShown(game)) {
            Engine::GameObject* target = HandTarget(*game.hand);
            story.Add(round, "hand: taps " + Engine::SceneLoader::PathOf(target));
            game.Click(Session::CentreOf(target));
            game.Seconds(0.5);
        } else if (Engine::GameObject* area = ShownCoverArea(game)) {
            story.Add(round, "cover: taps " + Engine::SceneLoader::PathOf(area));
            game.Click(Session::CentreOf(area));
            game.Seconds(0.5);
        } else {
            story.Add(round, game.SomethingBuilds() ? "waits while a room builds" : "waits");
            game.Seconds(1.0);
        }
    }
    if (!game.TutorialRuns()) return {};
    return "the tutorial did not end within " + std::to_string(MaxRounds) + " rounds; showing: " + Showing(game) +
           "\nthe rounds:\n" + story.Text();
}

class FirstGame : public ::testing::Test {
protected:
    FirstGame() { Engine::WallClock::SetCurrent(clock); }
    ~FirstGame() override { Engine::WallClock::SetCurrent(nullptr); }

    GameInfoStateData NewGame() { return Game::Core::Saving::SaveLoadDataConvertor::GetDefaultData(); }
    // The station's clock, in world minutes since its epoch.
    static double WorldMinutes() {
        auto* time = Game::Core::World::WorldTime::Instance();
        return time ? std::chrono::duration<double>(time->Time().time_since_epoch()).count() / 60.0 : 0.0;
    }
    void PlayTutorialThrough(Session& game) {
        ASSERT_TRUE(game.joinedRooms);
        ASSERT_TRUE(game.joinedPoints);
        ASSERT_TRUE(game.TutorialRuns()) << "a new game starts the tutorial";
        for (int i = 0; i < 20 && !game.Shown(Dialog); ++i) game.Seconds(0.1);
        ASSERT_TRUE(game.Shown(Dialog)) << "the tutorial opens with its guide";
        EXPECT_FALSE(game.Shown(Menu)) << "the heads-up menu waits for the tutorial's end";
        const std::string failure = PlayTutorial(game);
        ASSERT_TRUE(failure.empty()) << failure;
        ASSERT_FALSE(game.TutorialRuns());
        EXPECT_TRUE(game.Shown(Menu));
    }

    SaveFlowTests::DataFolder folder;
    std::shared_ptr<Engine::FakeWallClock> clock =
        std::make_shared<Engine::FakeWallClock>(Engine::WallClock::FromUtcCivil({2026, 6, 1, 12, 0, 0}));
};

TEST_F(FirstGame, ANewPlayerPlaysTheTutorialThroughAndTheStationRunsAndGrows) {
    Session game(clock, NewGame());
    ASSERT_NO_FATAL_FAILURE(PlayTutorialThrough(game));

    EXPECT_TRUE(game.gameInfo->TutorialInfo()->IsTutorialCompleted());
    EXPECT_TRUE(game.gameInfo->GetStateData().TutorialInfo.IsTutorialCompleted) << "the end is in the save record";
    ASSERT_NE(Game::Core::World::WorldTime::Instance(), nullptr);
    EXPECT_TRUE(Game::Core::World::WorldTime::Instance()->IsActive());
    const double before = WorldMinutes();
    game.Seconds(3.0);
    EXPECT_NEAR(WorldMinutes() - before, 3.0, 0.1) << "a second of play is a minute on the station";
    EXPECT_TRUE(game.Room(CafeId).IsOpen());
    EXPECT_TRUE(game.Room(CafeId).Service().GetItem(1)->IsOpen()) << "the first counter is bought";

    // An hour on the station's clock, at the longest frame the simulation keeps pace with.
    const double money = game.Money();
    const long long served = game.Served();
    const double start = WorldMinutes();
    int frames = 0;
    for (; frames < 1000 && WorldMinutes() - start < 60.0; ++frames) game.Frame(SimulationStep);
    EXPECT_GE(WorldMinutes() - start, 60.0);
    EXPECT_NEAR(frames, 60.0 / SimulationStep, 2.0);
    EXPECT_GT(game.Money(), money);
    EXPECT_GT(game.Served(), served);

    // A second room through taps. The Newsstand asks for the café and more prestige than a new station has
    // (40): the counter's next levels, bought in the café's window with the hour's takings, bring it there.
    const auto& newsstand = game.Room(NewsstandId).Config();
    auto prestige = [&game] { return game.World().Business().Prestige().Value(); };
    ASSERT_LT(prestige(), newsstand.RequiredPrestige);
    game.TapRoom(Cafe);
    ASSERT_TRUE(game.Shown(RoomWindow));
    game.Seconds(0.5);  // the list fills in
    game.ClickAt(Row(1));
    ASSERT_TRUE(game.Shown(Upgrade));
    auto& counter = *game.Room(CafeId).Service().GetItem(1);
    const int level = counter.LevelValue();
    const double takings = game.Money();
    int taps = 0;
    for (; taps < 8 && prestige() < newsstand.RequiredPrestige; ++taps) game.ClickAt(Upgrade);
    EXPECT_GE(prestige(), newsstand.RequiredPrestige);
    EXPECT_EQ(counter.LevelValue(), level + taps) << "a level a tap";
    EXPECT_LT(game.Money(), takings);
    game.ClickAt(std::string(RoomWindow) + "/Panel/Header/Close");
    game.Seconds(1.0);
    EXPECT_FALSE(game.Shown(RoomWindow));

    // Its price is far more than one counter takes in an hour: the rest is given.
    if (game.Money() < newsstand.OpenPrice) game.World().Currency().Money().Set(newsstand.OpenPrice);
    const double purse = game.Money();
    game.TapRoom(Newsstand);
    ASSERT_TRUE(game.Shown(Opening));
    EXPECT_EQ(game.TextAt(std::string(Opening) + "/Panel/Header/Title"), "Newsstand");
    EXPECT_FALSE(game.Shown(InOpening("Requirements/Room")));
    EXPECT_FALSE(game.Shown(InOpening("Requirements/Prestige")));
    EXPECT_FALSE(game.Shown(InOpening("Requirements/Energy")));
    game.ClickAt(InOpening("Buy/Button"));
    ASSERT_TRUE(game.Room(NewsstandId).OpenTimer().IsActive());
    EXPECT_NEAR(game.Money(), purse - newsstand.OpenPrice, 1.0);
    // It builds on wall-clock time; then it opens, and its window with it.
    EXPECT_FALSE(game.Room(NewsstandId).IsOpen());
    game.Seconds(newsstand.OpenTime + 2.0, SimulationStep);
    EXPECT_TRUE(game.Room(NewsstandId).IsOpen());
    EXPECT_FALSE(game.Shown(Opening));
    EXPECT_TRUE(game.Shown(RoomWindow));
    EXPECT_EQ(game.TextAt(std::string(RoomWindow) + "/Panel/Header/Title"), "Newsstand");
}

TEST_F(FirstGame, TheSaveTakenAfterTheTutorialResumesInAFreshGameScene) {
    double money = 0;
    double worldMinutes = 0;
    std::vector<std::string> rooms;
    {
        Session game(clock, NewGame());
        ASSERT_NO_FATAL_FAILURE(PlayTutorialThrough(game));
        game.Seconds(10.0, SimulationStep);
        // Quitting saves, as on the desktop or when the phone drops the game.
        game.runtime.Quit();
        game.Frame();
        money = game.Money();
        worldMinutes = WorldMinutes();
        rooms = game.Rooms();
        EXPECT_TRUE(game.Room(CafeId).IsOpen());
    }
    const GameInfoStateData record = Game::Core::Saving::LocalSaveLoad().Load();
    EXPECT_TRUE(record.TutorialInfo.IsTutorialCompleted);
    EXPECT_NEAR(record.World.Currency.Money.ToDouble(), money, 1e-6);

    // Ten minutes away, then the game starts again from the save folder.
    clock->AdvanceSeconds(600);
    Session game(clock, std::nullopt);
    ASSERT_TRUE(game.gameInfo->IsLoaded());
    EXPECT_NEAR(game.Money(), money, 1e-6) << "nothing is paid before the earnings are offered";
    EXPECT_EQ(game.Rooms(), rooms) << "the rooms and their levels are as saved";
    game.Seconds(1.0);
    // The tutorial was in the scene and ended at once: none of its pieces shows.
    EXPECT_TRUE(game.hadTutorial);
    EXPECT_FALSE(game.TutorialRuns());
    EXPECT_FALSE(game.Shown(Dialog));
    EXPECT_FALSE(game.Shown(Cover));
    EXPECT_FALSE(game.Shown("Tutorial/Hand"));
    EXPECT_TRUE(game.Room(CafeId).IsOpen());
    EXPECT_TRUE(game.Room(CafeId).Service().GetItem(1)->IsOpen());
    ASSERT_NE(Game::Core::World::WorldTime::Instance(), nullptr);
    EXPECT_GE(WorldMinutes(), worldMinutes) << "the station's clock goes on from the save";

    // The absence is offered, and it is all that shows.
    ASSERT_TRUE(game.Shown(Offline));
    const std::vector<Kelbo::UI::Windows::Window*> open = game.OpenWindows();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(Engine::SceneLoader::PathOf(&open[0]->gameObject()), Offline);
    auto* offline = game.At(Offline)->GetComponent<Game::UI::Windows::OfflineEarningsWindow>();
    ASSERT_NE(offline, nullptr);
    const double reward = offline->RewardMoney();
    EXPECT_GT(reward, 0);
    const double beforeCollect = game.Money();
    game.ClickAt(std::string(Offline) + "/Panel/Collect");
    game.Seconds(0.5);
    EXPECT_FALSE(game.Shown(Offline));
    EXPECT_NEAR(game.Money(), beforeCollect + reward, 1.0);

    // The clock runs once the window is gone.
    const double before = WorldMinutes();
    game.Seconds(3.0);
    EXPECT_NEAR(WorldMinutes() - before, 3.0, 0.1);
}

}  // namespace
