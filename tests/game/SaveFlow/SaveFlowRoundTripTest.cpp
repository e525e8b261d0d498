// The whole state through the real files: saved at quit, the file holding exactly the gathered record, and a
// later run building the same state from it; and the station's own scenes run twice on one data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Game/Core/Startup/StartupScenes.h"
#include "Game/Core/World/BusinessState.h"
#include "Game/Core/World/GameCurrency.h"
#include "Game/Core/World/WorldState.h"
#include "OnlineServices/SaveRecordSummary.h"
#include "engine/Services/DesktopGameServices.h"
#include "engine/System/MainThread.h"
#include "game/SaveFlow/SaveFlowTestSupport.h"

namespace SaveFlowTests {
namespace {

constexpr float Frame = 0.25f;

// A player's save on top of a new game's full record: every part touched.
GameInfoStateData PlayedFrom(GameInfoStateData record) {
    record.IsNew = false;
    record.SystemInfo.IsNew = false;
    record.SystemInfo.Guid = GuidA;
    record.SystemInfo.TotalPlayTime = 4000;
    record.SystemInfo.DateSaved = SavedAt;
    record.SystemInfo.IsGameRated = true;
    record.SystemInfo.LastUniqueId = 17;
    record.Settings.IsInitialized = true;
    record.Settings.IsMusicOn = true;
    record.Settings.Langauge = 30;
    record.TutorialInfo.IsTutorialCompleted = true;
    record.OfflineEarnings = {0.25, 900};
    auto& world = record.World;
    world.Currency.Gems = 340;
    world.Currency.Money = Kelbo::ScientificNotation::ScientificNotationData(123'456'789'012'345'678.0);
    world.Currency.Reputation = Kelbo::ScientificNotation::ScientificNotationData(77.5);
    for (auto& room : world.Business.Rooms.Content) {
        if (room.Id != 101) continue;
        room.Improvement.Level = 3;
        for (auto& item : room.Content.Content) item.Level = 4;
    }
    for (auto& kind : world.Business.Visitors.Content) kind.TrustLevel = kind.Id % 3;
    world.Business.VendingMachines.Content = {{2, 5}};
    world.Missions.DailyMissions.LastUpdateDate = SavedAt;
    world.Achievements.Content = {{1, 10, true}};
    record.Purchases.DisabledAds = {true, 2};
    record.Purchases.PurchaseCounterValue = 3;
    return record;
}

TEST(SaveFlowRoundTrip, AFullStateIsSavedAndLoadedBackEqualThroughTheFiles) {
    DataFolder folder;
    Platform platform;
    GameInfoStateData played;
    {
        Session fresh(platform);
        ASSERT_TRUE(fresh.RunUntilLoaded(10.0, Frame));
        played = PlayedFrom(fresh.gameInfo->GetStateData());
    }
    folder.Write(MainFile, played);

    GameInfoStateData gathered;
    {
        Session run(platform);
        ASSERT_TRUE(run.RunUntilLoaded(10.0, Frame));
        ASSERT_EQ(run.Guid(), GuidA);
        run.Play(3.0, Frame);
        run.gameInfo->World()->Currency().Gems().Add(60);
        gathered = run.gameInfo->GetStateData();
        run.runtime.Quit();  // no time passes: the quit save gathers the same record
    }
    EXPECT_EQ(gathered.World.Currency.Gems, 400);
    EXPECT_EQ(gathered.SystemInfo.TotalPlayTime, 4003);
    EXPECT_TRUE(gathered.TutorialInfo.IsTutorialCompleted);
    EXPECT_TRUE(gathered.Purchases.DisabledAds.IsPurchased);
    // The file holds exactly the gathered record; the copy it replaced is the backup.
    EXPECT_TRUE(Text(folder.Read(MainFile).Data) == Text(gathered));
    EXPECT_TRUE(Text(folder.Read(BackupFile).Data) == Text(played));

    Session later(platform);
    ASSERT_TRUE(later.RunUntilLoaded(10.0, Frame));
    // Gathered at the same wall-clock time, so the stamps of idle timers and of the save agree too.
    platform.clock->Set(Engine::WallClock::FromFileTime(gathered.SystemInfo.DateSaved));
    const GameInfoStateData again = later.gameInfo->GetStateData();
    EXPECT_TRUE(Text(again) == Text(gathered)) << "the state built from the save is not the state saved";
    EXPECT_TRUE(later.gameInfo->World()->Business().Rooms().GetItem(101)->IsOpen());
}

// The station executable's scenes, run as the program runs them (the desktop cloud stand-in under the data
// folder, the file work finished between frames): the second run resumes the first one's game.
class StationRun {
public:
    StationRun(const DataFolder& folder, Platform& platform) : _platform(platform) {
        Kelbo::Settings::GameSettings::ResetForTests();
        Engine::Services::SetGameServices(std::make_shared<Engine::DesktopGameServices>(folder.Path() + "/cloud"));
        runtime.AddPhaseHook(Engine::FramePhase::Input, [] { Engine::Services::Poll(); });
        Game::Core::Startup::StartupScenes::Register(runtime);
        runtime.LoadScene(Game::Core::Startup::StartupScenes::PreloadSceneIndex);
    }
    ~StationRun() {
        Kelbo::Saving::FileWorker::WaitIdle();
        Kelbo::Settings::GameSettings::ResetForTests();
    }
    void Play(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) {
            Kelbo::Saving::FileWorker::WaitIdle();
            _platform.clock->AdvanceSeconds(1.0 / 60.0);
            _platform.clock->AdvanceSteady(1000.0 / 60.0);
            runtime.Step(1.0f / 60.0f);
        }
    }
    void Quit() {
        runtime.Quit();
        for (int i = 0; i < 8 && Engine::MainThread::Drain() > 0; ++i) {
        }
    }
    GameInfo& Root() { return *GameInfo::Instance(); }
    bool InGame() { return runtime.ActiveScene().BuildIndex() == Game::Core::Startup::StartupScenes::GameSceneIndex; }

    Engine::Runtime runtime;

private:
    Platform& _platform;
};

TEST(StationScenes, ASecondRunResumesTheFirstRunsSave) {
    DataFolder folder;
    Platform platform;
    std::string guid;
    {
        StationRun first(folder, platform);
        first.Play(6.0);
        ASSERT_TRUE(first.InGame());
        ASSERT_TRUE(first.Root().IsLoaded());
        guid = first.Root().SystemInfo()->Guid;
        first.Root().World()->Currency().Gems().Add(25);
        first.Play(12.0);  // past the first autosave
        EXPECT_EQ(folder.Read(MainFile).Data.World.Currency.Gems, 25);
        first.Root().World()->Currency().Gems().Add(5);
        first.Quit();
    }
    EXPECT_EQ(folder.Read(MainFile).Data.World.Currency.Gems, 30);
    std::string cloud = SavingTests::ReadText(folder.Path() + "/cloud/save_data/current.sav");
    cloud.erase(0, cloud.find('\n') + 1);  // the stand-in's header line
    const auto summary = Kelbo::OnlineServices::SaveRecordSummary::Read(cloud);
    EXPECT_EQ(summary.Guid, guid);
    EXPECT_GE(summary.TotalPlayTime, 17);  // the quit save reached the cloud copy too

    StationRun second(folder, platform);
    second.Play(6.0);
    ASSERT_TRUE(second.Root().IsLoaded());
    EXPECT_TRUE(second.InGame());
    EXPECT_EQ(second.Root().SystemInfo()->Guid, guid);
    EXPECT_EQ(second.Root().World()->Currency().Gems().Value(), 30);
}

}  // namespace
}  // namespace SaveFlowTests
