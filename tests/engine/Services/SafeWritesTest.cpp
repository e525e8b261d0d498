// No two writers share a temporary file, a link planted at one is never followed, and one game per data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/Services/AtomicFile.h"
#include "engine/Services/DataFolderLock.h"
#include "engine/Services/DesktopGameServices.h"
#include "engine/System/MainThread.h"

namespace {

namespace fs = std::filesystem;

// Owns a fresh directory for one test. Each test declares it first, so it is destroyed last, after
// any lock or service that still uses the directory.
class Scratch {
public:
    Scratch() {
        // mkdtemp wants a template that ends in six X characters and overwrites them in place with
        // a unique suffix, so it gets a writable copy.
        std::string pattern = (fs::temp_directory_path() / "station-safe-XXXXXX").string();
        std::vector<char> buffer(pattern.begin(), pattern.end());
        // The vector was filled from begin to end, which leaves out the terminator that mkdtemp
        // needs.
        buffer.push_back('\0');
        if (!::mkdtemp(buffer.data())) throw std::runtime_error("mkdtemp failed");
        path = buffer.data();
    }
    ~Scratch() {
        // The error_code overload keeps remove_all from throwing here, since an exception leaving
        // a destructor would end the process. Links are removed as links, not followed.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    fs::path path;
};

// A file that cannot be opened gives an empty string, so comparing the result with non-empty text
// also proves that the file exists.
std::string Slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Opening for writing follows a link, so tests use this for plain files only. The stream closes on
// return, so the text is readable right after.
void Put(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

// A victim file and links to it at the old shared temporary name and the first names this process tries.
std::vector<fs::path> PlantLinks(const fs::path& target, const fs::path& victim) {
    std::vector<fs::path> links;
    fs::path legacy = target;
    legacy += ".tmp";
    links.push_back(legacy);
    // With attempts 0, 1 and 2 taken, a writer has to get past three occupied names before it
    // finds a free one.
    for (int attempt = 0; attempt < 3; ++attempt) links.push_back(Engine::AtomicFile::TemporaryName(target, attempt));
    for (const fs::path& link : links) fs::create_symlink(victim, link);
    return links;
}

TEST(AtomicFile, ALinkAtATemporaryNameIsNeverFollowed) {
    Scratch scratch;
    const fs::path victim = scratch.path / "victim";
    Put(victim, "keep me");
    const fs::path target = scratch.path / "notifications.json";
    const std::vector<fs::path> links = PlantLinks(target, victim);

    std::string error;
    // Occupied names must not make the write fail: it has to move on to another name.
    ASSERT_TRUE(Engine::AtomicFile::Write(target, "new text", error)) << error;
    EXPECT_EQ(Slurp(target), "new text");
    EXPECT_EQ(Slurp(victim), "keep me");
    // If a planted link had been renamed over the target, the target would now be a link itself,
    // and reading it would show the victim's text.
    EXPECT_FALSE(fs::is_symlink(target));
    // The links must still stand, so the writer may not clear a name by deleting what this live
    // process has there. is_symlink looks at the link, not at what it points to.
    for (const fs::path& link : links) EXPECT_TRUE(fs::is_symlink(link)) << link;
}

TEST(AtomicFile, TemporaryNamesAreTheProcesssOwnAndNeverShared) {
    Scratch scratch;
    const fs::path target = scratch.path / "file";
    const std::string name = Engine::AtomicFile::TemporaryName(target, 0).filename().string();
    // The dots on both sides keep one process id from matching inside a longer one: ".12." is not
    // found in ".123.".
    EXPECT_NE(name.find("." + std::to_string(::getpid()) + "."), std::string::npos) << name;

    // Two temporaries open at once get two names.
    fs::path first, second;
    std::string error;
    // Returns an open descriptor, or a negative value on failure, and puts the chosen name in the
    // second argument. Both descriptors stay open, so the second call runs while the first file
    // exists.
    const int a = Engine::AtomicFile::CreateTemporary(target, first, error);
    const int b = Engine::AtomicFile::CreateTemporary(target, second, error);
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    EXPECT_NE(first, second);
    ::close(a);
    ::close(b);

    // Many writers at once: every write succeeds and the file holds one of them in full.
    fs::remove(first);
    // Both files go before the threads start, so that the directory scan at the end sees only what
    // Write leaves.
    fs::remove(second);
    std::vector<std::thread> writers;
    // One int for each writer, sized before the threads start. Separate ints may be written at
    // once without a lock, whereas vector<bool> packs its elements into shared words.
    std::vector<int> ok(8, 0);
    for (int i = 0; i < 8; ++i)
        writers.emplace_back([&, i] {
            // Each thread has its own error text, because a shared string would be a data race.
            std::string why;
            for (int n = 0; n < 20; ++n)
                ok[i] += Engine::AtomicFile::Write(target, std::string(1000, static_cast<char>('a' + i)), why);
        });
    // Joining makes the counts in ok safe to read and ensures no writer is still replacing the
    // file.
    for (auto& w : writers) w.join();
    for (int i = 0; i < 8; ++i) EXPECT_EQ(ok[i], 20) << i;
    const std::string text = Slurp(target);
    ASSERT_EQ(text.size(), 1000u);
    // Writer 0 writes only "a" and writer 7 only "h". Which one comes last is open, but a file
    // mixing two of them would differ from a run of its first letter.
    EXPECT_EQ(text, std::string(1000, text[0]));
    // The target is called "file", without an extension, while temporary names contain dots. Any
    // entry with an extension is therefore a temporary that was not cleaned up.
    for (const auto& entry : fs::directory_iterator(scratch.path))
        EXPECT_EQ(entry.path().extension(), "") << "left behind: " << entry.path();
}

TEST(AtomicFile, ACopyNeverReplacesAFileOrFollowsALink) {
    Scratch scratch;
    const fs::path source = scratch.path / "save";
    const fs::path victim = scratch.path / "victim";
    Put(source, "progress");
    Put(victim, "keep me");
    std::string error;
    fs::create_symlink(victim, scratch.path / "linked");
    // The link is refused although its name is not the victim's own. The next call tries the
    // victim directly, and the one text check after both covers either way of overwriting it.
    EXPECT_FALSE(Engine::AtomicFile::CopyNew(source, scratch.path / "linked", error));
    EXPECT_FALSE(Engine::AtomicFile::CopyNew(source, victim, error));
    EXPECT_EQ(Slurp(victim), "keep me");
    ASSERT_TRUE(Engine::AtomicFile::CopyNew(source, scratch.path / "kept", error)) << error;
    EXPECT_EQ(Slurp(scratch.path / "kept"), "progress");
}

// A writer killed in the middle of a write leaves its temporary file; the next process to write the file removes
// it, and leaves alone what a running writer holds and every other name.
TEST(AtomicFile, TemporariesLeftByWritersThatAreGoneAreRemoved) {
    Scratch scratch;
    const fs::path target = scratch.path / "saved.data.kelbo";
    // A child that ends at once supplies a process id that was real but no longer runs.
    const pid_t gone = ::fork();
    ASSERT_GE(gone, 0);
    // _exit skips destructors, so the child does not delete the scratch directory that the parent
    // still uses.
    if (gone == 0) ::_exit(0);
    // Until it is waited for, an ended child still occupies its process id and could pass for a
    // running writer.
    ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);

    const fs::path victim = scratch.path / "victim";
    Put(victim, "keep me");
    const fs::path left = Engine::AtomicFile::TemporaryName(target, 0, gone);
    const fs::path leftLink = Engine::AtomicFile::TemporaryName(target, 1, gone);
    const fs::path running = Engine::AtomicFile::TemporaryName(target, 0, 1);  // init never ends
    // Has the shape of a temporary name, but with "x" where the process id would be, so it must
    // not be taken for one.
    const fs::path other = scratch.path / "saved.data.kelbo.x.0.tmp";
    // Belongs to the ended process but to another target, whose name is the beginning of this one.
    // Matching only on the prefix "saved.data" would mix the two up.
    const fs::path otherFile = Engine::AtomicFile::TemporaryName(scratch.path / "saved.data", 0, gone);
    Put(left, "half a save");
    fs::create_symlink(victim, leftLink);
    for (const fs::path& kept : {running, other, otherFile}) Put(kept, "x");

    std::string error;
    ASSERT_TRUE(Engine::AtomicFile::Write(target, "a save", error)) << error;
    EXPECT_FALSE(fs::exists(left));
    // exists() follows links and would report on the victim, so the check for the link itself
    // needs is_symlink.
    EXPECT_FALSE(fs::is_symlink(leftLink));
    // Cleaning up the leftover link must remove the link and not touch the file behind it.
    EXPECT_EQ(Slurp(victim), "keep me");
    for (const fs::path& kept : {running, other, otherFile}) EXPECT_TRUE(fs::exists(kept)) << kept;
    EXPECT_EQ(Slurp(target), "a save");
}

TEST(DesktopGameServices, ACommitDoesNotFollowALinkAtItsTemporaryName) {
    Scratch scratch;
    const fs::path victim = scratch.path / "victim";
    Put(victim, "keep me");
    fs::create_directories(scratch.path / "cloud" / "save_data");
    // The save's folder has to exist before links can be created in it, hence the
    // create_directories call ahead of this.
    const std::vector<fs::path> links = PlantLinks(scratch.path / "cloud" / "save_data" / "current.sav", victim);

    Engine::DesktopGameServices services(scratch.path / "cloud");
    services.SignInSilently(nullptr);
    Engine::SavedGame game;
    // Starts as a failure, so a callback that never runs cannot pass for success.
    Engine::SavedGameStatus opened = Engine::SavedGameStatus::InternalError;
    services.OpenSavedGame("save_data", [&](Engine::SavedGameStatus s, const Engine::SavedGame& g) {
        opened = s;
        // Copied out because the commit further down needs the game after this callback has
        // returned.
        game = g;
    });
    Engine::MainThread::Drain();
    ASSERT_EQ(opened, Engine::SavedGameStatus::Success);
    Engine::SavedGameStatus committed = Engine::SavedGameStatus::InternalError;
    const std::string text = R"({"SystemInfo":{}})";
    services.CommitUpdate(game, {Engine::Ticks{5}, "d"}, Engine::Bytes(text.begin(), text.end()),
                          [&](Engine::SavedGameStatus s) { committed = s; });
    Engine::MainThread::Drain();
    EXPECT_EQ(committed, Engine::SavedGameStatus::Success);
    EXPECT_EQ(Slurp(victim), "keep me");
    // Asks only that the committed text is somewhere in the file, so it does not depend on what is
    // stored around it.
    EXPECT_NE(Slurp(scratch.path / "cloud" / "save_data" / "current.sav").find(text), std::string::npos);
}

TEST(DataFolderLock, ASecondHolderIsRefusedNamingTheFolderUntilTheFirstLetsGo) {
    Scratch scratch;
    Engine::DataFolderLock first;
    std::string error;
    ASSERT_TRUE(first.Acquire(scratch.path, error)) << error;
    EXPECT_TRUE(first.IsHeld());

    // A second lock object in the same process must be refused too. A lock owned by the process as
    // a whole, such as a POSIX fcntl record lock, would let it through.
    Engine::DataFolderLock second;
    EXPECT_FALSE(second.Acquire(scratch.path, error));
    EXPECT_FALSE(second.IsHeld());
    EXPECT_NE(error.find(scratch.path.string()), std::string::npos) << error;
    EXPECT_NE(error.find("another instance"), std::string::npos) << error;

    // Another process is refused too, at once.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child reports through its exit code: 0 if it got the lock, 7 if it was refused. _exit
    // also skips the destructors of the inherited lock and scratch directory, which belong to the
    // parent.
    if (child == 0) {
        Engine::DataFolderLock other;
        std::string why;
        ::_exit(other.Acquire(scratch.path, why) ? 0 : 7);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The exit code means something only after a normal exit, so a child killed by a signal stops
    // the test here.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 7);

    // The object refused earlier is used again, which shows that a failed Acquire leaves it able
    // to take the lock later.
    first.Release();
    EXPECT_TRUE(second.Acquire(scratch.path, error)) << error;
}

TEST(DataFolderLock, ALinkAtTheLockFileIsNotFollowed) {
    Scratch scratch;
    const fs::path victim = scratch.path / "victim";
    Put(victim, "keep me");
    // The link leads to an existing, writable file, so opening it would work if links were
    // followed. The refusal has to come from the link itself.
    fs::create_symlink(victim, scratch.path / Engine::DataFolderLock::FileName);
    Engine::DataFolderLock lock;
    std::string error;
    EXPECT_FALSE(lock.Acquire(scratch.path, error));
    EXPECT_EQ(Slurp(victim), "keep me");
}

}  // namespace
