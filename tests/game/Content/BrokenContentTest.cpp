// The shipped content with one thing broken at a time: every loader stops with a message naming the file, the
// record and the field and saying what is wrong; a folder the game cannot run without stops it naming the folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Game/Core/World/Achievements/Data/AchievementConfigLoader.h"
#include "Game/Core/World/Departure/Data/DeptPointConfigLoader.h"
#include "Game/Core/World/Departure/DeptPointStateCollection.h"
#include "Game/Core/World/Fillable/Data/FillableConfigLoader.h"
#include "Game/Core/World/Missions/Data/MissionConfigLoader.h"
#include "Game/Core/World/Rooms/Data/RoomConfigLoader.h"
#include "Game/Core/World/Rooms/RoomStateCollection.h"
#include "Game/Core/World/Visitors/Data/VisitorConfigLoader.h"
#include "Game/Core/World/Visitors/VisitorStateCollection.h"
#include "Game/Improved/Data/ImprovedMetricConfig.h"
#include "Game/Purchasing/Configs/StoreConfigLoader.h"
#include "engine/Resources/Json.h"
#include "engine/Resources/Resources.h"

namespace {

namespace fs = std::filesystem;
using namespace Game::Core::World;

// A copy of the shipped resources to spoil, used as the resource root while it lives.
class ContentCopy {
public:
    // Remembers the current root before anything changes it, so that the destructor can put it
    // back.
    ContentCopy() : _previous(Engine::Resources::Root()) {
        std::string pattern = (fs::temp_directory_path() / "station-content-XXXXXX").string();
        // mkdtemp writes the folder's final name over the X characters in place, so it needs the
        // string's own writable buffer, and the name is only taken over after it has succeeded.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        _root = pattern;
        // Copies from the data root, not from the current resource root, so a copy made while
        // another one is in use still starts from the shipped files. The target folder exists
        // already, so the contents land directly in it.
        fs::copy(Engine::Resources::DataRoot() + "/Resources", _root, fs::copy_options::recursive);
        // Comes last, so a copy that throws leaves the resource root as it was.
        Engine::Resources::SetRoot(_root.string());
    }
    // The root is put back before the folder goes, so it does not point at a deleted folder.
    // Copies that live together must end in reverse order, as locals do, for each to restore the
    // right root.
    ~ContentCopy() {
        Engine::Resources::SetRoot(_previous);
        // With an error code remove_all reports a failed removal instead of throwing, and an
        // exception leaving a destructor would end the program.
        std::error_code ignored;
        fs::remove_all(_root, ignored);
    }
    // A second owner would delete the same folder and set the root back a second time.
    ContentCopy(const ContentCopy&) = delete;
    ContentCopy& operator=(const ContentCopy&) = delete;

