// Which save the game starts from: the local files (missing, damaged, refused, older or newer, another game,
// old and new save formats) against the cloud copy (newer, older, another game, unreadable, silent, signed out),
// each run through the real files, the sign-in and the cloud copy of the game services.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Game/Core/World/GameCurrency.h"
#include "Game/Core/World/WorldState.h"
#include "Game/Core/World/WorldTime.h"
#include "OnlineServices/CloudSave.h"
#include "Saving/AesEncryption.h"
#include "game/SaveFlow/SaveFlowTestSupport.h"

namespace SaveFlowTests {
namespace {

enum class Local { Missing, Record, Garbage, Refused };
enum class Cloud { Empty, Record, Garbage, ReadFails, NeverAnswers, SignInFails };

struct Copy {
    Local kind = Local::Missing;
    GameInfoStateData record{};
};

struct Case {
    const char* name;
    Copy main;
    Copy backup;
    Cloud cloud;
    GameInfoStateData cloudRecord{};
    // The game started: its GUID (empty: a new game's fresh one) and gems.
    std::string guid;
    int gems = 0;
    bool adRemovalKept = false;
};

const GameInfoStateData A1 = Played(GuidA, 100, SavedAt, 11);
const GameInfoStateData A2 = Played(GuidA, 120, SavedAt + Hour, 12);  // the same game, saved later
const GameInfoStateData A0 = Played(GuidA, 90, SavedAt - Hour, 13);   // the same game, saved earlier
const GameInfoStateData BLong = Played(GuidB, 5000, SavedAt - Hour, 21);
const GameInfoStateData BShort = Played(GuidB, 50, SavedAt + 2 * Hour, 22);
const GameInfoStateData Newer = Played(GuidA, 300, SavedAt, 31, 102);
const GameInfoStateData Short = Played(GuidA, 1, SavedAt, 41);

GameInfoStateData OldFormat() {
    GameInfoStateData record = Played(GuidA, 300, SavedAt, 77, 100);
    record.Purchases.DisabledAds = {true, 3};
    record.World.Currency.Money = Kelbo::ScientificNotation::ScientificNotationData(999999.0);
    record.TutorialInfo.IsTutorialCompleted = true;
    return record;
}

void WriteCopy(const DataFolder& folder, const std::string& name, const Copy& copy) {
    switch (copy.kind) {
        case Local::Missing: break;
        case Local::Record: folder.Write(name, copy.record); break;
        case Local::Garbage: SavingTests::WriteText(folder.File(name), "not a save at all"); break;
        // A file the storage cannot read: a folder where the file should be.
        case Local::Refused: std::filesystem::create_directories(folder.File(name) + "/inside"); break;
    }
}

TEST(StartupLoad, ChoosesTheCopyToResumeFrom) {
    const Case cases[] = {
        {"no save anywhere: a new game", {}, {}, Cloud::Empty, {}, "", 0},
        {"the main file", {Local::Record, A1}, {}, Cloud::Empty, {}, GuidA, 11},
        {"main damaged, the backup is taken", {Local::Garbage}, {Local::Record, A1}, Cloud::Empty, {}, GuidA, 11},
        {"main refused by the storage, the backup is taken", {Local::Refused}, {Local::Record, A1}, Cloud::Empty, {},
         GuidA, 11},
        {"main damaged and no backup: a new game", {Local::Garbage}, {}, Cloud::Empty, {}, "", 0},
        {"the backup of the same game saved later", {Local::Record, A1}, {Local::Record, A2}, Cloud::Empty, {}, GuidA,
         12},
        {"the backup of the same game saved earlier", {Local::Record, A2}, {Local::Record, A1}, Cloud::Empty, {},
         GuidA, 12},
        {"the backup of another game, saved later", {Local::Record, A1}, {Local::Record, BShort}, Cloud::Empty, {},
         GuidA, 11},
        {"an older save format: a new game with the gems and ad removal", {Local::Record, OldFormat()}, {},
         Cloud::Empty, {}, "", 77, true},
        {"a newer save format is read as it is", {Local::Record, Newer}, {}, Cloud::Empty, {}, GuidA, 31},
        {"under two seconds played: a new game", {Local::Record, Short}, {}, Cloud::Empty, {}, "", 0},
        {"cloud: the same game saved later", {Local::Record, A1}, {}, Cloud::Record, A2, GuidA, 12},
        {"cloud: the same game saved earlier", {Local::Record, A1}, {}, Cloud::Record, A0, GuidA, 11},
        {"cloud: another game played longer", {Local::Record, A1}, {}, Cloud::Record, BLong, GuidB, 21},
        {"cloud: another game played less", {Local::Record, A1}, {}, Cloud::Record, BShort, GuidA, 11},
        {"cloud only, as on a new device", {}, {}, Cloud::Record, BLong, GuidB, 21},
        {"cloud: the read fails", {Local::Record, A1}, {}, Cloud::ReadFails, BLong, GuidA, 11},
        {"cloud: not a save record", {Local::Record, A1}, {}, Cloud::Garbage, {}, GuidA, 11},
        {"cloud: never answers", {Local::Record, A1}, {}, Cloud::NeverAnswers, BLong, GuidA, 11},
        {"not signed in", {Local::Record, A1}, {}, Cloud::SignInFails, BLong, GuidA, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataFolder folder;
        Platform platform;
        WriteCopy(folder, MainFile, c.main);
        WriteCopy(folder, BackupFile, c.backup);
        if (c.cloud == Cloud::Garbage) platform.SetCloud("{\"SystemInfo\":");
        if (c.cloud == Cloud::Record || c.cloud == Cloud::ReadFails || c.cloud == Cloud::NeverAnswers ||
            c.cloud == Cloud::SignInFails)
            platform.SetCloud(Text(c.cloudRecord));
        if (c.cloud == Cloud::ReadFails) platform.fake->SetReadResult(Engine::SavedGameStatus::NetworkError);
        if (c.cloud == Cloud::SignInFails) platform.fake->SetSignInResult(Engine::SignInStatus::NetworkError);
        if (c.cloud == Cloud::NeverAnswers) platform.fake->SetTiming(Engine::AnswerTiming::WhenTold);

        Session session(platform);
        if (c.cloud == Cloud::NeverAnswers) {
            EXPECT_EQ(platform.fake->AnswerPending(), 1);  // the sign-in answers; the cloud copy's requests never
        }
        ASSERT_TRUE(session.RunUntilLoaded());
        EXPECT_FALSE(session.saveLoad->IsLoading());

        if (c.guid.empty()) {
            EXPECT_EQ(session.Guid().size(), 36u);
            EXPECT_NE(session.Guid(), GuidA);
            EXPECT_NE(session.Guid(), GuidB);
            EXPECT_EQ(session.gameInfo->World()->Currency().Money().Value(), 1850.0);
            EXPECT_EQ(session.gameInfo->World()->WorldTime().Value(), (Engine::CivilTime{2000, 1, 1, 14, 5, 0, 0}));
            EXPECT_FALSE(session.gameInfo->TutorialInfo()->IsTutorialCompleted());
        } else {
            EXPECT_EQ(session.Guid(), c.guid);
        }
        EXPECT_EQ(session.Gems(), c.gems);
        const auto ads = session.gameInfo->GetStateData().Purchases.DisabledAds;
        EXPECT_EQ(ads.IsPurchased, c.adRemovalKept);
        EXPECT_EQ(ads.AdsCouponsCount, c.adRemovalKept ? 3 : 0);

        // A copy that did not load was moved aside as it was, not deleted and not written over.
        if (c.main.kind == Local::Garbage) {
            EXPECT_EQ(SavingTests::ReadText(folder.File(std::string(MainFile) + ".damaged-1")), "not a save at all");
        }
        if (c.main.kind == Local::Refused) {
            EXPECT_TRUE(std::filesystem::is_directory(folder.File(std::string(MainFile) + ".damaged-1/inside")));
        }
        // The backup is only ever read at start-up.
        if (c.backup.kind == Local::Record) {
            EXPECT_EQ(Text(folder.Read(BackupFile).Data), Text(c.backup.record));
        }
    }
}

// A cloud copy that keeps silent past its own time limit does not hold the start either.
TEST(StartupLoad, TheWaitForTheCloudIsBoundedEvenWithoutTheCloudCopysOwnLimit) {
    DataFolder folder;
    Platform platform;
    folder.Write(MainFile, A1);
    platform.SetCloud(Text(BLong));
    platform.fake->SetTiming(Engine::AnswerTiming::WhenTold);
    Session session(platform);
    auto* cloud = dynamic_cast<Kelbo::OnlineServices::CloudSave*>(session.services->CloudSaveLoad());
    ASSERT_NE(cloud, nullptr);
    cloud->SetLoadTimeLimit(1e9);
    session.saveLoad->SetCloudAnswerTimeLimit(4.0);
    platform.fake->AnswerPending();

    session.Play(3.5, 0.5f);
    EXPECT_FALSE(session.gameInfo->IsLoaded());
    ASSERT_TRUE(session.RunUntilLoaded(5.0));
    EXPECT_EQ(session.Guid(), GuidA);

    // The late answer changes nothing.
    platform.fake->AnswerPending();
    session.Play(1.0, 0.5f);
    EXPECT_EQ(session.Guid(), GuidA);
    EXPECT_EQ(session.Gems(), 11);
}

// The sign-in is waited for five times a second, then the start goes on without it.
TEST(StartupLoad, WaitsAtMostFiveSecondsForTheSignIn) {
    for (bool answers : {true, false}) {
        SCOPED_TRACE(answers ? "the sign-in answers after 2.5 s" : "the sign-in never answers");
        DataFolder folder;
        Platform platform;
        folder.Write(MainFile, A1);
        platform.SetCloud(Text(A2));
        platform.fake->SetTiming(Engine::AnswerTiming::WhenTold);
        Session session(platform);
        session.Play(2.5, 0.25f);
        if (answers) {
            platform.fake->SetTiming(Engine::AnswerTiming::Immediately);
            platform.fake->AnswerPending();
        }
        session.Play(2.25, 0.25f);
        EXPECT_EQ(session.gameInfo->IsLoaded(), answers);  // asked after the third wait, at 3 s
        ASSERT_TRUE(session.RunUntilLoaded(2.0, 0.25f));
        // Signed in, the cloud's later save of the same game wins; signed out, the local one is all there is.
        EXPECT_EQ(session.Gems(), answers ? 12 : 11);
        EXPECT_EQ(platform.fake->Opens(), answers ? 1 : 0);
    }
}

}  // namespace
}  // namespace SaveFlowTests

namespace SaveFlowTests {
namespace {

constexpr float Frame = 0.25f;

// The settings from the environment again when a test ends, however it ends.
struct CipherSettingsRestored {
    ~CipherSettingsRestored() { Kelbo::Saving::AesEncryption::ResetSettings(); }
};

// Files written with other cipher settings than the ones configured: the log says so in those words, and the
// files are moved aside, never deleted. A copy that is merely damaged does not say so.
TEST(StartupLoad, CopiesThatDoNotDecipherWithTheConfiguredSettingsAreNamedSo) {
    using Kelbo::Saving::AesEncryption;
    using Kelbo::Saving::CipherSettings;
    const std::string words =
        "no save copy deciphers with the configured STATION_SAVE_PASSWORD, STATION_SAVE_SALT "
        "and STATION_SAVE_IV settings";
    struct Case {
        const char* name;
        CipherSettings written;
        bool backup;         // a backup written with the same settings
        bool garbageBackup;  // a backup that is not enciphered text at all
        bool said;
    };
    CipherSettings otherPassword;
    otherPassword.password = "another";
    CipherSettings otherIv;
    otherIv.VIKey = "0123456789abcdef";
    const Case cases[] = {
        {"another password, both files", otherPassword, true, false, true},
        {"another initialisation vector, the main file only", otherIv, false, false, true},
        {"another password, beside a backup that is no cipher text", otherPassword, false, true, false},
        {"the configured settings", CipherSettings{}, true, false, false},
    };
    CipherSettingsRestored restored;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataFolder folder;
        Platform platform;
        AesEncryption::SetSettings(c.written);
        folder.Write(MainFile, Played(GuidA, 100, SavedAt, 11));
        if (c.backup) folder.Write(BackupFile, Played(GuidA, 90, SavedAt - Hour, 10));
        if (c.garbageBackup) SavingTests::WriteText(folder.File(BackupFile), "not a save at all");
        const std::string mainText = SavingTests::ReadText(folder.File(MainFile));
        AesEncryption::SetSettings(CipherSettings{});

        SavingTests::LogRecorder log;
        Session session(platform);
        ASSERT_TRUE(session.RunUntilLoaded(10.0, Frame));
        EXPECT_EQ(log.Contains(words), c.said) << log.All();
        if (c.written == CipherSettings{}) {
            EXPECT_EQ(session.Guid(), GuidA);
            continue;
        }
        EXPECT_NE(session.Guid(), GuidA);  // a new game: nothing could be read
        EXPECT_EQ(SavingTests::ReadText(folder.File(std::string(MainFile) + ".damaged-1")), mainText);
    }
}

}  // namespace
}  // namespace SaveFlowTests
