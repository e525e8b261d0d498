// Save files of one record type: round trips, damaged files moved aside, the backup, write errors, async forms.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string>
#include <thread>

#include <sys/stat.h>

#include "Saving/AesEncryption.h"
#include "Saving/FileSaveLoad.h"
#include "Saving/LocalSaveLoad.h"
#include "SavingTestSupport.h"
#include "engine/Core/Application.h"

namespace {

using Kelbo::Saving::AesEncryption;
using Kelbo::Saving::CipherSettings;
using Kelbo::Saving::FileSaveLoad;
using Kelbo::Saving::LoadStatus;
using Kelbo::Saving::LocalSaveLoad;
using SavingTests::MakeRecord;
using SavingTests::ReadText;
using SavingTests::SampleRecord;
using SavingTests::WriteText;
namespace fs = std::filesystem;

// A default Flag becomes {"IsNew":false}, the 15-byte text whose ciphertext is pinned in the
// cipher test, so the file's content can be compared character by character.
struct Flag {
    bool IsNew = false;
};
ENGINE_JSON_RECORD(Flag, IsNew)

struct Small {
    int a = 0;
};
ENGINE_JSON_RECORD(Small, a)

class LocalSaveLoadTest : public ::testing::Test {
protected:
    void SetUp() override { AesEncryption::SetSettings(CipherSettings{}); }
    void TearDown() override { AesEncryption::SetSettings(CipherSettings{}); }

