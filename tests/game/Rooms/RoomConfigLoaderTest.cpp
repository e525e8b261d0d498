// Loading and checking the room configuration: bad assets fail naming their file and room; the real content loads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Game/Core/World/Rooms/Data/RoomConfigLoader.h"
#include "Game/Improved/Data/ImprovedMetricConfig.h"
#include "RoomsTestSupport.h"
#include "engine/Resources/Resources.h"

namespace {

using namespace RoomsTests;
using Game::Core::World::Rooms::Data::RoomConfigLoader;
using Game::Improved::Data::ImprovedMetricConfig;
namespace fs = std::filesystem;

// A room that passes every check, returned as JSON so that a test can spoil one field. Only room
// 201 starts its improvement at level 1 and is therefore open from the start.
Engine::Json Valid(int id) {
    RoomConfig room = Room(id, ImprovedBonusType::ServiceProfit, id == 201 ? 1 : 0, 1.0);
    // The time falls by 0.1 s for each level after the first, so at the maximum level of 5 it is 2
    // - 4 x 0.1 = 1.6 s, still above 0.
    room.ServicePlaces = {Place(1, 1, 2.0, -0.1, 0, 5)};
    room.Content = {Object(1, ImprovedBonusType::ServiceProfit, 2.0), Object(2, ImprovedBonusType::ServiceProfit, 3.0)};
    room.BonusContent = {{1, "bonus", "", 10.0, 0.25, 5}};
    return room;
}

class RoomConfigLoaderTest : public ::testing::Test {
protected:
    // Each test gets a folder named after itself, so tests do not read each other's assets. It is
    // removed before it is created because an interrupted run may have left files that Load would
    // pick up.
    void SetUp() override {
        root = fs::temp_directory_path() /
               ("station-rooms-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "Game" / "Rooms");
        Engine::Resources::SetRoot(root.string());
    }
    void TearDown() override {
        // The resource root is shared by the whole process, and the station content test below
        // loads without this fixture. It must therefore stop pointing at this folder before the
        // folder goes.
        Engine::Resources::SetRoot("");
        fs::remove_all(root);
    }

    void Write(const std::string& name, const std::string& text) {
        // The stream is a temporary, so the file is flushed and closed when the statement ends and
        // a Load right after it reads the full text.
        std::ofstream(root / "Game" / "Rooms" / name) << text;
    }
    void Write(const std::string& name, const Engine::Json& json) { Write(name, json.dump(2)); }
    // Empties only the rooms folder and leaves the resource root valid, so one test can load
    // several separate sets of assets.
    void Clear() {
        fs::remove_all(root / "Game" / "Rooms");
        fs::create_directories(root / "Game" / "Rooms");
    }

    fs::path root;
};

TEST_F(RoomConfigLoaderTest, LoadsInFileNameOrder) {
    // The files are written in the reverse of their name order, so the result cannot come from the
    // order of writing.
    Write("b_tickets.json", Valid(201));
    Write("a_cafe.json", Valid(101));
    const auto configs = RoomConfigLoader::Load();
    ASSERT_EQ(configs.size(), 2u);
    EXPECT_EQ(configs[0].Id, 101);
    EXPECT_EQ(configs[1].Id, 201);
    // The value -1 passes the check for unknown rooms although no room has that id: it means that
    // no room is required.
    EXPECT_EQ(configs[0].RequiredRoomId, -1);
}

TEST_F(RoomConfigLoaderTest, BadAssetsFailNamingFileAndRoom) {
    struct Case {
        std::string what;
        std::function<void(Engine::Json&)> spoil;  // applied to room 101
        std::vector<std::string> message;          // parts the error must name
    };
    // Each case breaks one rule. With a step of -0.5 the place's time at level 5 is 2 - 4 x 0.5 =
    // 0. A missing RequiredRoomId is read as 0, which names no room here, so it must be written
    // out as -1. A start level of 11 is one above the maximum of 10 that Object gives.
    const std::vector<Case> cases = {
        {"a time reaching 0 at the maximum level",
         [](Engine::Json& j) { j["ServicePlaces"][0]["IncreaseInteractTime"] = -0.5; },
         {"101.json", "room 101", "service place 1", "interaction time"}},
        {"a content item without time",
         [](Engine::Json& j) { j["Content"][1]["InteractTime"] = 0.0; },
         {"room 101", "content item 2", "interaction time"}},
        {"a price factor of 1",
         [](Engine::Json& j) { j["Content"][0]["UpgradeLevelData"]["CoefPrice"] = 1.0; },
         {"room 101", "content item 1", "CoefPrice"}},
        {"a price factor of 0",
         [](Engine::Json& j) { j["Improvement"]["UpgradeLevelData"]["CoefPrice"] = 0.0; },
         {"room 101", "improvement 1", "CoefPrice"}},
        {"two content items with one id",
         [](Engine::Json& j) { j["Content"][1]["Id"] = 1; },
         {"room 101", "content item id 1"}},
        {"two bonuses with one id",
         [](Engine::Json& j) { j["BonusContent"].push_back(j["BonusContent"][0]); },
         {"room 101", "bonus id 1"}},
        {"an unknown required room", [](Engine::Json& j) { j["RequiredRoomId"] = 777; }, {"room 101", "777"}},
        {"a missing required room",
         [](Engine::Json& j) { j.erase("RequiredRoomId"); },
         {"room 101", "RequiredRoomId 0"}},
        {"a place without points",
         [](Engine::Json& j) { j["ServicePlaces"][0]["PointsCount"] = 0; },
         {"room 101", "PointsCount"}},
        {"a start above the maximum",
         [](Engine::Json& j) { j["Content"][0]["UpgradeLevelData"]["StartLevel"] = 11; },
         {"room 101", "StartLevel"}},
        {"a negative bonus", [](Engine::Json& j) { j["Content"][0]["Bonus"] = -1.0; }, {"room 101", "bonus"}},
        {"a field of the wrong kind",
         [](Engine::Json& j) { j["OpenTime"] = "soon"; },
         {"101.json", "room 101", "field OpenTime"}},
    };
    for (const Case& c : cases) {
        Clear();
        // A valid ticket room goes in with every case, since a station without room 201 is refused
        // as well and that error could hide the one under test.
        Write("201.json", Valid(201));
        Engine::Json spoilt = Valid(101);
        c.spoil(spoilt);
        Write("101.json", spoilt);
        try {
            // Load has to throw. The failure on the next line is not fatal, so the remaining cases
            // still run, and an exception of another type leaves the loop and fails the test.
            RoomConfigLoader::Load();
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const Engine::ResourceError& e) {
            // Each part may stand anywhere in the message, so the wording can change as long as
            // the file, room, item or field stays named.
            for (const std::string& part : c.message)
                EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

TEST_F(RoomConfigLoaderTest, StationWideProblems) {
    Write("201.json", Valid(201));
    Write("101.json", Valid(101));
    // Both files are valid on their own and the clash shows only when they are compared, so the
    // error has to name both of them.
    Write("101_copy.json", Valid(101));
    try {
        RoomConfigLoader::Load();
        ADD_FAILURE() << "a room id used twice loaded";
    } catch (const Engine::ResourceError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("101_copy.json"), std::string::npos) << message;
        EXPECT_NE(message.find("room 101"), std::string::npos) << message;
        // The text 101.json does not occur inside 101_copy.json, so this really checks for the
        // second file name.
        EXPECT_NE(message.find("101.json"), std::string::npos) << message;
    }

    Clear();
    // The only room is valid, so the load fails just because room 201 is absent.
    Write("101.json", Valid(101));
    EXPECT_THROW(
        {
            try {
                RoomConfigLoader::Load();
            } catch (const Engine::ResourceError& e) {
                EXPECT_NE(std::string(e.what()).find("room 201"), std::string::npos) << e.what();
                // EXPECT_THROW checks only the type of the exception. The message is therefore
                // examined in the inner handler, and the exception is thrown on for the outer
                // check.
                throw;
            }
        },
        Engine::ResourceError);

    Clear();
    Write("201.json", Valid(201));
    // The explicit std::string picks the overload that writes text unchanged, so the cut-off
    // object reaches the disk as it is.
    Write("101.json", std::string("{\"Id\": 101,"));
    try {
        RoomConfigLoader::Load();
        ADD_FAILURE() << "malformed JSON loaded";
    } catch (const Engine::ResourceError& e) {
        // The text never parses, so there is no room id to report and only the file name can be
        // expected.
        EXPECT_NE(std::string(e.what()).find("101.json"), std::string::npos) << e.what();
    }
}

// The station's own content: every asset loads and passes the checks.
TEST(StationContent, RoomsAndMetricsLoadAndValidate) {
    const auto configs = RoomConfigLoader::Load();
    // Fatal on purpose: with too few rooms loaded the checks below would say little.
    ASSERT_GE(configs.size(), 10u);
    bool hasTickets = false;
    for (const RoomConfig& room : configs) hasTickets = hasTickets || room.Id == RoomConfigLoader::TicketsRoomId;
    EXPECT_TRUE(hasTickets);

    const ImprovedMetricConfig metrics = ImprovedMetricConfig::Load();
    for (ImprovedBonusType type :
         {ImprovedBonusType::Energy, ImprovedBonusType::ProfitByPeriod, ImprovedBonusType::ServiceProfit,
          ImprovedBonusType::ServiceTime, ImprovedBonusType::ProfitBonus, ImprovedBonusType::Flow}) {
        // Get answers an unknown type with a Null record instead of failing, so comparing the type
        // is what proves that the metric file has an entry for it.
        EXPECT_EQ(metrics.Get(type).BonusType, type);
        EXPECT_FALSE(metrics.Get(type).HeadName.empty());
    }
}

}  // namespace
