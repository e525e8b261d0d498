// A new game never replaces the player's progress in the cloud: when the start could not read the cloud copy,
// the new game's saves are held until it is read, and then refused because the cloud holds a longer game.
#include <gtest/gtest.h>

#include <string>

#include "game/SaveFlow/SaveFlowTestSupport.h"

namespace SaveFlowTests {
namespace {

constexpr float Frame = 0.25f;

TEST(CloudProgress, ANewGameStartedWithoutTheCloudNeverReplacesIt) {
    enum class Outage { ReadFails, SignedOut };
    for (Outage outage : {Outage::ReadFails, Outage::SignedOut}) {
        SCOPED_TRACE(outage == Outage::ReadFails ? "the cloud read fails at start" : "signed out at start");
        DataFolder folder;  // a new installation: no local files
        Platform platform;
        const std::string progress = Text(Played(GuidB, 50'000, SavedAt, 900));
        platform.SetCloud(progress);
        if (outage == Outage::ReadFails) platform.fake->SetReadResult(Engine::SavedGameStatus::NetworkError);
        if (outage == Outage::SignedOut) platform.fake->SetSignInResult(Engine::SignInStatus::NetworkError);

        Session session(platform);
        ASSERT_TRUE(session.RunUntilLoaded(10.0, Frame));
        const std::string newGame = session.Guid();
        ASSERT_NE(newGame, GuidB);
        EXPECT_EQ(session.Gems(), 0);

        // Saves while the cloud is still out of reach.
        session.Play(16.0, Frame);
        ASSERT_EQ(folder.Read(MainFile).Data.SystemInfo.Guid, newGame);

        // The network comes back (or the player signs in with the button), and the game saves again.
        if (outage == Outage::ReadFails) platform.fake->SetReadResult(Engine::SavedGameStatus::Success);
        if (outage == Outage::SignedOut) {
            platform.fake->SetSignInResult(Engine::SignInStatus::Success);
            session.services->Connect();
            ASSERT_TRUE(session.services->IsAuthenticated());
        }
        session.Play(16.0, Frame);
        session.runtime.Quit();

        EXPECT_TRUE(platform.fake->Commits().empty());
        EXPECT_TRUE(platform.Cloud() == progress) << "the cloud copy was written over";
        EXPECT_EQ(folder.Read(MainFile).Data.SystemInfo.Guid, newGame);  // the local game is still saved
        // Each save tried to read the cloud copy first (at start too, when signed in).
        EXPECT_EQ(platform.fake->Reads(), outage == Outage::ReadFails ? 3 : 1);
    }
}

}  // namespace
}  // namespace SaveFlowTests
