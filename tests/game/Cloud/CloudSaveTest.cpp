// The cloud copy over a scripted platform: load answers, time limit, commits, held saves, overwrite guard.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "CloudTestSupport.h"
#include "OnlineServices/CloudSave.h"
#include "Saving/EmptyCloudSaveLoad.h"
#include "engine/Core/Runtime.h"

namespace {

using namespace CloudTests;
using Engine::AnswerTiming;
using Engine::SavedGameStatus;
using Kelbo::OnlineServices::CloudSave;

// Sets the device zone for one scope.
class ZoneForTest {
public:
    // Setting TZ alone does not reach the C library's cached zone, so tzset follows. The old value
    // is copied into a string before setenv, because the pointer from getenv may not survive the
    // change.
    explicit ZoneForTest(const char* zone) {
        const char* before = std::getenv("TZ");
        // Kept apart from the text because an unset TZ and an empty one are different settings,
        // and the destructor has to restore the right one.
        _had = before != nullptr;
        if (_had) _before = before;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ZoneForTest() {
        if (_had) setenv("TZ", _before.c_str(), 1); else unsetenv("TZ");
        tzset();
    }

private:
    bool _had = false;
    std::string _before;
};

class CloudSaveTest : public CloudFixture {
protected:
    // The fixture is constructed before SetUp runs, so a runtime already exists when the base
    // SetUp asks for Runtime::Current() and the fake platform gets installed in it.
    Engine::Runtime runtime;  // holds the services
    // Signed in, with the cloud copy read once (so saves go straight out).
    void SignedInAndRead() {
        // The state comes first: a Load while signed out would answer AuthenticationError without
        // reading anything. The recorded answer is cleared at the end so that tests count only
        // their own loads. A failing ASSERT here leaves just this helper, not the calling test.
        cloud.SetState(true);
        cloud.Load();
        Frames(3);
        ASSERT_EQ(recorder.loads.size(), 1u);
        recorder.loads.clear();
    }

    CloudSave cloud;
    // Declared after the cloud copy because it subscribes to that object's events while it is
    // being constructed.
    Recorder recorder{cloud};
};

// Runs the whole table under both answer timings. The state names the step that ended the load: no
// sign-in, the open, the read, or Success. A game that was never written and one that holds no
// data both count as Success with empty text, so a caller can't tell them apart.
TEST_F(CloudSaveTest, LoadAnswersOnceWithTheStateOfTheStepThatEnded) {
    struct Case {
        const char* name;
        bool active;
        SavedGameStatus open;
        SavedGameStatus read;
        std::optional<std::string> stored;  // the saved game's data, if it exists
        SaveLoadState state;
        std::string text;
    };
    const std::string text = Record("g-1", 77, "Grüße");
    const Case cases[] = {
        {"not signed in", false, SavedGameStatus::Success, SavedGameStatus::Success, text,
         SaveLoadState::AuthenticationError, ""},
        {"open fails", true, SavedGameStatus::NetworkError, SavedGameStatus::Success, text,
         SaveLoadState::OpenFileError, ""},
        {"read fails", true, SavedGameStatus::Success, SavedGameStatus::InternalError, text,
         SaveLoadState::ReadError, ""},
        {"saved game never written", true, SavedGameStatus::Success, SavedGameStatus::Success, std::nullopt,
         SaveLoadState::Success, ""},
        {"saved game without data", true, SavedGameStatus::Success, SavedGameStatus::Success, std::string(),
         SaveLoadState::Success, ""},
        {"saved game with data", true, SavedGameStatus::Success, SavedGameStatus::Success, text,
         SaveLoadState::Success, text},
    };
    for (const AnswerTiming timing : {AnswerTiming::Immediately, AnswerTiming::AfterFrames}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (timing == AnswerTiming::Immediately ? ", at once" : ", late"));
            // A fresh platform and cloud copy for each case, so the open count starts at zero and
            // nothing learnt from an earlier read carries over.
            auto platform = std::make_shared<Engine::FakeGameServices>();
            Engine::Services::SetGameServices(platform);
            platform->SetTiming(timing, 2);
            platform->SetOpenResult(c.open);
            platform->SetReadResult(c.read);
            if (c.stored) platform->SetSavedGame("save_data", ToBytes(*c.stored));
            CloudSave subject;
            Recorder answers(subject);
            subject.SetState(c.active);

            subject.Load();
            // The platform waits two frames, so one frame must bring no answer. The signed-out
            // case is left out because it is answered without asking the platform at all.
            if (timing == AnswerTiming::AfterFrames && c.active) {
                Frames(1);
                EXPECT_TRUE(answers.loads.empty()) << "answered before the platform did";
            }
            // More frames than the delayed open and read need, so the count of exactly one also
            // catches an answer that is given twice.
            Frames(6);
            ASSERT_EQ(answers.loads.size(), 1u);
            EXPECT_EQ(answers.loads[0].state, c.state);
            EXPECT_EQ(answers.loads[0].text, c.text);
            EXPECT_EQ(platform->Opens(), c.active ? 1 : 0);
        }
    }
}

