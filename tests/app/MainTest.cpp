// The station executable as a player runs it: option checks in plain words, a data folder that must take saves,
// and SIGHUP quitting through the quit save. Each run gets throw-away data and XDG folders.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Game/Core/Data/GameInfoStateData.h"
#include "Game/Core/Saving/SaveLoadDataConvertor.h"
#include "Game/Core/SystemInfo.h"
#include "Game/Core/World/WorldTime.h"
#include "Saving/FileSaveLoad.h"
#include "Saving/LocalSaveLoad.h"
#include "engine/Resources/Json.h"
#include "engine/System/WallClock.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// A folder of its own per test, removed afterwards.
class Scratch {
public:
    // `suffix` tells apart two folders of one test.
    explicit Scratch(const std::string& suffix = "") {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = fs::temp_directory_path() /
                ("station-app-" + std::to_string(::getpid()) + "-" + test->name() + suffix);
        fs::remove_all(path_);
        fs::create_directories(path_ / "xdg");
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

struct Outcome {
    int exitCode = -1;  // -1: still running or killed by a signal
    int signal = 0;
    std::string out;
    std::string err;
};

class Station {
public:
    // Starts the executable with stdout and stderr in files of `scratch`; XDG_DATA_HOME points into it, so that a
    // run that ignored --data-dir would show there instead of in the real save folder.
    // `extraEnv` holds NAME=value entries added to the environment.
    Station(const Scratch& scratch, const std::vector<std::string>& args, const std::vector<std::string>& extraEnv = {})
        : scratch_(scratch) {
        std::vector<std::string> all = {STATION_EXECUTABLE};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);

        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            if (entry.rfind("XDG_DATA_HOME=", 0) != 0 && entry.rfind("DISPLAY=", 0) != 0 &&
                entry.rfind("WAYLAND_DISPLAY=", 0) != 0)
                env.push_back(entry);
        }
        env.push_back("XDG_DATA_HOME=" + (scratch.Path() / "xdg").string());
        env.insert(env.end(), extraEnv.begin(), extraEnv.end());
        std::vector<char*> envp;
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, OutFile().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, ErrFile().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int failed = posix_spawn(&pid_, all[0].c_str(), &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (failed != 0) pid_ = -1;
    }
    ~Station() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }

    bool Started() const { return pid_ > 0; }
    void Signal(int number) const { ::kill(pid_, number); }

    // Waits up to `limit` for the exit; a run that does not end is killed and reported as such.
    Outcome Wait(std::chrono::seconds limit = std::chrono::seconds(90)) {
        Outcome run;
        const auto until = std::chrono::steady_clock::now() + limit;
        int status = 0;
        while (true) {
            const pid_t done = ::waitpid(pid_, &status, WNOHANG);
            if (done == pid_) break;
            if (std::chrono::steady_clock::now() > until) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        pid_ = -1;
        if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
        if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
        run.out = ReadText(OutFile());
        run.err = ReadText(ErrFile());
        return run;
    }

private:
    std::string OutFile() const { return (scratch_.Path() / "stdout.txt").string(); }
    std::string ErrFile() const { return (scratch_.Path() / "stderr.txt").string(); }

    const Scratch& scratch_;
    pid_t pid_ = -1;
};

Outcome RunStation(const Scratch& scratch, const std::vector<std::string>& args,
                   const std::vector<std::string>& extraEnv = {}) {
    Station station(scratch, args, extraEnv);
    EXPECT_TRUE(station.Started());
    return station.Wait();
}

bool IsEmptyFolder(const fs::path& folder) { return !fs::exists(folder) || fs::is_empty(folder); }

TEST(StationCommandLine, BadOptionsStopAtOnceInPlainWords) {
    struct Case {
        std::vector<std::string> args;  // after --headless and a data folder
        std::string message;            // part of what stderr must say
    };
    const std::vector<Case> cases = {
        {{"--seconds", "nan"}, "\"nan\" is not a number of seconds"},
        {{"--seconds", "inf"}, "\"inf\" is not a number of seconds"},
        {{"--seconds", "1e18"}, "\"1e18\" is more than ten years"},
        {{"--seconds", "315576001"}, "is more than ten years"},
        {{"--seconds", "-5"}, "\"-5\" is negative"},
        {{"--seconds", "soon"}, "\"soon\" is not a number of seconds"},
        {{"--seconds", "12abc"}, "\"12abc\" is not a number of seconds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        Scratch scratch;
        std::vector<std::string> args = {"--headless", "--data-dir", (scratch.Path() / "data").string()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Outcome run = RunStation(scratch, args);
        EXPECT_NE(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.signal, 0) << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("from 0 to 315576000 (ten years)"), std::string::npos) << run.err;
        // No huge printed limit, and nothing played or saved.
        EXPECT_FALSE(std::regex_search(run.err, std::regex("[0-9]{20}"))) << run.err;
        EXPECT_TRUE(run.out.empty()) << run.out;
        EXPECT_TRUE(IsEmptyFolder(scratch.Path() / "data"));
    }
}

TEST(StationCommandLine, AnEmptyDataFolderIsRefusedAndTheRealOneLeftAlone) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{"--headless", "--seconds", "3", "--data-dir", ""}, "--data-dir: the data folder is empty: name a folder"},
        {{"--headless", "--seconds", "3", "--data-dir="}, "--data-dir"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        Scratch scratch;
        const Outcome run = RunStation(scratch, c.args);
        EXPECT_NE(run.exitCode, 0) << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty()) << run.out;
        EXPECT_TRUE(IsEmptyFolder(scratch.Path() / "xdg")) << "the default data folder was used";
    }
}

