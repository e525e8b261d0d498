// A process killed in the middle of saving always leaves a main file (and backup) that loads.
#include <gtest/gtest.h>

#include <csignal>
#include <chrono>
#include <string>
#include <thread>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Saving/AesEncryption.h"
#include "Saving/LocalSaveLoad.h"
#include "SavingTestSupport.h"
#include "engine/Services/AtomicFile.h"
#include "engine/System/Random.h"

namespace {

using Kelbo::Saving::AesEncryption;
using Kelbo::Saving::CipherSettings;
using Kelbo::Saving::FileSaveLoad;
using Kelbo::Saving::LoadStatus;
using Kelbo::Saving::LocalSaveLoad;
using SavingTests::SampleRecord;

// Large enough that a write takes a while, so kills land inside writes as well as between them.
SampleRecord Payload(int count) {
    SampleRecord record = SavingTests::MakeRecord(count);
    record.Name.assign(512 * 1024, static_cast<char>('a' + count % 26));
    return record;
}

[[noreturn]] void SaveForever(const LocalSaveLoad<SampleRecord>& main, const LocalSaveLoad<SampleRecord>& backup,
                              int first, int readyPipe) {
    for (int i = first;; ++i) {
        if (!main.Save(Payload(i), backup)) ::_exit(2);
        if (::write(readyPipe, "x", 1) != 1) ::_exit(3);
    }
}

// Kills and reaps the writer if a failed assertion leaves it running.
struct ChildGuard {
    pid_t pid;
    ~ChildGuard() {
        if (pid > 0 && ::kill(pid, SIGKILL) == 0) ::waitpid(pid, nullptr, 0);
    }
};

// Waits up to `wait` (when watching, less as soon as a write is seen under way), then kills.
void KillDuringSave(pid_t child, const LocalSaveLoad<SampleRecord>& main, bool watch,
                    std::chrono::steady_clock::duration wait) {
    const std::string path = main.Path();
    const std::string temporary = Engine::AtomicFile::TemporaryName(path, 0, static_cast<long>(child)).string();
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (std::chrono::steady_clock::now() < deadline) {
        if (watch) {
            struct stat info {};
            if (::stat(temporary.c_str(), &info) == 0 && info.st_size > 0) break;
            if (::stat(path.c_str(), &info) == 0 && info.st_size < 512 * 1024) break;
        }
        std::this_thread::yield();
    }
    ASSERT_EQ(::kill(child, SIGKILL), 0);
}

TEST(SaveKill, KilledWriterAlwaysLeavesFilesThatLoad) {
    AesEncryption::SetSettings(CipherSettings{});
    SavingTests::ScratchFolder folder;
    FileSaveLoad files(folder.Path());
    LocalSaveLoad<SampleRecord> main("saved.data.kelbo", files);
    LocalSaveLoad<SampleRecord> backup("saved.data_backup.kelbo", files);
    ASSERT_TRUE(main.Save(Payload(0), backup));

    Engine::SeededRandom random(20240611);
    int next = 1;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            ::close(ready[0]);
            SaveForever(main, backup, next, ready[1]);
        }
        ChildGuard guard{child};
        ::close(ready[1]);
        // Two saves done: the second one's length tells how long a save takes.
        char byte = 0;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        const auto start = std::chrono::steady_clock::now();
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        const auto cycle = std::chrono::steady_clock::now() - start;
        // Odd rounds kill at a random moment of a save; even rounds as soon as a write is seen under way.
        const bool watch = round % 2 == 0;
        KillDuringSave(child, main, watch, watch ? 3 * cycle : cycle * random.Range(0, 1000) / 1000);
        ::close(ready[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        guard.pid = 0;
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped by itself";

        auto loaded = main.LoadWithStatus();
        ASSERT_EQ(loaded.Status, LoadStatus::Loaded) << loaded.Reason;
        EXPECT_GE(loaded.Data.Count, next);
        EXPECT_EQ(loaded.Data, Payload(loaded.Data.Count));
        auto kept = backup.LoadWithStatus();
        ASSERT_EQ(kept.Status, LoadStatus::Loaded) << kept.Reason;
        EXPECT_EQ(kept.Data, Payload(kept.Data.Count));
        EXPECT_LE(loaded.Data.Count - kept.Data.Count, 1);
        EXPECT_GE(loaded.Data.Count - kept.Data.Count, 0);
        next = loaded.Data.Count + 1;
    }
}

}  // namespace