// The state tells which step was pending when the time ran out: OpenFileError for the open,
// ReadError for the read. After that the load is over, and a late platform answer must neither be
// reported nor start the next step.
TEST_F(CloudSaveTest, ALoadWithoutAnswerEndsAtTheTimeLimitAndLateAnswersAreIgnored) {
    struct Case {
        const char* name;
        bool openAnswers;  // the open answers, then the platform goes quiet
        SaveLoadState state;
    };
    const Case cases[] = {
        {"open never answers", false, SaveLoadState::OpenFileError},
        {"read never answers", true, SaveLoadState::ReadError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto platform = std::make_shared<Engine::FakeGameServices>();
        Engine::Services::SetGameServices(platform);
        platform->SetSavedGame("save_data", ToBytes(Record("g-1", 5)));
        platform->SetTiming(AnswerTiming::WhenTold);
        clock->SetSteady(1000);
        CloudSave subject;
        Recorder answers(subject);
        subject.SetState(true);
        subject.Load();
        // The order matters. The open was asked for under WhenTold and can still be answered,
        // while the read that this answer triggers is asked for under Never and stays silent.
        if (c.openAnswers) {
            platform->SetTiming(AnswerTiming::Never);
            platform->AnswerPending();
        }
        EXPECT_EQ(platform->Reads(), c.openAnswers ? 1 : 0);

        // The limit is scaled by 1000 to the steady clock's unit. With a limit of L, the first
        // advance stops at L * 1000 - 1, where no answer may come, and the next one of 2 lands at
        // L * 1000 + 1, one past the limit. Frames are drained after each advance because the
        // clock moves without running any main-thread work.
        clock->AdvanceSteady(CloudSave::DefaultLoadTimeLimit * 1000 - 1);
        Frames(3);
        EXPECT_TRUE(answers.loads.empty()) << "gave up before the time limit";

        clock->AdvanceSteady(2);
        Frames(1);
        ASSERT_EQ(answers.loads.size(), 1u);
        EXPECT_EQ(answers.loads[0].state, c.state);
        EXPECT_EQ(answers.loads[0].text, "");

        platform->AnswerPending();  // the platform wakes up after all
        Frames(3);
        EXPECT_EQ(answers.loads.size(), 1u) << "a second answer to one Load";
        EXPECT_EQ(platform->Reads(), c.openAnswers ? 1 : 0) << "a late open went on to read";
    }
}

TEST_F(CloudSaveTest, ACommitCarriesThePlayedTimeSinceLocal2000TheDescriptionAndTheExactText) {
    // Text with Cyrillic letters and a check mark takes several bytes per character, so the
    // comparison below would show a conversion that counts or cuts characters instead of bytes.
    const std::string text = Record("g-1", 12, "Станция Nord ✓");
    {
        // A zone east of UTC, written so that no zone database is needed.
        ZoneForTest zone("CET-1CEST,M3.5.0,M10.5.0/3");
        // POSIX zone strings count offsets westward, so CET-1 is one hour ahead of UTC. The clock
        // stands on 5 March, before the last Sunday of that month, so summer time is not yet in
        // force. The save has to finish inside this scope, while the zone is still set.
        SignedInAndRead();
        cloud.Save(text);
        Frames(2);
    }
    ASSERT_EQ(fake->Commits().size(), 1u);
    // 762937689 seconds are 8830 days (762912000) plus 07:08:09 (25689), counted from 2000-01-01
    // in UTC. Local 2000 began an hour before UTC's, which adds 3600. The factor of 10'000'000
    // turns seconds into ticks of 100 nanoseconds.
    const auto& commit = fake->Commits()[0];
    // 2024-03-05 07:08:09 UTC is 08:08:09 local; local 2000-01-01 00:00 is 1999-12-31 23:00 UTC.
    EXPECT_EQ(commit.update.playedTime, Engine::Ticks{(762937689LL + 3600) * 10'000'000LL});
    EXPECT_EQ(commit.update.description, "Saved game at 2024-03-05 08:08:09");
    EXPECT_EQ(commit.game.name, "save_data");
    EXPECT_EQ(ToText(commit.data), text);
    EXPECT_EQ(recorder.saves, std::vector<SaveLoadState>{SaveLoadState::Success});
}

// Each way a save can fail has its own state. Only a failed commit reaches the platform's commit
// list, and even then the store must stay without a saved game.
TEST_F(CloudSaveTest, SaveFailuresBecomeStates) {
    struct Case {
        const char* name;
        bool active;
        SavedGameStatus open;
        SavedGameStatus commit;
        SaveLoadState state;
        std::size_t commits;
    };
    const Case cases[] = {
        {"not signed in", false, SavedGameStatus::Success, SavedGameStatus::Success,
         SaveLoadState::AuthenticationError, 0},
        {"open fails", true, SavedGameStatus::NetworkError, SavedGameStatus::Success, SaveLoadState::OpenFileError,
         0},
        {"commit fails", true, SavedGameStatus::Success, SavedGameStatus::InternalError,
         SaveLoadState::WrittenError, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto platform = std::make_shared<Engine::FakeGameServices>();
        Engine::Services::SetGameServices(platform);
        CloudSave subject;
        Recorder answers(subject);
        subject.SetState(true);
        // Reads the empty cloud copy first, so the save below is not held and its own open or
        // commit is what fails.
        subject.Load();
        subject.SetState(c.active);
        if (c.active) subject.Load();  // a change of sign-in needs a fresh read
        // The failures are set only after the reads. Set earlier, a failing open would already end
        // the load, and the save would then be answered for a different reason.
        platform->SetOpenResult(c.open);
        platform->SetCommitResult(c.commit);

        subject.Save(Record("g-1", 3));
        Frames(2);
        EXPECT_EQ(answers.saves, std::vector<SaveLoadState>{c.state});
        EXPECT_EQ(platform->Commits().size(), c.commits);
        EXPECT_FALSE(platform->HasSavedGame("save_data"));
    }
}

// A save made before the cloud content is known can't be checked against it, so it waits and
// starts the read itself. Just one save is held: a newer one takes its place, and the replaced
// save gets no answer of its own.
TEST_F(CloudSaveTest, ASaveBeforeTheCloudCopyIsReadIsHeldUntilTheReadAnswers) {
    fake->SetTiming(AnswerTiming::WhenTold);
    cloud.SetState(true);

    cloud.Save(Record("g-1", 10, "first"));
    cloud.Save(Record("g-1", 11, "latest"));
    EXPECT_TRUE(cloud.IsSaveHeld());
    EXPECT_EQ(fake->Opens(), 1) << "one read of the cloud copy for both saves";
    EXPECT_TRUE(fake->Commits().empty());

    // One call carries the chain through to the commit: the cloud copy is opened and read, and
    // then the held save is sent. Two saves went in, but there is a single commit with the text of
    // play time 11, and a single answer.
    fake->AnswerPending();
    ASSERT_EQ(fake->Commits().size(), 1u);
    EXPECT_EQ(ToText(fake->Commits()[0].data), Record("g-1", 11, "latest"));
    EXPECT_FALSE(cloud.IsSaveHeld());
    EXPECT_EQ(recorder.saves, std::vector<SaveLoadState>{SaveLoadState::Success});

    // From now on a save goes straight out: no further read.
    cloud.Save(Record("g-1", 12));
    // The commit count grows to two while the read count stays at one: what the first read found
    // is still known and is not fetched again.
    fake->AnswerPending();
    EXPECT_EQ(fake->Reads(), 1);
    EXPECT_EQ(fake->Commits().size(), 2u);
}

TEST_F(CloudSaveTest, ASaveDuringTheStartUpLoadWaitsForItAndSendsAfterTheAnswer) {
    fake->SetTiming(AnswerTiming::WhenTold);
    // Starts at a value the test never expects, so a Loaded event that is not raised fails the
    // check for zero instead of passing unnoticed.
    std::size_t commitsWhenLoaded = 99;
    cloud.Loaded().Add([&](SaveLoadState, std::string) { commitsWhenLoaded = fake->Commits().size(); });
    cloud.SetState(true);
    cloud.Load();
    cloud.Save(Record("g-1", 10));
    // The load has already asked for the open, so the save joins that read instead of starting its
    // own.
    EXPECT_EQ(fake->Opens(), 1) << "the load's read serves the held save";

    fake->AnswerPending();
    ASSERT_EQ(recorder.loads.size(), 1u);
    EXPECT_EQ(recorder.loads[0].state, SaveLoadState::Success);
    EXPECT_EQ(commitsWhenLoaded, 0u) << "the save flow hears the cloud copy before anything is written";
    EXPECT_EQ(fake->Commits().size(), 1u);
}

// Without a successful read nobody knows whether a longer game is in the cloud, so the held save
// is given up and answered with ReadError. It does not stay behind to be sent later.
TEST_F(CloudSaveTest, AHeldSaveWhoseReadFailsIsNotSentAndTheNextSaveReadsAgain) {
    fake->SetSavedGame("save_data", ToBytes(Record("old", 900)));
    for (const SavedGameStatus failure : {SavedGameStatus::NetworkError, SavedGameStatus::InternalError}) {
        fake->SetReadResult(failure);
        cloud.SetState(true);
        cloud.Save(Record("new", 5));
        Frames(2);
        EXPECT_TRUE(fake->Commits().empty());
        EXPECT_FALSE(cloud.IsSaveHeld());
    }
    EXPECT_EQ(recorder.saves, (std::vector<SaveLoadState>{SaveLoadState::ReadError, SaveLoadState::ReadError}));

    fake->SetReadResult(SavedGameStatus::Success);
    cloud.Save(Record("old", 901));
    Frames(2);
    // Failed reads count too: two from the loop and one for this save. The save is then written
    // because it carries the same game id as the cloud copy.
    EXPECT_EQ(fake->Reads(), 3);
    EXPECT_EQ(CloudText(), Record("old", 901));
}

// A write is refused when the cloud holds a different game with more play time: 500 against 100 is
// refused, 300 against 300 is written. The same game may go back to a shorter time. Cloud text
// without a usable game id blocks nothing, whereas new data that can't be read or has no play time
// is refused over a played game.
TEST_F(CloudSaveTest, NeverWritesOverAnotherGameThatWasPlayedLonger) {
    struct Case {
        const char* name;
        std::optional<std::string> cloudText;
        std::string data;
        bool written;
    };
    const Case cases[] = {
        {"another game, played longer", Record("theirs", 500), Record("mine", 100), false},
        {"another game, played shorter", Record("theirs", 100), Record("mine", 500), true},
        {"another game, played as long", Record("theirs", 300), Record("mine", 300), true},
        {"the same game, played longer", Record("mine", 900), Record("mine", 100), true},
        {"nothing in the cloud", std::nullopt, Record("mine", 1), true},
        {"an empty saved game", std::string(), Record("mine", 1), true},
        {"cloud text that is no record", std::string("not json {"), Record("mine", 1), true},
        {"a record without a game id", std::string("{\"IsNew\":true}"), Record("mine", 0), true},
        {"unreadable data over a played game", Record("theirs", 500), "{\"SystemInfo\":", false},
        {"data without play time over a played game", Record("theirs", 500), "{\"SystemInfo\":{}}", false},
    };
    // What the cloud holds can be learnt from an explicit load or from the read that a held save
    // starts. The guard must decide the same way on both paths.
    for (const bool loadFirst : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (loadFirst ? ", after the load" : ", held"));
            auto platform = std::make_shared<Engine::FakeGameServices>();
            Engine::Services::SetGameServices(platform);
            if (c.cloudText) platform->SetSavedGame("save_data", ToBytes(*c.cloudText));
            CloudSave subject;
            Recorder answers(subject);
            subject.SetState(true);
            if (loadFirst) subject.Load();

            subject.Save(c.data);
            subject.Save(c.data);  // the rule holds for every save, not only the first
            Frames(2);
            // Two commits are also expected on the held path, so the first save has to be finished
            // before the second is made; otherwise the second would replace it. The stored text is
            // compared as well, since a refusal must leave the old data untouched.
            EXPECT_EQ(platform->Commits().size(), c.written ? 2u : 0u);
            const std::string now = ToText(platform->SavedGameData("save_data"));
            EXPECT_EQ(now, c.written ? c.data : c.cloudText.value_or(""));
            if (!c.written) {
                EXPECT_EQ(answers.saves,
                          (std::vector<SaveLoadState>{SaveLoadState::WrittenError, SaveLoadState::WrittenError}));
            }
        }
    }
}