    // Parses one file, lets the callback change the parsed value in place and writes the whole
    // file again. The result is still well-formed JSON, so the cases test wrong fields and values,
    // not broken syntax. The path is relative to the copy's root and includes the extension.
    void Spoil(const std::string& file, const std::function<void(Engine::Json&)>& spoil) const {
        const fs::path path = _root / file;
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        Engine::Json json = Engine::ParseJsonText(text.str());
        spoil(json);
        // The stream is a temporary that closes at the end of this statement, so the next load
        // sees the full text.
        std::ofstream(path, std::ios::trunc) << json.dump(2);
    }
    // Takes the folder with all it holds; a folder that is already gone is no error.
    void Remove(const std::string& folder) const { fs::remove_all(_root / folder); }
    // Deletes the folder and makes it anew, which leaves it present but without a single file,
    // unlike Remove.
    void Empty(const std::string& folder) const {
        fs::remove_all(_root / folder);
        fs::create_directories(_root / folder);
    }
    // Tests build the expected start of a message from this path, as the temporary name differs
    // from run to run.
    const fs::path& Path() const { return _root; }

private:
    std::string _previous;
    fs::path _root;
};

using Loader = std::function<void()>;

// The loaders throw their results away, because a case only asks whether the call throws and with
// what message. Each call loads anew, so the same loader can run before and after the files are
// spoilt.
const Loader LoadRooms = [] { (void)Rooms::Data::RoomConfigLoader::Load(); };
const Loader LoadVisitors = [] { (void)Visitors::Data::VisitorConfigLoader::Load(); };
// Validate checks the points against the rooms, so the rooms are built first. Building them reads
// the room files from the same root; a fault there would throw before any point is read, which is
// why the departure cases leave the room files alone.
const Loader LoadDeptPoints = [] {
    Rooms::RoomStateCollection rooms({});
    Departure::Data::DeptPointConfigLoader::Validate(Departure::Data::DeptPointConfigLoader::Read(), rooms);
};
const Loader LoadAchievements = [] {
    Rooms::RoomStateCollection rooms({});
    (void)Achievements::Data::AchievementConfigLoader::Load(rooms);
};
// The group number goes with the folder Data/Missions/3, where the mission files spoilt below lie.
const Loader LoadMissionGroup3 = [] {
    Rooms::RoomStateCollection rooms({});
    (void)Missions::Data::MissionConfigLoader::LoadGroup(3, rooms);
};
// Daily missions come from a single file with a list, so their cases change list entries where the
// story missions change whole files.
const Loader LoadDailyMissions = [] {
    Rooms::RoomStateCollection rooms({});
    (void)Missions::Data::MissionConfigLoader::LoadDaily(rooms);
};
const Loader LoadStore = [] { (void)Game::Purchasing::Configs::StoreConfigLoader::Load(); };
const Loader LoadVendingMachine = [] {
    (void)Fillable::Data::FillableConfigLoader::Load("Game/Configs/VendingMachineConfig");
};
const Loader LoadMetrics = [] { (void)Game::Improved::Data::ImprovedMetricConfig::Load(); };

// One file and the change made to it; a case that needs faults in two files has two of these.
struct Spoilt {
    std::string file;  // under the resource root
    std::function<void(Engine::Json&)> spoil;
};

// One fault and the report expected for it. The loader has to succeed on the untouched copy and
// throw a ResourceError once every change in the list is made.
struct BrokenCase {
    std::string what;
    Loader load;
    std::vector<Spoilt> spoilt;
    // Each part is looked for by itself, so text that varies can lie between two parts. The
    // duplicate id cases use this to skip the folder path in front of the second file's name.
    std::vector<std::string> message;  // parts the message holds, the first naming the file
    // Mostly "negative", to catch a number cut to 32 bits before its range is checked: 3000000000
    // would turn into -1294967296 and be reported as negative instead of too large.
    std::vector<std::string> absent;   // parts it must not hold
};

// The shipped files that the cases change, as paths under the resource root. The expected messages
// repeat the file names and the ids inside, so renaming or renumbering content means changing both
// places.
const std::string Coffee = "Game/Rooms/101_CoffeeCorner.json";
const std::string Newsstand = "Game/Rooms/102_Newsstand.json";
const std::string Commuter = "Game/Visitors/1_Commuter.json";
const std::string Student = "Game/Visitors/2_Student.json";
const std::string PlatformA = "Game/DeptPoints/1_PlatformA.json";
const std::string PlatformB = "Game/DeptPoints/2_PlatformB.json";
const std::string Lounge = "Game/Achievements/302_Lounge.json";
const std::string LeftLuggage = "Game/Achievements/106_LeftLuggage.json";
const std::string TicketDesk = "Data/Missions/3/02_UpgradeTicketDesk.json";
const std::string SecondDesk = "Data/Missions/3/01_BuySecondTicketDesk.json";
const std::string Daily = "Game/DailyMissions/DailyMissionGroupConfig.json";
const std::string Gems = "Purchasing/Gems/SingleOfferSetConfig.json";
const std::string FreeChest = "Purchasing/Chests/FreeChestConfig.json";
const std::string StationMaster = "Purchasing/Managers/1_StationMaster.json";
const std::string FacilitiesManager = "Purchasing/Managers/2_FacilitiesManager.json";
const std::string Vending = "Game/Configs/VendingMachineConfig.json";
const std::string Metrics = "Game/Configs/ImprovedMetricConfig.json";

// An erased field is reported through the rule that its absence breaks: a route without Capacity
// gives "Capacity must be above 0". Wrong types and too large numbers are reported with the
// field's path, where indexes count from 0, so Routes[1] is the item with Id 2. When two files
// share an id, the one later in name order is blamed and the earlier one is mentioned, whichever
// was changed. 4294967297 is a telling value, as cut to 32 bits it would pass for the id 1.
std::vector<BrokenCase> BrokenCases() {
    return {
        // Rooms.
        {"room: missing improvement",
         LoadRooms,
         {{Coffee, [](auto& j) { j.erase("Improvement"); }}},
         {"101_CoffeeCorner.json: room 101: improvement 0: MaximumLevel must be at least 1"},
         {}},
        {"room: wrong type",
         LoadRooms,
         {{Coffee, [](auto& j) { j["OpenTime"] = "soon"; }}},
         {"101_CoffeeCorner.json: room 101 in field OpenTime: must be a number, not string"},
         {}},
        {"room: too large",
         LoadRooms,
         {{Coffee, [](auto& j) { j["OpenTime"] = 3000000000LL; }}},
         {"101_CoffeeCorner.json: room 101 in field OpenTime: 3000000000 is too large (at most 2147483647)"},
         {"negative"}},
        {"room: too large in a list",
         LoadRooms,
         {{Coffee, [](auto& j) { j["ServicePlaces"][0]["PointsCount"] = 10000000000LL; }}},
         {"101_CoffeeCorner.json: room 101 in field ServicePlaces[0].PointsCount (item Id ", "is too large"},
         {"negative"}},
        {"room: negative",
         LoadRooms,
         {{Coffee, [](auto& j) { j["OpenTime"] = -5; }}},
         {"101_CoffeeCorner.json: room 101: OpenTime must not be negative"},
         {}},
        {"room: duplicate id",
         LoadRooms,
         {{Newsstand, [](auto& j) { j["Id"] = 101; }}},
         {"102_Newsstand.json: room 101: the room id is also used by ", "101_CoffeeCorner.json"},
         {}},
        {"room: requirements in a ring",
         LoadRooms,
         {{Coffee, [](auto& j) { j["RequiredRoomId"] = 102; }},
          {Newsstand, [](auto& j) { j["RequiredRoomId"] = 101; }}},
         {"101_CoffeeCorner.json: room 101: RequiredRoomId 102 makes rooms require each other in a ring "
          "(101 -> 102 -> 101)"},
         {}},
        // Visitor kinds.
        {"visitor: missing cards",
         LoadVisitors,
         {{Commuter, [](auto& j) { j.erase("Blueprints"); }}},
         {"1_Commuter.json: visitor kind 1: Blueprints: UpgradePrice must be at least 1 card"},
         {}},
        {"visitor: wrong type",
         LoadVisitors,
         {{Commuter, [](auto& j) { j["TrustBonus"] = "lots"; }}},
         {"1_Commuter.json: visitor kind 1 in field TrustBonus: must be a number, not string"},
         {}},
        {"visitor: too large",
         LoadVisitors,
         {{Commuter, [](auto& j) { j["Blueprints"]["MaximumLevel"] = 2147483648LL; }}},
         {"1_Commuter.json: visitor kind 1 in field Blueprints.MaximumLevel: 2147483648 is too large"},
         {"negative"}},
        {"visitor: negative",
         LoadVisitors,
         {{Commuter, [](auto& j) { j["Blueprints"]["IncreaseUpgradePrice"] = -1; }}},
         {"1_Commuter.json: visitor kind 1: Blueprints: IncreaseUpgradePrice must not be negative"},
         {}},
        {"visitor: duplicate id",
         LoadVisitors,
         {{Student, [](auto& j) { j["Id"] = 1; }}},
         {"2_Student.json: visitor kind 1: the kind id is also used by ", "1_Commuter.json"},
         {}},
        // Departure points.
        {"departure: missing capacity",
         LoadDeptPoints,
         {{PlatformA, [](auto& j) { j["Routes"][0].erase("Capacity"); }}},
         {"1_PlatformA.json: departure point 1: route 1: Capacity must be above 0"},
         {}},
        {"departure: wrong type",
         LoadDeptPoints,
         {{PlatformA, [](auto& j) { j["Routes"][0]["Capacity"] = "forty"; }}},
         {"1_PlatformA.json: departure point 1 in field Routes[0].Capacity (item Id 1): must be a number, not string"},
         {}},
        {"departure: too large",
         LoadDeptPoints,
         {{PlatformA, [](auto& j) { j["Routes"][1]["DeptTime"] = 1000000000000LL; }}},
         {"1_PlatformA.json: departure point 1 in field Routes[1].DeptTime (item Id 2): 1000000000000 is too large"},
         {"negative"}},
        {"departure: negative",
         LoadDeptPoints,
         {{PlatformA, [](auto& j) { j["RequiredPrestige"] = -1; }}},
         {"1_PlatformA.json: departure point 1: RequiredPrestige must not be negative"},
         {}},
        {"departure: duplicate id",
         LoadDeptPoints,
         {{PlatformB, [](auto& j) { j["Id"] = 1; }}},
         {"2_PlatformB.json: departure point 1: the point id is also used by ", "1_PlatformA.json"},
         {}},
        // Achievements.
        {"achievement: missing text",
         LoadAchievements,
         {{Lounge, [](auto& j) { j.erase("Description"); }}},
         {"302_Lounge.json: achievement 302: Description must name a text"},
         {}},
        {"achievement: wrong type",
         LoadAchievements,
         {{Lounge, [](auto& j) { j["RewardCount"] = "many"; }}},
         {"302_Lounge.json: achievement 302 in field RewardCount: must be a number, not string"},
         {}},
        {"achievement: too large",
         LoadAchievements,
         {{Lounge, [](auto& j) { j["RewardCount"] = 99999999999LL; }}},
         {"302_Lounge.json: achievement 302 in field RewardCount: 99999999999 is too large"},
         {"negative"}},
        {"achievement: negative",
         LoadAchievements,
         {{Lounge, [](auto& j) { j["RewardCount"] = -1; }}},
         {"302_Lounge.json: achievement 302: RewardCount must not be negative"},
         {}},
        {"achievement: duplicate id",
         LoadAchievements,
         {{LeftLuggage, [](auto& j) { j["Id"] = 302; }}},
         {"302_Lounge.json: achievement 302: Id is used by another achievement (", "106_LeftLuggage.json)"},
         {}},
        // Story missions.
        {"mission: missing text",
         LoadMissionGroup3,
         {{TicketDesk, [](auto& j) { j.erase("Description"); }}},
         {"02_UpgradeTicketDesk.json: mission 2: Description must name a text"},
         {}},
        {"mission: wrong type",
         LoadMissionGroup3,
         {{TicketDesk, [](auto& j) { j["TotalContentIds"] = "1"; }}},
         {"02_UpgradeTicketDesk.json: mission 2 in field TotalContentIds: must be a list, not string"},
         {}},
        {"mission: too large",
         LoadMissionGroup3,
         {{TicketDesk, [](auto& j) { j["TotalContentIds"] = Engine::Json::array({4294967297LL}); }}},
         {"02_UpgradeTicketDesk.json: mission 2 in field TotalContentIds[0]: 4294967297 is too large"},
         {"negative"}},
        {"mission: negative",
         LoadMissionGroup3,
         {{TicketDesk, [](auto& j) { j["RewardCount"] = -500; }}},
         {"02_UpgradeTicketDesk.json: mission 2: RewardCount must not be negative"},
         {}},
        {"mission: duplicate id",
         LoadMissionGroup3,
         {{SecondDesk, [](auto& j) { j["Id"] = 2; }}},
         {"02_UpgradeTicketDesk.json: mission 2: Id is used by another mission of the group (",
          "01_BuySecondTicketDesk.json)"},
         {}},
        // Daily missions: one file holding a list.
        {"daily: missing text",
         LoadDailyMissions,
         {{Daily, [](auto& j) { j["Missions"][0].erase("Description"); }}},
         {"DailyMissionGroupConfig.json: mission 1: Description must name a text"},
         {}},
        {"daily: wrong type",
         LoadDailyMissions,
         {{Daily, [](auto& j) { j["CountPerDay"] = "three"; }}},
         {"DailyMissionGroupConfig.json: field CountPerDay: must be a number, not string"},
         {}},
        {"daily: too large",
         LoadDailyMissions,
         {{Daily, [](auto& j) { j["Missions"][1]["TargetProgress"] = 1e10; }}},
         {"DailyMissionGroupConfig.json: field Missions[1].TargetProgress (item Id 2): ", "is too large"},
         {"negative"}},
        {"daily: negative",
         LoadDailyMissions,
         {{Daily, [](auto& j) { j["CountPerDay"] = -1; }}},
         {"DailyMissionGroupConfig.json: CountPerDay -1 must lie between 0 and the"},
         {}},
        {"daily: duplicate id",
         LoadDailyMissions,
         {{Daily, [](auto& j) { j["Missions"][1]["Id"] = 1; }}},
         {"DailyMissionGroupConfig.json: mission 1: Id is used by another daily mission"},
         {}},
        // Store.
        {"store: missing count",
         LoadStore,
         {{Gems, [](auto& j) { j["Offers"][0].erase("Count"); }}},
         {"Gems/SingleOfferSetConfig.json: offer 1: Count must be above 0"},
         {}},
        {"store: wrong type",
         LoadStore,
         {{Gems, [](auto& j) { j["Offers"][0]["ProductId"] = 5; }}},
         {"Gems/SingleOfferSetConfig.json: field Offers[0].ProductId (item Id 1): type must be string, but is number"},
         {"json.exception"}},
        {"store: too large",
         LoadStore,
         {{Gems, [](auto& j) { j["Offers"][1]["Count"] = 3000000000LL; }}},
         {"Gems/SingleOfferSetConfig.json: field Offers[1].Count (item Id 2): 3000000000 is too large"},
         {"negative"}},
        {"store: negative",
         LoadStore,
         {{FreeChest, [](auto& j) { j["PauseBetweenInSeconds"] = -1; }}},
         {"FreeChestConfig.json: PauseBetweenInSeconds must not be negative"},
         {}},
        {"store: duplicate offer id",
         LoadStore,
         {{Gems, [](auto& j) { j["Offers"][1]["Id"] = 1; }}},
         {"Gems/SingleOfferSetConfig.json: offer 1: the offer id is used twice"},
         {}},
        {"store: duplicate manager id",
         LoadStore,
         {{FacilitiesManager, [](auto& j) { j["Id"] = 1; }}},
         {"2_FacilitiesManager.json: manager 1: the manager id is also used by ", "1_StationMaster.json"},
         {}},
        {"store: manager too large",
         LoadStore,
         {{StationMaster, [](auto& j) { j["OrderId"] = 2147483648LL; }}},
         {"1_StationMaster.json: manager 1 in field OrderId: 2147483648 is too large"},
         {}},
        // Machines and metrics: one record per file.
        {"machine: missing volume",
         LoadVendingMachine,
         {{Vending, [](auto& j) { j.erase("Volume"); }}},
         {"VendingMachineConfig.json: Volume must be above 0"},
         {}},
        {"machine: wrong type",
         LoadVendingMachine,
         {{Vending, [](auto& j) { j["ProfitCoef"] = "x"; }}},
         {"VendingMachineConfig.json: field ProfitCoef: must be a number, not string"},
         {}},
        {"machine: too large",
         LoadVendingMachine,
         {{Vending, [](auto& j) { j["Volume"] = 1e10; }}},
         {"VendingMachineConfig.json: field Volume: ", "is too large"},
         {"negative"}},
        {"machine: negative",
         LoadVendingMachine,
         {{Vending, [](auto& j) { j["Volume"] = -8; }}},
         {"VendingMachineConfig.json: Volume must be above 0"},
         {}},
        {"metrics: too large",
         LoadMetrics,
         {{Metrics, [](auto& j) { j["_data"][0]["RoundUpTo"] = 99999999999LL; }}},
         {"ImprovedMetricConfig.json: field _data[0].RoundUpTo: 99999999999 is too large"},
         {}},
        {"metrics: wrong type",
         LoadMetrics,
         {{Metrics, [](auto& j) { j["_data"] = "none"; }}},
         {"ImprovedMetricConfig.json: field _data: "},
         {}},
    };
}

TEST(BrokenContent, EachLoaderNamesTheFileTheRecordAndTheFieldAndSaysWhatIsWrong) {
    // The table is built when the test runs, after the file names and loaders at namespace scope
    // have been set up.
    for (const BrokenCase& c : BrokenCases()) {
        SCOPED_TRACE(c.what);
        // A new copy for each case, so the faults of one cannot reach the next.
        ContentCopy content;
        c.load();  // the shipped content loads
        // All changes are made before the second load: the ring of rooms 101 and 102 exists only
        // once both files are changed.
        for (const Spoilt& s : c.spoilt) content.Spoil(s.file, s.spoil);
        try {
            c.load();
            // Records the failure without leaving the loop, so the remaining cases still run. An
            // exception of another type is not caught here and ends the test.
            ADD_FAILURE() << "loaded";
        } catch (const Engine::ResourceError& e) {
            // The check below calls rfind from position 0, which can match only at the very start,
            // so a result of 0 means that the message begins with the copy's path.
            const std::string message = e.what();
            // The whole path of the file, so a player's report points at it.
            EXPECT_EQ(message.rfind(content.Path().string() + "/", 0), 0u) << message;
            // The parts may be found in any order; the message is added to the output because the
            // part alone would not show what was said instead.
            for (const std::string& part : c.message) EXPECT_NE(message.find(part), std::string::npos) << message;
            for (const std::string& part : c.absent) EXPECT_EQ(message.find(part), std::string::npos) << message;
        }
    }
}

// What the collections the game builds at start throw, or "(loaded)".
std::string StartFailure(const std::function<void()>& build) {
    // Only a ResourceError becomes text; other exceptions pass through to the test. What is built
    // lives only inside the call.
    try {
        build();
    } catch (const Engine::ResourceError& e) {
        return e.what();
    }
    // Doubles as the expected value of the tests that want a clean load, and holds none of the
    // message parts that the others look for.
    return "(loaded)";
}

TEST(BrokenContent, AFolderTheGameCannotRunWithoutStopsTheStartNamingTheFolder) {
    // The collections read the content as they are constructed, so making one and dropping it is
    // enough to bring out the failure.
    const auto rooms = [] { Rooms::RoomStateCollection collection({}); };
    const auto visitors = [] { Visitors::VisitorStateCollection collection({}); };
    // The points need the rooms, whose folder stays whole in this case, so the failure comes from
    // the second constructor.
    const auto points = [] {
        Rooms::RoomStateCollection roomCollection({});
        Departure::DeptPointStateCollection collection({}, roomCollection);
    };
    struct Case {
        // Ends with a slash, which the expected message keeps in front of the colon.
        std::string folder;
        std::function<void()> build;
        std::string what;
    };
    const Case cases[] = {
        {"Game/Rooms/", rooms, "there are no rooms"},
        {"Game/Visitors/", visitors, "there are no visitor kinds"},
        {"Game/DeptPoints/", points, "there are no departure points"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        // A missing folder and an empty one must lead to the same message.
        for (bool removed : {false, true}) {
            ContentCopy content;
            // Proves that the untouched copy builds, so that the failure further down can only
            // come from the folder.
            EXPECT_EQ(StartFailure(c.build), "(loaded)");
            if (removed)
                content.Remove(c.folder);
            else
                content.Empty(c.folder);
            // Compares the whole message, not parts of it: the copy's path, then for example
            // "/Game/Rooms/: there are no rooms".
            EXPECT_EQ(StartFailure(c.build), content.Path().string() + "/" + c.folder + ": " + c.what);
        }
    }
}

TEST(BrokenContent, ARingOfRequirementsBehindAnOpenableRoomIsFoundWhereverItStarts) {
    ContentCopy content;
    // 103 -> 104 -> 105 -> 104: the ring does not include the first room of the walk.
    content.Spoil("Game/Rooms/103_SnackBar.json", [](auto& j) { j["RequiredRoomId"] = 104; });
    // These two rooms form the ring; 103 only leads into it.
    content.Spoil("Game/Rooms/104_SouvenirShop.json", [](auto& j) { j["RequiredRoomId"] = 105; });
    content.Spoil("Game/Rooms/105_Restaurant.json", [](auto& j) { j["RequiredRoomId"] = 104; });
    // Had nothing been thrown, this would hold "(loaded)" and the search below would fail.
    const std::string message = StartFailure(LoadRooms);
    // The report names room 104, where the ring closes, and its list begins and ends there; 103
    // must not be blamed although the walk can start from it.
    EXPECT_NE(message.find("104_SouvenirShop.json: room 104: RequiredRoomId 105 makes rooms require each other in a "
                           "ring (104 -> 105 -> 104)"),
              std::string::npos)
        << message;

    // A chain that ends is no ring.
    ContentCopy chain;
    // This second copy is now the resource root, with fresh files that hold none of the changes
    // made above. It is destroyed before the first one, so the roots are restored in the right
    // order.
    chain.Spoil("Game/Rooms/103_SnackBar.json", [](auto& j) { j["RequiredRoomId"] = 104; });
    chain.Spoil("Game/Rooms/104_SouvenirShop.json", [](auto& j) { j["RequiredRoomId"] = 105; });
    // The same links as before except this one: 103 -> 104 -> 105 and then -1, which names no
    // room, so the walk ends.
    chain.Spoil("Game/Rooms/105_Restaurant.json", [](auto& j) { j["RequiredRoomId"] = -1; });
    EXPECT_EQ(StartFailure(LoadRooms), "(loaded)");
}

}  // namespace
