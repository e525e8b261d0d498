// Game services: the desktop cloud folder (round trip, conflicts, damaged files) and the scriptable fake.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "ServicesTestSupport.h"
#include "engine/Core/Runtime.h"
#include "engine/Services/AtomicFile.h"
#include "engine/Services/DesktopGameServices.h"
#include "engine/Services/FakeGameServices.h"

namespace {

using namespace ServicesTest;
using Engine::Bytes;
using Engine::DesktopGameServices;
using Engine::FakeGameServices;
using Engine::SavedGame;
using Engine::SavedGameStatus;
using Engine::SavedGameUpdate;
using Engine::SignInStatus;
using Engine::Ticks;
namespace fs = std::filesystem;

// Exercises saved games through the IGameServices interface, once against a desktop folder and
// once against a scriptable fake. The helpers turn each callback request into a plain return
// value: they make the request, drain the main thread once and check that an answer came. Desktop
// tests must sign in first, then open a saved game, and only then read or commit with the game
// that opening returned. The result structs start as InternalError, so a request left unanswered
// cannot pass for a success.
struct Opened {
    SavedGameStatus status = SavedGameStatus::InternalError;
    SavedGame game;
};
// Status and bytes are kept apart so that a test can check both that a read failed and that it
// handed out no data.
struct Read {
    SavedGameStatus status = SavedGameStatus::InternalError;
    Bytes data;
};

// Runs one request and lets the frame that answers it pass.
Opened Open(Engine::IGameServices& s, const std::string& name) {
    // The optional tells "no answer" from an answer that happens to equal the default. The
    // callback writes to this local by reference, so these helpers suit only services that answer
    // at once or within the single Drain below.
    std::optional<Opened> result;
    s.OpenSavedGame(name, [&](SavedGameStatus st, const SavedGame& g) { result = Opened{st, g}; });
    Engine::MainThread::Drain();
    EXPECT_TRUE(result.has_value());
    return result.value_or(Opened{});
}
Read ReadData(Engine::IGameServices& s, const SavedGame& game) {
    std::optional<Read> result;
    s.ReadSavedGameData(game, [&](SavedGameStatus st, const Bytes& d) { result = Read{st, d}; });
    Engine::MainThread::Drain();
    EXPECT_TRUE(result.has_value());
    return result.value_or(Read{});
}
// The description is derived from the text, so "phone" is stored with "desc phone". Later tests
// rely on that prefix to tell which commit they are looking at.
SavedGameStatus Commit(Engine::IGameServices& s, const SavedGame& game, Ticks played, const std::string& text) {
    std::optional<SavedGameStatus> result;
    s.CommitUpdate(game, SavedGameUpdate{played, "desc " + text}, ToBytes(text), [&](SavedGameStatus st) { result = st; });
    Engine::MainThread::Drain();
    EXPECT_TRUE(result.has_value());
    return result.value_or(SavedGameStatus::InternalError);
}
// ASSERT_EQ needs a void function and leaves only this helper, so a caller carries on after a
// failed sign-in. An empty optional never equals Success, which makes a missing answer fail here
// too.
void SignIn(Engine::IGameServices& s) {
    std::optional<SignInStatus> status;
    s.SignInSilently([&](SignInStatus st) { status = st; });
    Engine::MainThread::Drain();
    ASSERT_EQ(status, SignInStatus::Success);
}

class DesktopGameServicesTest : public ServicesFixture {
protected:
    // Only the path is built here. Several tests check that a refused request has not created this
    // folder.
    fs::path Cloud() const { return folder.Path() / "cloud"; }
    fs::path GameFolder() const { return Cloud() / "save_data"; }
    // Directory iteration has no fixed order, hence the sort. The iterator throws when the folder
    // does not exist, so call this only once the game folder is there.
    std::vector<std::string> FilesInGame() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(GameFolder())) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(DesktopGameServicesTest, CommittedBytesAndMetadataSurviveARestart) {
    // The explicit length of 16 keeps the bytes after the embedded zero: 7 for the JSON, then
    // newline, zero, "binary" and 0xff. The newline matters as well, since a version file
    // separates its header from its payload with one.
    const std::string payload = std::string("{\"a\":1}\n\0binary\xff", 16) + "тест";
    {
        DesktopGameServices services(Cloud());
        SignIn(services);
        Opened first = Open(services, "save_data");
        ASSERT_EQ(first.status, SavedGameStatus::Success);
        EXPECT_TRUE(first.game.IsOpen());
        EXPECT_EQ(first.game.playedTime, Ticks{0});
        // Opened but never written: success with no data.
        Read empty = ReadData(services, first.game);
        EXPECT_EQ(empty.status, SavedGameStatus::Success);
        EXPECT_TRUE(empty.data.empty());
        std::optional<SavedGameStatus> committed;
        services.CommitUpdate(first.game, SavedGameUpdate{Ticks{987654321}, "Saved game at 05.03.2024 тест"},
                              ToBytes(payload), [&](SavedGameStatus st) { committed = st; });
        EXPECT_FALSE(committed.has_value());  // written now, answered on the next frame
        Engine::MainThread::Drain();
        ASSERT_EQ(committed, SavedGameStatus::Success);
    }
    EXPECT_EQ(FilesInGame(), std::vector<std::string>{"current.sav"});  // no temporary file left behind

    // A new object on the same folder has no memory of the commit, so everything checked below
    // must come from the file.
    DesktopGameServices again(Cloud());
    SignIn(again);
    Opened reopened = Open(again, "save_data");
    ASSERT_EQ(reopened.status, SavedGameStatus::Success);
    EXPECT_EQ(reopened.game.playedTime, Ticks{987654321});
    EXPECT_EQ(reopened.game.description, "Saved game at 05.03.2024 тест");
    Read read = ReadData(again, reopened.game);
    EXPECT_EQ(read.status, SavedGameStatus::Success);
    EXPECT_EQ(ToText(read.data), payload);
}

TEST_F(DesktopGameServicesTest, EveryRequestBeforeSignInIsAnAuthenticationError) {
    DesktopGameServices services(Cloud());
    EXPECT_EQ(Open(services, "save_data").status, SavedGameStatus::AuthenticationError);
    // The last field is non-zero, unlike in the unopened game of a later test, so the missing
    // sign-in is what gets these requests refused.
    SavedGame game{"save_data", "", Ticks{0}, 7};
    EXPECT_EQ(ReadData(services, game).status, SavedGameStatus::AuthenticationError);
    EXPECT_EQ(Commit(services, game, Ticks{1}, "x"), SavedGameStatus::AuthenticationError);
    EXPECT_FALSE(fs::exists(Cloud()));
}

TEST_F(DesktopGameServicesTest, NamesThatWouldLeaveTheFolderAreRefused) {
    DesktopGameServices services(Cloud());
    SignIn(services);
    // An empty name and "." would resolve to the cloud folder itself, ".." to its parent, and an
    // absolute path replaces the left side when paths are joined.
    for (const std::string name : {"", ".", "..", "../escape", "a/b", "/abs"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Open(services, name).status, SavedGameStatus::InternalError);
        // Commit is given a game that never came from Open, so it has to check the name itself
        // instead of relying on the check made while opening.
        SavedGame forged{name, "", Ticks{0}, 1};
        EXPECT_EQ(Commit(services, forged, Ticks{1}, "x"), SavedGameStatus::InternalError);
    }
    // This is where "../escape" would land when joined to the cloud folder.
    EXPECT_FALSE(fs::exists(folder.Path() / "escape"));
    EXPECT_FALSE(fs::exists(Cloud()));
}

TEST_F(DesktopGameServicesTest, CommitWithAnUnopenedGameIsRefused) {
    DesktopGameServices services(Cloud());
    SignIn(services);
    // The zero in the last field marks a game that was not opened. The name is valid and the
    // sign-in succeeded, so nothing else can cause the refusal.
    EXPECT_EQ(Commit(services, SavedGame{"save_data", "", Ticks{0}, 0}, Ticks{1}, "x"), SavedGameStatus::InternalError);
    EXPECT_FALSE(fs::exists(GameFolder()));
}

// Writes one version file of "save_data" as another machine would have written it at `at`.
void WriteVersion(const fs::path& gameFolder, const std::string& file, Ticks played, const std::string& text,
                  Engine::Instant at, Engine::FakeWallClock& clock) {
    // The version is produced by a real service in a folder of its own, so its format matches what
    // the tested service reads. It comes out as current.sav there and gets its final name when it
    // is copied.
    TempFolder other;
    const Engine::Instant saved = clock.NowUtc();
    // The commit takes its save time from this clock, and that time decides between versions with
    // equal played time. The old time is put back at the end so the test's own clock does not
    // drift.
    clock.Set(at);
    DesktopGameServices machine(other.Path());
    SignIn(machine);
    Opened opened = Open(machine, "save_data");
    ASSERT_EQ(Commit(machine, opened.game, played, text), SavedGameStatus::Success);
    fs::create_directories(gameFolder);
    fs::copy_file(other.Path() / "save_data" / "current.sav", gameFolder / file, fs::copy_options::overwrite_existing);
    clock.Set(saved);
}

// Played time decides first, and the save time only breaks ties. Opening also cleans up: the
// winner ends up as current.sav and the other versions are gone.
TEST_F(DesktopGameServicesTest, OpeningKeepsTheVersionWithTheLongestPlayedTime) {
    struct Version {
        std::string file;
        std::int64_t played;
        std::string text;
        int minute;  // when it was saved
    };
    struct Case {
        const char* what;
        std::vector<Version> versions;
        // Text of the version that must win; both the expected data and the expected description
        // follow from it.
        std::string winner;
    };
    // In the first two cases the longer played time has the earlier save, so picking the newest
    // file would fail: phone wins with 100 against 50 although it was saved at minute 5 and the
    // other at minute 10. In the ties at 70, minute 9 beats minute 5 whichever file holds it.
    const Case cases[] = {
        {"the other machine played longer", {{"current.sav", 50, "mine", 10}, {"phone.sav", 100, "phone", 5}}, "phone"},
        {"this machine played longer", {{"current.sav", 100, "mine", 5}, {"phone.sav", 50, "phone", 10}}, "mine"},
        {"three versions", {{"current.sav", 10, "mine", 1}, {"a.sav", 30, "a", 2}, {"b.sav", 20, "b", 3}}, "a"},
        {"a tie goes to the later save", {{"current.sav", 70, "mine", 5}, {"phone.sav", 70, "phone", 9}}, "phone"},
        {"a tie saved later here", {{"current.sav", 70, "mine", 9}, {"phone.sav", 70, "phone", 5}}, "mine"},
        {"only a copy from elsewhere", {{"laptop.sav", 40, "laptop", 1}}, "laptop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Versions left by the previous case would otherwise compete in this one.
        fs::remove_all(Cloud());
        for (const Version& v : c.versions)
            WriteVersion(GameFolder(), v.file, Ticks{v.played}, v.text, SomeMorning() + std::chrono::minutes(v.minute),
                         *clock);
        DesktopGameServices services(Cloud());
        SignIn(services);
        Opened opened = Open(services, "save_data");
        ASSERT_EQ(opened.status, SavedGameStatus::Success);
        EXPECT_EQ(opened.game.description, "desc " + c.winner);
        EXPECT_EQ(ToText(ReadData(services, opened.game).data), c.winner);
        // Resolved for good: the winner is the only version left.
        EXPECT_EQ(FilesInGame(), std::vector<std::string>{"current.sav"});
    }
}

TEST_F(DesktopGameServicesTest, DamagedVersionsAreMovedAsideAndNeverBlockTheSavedGame) {
    DesktopGameServices services(Cloud());
    SignIn(services);
    struct Case {
        const char* what;
        std::string content;
    };
    // Each entry spoils one thing. "payload" is 7 bytes long, so the cases with a bad time carry a
    // correct size of 7 and can fail only on the time. "cut short" promises 100 bytes and has 5.
    // 9223372036854775808 is 2^63, one more than a signed 64-bit integer can hold.
    const Case damaged[] = {
        {"not a header", "garbage without a newline"},
        {"bad header", "{not json\npayload"},
        {"cut short", "{\"name\":\"save_data\",\"playedTime\":5,\"size\":100}\nshort"},
        {"header not an object", "[7]\npayload"},
        // Numbers that do not fit their field, or are not whole, are refused rather than converted.
        {"size a fraction", "{\"playedTime\":5,\"size\":7.5}\npayload"},
        {"size negative", "{\"playedTime\":5,\"size\":-7}\npayload"},
        {"size too large", "{\"playedTime\":5,\"size\":1e308}\npayload"},
        {"played time too large", "{\"playedTime\":1e308,\"size\":7}\npayload"},
        {"played time beyond 64 bits", "{\"playedTime\":9223372036854775808,\"size\":7}\npayload"},
        {"save time too large", "{\"playedTime\":5,\"saved\":-1e308,\"size\":7}\npayload"},
    };
    for (const Case& c : damaged) {
        SCOPED_TRACE(c.what);
        // One service runs through all cases while its folder is replaced underneath it, so each
        // Open has to look at the disk again.
        fs::remove_all(Cloud());
        fs::create_directories(GameFolder());
        std::string error;
        ASSERT_TRUE(Engine::AtomicFile::Write(GameFolder() / "current.sav", c.content, error)) << error;

        Opened opened = Open(services, "save_data");
        ASSERT_EQ(opened.status, SavedGameStatus::Success);  // behaves as a new, empty saved game
        Read read = ReadData(services, opened.game);
        EXPECT_EQ(read.status, SavedGameStatus::Success);
        EXPECT_TRUE(read.data.empty());
        // The damaged file is renamed, not deleted, and under its new name it no longer counts as
        // a version. Its bytes are compared below to show that nothing was lost.
        EXPECT_EQ(FilesInGame(), std::vector<std::string>{"current.sav.corrupt"});
        std::string kept;
        ASSERT_TRUE(Engine::AtomicFile::Read(GameFolder() / "current.sav.corrupt", kept));
        EXPECT_EQ(kept, c.content);

        // The next save writes a good copy again.
        ASSERT_EQ(Commit(services, opened.game, Ticks{9}, "fresh"), SavedGameStatus::Success);
        // Opening again makes the service choose among the files once more, now with the .corrupt
        // file lying beside the good copy.
        EXPECT_EQ(ToText(ReadData(services, Open(services, "save_data").game).data), "fresh");
    }
}

// Damage found while opening gives an empty saved game, but damage that appears after opening must
// be reported. Success with no data would look like a game that was never written.
TEST_F(DesktopGameServicesTest, ADamagedCurrentCopyReadAfterOpeningIsAReadError) {
    DesktopGameServices services(Cloud());
    SignIn(services);
    Opened opened = Open(services, "save_data");
    ASSERT_EQ(Commit(services, opened.game, Ticks{3}, "good"), SavedGameStatus::Success);
    std::string error;
    ASSERT_TRUE(Engine::AtomicFile::Write(GameFolder() / "current.sav", "broken", error));
    Read read = ReadData(services, opened.game);
    EXPECT_EQ(read.status, SavedGameStatus::InternalError);
    EXPECT_TRUE(read.data.empty());
}

// ---- the fake ----

class FakeGameServicesTest : public ServicesFixture {
protected:
    // GoogleTest builds a new fixture for each test, so scripted results and recorded commits do
    // not carry over.
    FakeGameServices fake;
};

TEST_F(FakeGameServicesTest, ScriptedFailuresReachTheCallbacks) {
    fake.SetSignInResult(SignInStatus::NetworkError);
    std::vector<SignInStatus> signIns;
    // There is no Drain before the results are compared, so with its default timing the fake
    // answers without waiting for a frame. Each call uses the result set at that moment, which is
    // why the first stays NetworkError.
    fake.SignInSilently([&](SignInStatus s) { signIns.push_back(s); });
    fake.SetSignInResult(SignInStatus::Canceled);
    fake.SignInInteractively([&](SignInStatus s) { signIns.push_back(s); });
    EXPECT_EQ(signIns, (std::vector<SignInStatus>{SignInStatus::NetworkError, SignInStatus::Canceled}));
    EXPECT_EQ(fake.SilentSignIns(), 1);
    EXPECT_EQ(fake.InteractiveSignIns(), 1);

    fake.SetSavedGame("save_data", ToBytes("cloud"), {Ticks{5}, "d"});
    fake.SetReadResult(SavedGameStatus::NetworkError);
    // Opening works although both sign-ins failed: the fake does not tie one to the other, and
    // each kind of request follows its own scripted result.
    Opened opened = Open(fake, "save_data");
    ASSERT_EQ(opened.status, SavedGameStatus::Success);
    EXPECT_EQ(opened.game.playedTime, Ticks{5});
    Read read = ReadData(fake, opened.game);
    EXPECT_EQ(read.status, SavedGameStatus::NetworkError);
    EXPECT_TRUE(read.data.empty());  // a failed read hands out nothing

    fake.SetOpenResult(SavedGameStatus::InternalError);
    Opened refused = Open(fake, "save_data");
    EXPECT_EQ(refused.status, SavedGameStatus::InternalError);
    EXPECT_FALSE(refused.game.IsOpen());
}

TEST_F(FakeGameServicesTest, CommitsAreRecordedAndReadBack) {
    Opened opened = Open(fake, "save_data");
    ASSERT_EQ(Commit(fake, opened.game, Ticks{42}, "state"), SavedGameStatus::Success);
    ASSERT_EQ(fake.Commits().size(), 1u);
    EXPECT_EQ(fake.Commits()[0].update.playedTime, Ticks{42});
    EXPECT_EQ(fake.Commits()[0].update.description, "desc state");
    EXPECT_EQ(ToText(ReadData(fake, Open(fake, "save_data").game).data), "state");

    fake.SetCommitResult(SavedGameStatus::NetworkError);
    EXPECT_EQ(Commit(fake, opened.game, Ticks{43}, "lost"), SavedGameStatus::NetworkError);
    EXPECT_EQ(ToText(fake.SavedGameData("save_data")), "state");  // a failed commit changes nothing
    // The failed commit is recorded as well, so Commits counts attempts and not successes.
    EXPECT_EQ(fake.Commits().size(), 2u);
}

TEST_F(FakeGameServicesTest, AnswersComeWhenTheTimingSays) {
    struct Case {
        const char* what;
        Engine::AnswerTiming timing;
        int frames;
        // Number of drains made before the answer came; 0 means it arrived during the request
        // itself.
        int answeredAtDrain;  // -1: not by draining
        bool answeredWhenTold;
    };
    const Case cases[] = {
        {"at once", Engine::AnswerTiming::Immediately, 0, 0, true},
        {"after zero frames", Engine::AnswerTiming::AfterFrames, 0, 0, true},
        {"after one frame", Engine::AnswerTiming::AfterFrames, 1, 1, true},
        {"after three frames", Engine::AnswerTiming::AfterFrames, 3, 3, true},
        {"when told", Engine::AnswerTiming::WhenTold, 0, -1, true},
        {"never", Engine::AnswerTiming::Never, 0, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeGameServices services;
        services.SetTiming(c.timing, c.frames);
        int answers = 0;
        int answeredAt = -1;
        int drains = 0;
        services.SignInSilently([&](SignInStatus) {
            ++answers;
            answeredAt = drains;
        });
        // Stops at the first answer or after five drains, which leaves room beyond the longest
        // delay of three. With three frames the loop ends with drains at 3, while "when told" and
        // "never" use up all five and leave answeredAt at -1.
        while (!answers && drains < 5) {
            ++drains;
            Engine::MainThread::Drain();
        }
        // This has to be checked before AnswerPending, which makes the "when told" answer arrive
        // and overwrites answeredAt.
        EXPECT_EQ(answeredAt, c.answeredAtDrain);
        services.AnswerPending();
        // Further drains would bring out a second answer to the same request.
        for (int i = 0; i < 5; ++i) Engine::MainThread::Drain();
        EXPECT_EQ(answers, c.answeredWhenTold ? 1 : 0);  // never more than once
        EXPECT_EQ(services.PendingAnswers(), 0u);
    }
}

TEST_F(FakeGameServicesTest, LateAnswersOfAChainArriveFrameByFrameInARunningRuntime) {
    Engine::Runtime runtime;
    fake.SetSavedGame("save_data", ToBytes("cloud text"));
    // Each request waits two frames from the moment it is made. The open is answered in step 2,
    // the read requested there in step 4, so the text first shows at index 3 of the results.
    fake.SetTiming(Engine::AnswerTiming::AfterFrames, 2);
    std::optional<std::string> text;
    // The cloud copy's load: open, then read in the open's answer.
    fake.OpenSavedGame("save_data", [&](SavedGameStatus, const SavedGame& game) {
        fake.ReadSavedGameData(game, [&](SavedGameStatus, const Bytes& data) { text = ToText(data); });
    });
    std::vector<bool> answeredAfterStep;
    for (int i = 0; i < 5; ++i) {
        // Nothing here calls Drain directly, so the answers arrive only if the runtime's step
        // drains the main thread.
        runtime.Step(1.0f / 60);
        answeredAfterStep.push_back(text.has_value());
    }
    EXPECT_EQ(answeredAfterStep, (std::vector<bool>{false, false, false, true, true}));
    EXPECT_EQ(text, "cloud text");
}

TEST_F(FakeGameServicesTest, HeldAnswersIncludeRequestsMadeByEarlierAnswers) {
    fake.SetTiming(Engine::AnswerTiming::WhenTold);
    std::optional<SavedGameStatus> read;
    fake.OpenSavedGame("save_data", [&](SavedGameStatus, const SavedGame& game) {
        fake.ReadSavedGameData(game, [&](SavedGameStatus st, const Bytes&) { read = st; });
    });
    // Only the open is waiting, since the read is not requested until the open is answered.
    // AnswerPending must therefore also handle what is queued while it runs, and returns 2.
    EXPECT_EQ(fake.PendingAnswers(), 1u);
    EXPECT_EQ(fake.AnswerPending(), 2);
    EXPECT_EQ(read, SavedGameStatus::Success);
}

}  // namespace