TEST(StationCommandLine, AGoodRunSimulatesTheSecondsGivenAndSaves) {
    Scratch scratch;
    const fs::path data = scratch.Path() / "data";
    // The game scene is in within two seconds of frame time; the quit save follows it.
    const Outcome run = RunStation(scratch, {"--headless", "--seconds", "3", "--data-dir", data.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("\"frames\":180"), std::string::npos) << run.out;
    EXPECT_TRUE(fs::exists(data / "saved.data.kelbo"));
    EXPECT_TRUE(IsEmptyFolder(scratch.Path() / "xdg"));
    // The start-up check leaves nothing of its own behind.
    for (const auto& entry : fs::directory_iterator(data))
        EXPECT_EQ(entry.path().filename().string().find(".station-write-test"), std::string::npos) << entry.path();
}

TEST(StationCommandLine, AnUnwritableDataFolderFailsAtStart) {
    Scratch scratch;
    std::ofstream(scratch.Path() / "plain-file") << "not a folder";
    struct Case {
        std::string name;
        fs::path folder;
        std::string message;
    };
    // Tests run as root, who may write nearly anywhere: a folder under a regular file cannot be made, and the
    // process folder of /proc takes no new files, for root neither.
    const Case cases[] = {
        {"under a regular file", scratch.Path() / "plain-file" / "data", "cannot create the data folder"},
        {"a folder that takes no files", "/proc/self", "cannot write in the data folder /proc/self"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome run = RunStation(scratch, {"--headless", "--seconds", "5", "--data-dir", c.folder.string()});
        EXPECT_NE(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.signal, 0) << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.folder.string()), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty()) << "the game was played: " << run.out;
    }
}

// The game's content comes from STATION_DATA; a copy without rooms stops the start naming the folder, in the log
// too, with every entry on a line of its own.
TEST(StationContent, AContentFolderTheGameCannotRunWithoutStopsTheStartNamingIt) {
    Scratch scratch;
    const fs::path content = scratch.Path() / "content";
    fs::copy(fs::path(STATION_SOURCE_DIR) / "data", content, fs::copy_options::recursive);
    fs::remove_all(content / "Resources" / "Game" / "Rooms");
    const fs::path data = scratch.Path() / "data";
    const Outcome run = RunStation(scratch, {"--headless", "--seconds", "5", "--data-dir", data.string()},
                                   {"STATION_DATA=" + content.string()});
    EXPECT_NE(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.signal, 0) << run.err;
    const std::string message = (content / "Resources" / "Game" / "Rooms").string() + "/: there are no rooms";
    EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty()) << "the game was played: " << run.out;

    const std::string log = ReadText(data / "station.log");
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), '\n');
    std::istringstream lines(log);
    int withMessage = 0;
    for (std::string line; std::getline(lines, line);) {
        EXPECT_EQ(line.rfind("[", 0), 0u) << "an entry ran into another: " << line;
        if (line.find(message) != std::string::npos) ++withMessage;
    }
    EXPECT_GE(withMessage, 1) << log;
}

TEST(StationSignals, HangUpQuitsThroughTheQuitSave) {
    Scratch scratch;
    const fs::path data = scratch.Path() / "data";
    Station station(scratch, {"--headless", "--data-dir", data.string()});
    ASSERT_TRUE(station.Started());
    // The log's first line comes after the handlers are in place. The game scene is in after about two seconds,
    // and the first autosave comes after fifteen, so a save file seen then is the quit save.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (ReadText(data / "station.log").empty() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_FALSE(ReadText(data / "station.log").empty()) << "the game did not start";
    std::this_thread::sleep_for(std::chrono::seconds(5));
    ASSERT_FALSE(fs::exists(data / "saved.data.kelbo")) << "saved before the signal: the test shows nothing";

    station.Signal(SIGHUP);
    const Outcome run = station.Wait();
    EXPECT_EQ(run.signal, 0) << "killed by signal " << run.signal;
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(fs::exists(data / "saved.data.kelbo")) << "no quit save";
    EXPECT_NE(run.out.find("\"frames\":"), std::string::npos) << "no run summary: " << run.out;
}