// Knowledge of the cloud copy lasts only as long as the sign-in it was read under. If the empty
// result were kept, the save of play time 2 would go straight out and replace the game of 500.
TEST_F(CloudSaveTest, AChangeOfSignInForgetsWhatTheCloudHeld) {
    SignedInAndRead();  // the cloud is empty: anything may be written
    cloud.SetState(false);
    cloud.Save(Record("mine", 1));
    EXPECT_EQ(recorder.saves, std::vector<SaveLoadState>{SaveLoadState::AuthenticationError});

    // Meanwhile another device stored a longer game, and the player signs in again.
    fake->SetSavedGame("save_data", ToBytes(Record("theirs", 500)));
    cloud.SetState(true);
    cloud.Save(Record("mine", 2));
    Frames(2);
    // One read comes from the set-up and one from the save after signing in again. That second
    // read finds the longer game and stops the write.
    EXPECT_EQ(fake->Reads(), 2) << "read again before writing";
    EXPECT_TRUE(fake->Commits().empty());
    EXPECT_EQ(CloudText(), Record("theirs", 500));
}

TEST_F(CloudSaveTest, ASignOutWhileACommitOpensDropsIt) {
    SignedInAndRead();
    // Changed only after the set-up has read the cloud copy, so the save goes straight to its open
    // and waits there. The sign-out then falls between that request and its answer.
    fake->SetTiming(AnswerTiming::WhenTold);
    cloud.Save(Record("mine", 1));
    cloud.SetState(false);
    fake->AnswerPending();
    EXPECT_TRUE(fake->Commits().empty());
    // The dropped save still gets an answer, and only one, so a caller waiting for it is not left
    // hanging.
    EXPECT_EQ(recorder.saves, std::vector<SaveLoadState>{SaveLoadState::AuthenticationError});
}

