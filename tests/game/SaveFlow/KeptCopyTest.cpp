// Local progress is never replaced without a copy: when the start takes another game (a longer cloud game, a
// normalised old version, a fresh game), each local file holding progress of a game that is not played is kept
// aside first, and the log names the kept file in one line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "game/SaveFlow/SaveFlowTestSupport.h"

namespace SaveFlowTests {
namespace {

constexpr float Frame = 0.25f;

// The kept copies of a file in the folder.
std::vector<std::string> KeptCopies(const DataFolder& folder, const std::string& file) {
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(file + ".kept-", 0) == 0) kept.push_back(entry.path().string());
    }
    return kept;
}

TEST(KeptCopy, ProgressOfAGameNotPlayedIsKeptAsideBeforeItIsWrittenOver) {
    struct Case {
        const char* name;
        GameInfoStateData main;
        bool withBackup = false;
        GameInfoStateData backup{};
        bool withCloud = false;
        GameInfoStateData cloud{};
        std::string played;  // empty: a fresh game
        bool mainKept = false;
        bool backupKept = false;
    };
    const Case cases[] = {
        {"a longer cloud game of another player",
         Played(GuidA, 100, SavedAt, 11),
         false,
         {},
         true,
         Played(GuidB, 5000, SavedAt - Hour, 21),
         GuidB,
         true,
         false},
        {"an old version becomes a new game",
         Played(GuidA, 300, SavedAt, 77, 100),
         false,
         {},
         false,
         {},
         "",
         true,
         false},
        {"a backup of another game",
         Played(GuidA, 100, SavedAt, 11),
         true,
         Played(GuidB, 50, SavedAt + Hour, 22),
         false,
         {},
         GuidA,
         false,
         true},
        {"the cloud's later save of the same game", Played(GuidA, 100, SavedAt, 11), true,
         Played(GuidA, 90, SavedAt - Hour, 10), true, Played(GuidA, 120, SavedAt + Hour, 12), GuidA, false, false},
        {"the local game is played",
         Played(GuidA, 100, SavedAt, 11),
         false,
         {},
         true,
         Played(GuidB, 50, SavedAt + Hour, 22),
         GuidA,
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataFolder folder;
        Platform platform;
        folder.Write(MainFile, c.main);
        if (c.withBackup) folder.Write(BackupFile, c.backup);
        if (c.withCloud) platform.SetCloud(Text(c.cloud));
        const std::string mainText = SavingTests::ReadText(folder.File(MainFile));
        const std::string backupText = SavingTests::ReadText(folder.File(BackupFile));

        SavingTests::LogRecorder log;
        Session session(platform);
        ASSERT_TRUE(session.RunUntilLoaded(10.0, Frame));
        if (c.played.empty()) {
            EXPECT_NE(session.Guid(), GuidA);
            EXPECT_NE(session.Guid(), GuidB);
        } else {
            EXPECT_EQ(session.Guid(), c.played);
        }
        // Autosaves write over both local files.
        session.Play(40.0, Frame);
        ASSERT_EQ(folder.Read(BackupFile).Data.SystemInfo.Guid, session.Guid());

        const std::vector<std::string> mainKept = KeptCopies(folder, MainFile);
        const std::vector<std::string> backupKept = KeptCopies(folder, BackupFile);
        ASSERT_EQ(mainKept.size(), c.mainKept ? 1u : 0u);
        ASSERT_EQ(backupKept.size(), c.backupKept ? 1u : 0u);
        std::vector<std::string> lines;
        for (const std::string& line : log.Lines())
            if (line.find("kept a copy") != std::string::npos) lines.push_back(line);
        ASSERT_EQ(lines.size(), mainKept.size() + backupKept.size()) << log.All();
        if (c.mainKept) {
            EXPECT_EQ(SavingTests::ReadText(mainKept[0]), mainText);
            EXPECT_NE(lines[0].find(mainKept[0]), std::string::npos) << lines[0];
        }
        if (c.backupKept) {
            EXPECT_EQ(SavingTests::ReadText(backupKept[0]), backupText);
            EXPECT_NE(lines.back().find(backupKept[0]), std::string::npos) << lines.back();
        }
    }
}

// A second start of the same game keeps nothing more: the kept copy is not taken again and again.
TEST(KeptCopy, IsTakenOncePerReplacedGame) {
    DataFolder folder;
    Platform platform;
    folder.Write(MainFile, Played(GuidA, 100, SavedAt, 11));
    platform.SetCloud(Text(Played(GuidB, 5000, SavedAt - Hour, 21)));
    for (int run = 0; run < 2; ++run) {
        Session session(platform);
        ASSERT_TRUE(session.RunUntilLoaded(10.0, Frame));
        EXPECT_EQ(session.Guid(), GuidB);
        session.Play(40.0, Frame);
        session.runtime.Quit();
    }
    EXPECT_EQ(KeptCopies(folder, MainFile).size(), 1u);
    EXPECT_EQ(KeptCopies(folder, BackupFile).size(), 0u);
}

}  // namespace
}  // namespace SaveFlowTests
