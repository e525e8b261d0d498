// The routing's lists in the station's layout may not be empty: a file without exits, exit ways, halls or street
// intercepts is refused when it loads, naming the file, the object and the field.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Game/Scenes/GameComponents.h"
#include "engine/Core/Runtime.h"
#include "engine/Navigation/NavigationSystem.h"
#include "engine/Scenes/EngineComponents.h"
#include "engine/Scenes/SceneFile.h"

namespace WorldTests {
namespace {

// Reads the real station layout, so the cases break the data the scene is built from. A file that
// cannot be opened gives an empty string, which the test rejects before its first case.
std::string LayoutText() {
    std::ifstream in(Engine::SceneFile::PathOf("Station"));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(StationSceneChecks, EmptyExitAndWayListsAreRefusedWhenTheSceneLoads) {
    struct Case {
        // `from` must match the layout character for character, spaces included, so reformatting
        // that list in the layout means changing it here too.
        std::string from, to;  // one edit of the real layout
        std::string object, field;
    };
    const std::vector<Case> cases = {
        {"\"exits\": [{\"ref\": \"./Front\"}]", "\"exits\": []", "Station/Building/Exits", "exits"},
        {"\"ways\": [{\"ref\": \"Station/Street/Ways/EastOut\"}, {\"ref\": \"Station/Street/Ways/WestOut\"}]",
         "\"ways\": []", "Station/Building/Exits/Front", "ways"},
        {"\"halls\": [{\"ref\": \"./HallMain\"}, {\"ref\": \"./HallEast\"}, {\"ref\": \"./HallPlatformA\"}, {\"ref\": "
         "\"./HallPlatformB\"}]",
         "\"halls\": []", "Station/Building/Halls", "halls"},
        {"\"wayGroups\": [{\"ref\": \"Station/Street/Ways/InterceptWest\"}, {\"ref\": "
         "\"Station/Street/Ways/InterceptEast\"}]",
         "\"wayGroups\": []", "Station/Building/Entrance", "wayGroups"},
        // Left out altogether, the list is as empty.
        {"\"exits\": [{\"ref\": \"./Front\"}]", "", "Station/Building/Exits", "exits"},
    };
    const std::string layout = LayoutText();
    ASSERT_FALSE(layout.empty());
    auto registry = std::make_shared<Engine::ComponentRegistry>();
    Engine::RegisterEngineComponents(*registry);
    Game::Scenes::RegisterGameComponents(*registry);
    for (const Case& c : cases) {
        // Each case edits a fresh copy, so exactly one list is broken at a time.
        std::string text = layout;
        const auto at = text.find(c.from);
        // Guards the replace below, which would throw on npos, and tells a layout that has changed
        // from a check that has failed.
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, c.from.size(), c.to);
        // A new runtime for each case keeps objects from a half-built scene out of the next one.
        Engine::Runtime runtime;
        Engine::NavigationSystem::AddTo(runtime);
        try {
            Engine::SceneFile::Parse(text, "Station.json", registry).Instantiate(runtime.ActiveScene());
            // Records the failure without ending the test, so the remaining cases still run.
            ADD_FAILURE() << c.field << ": the layout loaded";
        } catch (const Engine::SceneFileError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("Station.json"), std::string::npos) << message;
            // The quotes make the path match whole: 'Station/Building/Exits' is not found inside
            // 'Station/Building/Exits/Front'.
            EXPECT_NE(message.find("'" + c.object + "'"), std::string::npos) << message;
            EXPECT_NE(message.find(c.field), std::string::npos) << message;
            EXPECT_NE(message.find("may not be empty"), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace WorldTests