TEST_F(CloudSaveTest, AnswersFromAnotherThreadContinueOnTheMainThreadOnceEach) {
    // Repeats each answer from a worker thread. The cloud copy has to hand answers over to the
    // main thread and let only the first of each pair continue the work.
    auto platform = std::make_shared<OffThreadTwiceGameServices>();
    Engine::Services::SetGameServices(platform);
    platform->SetSavedGame("save_data", ToBytes(Record("g-1", 4)));
    CloudSave subject;
    Recorder answers(subject);
    subject.SetState(true);

    subject.Load();
    // Waits for the worker and drains the main thread until both are quiet. The load is therefore
    // finished before the save begins, and the save need not be held.
    platform->Settle();
    subject.Save(Record("g-1", 5));
    platform->Settle();

    ASSERT_EQ(answers.loads.size(), 1u);
    EXPECT_EQ(answers.loads[0].text, Record("g-1", 4));
    EXPECT_EQ(answers.saves, std::vector<SaveLoadState>{SaveLoadState::Success});
    EXPECT_EQ(platform->Reads(), 1) << "a repeated open answer started a second read";
    EXPECT_EQ(platform->Commits().size(), 1u);
    // The recorder notes the thread inside the event handlers. It must be this one, because Settle
    // drains the main-thread queue here.
    for (const auto id : answers.threads) EXPECT_EQ(id, std::this_thread::get_id());
}

