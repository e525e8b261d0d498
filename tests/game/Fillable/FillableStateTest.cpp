// Vending machines and rubbish bins: states made on demand, filling and emptying, save records and configuration.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Game/Core/World/Fillable/Data/FillableConfigLoader.h"
#include "Game/Core/World/Fillable/Data/RubbishBinConfig.h"
#include "Game/Core/World/Fillable/Data/VendingMachineConfig.h"
#include "Game/Core/World/Fillable/FillableStateCollection.h"
#include "game/Departure/DepartureTestSupport.h"

namespace {

using Game::Core::World::Fillable::FillableState;
using Game::Core::World::Fillable::FillableStateCollection;
using Game::Core::World::Fillable::Data::FillableConfig;
using Game::Core::World::Fillable::Data::FillableConfigLoader;
using Game::Core::World::Fillable::Data::FillableStateCollectionData;
using Game::Core::World::Fillable::Data::RubbishBinConfig;
using Game::Core::World::Fillable::Data::VendingMachineConfig;

// Built in memory, so the tests of the states need no configuration file. Volume is the one value
// they vary, and it becomes the Target of each state's Progress.
FillableConfig Bin(int volume = 5) {
    FillableConfig c;
    c.Volume = volume;
    c.FillingTimeInterval = {10.0f, 20.0f};
    c.ProfitCoef = 0.1;
    return c;
}

TEST(FillableState, StatesAreMadeOnDemandOncePerId) {
    FillableStateCollection bins({}, Bin());
    // Constness picks the overload: through this reference GetItem only looks up and may return
    // null, while the non-const GetItem below adds the state it doesn't find.
    const FillableStateCollection& asConst = bins;
    EXPECT_EQ(asConst.GetItem(4), nullptr);  // a plain lookup makes nothing

    FillableState* first = bins.GetItem(4);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(bins.GetItem(4), first);
    EXPECT_EQ(asConst.GetItem(4), first);
    EXPECT_EQ(bins.Count(), 1);
    EXPECT_EQ(first->Id(), 4);
    EXPECT_EQ(first->Progress().Current(), 0);
    EXPECT_EQ(first->Progress().Target(), 5);
    // Comparing addresses shows that a state refers to the collection's own configuration and
    // holds no copy, so a state must not be used after its collection is gone.
    EXPECT_EQ(&first->Config(), &bins.Config());
    EXPECT_DOUBLE_EQ(bins.BoosterGroup().Value(), 1.0);
}

TEST(FillableState, ClearEmptiesAndReportsWhatWasInIt) {
    struct Case {
        const char* name;
        int level;
        bool isSilent;
        std::vector<int> cleared;
        std::vector<bool> fullChanges;
    };
    // The last two columns list the arguments each event was raised with, so {} means it was not
    // raised at all, while {0} means Cleared was raised once with zero units.
    const Case cases[] = {
        {"partly filled", 3, false, {3}, {}},
        {"partly filled, silently", 3, true, {}, {}},
        {"empty still reports", 0, false, {0}, {}},
        {"full: the full flag goes", 5, false, {5}, {false}},
        {"full, silently: the full flag goes all the same", 5, true, {}, {false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FillableStateCollection bins({}, Bin(5));
        FillableState& bin = *bins.GetItem(1);
        // The scene fills a unit at a time.
        for (int i = 0; i < c.level; ++i) bin.Progress().Add(1);
        EXPECT_EQ(bin.Progress().IsFull(), c.level == 5);
        std::vector<int> cleared;
        std::vector<bool> fullChanges;
        // Connected only after the filling, so whatever Fulled reports on the way up to 5 is not
        // recorded and {false} can come from Clear alone.
        bin.Cleared.Add([&](int units) { cleared.push_back(units); });
        bin.Progress().Fulled.Add([&](bool isFull) { fullChanges.push_back(isFull); });
        // The silent flag holds back Cleared only. Fulled follows the change of the full flag: a
        // bin at 3 of 5 was never full, so clearing it raises nothing there.
        bin.Clear(c.isSilent);
        EXPECT_EQ(cleared, c.cleared);
        EXPECT_EQ(fullChanges, c.fullChanges);
        EXPECT_EQ(bin.Progress().Current(), 0);
        EXPECT_FALSE(bin.Progress().IsFull());
    }
}

TEST(FillableState, LevelsAreSavedAndRestored) {
    std::string text;
    {
        // The inner scope destroys this collection before the next one is built, so the levels can
        // pass between them only through the text.
        FillableStateCollection bins({}, Bin(5));
        for (int i = 0; i < 5; ++i) bins.GetItem(7)->Progress().Add(1);
        bins.GetItem(2)->Progress().Add(2);
        // Called for its side effect: it makes an empty state, which is saved too, with Progress
        // 0.
        bins.GetItem(9);
        text = Engine::ToJsonText(bins.GetStateData());
    }
    // Records keep the order in which the states were made (7, 2, 9), not the order of their ids.
    // The key names are part of the save format, so renaming one would break reading existing
    // saves.
    EXPECT_EQ(text, R"({"Content":[{"Id":7,"Progress":5},{"Id":2,"Progress":2},{"Id":9,"Progress":0}]})");

    FillableStateCollection restored(Engine::FromJsonText<FillableStateCollectionData>(text, "save"), Bin(5));
    EXPECT_EQ(restored.Count(), 3);
    EXPECT_EQ(restored.GetItem(7)->Progress().Current(), 5);
    // The record has no full flag; it has to follow from the restored level, 5 of 5.
    EXPECT_TRUE(restored.GetItem(7)->Progress().IsFull());
    EXPECT_EQ(restored.GetItem(2)->Progress().Current(), 2);
    EXPECT_EQ(Engine::ToJsonText(restored.GetStateData()), text);
}

TEST(FillableState, DamagedRecordsStillLoad) {
    // A level outside the volume is clamped; an id listed twice keeps its first record.
    FillableStateCollection bins(
        Engine::FromJsonText<FillableStateCollectionData>(
            R"({"Content":[{"Id":1,"Progress":99},{"Id":2,"Progress":-4},{"Id":1,"Progress":2},{"Id":3}]})", "save"),
        Bin(5));
    // Four records give three states, as id 1 appears twice. Its first record wins and 99 is cut
    // to the volume of 5; the later 2 is ignored. For id 2, -4 is raised to 0, and id 3, which has
    // no Progress, starts at 0.
    EXPECT_EQ(bins.Count(), 3);
    EXPECT_EQ(bins.GetItem(1)->Progress().Current(), 5);
    EXPECT_EQ(bins.GetItem(2)->Progress().Current(), 0);
    EXPECT_EQ(bins.GetItem(3)->Progress().Current(), 0);
}

TEST(FillableConfigLoading, BadAssetsFailNamingTheFile) {
    struct Case {
        const char* name;
        const char* text;  // null: no file
        const char* expected;
    };
    // From "no volume" on, each text breaks a single rule and is otherwise valid, so the expected
    // message can only come from the check under test.
    const Case cases[] = {
        {"missing", nullptr, "RubishBinConfig.json: the configuration is missing"},
        {"malformed", R"({"Volume":"five"})", "RubishBinConfig.json"},
        {"no volume", R"({"Volume":0,"FillingTimeInterval":{"x":5,"y":9},"ProfitCoef":0.1})", "Volume must be above 0"},
        {"no wait between units", R"({"Volume":4,"FillingTimeInterval":{"x":0,"y":9},"ProfitCoef":0.1})",
         "FillingTimeInterval needs 0 < x <= y"},
        {"interval upside down", R"({"Volume":4,"FillingTimeInterval":{"x":9,"y":5},"ProfitCoef":0.1})",
         "FillingTimeInterval needs 0 < x <= y"},
        {"pays nothing", R"({"Volume":4,"FillingTimeInterval":{"x":5,"y":9},"ProfitCoef":0})",
         "ProfitCoef must be above 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DepartureTests::TempResourceRoot root;
        if (c.text) root.Write("Game/Configs/RubishBinConfig.json", c.text);
        try {
            FillableStateCollection bins({}, RubbishBinConfig::Path);
            // Reached only if the constructor did not throw. Without it, a bad asset that loads
            // would pass unnoticed, since the expectations sit in the catch block.
            ADD_FAILURE() << "loaded";
        } catch (const Engine::ResourceError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
            // Checked apart from the expected text because the messages about single fields don't
            // include the file name in the table.
            EXPECT_NE(std::string(e.what()).find("RubishBinConfig"), std::string::npos) << e.what();
        }
    }
}

TEST(FillableConfigLoading, GoodAssetLoadsEveryField) {
    DepartureTests::TempResourceRoot root;
    root.Write("Game/Configs/VendingMachineConfig.json",
               R"({"Volume":6,"FillingTimeInterval":{"x":12.5,"y":30},"ProfitCoef":0.25})");
    // The braces spell out save data with one record, id 3 at level 4. That is below the loaded
    // volume of 6, so it is kept as it is.
    FillableStateCollection machines({{{3, 4}}}, VendingMachineConfig::Path);
    EXPECT_EQ(machines.Config().Volume, 6);
    EXPECT_FLOAT_EQ(machines.Config().FillingTimeInterval.x, 12.5f);
    EXPECT_FLOAT_EQ(machines.Config().FillingTimeInterval.y, 30.0f);
    EXPECT_DOUBLE_EQ(machines.Config().ProfitCoef, 0.25);
    EXPECT_EQ(machines.GetItem(3)->Progress().Current(), 4);
    EXPECT_EQ(machines.GetItem(3)->Progress().Target(), 6);
}

TEST(FillableConfigLoading, RealContentLoads) {
    // No temporary root is set up here, so the paths lead to the game's own assets. A missing or
    // invalid one throws from the constructor and fails the test.
    for (const char* path : {VendingMachineConfig::Path, RubbishBinConfig::Path}) {
        SCOPED_TRACE(path);
        FillableStateCollection collection({}, path);
        EXPECT_GT(collection.Config().Volume, 0);
    }
}

}  // namespace
