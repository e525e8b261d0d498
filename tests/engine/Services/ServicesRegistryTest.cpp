// The services registry: fakes until something is installed, swapping in tests, and the desktop set wired to
// the data folder.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>

#include "ServicesTestSupport.h"
#include "engine/Core/Application.h"
#include "engine/Core/Runtime.h"
#include "engine/Services/DesktopServices.h"
#include "engine/Services/FakeAdsMediation.h"
#include "engine/Services/FakeAnalytics.h"
#include "engine/Services/FakeGameServices.h"
#include "engine/Services/FakeNotifications.h"
#include "engine/Services/FakeStore.h"
#include "engine/Services/SimulatedAdsMediation.h"

namespace {

using Engine::Services;
namespace fs = std::filesystem;

// The registry belongs to the runtime.
class ServicesRegistryTest : public ServicesTest::ServicesFixture {
protected:
    // Built after the fixture's folder and clock and destroyed before them. It is still alive
    // during TearDown, which resets the registry.
    Engine::Runtime runtime;
};

TEST_F(ServicesRegistryTest, HandsOutFakesUntilOneIsSetAndAFreshOneAfterAReset) {
    // dynamic_cast on a pointer gives null when the object has another type, so a non-null result
    // shows which implementation the registry handed out.
    EXPECT_NE(dynamic_cast<Engine::FakeGameServices*>(&Services::GameServices()), nullptr);
    EXPECT_NE(dynamic_cast<Engine::FakeStore*>(&Services::Store()), nullptr);
    EXPECT_NE(dynamic_cast<Engine::FakeAdsMediation*>(&Services::Ads()), nullptr);
    EXPECT_NE(dynamic_cast<Engine::FakeNotifications*>(&Services::Notifications()), nullptr);
    EXPECT_NE(dynamic_cast<Engine::FakeAnalytics*>(&Services::Analytics()), nullptr);

    auto analytics = std::make_shared<Engine::FakeAnalytics>();
    // The test keeps its own shared_ptr, so it can still inspect the recorder after the registry
    // has let go of it.
    Services::SetAnalytics(analytics);
    Services::Analytics().LogEvent("x", "x", 1);
    EXPECT_EQ(analytics->Events(), (std::vector<Engine::FakeAnalytics::Entry>{{"x", "x", 1}}));

    auto& defaultStore = Services::Store();
    EXPECT_EQ(&Services::Store(), &defaultStore);  // the same default every time
    Services::Reset();
    // Comparing addresses is sound because the test still owns the old object, so a new default
    // cannot be given the same address.
    EXPECT_NE(&Services::Analytics(), analytics.get());
    Services::SetAnalytics(analytics);
    // Setting null takes the installed service out, and the next access hands out a different
    // object and not a null reference.
    Services::SetAnalytics(nullptr);
    EXPECT_NE(&Services::Analytics(), analytics.get());
    EXPECT_EQ(analytics->Events().size(), 1u);
}

TEST_F(ServicesRegistryTest, TheDesktopSetKeepsItsFilesInTheDataFolderAndPollDeliversNotifications) {
    // The data path is global to the process. It is put back straight after installation, so the
    // files found in the scratch folder later show that the services took their paths while being
    // installed.
    const std::string previous = Engine::Application::PersistentDataPath();
    Engine::Application::SetPersistentDataPath(folder.Path().string());
    Engine::DesktopServicesSettings settings;
    settings.products = {{"gems.small", "0,99 €"}};
    Engine::InstallDesktopServices(settings);
    Engine::Application::SetPersistentDataPath(previous);

    Services::Analytics().LogEvent("e", "e", 1);
    EXPECT_TRUE(fs::exists(folder.Path() / "analytics.jsonl"));

    Services::Notifications().RegisterChannel({"c", "n", "d", 4});
    // The fake clock stands at 07:08:09, so this is due at 07:09:09. Advancing by 61 seconds gives
    // 07:09:10, one second past it.
    const int id = Services::Notifications().SendNotification({"t", "x", clock->NowUtc() + std::chrono::minutes(1), "c"});
    EXPECT_TRUE(fs::exists(folder.Path() / "notifications.json"));
    std::optional<int> received;
    // An empty optional tells "nothing arrived" apart from every possible id.
    Services::Notifications().NotificationReceived().Add([&](int r) { received = r; });
    clock->AdvanceSeconds(61);
    Services::Poll();
    EXPECT_EQ(received, id);

    auto& cloud = Services::GameServices();
    cloud.SignInSilently({});
    // The commit is started inside the open callback because it needs the game passed there. One
    // Drain must be enough to get the save onto disk.
    cloud.OpenSavedGame("save_data", [&](Engine::SavedGameStatus, const Engine::SavedGame& game) {
        cloud.CommitUpdate(game, {}, ServicesTest::ToBytes("{}"), {});
    });
    Engine::MainThread::Drain();
    EXPECT_TRUE(fs::exists(folder.Path() / "cloud" / "save_data" / "current.sav"));

    Services::Store().Initialize({"gems.small"});
    Engine::MainThread::Drain();
    ASSERT_NE(Services::Store().GetProduct("gems.small"), nullptr);
    EXPECT_NE(dynamic_cast<Engine::SimulatedAdsMediation*>(&Services::Ads()), nullptr);
}

}  // namespace