    // The order of these members matters: they are built from top to bottom, files needs the
    // folder's path, and both savers need files. They are destroyed in reverse, so the folder goes
    // last.
    SavingTests::ScratchFolder folder;
    FileSaveLoad files{folder.Path()};
    LocalSaveLoad<SampleRecord> main{"saved.data.kelbo", files};
    LocalSaveLoad<SampleRecord> backup{"saved.data_backup.kelbo", files};
};

TEST_F(LocalSaveLoadTest, FileIsOneLineOfBase64ThatOtherImplementationsShare) {
    LocalSaveLoad<Flag> flag("flag.kelbo", files);
    ASSERT_TRUE(flag.Save(Flag{}));
    // Exact equality also shows that no line break or byte order mark is written, though both are
    // accepted when reading.
    EXPECT_EQ(ReadText(files.PathOf("flag.kelbo")), "EL/lmWfEKxacHWAhBb192A==");

    // Written elsewhere (the OpenSSL command line): with and without a final line break or a byte order mark.
    const std::string written[] = {"Z9Z48NRoFLKoUr5lOiqaHw==", "Z9Z48NRoFLKoUr5lOiqaHw==\r\n",
                                   "\xEF\xBB\xBFZ9Z48NRoFLKoUr5lOiqaHw=="};
    for (const std::string& text : written) {
        WriteText(files.PathOf("small.kelbo"), text);
        auto result = LocalSaveLoad<Small>("small.kelbo", files).LoadWithStatus();
        EXPECT_EQ(result.Status, LoadStatus::Loaded) << result.Reason;
        // The default of a is 0, so a load that quietly gave an empty record would not pass.
        EXPECT_EQ(result.Data.a, 1);
    }
}

TEST_F(LocalSaveLoadTest, RecordRoundTripsExactly) {
    SampleRecord record = MakeRecord(7);
    record.Money = 1e300;
    // The largest 64-bit integer does not fit a double exactly, so a number that passed through
    // one on its way to or from JSON would come back changed. The name adds non-ASCII characters
    // and quotes that need escaping.
    record.Stamp = std::numeric_limits<std::int64_t>::max();
    record.Name = "Gare \xC3\xA9t\xC3\xA9 \"quoted\"";
    ASSERT_TRUE(main.Save(record));
    auto result = main.LoadWithStatus();
    EXPECT_EQ(result.Status, LoadStatus::Loaded);
    EXPECT_EQ(result.Data, record);
    EXPECT_EQ(main.Load(), record);
    // The new content goes through a temporary file, which must be gone once the save has
    // succeeded.
    EXPECT_FALSE(fs::exists(Engine::AtomicFile::TemporaryName(main.Path(), 0)));
}

TEST_F(LocalSaveLoadTest, DefaultFolderIsTheDataFolder) {
    const std::string previous = Engine::Application::PersistentDataPath();
    Engine::Application::SetPersistentDataPath(folder.Path() + "/data");
    LocalSaveLoad<SampleRecord> inDataFolder("saved.data.kelbo");
    // Put back right after construction, since the path is shared by the whole process. The checks
    // below therefore also show that the folder is fixed when the object is made and not looked up
    // at each save.
    Engine::Application::SetPersistentDataPath(previous);
    EXPECT_EQ(inDataFolder.Path(), folder.Path() + "/data/saved.data.kelbo");
    ASSERT_TRUE(inDataFolder.Save(MakeRecord(3)));  // creates the folder
    EXPECT_EQ(inDataFolder.Load(), MakeRecord(3));
}

TEST_F(LocalSaveLoadTest, MissingFileIsTheEmptyRecordAndCreatesNothing) {
    SavingTests::LogRecorder log;
    auto result = main.LoadWithStatus();
    EXPECT_EQ(result.Status, LoadStatus::Missing);
    EXPECT_EQ(result.Data, SampleRecord{});
    EXPECT_TRUE(fs::is_empty(folder.Path()));
    // A missing file is the normal state before the first save, so nothing is logged, unlike for a
    // damaged one.
    EXPECT_TRUE(log.Lines().empty()) << log.All();
    EXPECT_EQ(files.Load("saved.data.kelbo"), std::nullopt);
}

TEST_F(LocalSaveLoadTest, DamagedFileLoadsEmptyWithTheReasonLoggedAndIsMovedAside) {
    const std::string good = AesEncryption::Encrypt(Engine::ToJsonText(MakeRecord(1)));
    // Long enough that the ciphertext can be cut after several whole blocks and still lack most of
    // the record.
    const std::string longGood = [] {
        SampleRecord big = MakeRecord(2);
        big.Name = std::string(500, 'x');
        return AesEncryption::Encrypt(Engine::ToJsonText(big));
    }();
    // These settings serve only to make a text under another key. The defaults must be back before
    // the loop, or the other cases would be read with the wrong key too.
    AesEncryption::SetSettings(CipherSettings{"another password", "another salt", "another IV 16 by"});
    const std::string otherKey = AesEncryption::Encrypt(Engine::ToJsonText(MakeRecord(1)));
    AesEncryption::SetSettings(CipherSettings{});

    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    };
    // Bad Base64 and partial blocks fail to decode; whole blocks decipher to something, and the
    // JSON parser then refuses it. A cut at 24 characters leaves 18 bytes, not a whole block,
    // while 64 characters leave 48 bytes, exactly three. A wrong key and an empty file also get as
    // far as the parser.
    const Case cases[] = {
        {"bad Base64", "this is not Base64!", "failed to decode"},
        {"bad padding", good.substr(0, good.size() - 2) + "=A", "failed to decode"},
        {"wrong key", otherKey, "failed to parse"},
        {"truncated inside a block", longGood.substr(0, 24), "failed to decode"},
        {"truncated at a block boundary", longGood.substr(0, 64), "failed to parse"},
        {"not JSON", AesEncryption::Encrypt("hello"), "failed to parse"},
        {"JSON of another shape", AesEncryption::Encrypt("[1,2,3]"), "failed to parse"},
        {"a field of the wrong type", AesEncryption::Encrypt("{\"Count\":\"many\"}"), "failed to parse"},
        {"empty file", "", "failed to parse"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteText(main.Path(), c.text);
        SavingTests::LogRecorder log;
        auto result = main.LoadWithStatus();
        EXPECT_EQ(result.Status, LoadStatus::Damaged);
        EXPECT_EQ(result.Data, SampleRecord{});
        EXPECT_NE(result.Reason.find(c.reason), std::string::npos) << result.Reason;
        EXPECT_TRUE(log.Contains(main.Path()) && log.Contains(result.Reason)) << log.All();
        ASSERT_EQ(result.MovedTo, main.Path() + ".damaged-1");
        // The moved file keeps the damaged text byte for byte, so it can still be examined.
        EXPECT_EQ(ReadText(result.MovedTo), c.text);
        EXPECT_FALSE(fs::exists(main.Path()));
        // The damage is reported once: after the move the path is free, and the next load finds no
        // file.
        EXPECT_EQ(main.LoadWithStatus().Status, LoadStatus::Missing);
        // Without this the next case would be moved to ".damaged-2", and the check of the name
        // would fail.
        fs::remove(result.MovedTo);
    }
}

TEST_F(LocalSaveLoadTest, MovingAsideNeverReplacesAnEarlierDamagedFile) {
    WriteText(main.Path() + ".damaged-1", "first");
    WriteText(main.Path(), "second");
    // An ordinary load is enough to move the file aside, and it takes the next free number, 2,
    // because 1 is in use.
    EXPECT_EQ(main.Load(), SampleRecord{});
    EXPECT_EQ(ReadText(main.Path() + ".damaged-1"), "first");
    EXPECT_EQ(ReadText(main.Path() + ".damaged-2"), "second");
}

TEST_F(LocalSaveLoadTest, FileTheStorageRefusesIsMovedAsideNotLost) {
    // A folder where the file should be: it opens but cannot be read.
    fs::create_directory(main.Path());
    WriteText(main.Path() + "/inside", "kept");
    // The lower layer throws when the storage refuses a read; the load below turns that into the
    // Damaged status with a reason, so its callers need not catch anything.
    EXPECT_THROW(files.Load("saved.data.kelbo"), std::runtime_error);

    SavingTests::LogRecorder log;
    auto result = main.LoadWithStatus();
    EXPECT_EQ(result.Status, LoadStatus::Damaged);
    EXPECT_NE(result.Reason.find("refused"), std::string::npos) << result.Reason;
    EXPECT_TRUE(log.Contains(result.Reason)) << log.All();
    // The folder is moved with its content, and its old name becomes free, which lets the save
    // below create a regular file there.
    EXPECT_EQ(ReadText(result.MovedTo + "/inside"), "kept");
    EXPECT_TRUE(main.Save(MakeRecord(4)));
    EXPECT_EQ(main.Load(), MakeRecord(4));
}

TEST_F(LocalSaveLoadTest, BackupHoldsThePreviousGoodSave) {
    ASSERT_TRUE(main.Save(MakeRecord(1), backup));
    // The first save replaces nothing, so there is no earlier copy to keep and no backup is made.
    EXPECT_EQ(backup.LoadWithStatus().Status, LoadStatus::Missing);

    // The backup stays one save behind: after i = 4 the main file holds record 4 and the backup
    // record 3.
    for (int i = 2; i <= 4; ++i) {
        ASSERT_TRUE(main.Save(MakeRecord(i), backup));
        EXPECT_EQ(main.Load(), MakeRecord(i));
        EXPECT_EQ(backup.Load(), MakeRecord(i - 1));
    }

    // Losing the main file loses one save: the backup has the one before.
    fs::remove(main.Path());
    EXPECT_EQ(backup.Load(), MakeRecord(3));
    ASSERT_TRUE(main.Save(MakeRecord(5), backup));
    EXPECT_EQ(backup.Load(), MakeRecord(3));  // no good main copy to keep: the backup stays

    // A main copy that no longer loads is never made the backup, and is kept aside.
    WriteText(main.Path(), "garbage");
    ASSERT_TRUE(main.Save(MakeRecord(6), backup));
    EXPECT_EQ(main.Load(), MakeRecord(6));
    EXPECT_EQ(backup.Load(), MakeRecord(3));
    // Here it is the save, not a load, that found the main copy unreadable and moved it aside
    // before writing the new one.
    EXPECT_EQ(ReadText(main.Path() + ".damaged-1"), "garbage");
}

// The copy being replaced is already on the disk: it becomes the backup as it is, not written a second time.
TEST_F(LocalSaveLoadTest, TheReplacedCopyBecomesTheBackupWithoutBeingWrittenAgain) {
    ASSERT_TRUE(main.Save(MakeRecord(1), backup));
    struct stat before {};
    // Taken before the second save, to recognise the same file later by its inode number whatever
    // its name is.
    ASSERT_EQ(::stat(main.Path().c_str(), &before), 0);
    ASSERT_TRUE(main.Save(MakeRecord(2), backup));
    struct stat kept {};
    struct stat now {};
    ASSERT_EQ(::stat(backup.Path().c_str(), &kept), 0);
    ASSERT_EQ(::stat(main.Path().c_str(), &now), 0);
    // The same inode under the backup's name means the old file itself was kept; a copy of its
    // content would have a new number.
    EXPECT_EQ(kept.st_ino, before.st_ino);
    // The main file has to be a new one. Writing into the old inode would change the backup as
    // well, since both names led to it during the save.
    EXPECT_NE(now.st_ino, before.st_ino);
    EXPECT_EQ(kept.st_nlink, 1u);  // two names for one file only while the new save is written
    EXPECT_EQ(backup.Load(), MakeRecord(1));
    EXPECT_EQ(main.Load(), MakeRecord(2));
}

TEST_F(LocalSaveLoadTest, FailedBackupWriteIsLoggedAndTheMainSaveStillHappens) {
    ASSERT_TRUE(main.Save(MakeRecord(1), backup));
    SavingTests::BlockTemporaryNames(backup.Path());  // the backup's temporary file cannot be made
    SavingTests::LogRecorder log;
    // The result speaks for the main file alone; a backup that could not be made appears only in
    // the log.
    EXPECT_TRUE(main.Save(MakeRecord(2), backup));
    EXPECT_EQ(main.Load(), MakeRecord(2));
    EXPECT_TRUE(log.Contains(backup.Path())) << log.All();
}

TEST_F(LocalSaveLoadTest, WriteErrorReturnsFalseAndLeavesTheOldFile) {
    ASSERT_TRUE(main.Save(MakeRecord(1)));
    SavingTests::BlockTemporaryNames(main.Path());
    {
        SavingTests::LogRecorder log;
        EXPECT_FALSE(main.Save(MakeRecord(2)));
        // The form with a backup fails in the same way when the main file cannot be written.
        EXPECT_FALSE(main.Save(MakeRecord(2), backup));
        EXPECT_TRUE(log.Contains("could not write save file " + main.Path())) << log.All();
    }
    // The old save is still whole, because new content goes to a temporary name first and the main
    // file is not touched until that has worked.
    EXPECT_EQ(main.Load(), MakeRecord(1));

    // A folder that cannot exist: its parent is a file.
    WriteText(folder.File("plain-file"), "x");
    // Making the object for an impossible folder succeeds; the problem shows only when something
    // is saved.
    LocalSaveLoad<SampleRecord> nowhere("saved.data.kelbo", FileSaveLoad(folder.File("plain-file") + "/sub"));
    SavingTests::LogRecorder log;
    EXPECT_FALSE(nowhere.Save(MakeRecord(1)));
    EXPECT_TRUE(log.Contains("cannot create the folder")) << log.All();

    // A record that cannot become JSON text (bytes that are not UTF-8).
    SampleRecord bad = MakeRecord(3);
    bad.Name = "\xFF\xFE";
    EXPECT_FALSE(main.Save(bad));
    EXPECT_EQ(main.Load(), MakeRecord(1));
}

TEST_F(LocalSaveLoadTest, AsyncFormsCompleteOnTheMainThreadInCallOrder) {
    // Runs whatever earlier tests left in the main-thread queue, so that the completions seen
    // below belong to this test.
    Engine::MainThread::Drain();
    const auto testThread = std::this_thread::get_id();

    auto saved = main.SaveAsync(MakeRecord(1));
    EXPECT_FALSE(saved->IsDone());  // completion waits for the main-thread queue
    std::thread::id completedOn;
    saved->Completed.Add([&] { completedOn = std::this_thread::get_id(); });
    ASSERT_TRUE(SavingTests::Await(saved));
    EXPECT_TRUE(saved->Result());
    // A default thread id matches no running thread, so this also fails if the callback was never
    // called.
    EXPECT_EQ(completedOn, testThread);

    // All three are queued before any is awaited, so the results depend on the order of the calls:
    // the loads must already see record 2 in the main file and record 1 in the backup.
    auto withBackup = main.SaveAsync(MakeRecord(2), backup);
    auto loaded = main.LoadAsync();
    auto loadedBackup = backup.LoadAsync();
    ASSERT_TRUE(SavingTests::Await(withBackup) && SavingTests::Await(loaded) && SavingTests::Await(loadedBackup));
    EXPECT_TRUE(withBackup->Result());
    EXPECT_EQ(loaded->Result().Status, LoadStatus::Loaded);
    EXPECT_EQ(loaded->Result().Data, MakeRecord(2));
    EXPECT_EQ(loadedBackup->Result().Data, MakeRecord(1));

    // A synchronous save after a queued one lands last.
    main.SaveAsync(MakeRecord(3));
    // If the queued save of record 3 could still run after this one, the load below would give 3
    // instead of 4.
    ASSERT_TRUE(main.Save(MakeRecord(4)));
    EXPECT_EQ(main.Load(), MakeRecord(4));

    WriteText(main.Path(), "garbage");
    auto damaged = main.LoadAsync();
    ASSERT_TRUE(SavingTests::Await(damaged));
    EXPECT_EQ(damaged->Result().Status, LoadStatus::Damaged);
    EXPECT_EQ(damaged->Result().Data, SampleRecord{});
    EXPECT_EQ(ReadText(damaged->Result().MovedTo), "garbage");

    LocalSaveLoad<SampleRecord> nowhere("x", FileSaveLoad(main.Path() + "/no/such"));
    // The load above moved the damaged file away, so the path is free again. A regular file there
    // makes it impossible to create the folder below it, and it has to be in place before the save
    // is queued.
    WriteText(main.Path(), "file, not a folder");
    auto failed = nowhere.SaveAsync(MakeRecord(1));
    ASSERT_TRUE(SavingTests::Await(failed));
    // The failure arrives as a false result of a completed operation, just as the synchronous form
    // returns it.
    EXPECT_FALSE(failed->Result());
    // Leaves the shared queue empty for the next test, including completions that were not awaited
    // here.
    Engine::MainThread::Drain();
}

}  // namespace