// One game per data folder: a second one on the same folder stops at once naming it, and the first plays on.
TEST(StationDataFolder, ASecondInstanceOnTheSameFolderStopsAtOnce) {
    Scratch scratch;
    const fs::path data = scratch.Path() / "data";
    Station first(scratch, {"--headless", "--data-dir", data.string()});
    ASSERT_TRUE(first.Started());
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (ReadText(data / "station.log").empty() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_FALSE(ReadText(data / "station.log").empty()) << "the first game did not start";

    Scratch other("-second");  // its own output files
    const auto started = std::chrono::steady_clock::now();
    const Outcome second = RunStation(other, {"--headless", "--seconds", "30", "--data-dir", data.string()});
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20)) << "it waited for the lock";
    EXPECT_NE(second.exitCode, 0) << second.err;
    EXPECT_EQ(second.signal, 0) << second.err;
    EXPECT_NE(second.err.find("another instance of the game is already using the data folder " + data.string()),
              std::string::npos)
        << second.err;
    EXPECT_TRUE(second.out.empty()) << "the second game was played: " << second.out;

    std::this_thread::sleep_for(std::chrono::seconds(5));  // the game scene is in after about two seconds
    first.Signal(SIGTERM);
    const Outcome run = first.Wait();
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(fs::exists(data / "saved.data.kelbo")) << "no quit save";
}

// A quit save that cannot be written (here: files may not grow past 4 KB) ends the run with an error naming the
// file, not with success.
TEST(StationDataFolder, AFailedQuitSaveExitsNonZeroNamingTheFile) {
    Scratch scratch;
    const fs::path data = scratch.Path() / "data";
    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit small = previous;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    Station station(scratch, {"--headless", "--seconds", "3", "--data-dir", data.string()});
    ::setrlimit(RLIMIT_FSIZE, &previous);  // only the game inherits the limit
    ASSERT_TRUE(station.Started());
    const Outcome run = station.Wait();
    EXPECT_EQ(run.signal, 0) << "killed by signal " << run.signal;
    EXPECT_NE(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find((data / "saved.data.kelbo").string()), std::string::npos) << run.err;
}

}  // namespace

