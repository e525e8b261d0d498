// The autosave: its 15-second cadence of frame time, requests, the pause and quit saves, nothing saved before the
// game is loaded, and a failing disk that neither stops the game nor is retried every frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "Game/Core/World/GameCurrency.h"
#include "Game/Core/World/WorldState.h"
#include "OnlineServices/SaveRecordSummary.h"
#include "game/SaveFlow/SaveFlowTestSupport.h"

namespace SaveFlowTests {
namespace {

// Exact in binary and under the engine's cap on a frame's time, so the interval adds up to 15 s exactly.
constexpr float Frame = 0.25f;

class AutosaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        session = std::make_unique<Session>(platform);
        ASSERT_TRUE(session->RunUntilLoaded(10.0, Frame));
        saving = session->saving;
        ASSERT_EQ(SavingGame::Instance(), saving);
    }
    void TearDown() override { session.reset(); }

    // Frames until the autosave's count reaches exactly the interval, with no save on the way.
    void PlayToTheInterval() {
        const std::size_t before = session->CloudCommits();
        for (int i = 0; i < 200 && saving->CurrentInterval() < saving->Interval(); ++i) session->Step(Frame);
        ASSERT_EQ(saving->CurrentInterval(), 15.0f);
        ASSERT_EQ(session->CloudCommits(), before) << "saved before more than 15 s had passed";
    }
    // The game's id and gems in the main file and in the cloud copy.
    std::string MainGuid() const { return folder.Read(MainFile).Data.SystemInfo.Guid; }
    int MainGems() const { return folder.Read(MainFile).Data.World.Currency.Gems; }
    std::string CloudGuid() const { return Kelbo::OnlineServices::SaveRecordSummary::Read(platform.Cloud()).Guid; }

    DataFolder folder;
    Platform platform;
    std::unique_ptr<Session> session;
    SavingGame* saving = nullptr;
};

TEST_F(AutosaveTest, SavesInTheFirstLatePhaseAfterMoreThanTheInterval) {
    EXPECT_FALSE(std::filesystem::exists(folder.File(MainFile)));
    PlayToTheInterval();
    EXPECT_FALSE(std::filesystem::exists(folder.File(MainFile)));

    session->Step(Frame);
    EXPECT_EQ(session->CloudCommits(), 1u);
    EXPECT_EQ(saving->CurrentInterval(), 0.0f);
    EXPECT_EQ(MainGuid(), session->Guid());
    EXPECT_EQ(CloudGuid(), session->Guid());

    // The next cycle is a whole interval again.
    session->gameInfo->World()->Currency().Gems().Add(5);
    PlayToTheInterval();
    EXPECT_EQ(MainGems(), 0);
    session->Step(Frame);
    EXPECT_EQ(session->CloudCommits(), 2u);
    EXPECT_EQ(MainGems(), 5);
}

TEST_F(AutosaveTest, ARequestSavesInTheNextLatePhaseAndRestartsTheInterval) {
    session->Play(5.0, Frame);
    saving->Save();
    EXPECT_TRUE(saving->IsSavingRequired());
    EXPECT_EQ(session->CloudCommits(), 0u);  // not at once
    session->Step(Frame);
    EXPECT_EQ(session->CloudCommits(), 1u);
    EXPECT_FALSE(saving->IsSavingRequired());
    EXPECT_EQ(MainGuid(), session->Guid());

    PlayToTheInterval();  // 15 s from the request, not from the start
    session->Step(Frame);
    EXPECT_EQ(session->CloudCommits(), 2u);
}

TEST_F(AutosaveTest, PauseAndQuitSaveAtOnceAlsoWithARequestPending) {
    for (bool pending : {false, true}) {
        SCOPED_TRACE(pending ? "a request pending" : "no request");
        session->Step(Frame);
        const std::size_t before = session->CloudCommits();
        session->gameInfo->World()->Currency().Gems().Add(1);
        if (pending) saving->Save();
        session->runtime.SetPaused(true);
        EXPECT_EQ(session->CloudCommits(), before + 1);
        EXPECT_EQ(MainGems(), session->Gems());
        EXPECT_FALSE(saving->IsSavingRequired());  // served by the pause save
        EXPECT_EQ(saving->CurrentInterval(), 0.0f);

        session->runtime.SetPaused(false);  // resuming saves nothing
        session->Step(Frame);
        session->Step(Frame);
        EXPECT_EQ(session->CloudCommits(), before + 1);
    }

    session->gameInfo->World()->Currency().Gems().Add(10);
    saving->Save();
    const std::size_t before = session->CloudCommits();
    session->runtime.Quit();
    EXPECT_EQ(session->CloudCommits(), before + 1);
    EXPECT_EQ(MainGems(), 12);
    EXPECT_FALSE(saving->IsSavingRequired());
}

