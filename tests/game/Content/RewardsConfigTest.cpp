// The reward icons: the shipped asset covers every reward kind the content pays, lookups take the first entry of
// a kind, and a faulty asset stops the load naming the file and the entry.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "Game/Data/RewardsConfig.h"
#include "engine/Rendering/IconGlyphs.h"
#include "engine/Resources/Json.h"
#include "engine/Resources/Resources.h"

namespace {

namespace fs = std::filesystem;
using Game::Data::RewardsConfig;
using Game::Purchasing::Data::RewardType;

// Reward kinds named by the content: "RewardType" fields of missions, achievements, offers and bonuses.
void CollectRewardTypes(const Engine::Json& j, std::set<int>& out) {
    if (j.is_object()) {
        for (const auto& [key, value] : j.items()) {
            // Only an integer counts as a kind. A RewardType of another form is searched like any
            // other field, and a plain value there adds nothing.
            if (key == "RewardType" && value.is_number_integer())
                out.insert(value.get<int>());
            else
                CollectRewardTypes(value, out);
        }
    } else if (j.is_array()) {
        for (const auto& value : j) CollectRewardTypes(value, out);
    }
}

TEST(RewardsConfig, EveryRewardKindTheContentPaysHasAnIconWithAGlyph) {
    const RewardsConfig config = RewardsConfig::Load();
    std::set<int> kinds;
    const fs::path root = fs::path(Engine::Resources::DataRoot()) / "Resources";
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        // Parsing does not throw: a malformed file gives a discarded value, in which no kinds are
        // found.
        CollectRewardTypes(Engine::Json::parse(in, nullptr, false), kinds);
    }
    // Money, gems, reputation and chest keys at least (missions and achievements).
    for (int kind : {1, 2, 9, 10}) EXPECT_TRUE(kinds.count(kind)) << kind;
    kinds.erase(0);  // no reward: nothing to show
    for (int kind : kinds) {
        const auto reward = config.Get(static_cast<RewardType>(kind));
        // Get answers an unlisted kind with type Null instead of failing, so comparing the type
        // shows that an entry was really found.
        EXPECT_EQ(static_cast<int>(reward.Type), kind);
        EXPECT_TRUE(Engine::IconGlyph(reward.MiniIcon).has_value()) << kind << ": " << reward.MiniIcon;
    }
    EXPECT_TRUE(config.Get(RewardType::Null).MiniIcon.empty());
}

TEST(RewardsConfig, TheFirstEntryOfAKindWinsAndAnUnlistedKindHasNoIcon) {
    RewardsConfig config;
    // Filled directly because Load refuses a kind that is listed twice, as the faulty asset cases
    // below show.
    config._rewards = {{RewardType::HardCurrency, "gems_a"}, {RewardType::HardCurrency, "gems_b"}};
    EXPECT_EQ(config.Get(RewardType::HardCurrency).MiniIcon, "gems_a");
    const auto none = config.Get(RewardType::ChestKey);
    EXPECT_EQ(none.Type, RewardType::Null);
    EXPECT_TRUE(none.MiniIcon.empty());
}

TEST(RewardsConfig, AFaultyAssetStopsTheLoadNamingTheFileAndTheEntry) {
    std::string pattern = (fs::temp_directory_path() / "station-rewards-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs the string's writable buffer;
    // afterwards pattern holds the path of the new folder.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path root = pattern;
    fs::create_directories(root / "Game" / "Configs");
    // The resource root is shared by the whole process, so it is kept here and put back at the end
    // for the tests that follow.
    const std::string previous = Engine::Resources::Root();
    Engine::Resources::SetRoot(root.string());
    struct Case {
        const char* text;  // nullptr: no file at all
        const char* message;
    };
    // Positions in the messages count from 0, so a fault in the second entry is reported as
    // _rewards[1]. The cases also fix the range: 0 and 11 are refused, while 10 loads further
    // down.
    const Case cases[] = {
        {nullptr, "RewardsConfig.json: the reward icons configuration is missing"},
        {R"({"_rewards": [{"Type": 1, "MiniIcon": "a"}, {"Type": 0, "MiniIcon": "b"}]})",
         "field _rewards[1]: Type 0 is not a reward kind"},
        {R"({"_rewards": [{"Type": 11, "MiniIcon": "a"}]})", "field _rewards[0]: Type 11 is not a reward kind"},
        {R"({"_rewards": [{"Type": 2, "MiniIcon": "a"}, {"Type": 2, "MiniIcon": "b"}]})",
         "field _rewards[1]: Type 2 is listed twice"},
        {R"({"_rewards": [{"Type": 9}]})", "field _rewards[0]: MiniIcon must name an icon"},
        {R"({"_rewards": [{"Type": "gems", "MiniIcon": "a"}]})", "RewardsConfig.json"},
    };
    const fs::path file = root / "Game" / "Configs" / "RewardsConfig.json";
    for (const Case& c : cases) {
        // Clears the previous case's file so that the nullptr case finds none. On the first pass
        // there is nothing to remove, which is not an error.
        fs::remove(file);
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // Load reads it.
        if (c.text) std::ofstream(file) << c.text;
        try {
            (void)RewardsConfig::Load();
            ADD_FAILURE() << "no failure for " << (c.text ? c.text : "a missing file");
        } catch (const std::exception& e) {
            // Only a part of the message is compared, as it may also hold the path. For the
            // wrongly typed field just the file name is required.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    // A good file in the same place must load, which shows that the failures above came from the
    // contents and not from the folder setup.
    std::ofstream(file, std::ios::trunc) << R"({"_rewards": [{"Type": 10, "MiniIcon": "icon_chest_key"}]})";
    EXPECT_EQ(RewardsConfig::Load().Get(RewardType::ChestKey).MiniIcon, "icon_chest_key");
    // The root is put back before the folder goes, so it does not point at a deleted folder.
    Engine::Resources::SetRoot(previous);
    fs::remove_all(root);
}

}  // namespace