namespace {

// A game played past the tutorial with the Coffee Corner open (its two counters and three tables bought).
Game::Core::Data::GameInfoStateData TutorialDoneWithACafe() {
    auto record = Game::Core::Saving::SaveLoadDataConvertor::GetDefaultData();
    record.IsNew = false;
    record.SystemInfo.IsNew = false;
    record.SystemInfo.Guid = "cccccccc-3333-4333-8333-cccccccccccc";
    record.SystemInfo.BundleVersionCode = Game::Core::SystemInfo::BundleVersionCode;
    // Played for an hour and saved just now, so the start pays no offline earnings.
    record.SystemInfo.TotalPlayTime = 3600;
    record.SystemInfo.DateSaved = Engine::WallClock::ToFileTime(Engine::WallClock::Now());
    record.TutorialInfo.IsTutorialCompleted = true;
    Game::Core::World::Rooms::Data::RoomStateData cafe;
    cafe.Id = 101;
    cafe.Improvement = {1, 1};
    cafe.Service.Places = {{1, 1}, {2, 1}};
    cafe.Content.Content = {{1, 1}, {2, 1}, {3, 1}};
    record.World.Business.Rooms.Content.push_back(cafe);
    return record;
}

// The last line of a headless run's output, as JSON.
Engine::Json FinalLine(const std::string& out) {
    std::istringstream lines(out);
    std::string line, last;
    while (std::getline(lines, line))
        if (!line.empty()) last = line;
    return Engine::ParseJsonText(last);
}

TEST(StationWorldRun, AHeadlessRunPlaysTheWorldAndReportsItsVisitors) {
    Scratch scratch;
    const fs::path data = scratch.Path() / "data";
    fs::create_directories(data);
    const auto record = TutorialDoneWithACafe();
    ASSERT_TRUE(Kelbo::Saving::LocalSaveLoad<Game::Core::Data::GameInfoStateData>(
                    "saved.data.kelbo", Kelbo::Saving::FileSaveLoad(data.string()))
                    .Save(record));

    const Outcome run =
        RunStation(scratch, {"--headless", "--seconds", "150", "--seed", "3", "--data-dir", data.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Engine::Json line = FinalLine(run.out);
    ASSERT_TRUE(line.contains("visitorsInBuilding")) << run.out;
    ASSERT_TRUE(line.contains("visitorsServed")) << run.out;
    EXPECT_GT(line["visitorsInBuilding"].get<int>(), 0) << run.out;
    EXPECT_GT(line["visitorsServed"].get<int>(), 0) << run.out;
    EXPECT_GT(line["money"].get<double>(), record.World.Currency.Money.ToDouble()) << run.out;
    EXPECT_GT(line["reputation"].get<double>(), record.World.Currency.Reputation.ToDouble()) << run.out;
}


TEST(StationWorldRun, BusesLeaveOnTheWorldClockAndTheirTicketsArePaidAtTheNextHour) {
    Scratch scratch;
    const fs::path data = scratch.Path() / "data";
    fs::create_directories(data);
    auto record = TutorialDoneWithACafe();
    // Platform A's first route leaves at 05:00: it calls its passengers at 03:50, 150 s into the run, once the
    // waiting rooms have filled, and its tickets are paid at 06:00, 280 s in.
    record.World.WorldTime.Value =
        Game::Core::World::WorldTime::ToStateValue(Engine::CivilTime{2024, 5, 1, 1, 20, 0, 0});
    ASSERT_TRUE(Kelbo::Saving::LocalSaveLoad<Game::Core::Data::GameInfoStateData>(
                    "saved.data.kelbo", Kelbo::Saving::FileSaveLoad(data.string()))
                    .Save(record));

    const Outcome run =
        RunStation(scratch, {"--headless", "--seconds", "285", "--seed", "5", "--data-dir", data.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Engine::Json line = FinalLine(run.out);
    ASSERT_TRUE(line.contains("departuresMade")) << run.out;
    ASSERT_TRUE(line.contains("ticketMoneyPaid")) << run.out;
    EXPECT_EQ(line["departuresMade"].get<int>(), 1) << run.out;
    EXPECT_GT(line["ticketMoneyPaid"].get<double>(), 0.0) << run.out;
}

TEST(StationWorldRun, AnHourOfPlayFromASaveWhileBoardingCarriesItsPassengersAndPaysTheHour) {
    Scratch scratch;
    const fs::path data = scratch.Path() / "data";
    fs::create_directories(data);
    auto record = TutorialDoneWithACafe();
    // Saved at 04:50, while Platform A's first route boards 25 passengers for 05:00; its tickets are paid at the
    // next top of the hour, 06:00, 70 s in (a world minute a second).
    record.World.WorldTime.Value =
        Game::Core::World::WorldTime::ToStateValue(Engine::CivilTime{2024, 5, 1, 4, 50, 0, 0});
    constexpr int kBoarded = 25;
    auto& points = record.World.Business.DeptPoints.Content;
    auto point = std::find_if(points.begin(), points.end(), [](const auto& p) { return p.Id == 1; });
    if (point == points.end()) point = points.insert(points.end(), {1, true, {}});
    auto& routes = point->Routes.Content;
    auto route = std::find_if(routes.begin(), routes.end(), [](const auto& r) { return r.Id == 1; });
    if (route == routes.end()) route = routes.insert(routes.end(), {1, true, 0});
    route->IsOpen = true;
    route->VisitorCount = kBoarded;
    ASSERT_TRUE(Kelbo::Saving::LocalSaveLoad<Game::Core::Data::GameInfoStateData>(
                    "saved.data.kelbo", Kelbo::Saving::FileSaveLoad(data.string()))
                    .Save(record));

    const Outcome run =
        RunStation(scratch, {"--headless", "--seconds", "75", "--seed", "9", "--data-dir", data.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Engine::Json line = FinalLine(run.out);
    ASSERT_TRUE(line.contains("passengersCarried")) << run.out;
    EXPECT_EQ(line["departuresMade"].get<int>(), 1) << run.out;
    EXPECT_EQ(line["passengersCarried"].get<int>(), kBoarded) << run.out;
    // At least the ticket price of 5 for each passenger, paid into money with the rooms' takings and the subsidy.
    EXPECT_GE(line["ticketMoneyPaid"].get<double>(), 5.0 * kBoarded) << run.out;
    EXPECT_GT(line["money"].get<double>(),
              record.World.Currency.Money.ToDouble() + line["ticketMoneyPaid"].get<double>())
        << run.out;
}

}  // namespace