TEST_F(AutosaveTest, WhatIsPutIntoTheStateJustBeforeAPauseOrQuitSaveIsSaved) {
    session->Step(Frame);
    int heard = 0;
    // A listener holding back income pays it in when told; the save written next must hold it.
    saving->BeforePauseOrQuitSave.Add([&] {
        ++heard;
        session->gameInfo->World()->Currency().Gems().Add(3);
    });
    session->runtime.SetPaused(true);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(MainGems(), 3);
    session->runtime.SetPaused(false);
    EXPECT_EQ(heard, 1) << "resuming saves nothing and tells nobody";
    session->runtime.Quit();
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(MainGems(), 6);
}

// The disk refuses the save: the game goes on, the cloud copy is still sent, and the local file is tried again a
// whole interval later, not in every frame.
TEST_F(AutosaveTest, AWriteErrorIsLoggedAndTriedAgainAtTheNextInterval) {
    const std::string path = folder.Path();
    std::filesystem::remove_all(path);
    SavingTests::WriteText(path, "a file where the data folder should be");
    SavingTests::LogRecorder log;
    auto failures = [&log] {
        const auto lines = log.Lines();
        return std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("could not write save file") != std::string::npos;
        });
    };

    PlayToTheInterval();
    session->Step(Frame);
    EXPECT_EQ(failures(), 1);
    EXPECT_TRUE(log.Contains("the game was not saved locally"));
    EXPECT_EQ(session->CloudCommits(), 1u);
    EXPECT_EQ(CloudGuid(), session->Guid());
    EXPECT_EQ(saving->CurrentInterval(), 0.0f);

    for (int i = 0; i < 40; ++i) session->Step(Frame);
    EXPECT_EQ(failures(), 1) << "retried before the next interval";

    std::filesystem::remove(path);  // the disk is back
    session->gameInfo->World()->Currency().Gems().Add(7);
    PlayToTheInterval();
    session->Step(Frame);
    EXPECT_EQ(failures(), 1);
    EXPECT_EQ(session->CloudCommits(), 2u);
    EXPECT_EQ(MainGuid(), session->Guid());
    EXPECT_EQ(MainGems(), 7);
}

// A quit save that is not written is reported, naming the file, so the executable can exit with an error; one
// that is written reports nothing.
TEST_F(AutosaveTest, AFailedQuitSaveNamesTheFile) {
    session->Play(1.0, Frame);
    session->runtime.SetPaused(true);  // a save that works
    session->runtime.SetPaused(false);
    EXPECT_EQ(saving->QuitSaveFailure(), "");

    const std::string path = folder.Path();
    std::filesystem::remove_all(path);
    SavingTests::WriteText(path, "a file where the data folder should be");
    session->runtime.Quit();
    EXPECT_NE(saving->QuitSaveFailure().find(folder.File(MainFile)), std::string::npos) << saving->QuitSaveFailure();
    std::filesystem::remove(path);
}

// Until the game is loaded there is no state to save: nothing is written, whatever happens.
TEST(AutosaveBeforeLoad, NothingIsSavedBeforeTheGameIsLoaded) {
    for (bool loads : {true, false}) {
        SCOPED_TRACE(loads ? "a slow sign-in" : "a loader without a root: the game never loads");
        DataFolder folder;
        Platform platform;
        folder.Write(MainFile, Played(GuidA, 100, SavedAt, 11));
        const std::string saved = SavingTests::ReadText(folder.File(MainFile));
        platform.fake->SetTiming(Engine::AnswerTiming::WhenTold);
        SessionOptions options;
        options.withRoot = loads;
        Session session(platform, options);
        session.Play(loads ? 2.0 : 40.0, Frame);
        session.saving->Save();
        session.runtime.SetPaused(true);
        session.runtime.SetPaused(false);
        session.Play(1.0, Frame);
        if (!loads) session.runtime.Quit();
        EXPECT_FALSE(session.gameInfo->IsLoaded());
        EXPECT_TRUE(SavingTests::ReadText(folder.File(MainFile)) == saved) << "the save file was written";
        EXPECT_FALSE(std::filesystem::exists(folder.File(BackupFile)));
        EXPECT_TRUE(platform.fake->Commits().empty());
        if (!loads) continue;

        // Then the sign-in answers and the saved game is the one that starts.
        platform.fake->SetTiming(Engine::AnswerTiming::Immediately);
        platform.fake->AnswerPending();
        ASSERT_TRUE(session.RunUntilLoaded(5.0, Frame));
        EXPECT_EQ(session.Guid(), GuidA);
        EXPECT_EQ(session.Gems(), 11);
    }
}

}  // namespace
}  // namespace SaveFlowTests