// The object is destroyed with an open pending, a load unanswered and a save held. The counter
// lives outside the inner scope, so a handler that was still called would be noticed.
TEST_F(CloudSaveTest, AnswersAfterTheCloudCopyIsGoneReachNothing) {
    fake->SetTiming(AnswerTiming::WhenTold);
    int heard = 0;
    {
        CloudSave gone;
        gone.Loaded().Add([&](SaveLoadState, std::string) { ++heard; });
        gone.Saved().Add([&](SaveLoadState) { ++heard; });
        gone.SetState(true);
        gone.Load();
        gone.Save(Record("g-1", 1));
    }
    EXPECT_EQ(fake->AnswerPending(), 1);  // the open; nothing asked for more
    // Twice the time limit, so a time check left over from the destroyed object would be due by
    // the following frames.
    clock->AdvanceSteady(CloudSave::DefaultLoadTimeLimit * 2000);
    Frames(3);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(fake->Reads(), 0);
}

}  // namespace

namespace {

// Even SetState(true) does not change the answer. Loads answer during the call, as no frame is
// drained here, and saves raise no event at all, so callers must not wait for one.
TEST(EmptyCloudSaveLoadTest, EveryLoadAnswersNotSignedInAndSavesGoNowhere) {
    Kelbo::Saving::EmptyCloudSaveLoad empty;
    CloudTests::Recorder answers(empty);
    empty.SetState(true);
    empty.Load();
    empty.Save(CloudTests::Record("g-1", 5));
    empty.Load();
    ASSERT_EQ(answers.loads.size(), 2u);
    for (const auto& load : answers.loads) {
        EXPECT_EQ(load.state, Kelbo::Saving::SaveLoadState::AuthenticationError);
        EXPECT_EQ(load.text, "");
    }
    EXPECT_TRUE(answers.saves.empty());
}

}  // namespace
