// The save record as text (key order, no whitespace, lenient reading, exact numbers) and a full state gathered,
// written, read back and rebuilt in a later run.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Game/Core/World/BusinessState.h"
#include "game/Root/RootTestSupport.h"

namespace RootTests {
namespace {

using Game::Core::Data::OfflineEarningsStateData;
using Game::Core::Data::SystemInfoStateData;
using Game::Core::World::Data::GameCurrencyStateData;
using Game::Core::World::Data::WorldStateData;
using Game::Core::World::Visitors::Data::VisitorStateData;
using Game::Purchasing::Data::PurchasesStateData;
using Kelbo::ScientificNotation::ScientificNotationData;

// Returns the keys in the order the object stores them, so comparing with a vector checks order as
// well as names. The expected lists below are not alphabetical (IsNew comes before SystemInfo), so
// they match only while Engine::Json keeps insertion order.
std::vector<std::string> Keys(const Engine::Json& j) {
    std::vector<std::string> keys;
    for (const auto& item : j.items()) keys.push_back(item.key());
    return keys;
}

TEST(SaveRecordText, FieldsAreWrittenInDeclarationOrderWithoutWhitespace) {
    struct Case {
        const char* name;
        std::string text;
        std::string expected;
    };
    // Reputation is left untouched to show that a zero number is still written in full, as
    // mantissa 0.0 and order 0. 1850 is small enough to stay whole in the mantissa.
    GameCurrencyStateData currency;
    currency.Gems = 3;
    currency.Money = ScientificNotationData(1850.0);
    // The records are filled by position and neighbouring fields of one type get different values
    // where possible: DateSaved is 5 and TotalPlayTime is 6, so swapping the two keys in the
    // writer changes the text.
    const Case cases[] = {
        {"system", Engine::ToJsonText(SystemInfoStateData{101, false, "g", 5, 6, true, 60, 1}),
         R"({"BundleVersionCode":101,"IsNew":false,"Guid":"g","DateSaved":5,"TotalPlayTime":6,"IsGameRated":true,)"
         R"("FPS":60,"LastUniqueId":1})"},
        {"offline earnings", Engine::ToJsonText(OfflineEarningsStateData{0.5, 30}), R"({"Multiplier":0.5,"Time":30})"},
        {"currency", Engine::ToJsonText(currency),
         R"({"Gems":3,"Money":{"Mantissa":1850.0,"Order":0},"Reputation":{"Mantissa":0.0,"Order":0}})"},
        {"visitor kind", Engine::ToJsonText(VisitorStateData{4, 2, {1, 7}}),
         R"({"Id":4,"TrustLevel":2,"Blueprints":{"Level":1,"InStock":7}})"},
        {"world", Engine::ToJsonText(WorldStateData{}),
         R"({"WorldTime":{"Value":0},"Currency":{"Gems":0,"Money":{"Mantissa":0.0,"Order":0},)"
         R"("Reputation":{"Mantissa":0.0,"Order":0}},"Business":{"Rooms":{"Content":[]},"DeptPoints":{"Content":[]},)"
         R"("Visitors":{"Content":[]},"VendingMachines":{"Content":[]},"RubbishBins":{"Content":[]}},)"
         R"("Missions":{"DailyMissions":{"LastUpdateDate":0,"Content":[]},"Groups":[]},"Achievements":{"Content":[]}})"},
        {"store", Engine::ToJsonText(PurchasesStateData{}),
         R"({"PurchaseCounterValue":0,"DisabledAds":{"IsPurchased":false,"AdsCouponsCount":0},)"
         R"("AdsBonuses":{"TemporaryMoneyBonus":{"TimerData":{"IsActive":false,"StartDate":0,"EndDate":0}}},)"
         R"("Managers":{"Managers":[]},"Chests":{"FreeKeysCount":0,"FreeTrainChest":{"UpdateData":0,)"
         R"("ChestsLeftCount":0,"PauseTime":{"IsActive":false,"StartDate":0,"EndDate":0}}}})"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, c.expected) << c.name;

    // Only the keys are compared here, because the values of the larger parts are spelled out in
    // the table above.
    const Engine::Json whole = GameInfoStateData{};
    EXPECT_EQ(Keys(whole), (std::vector<std::string>{"IsNew", "SystemInfo", "Settings", "TutorialInfo",
                                                      "OfflineEarnings", "World", "Purchases"}));
    // Settings has no case in the table, so its keys are pinned here. "Langauge" is the key as
    // saves hold it: with another spelling the old key would be skipped as unknown and the
    // language would fall back to its default.
    EXPECT_EQ(Keys(whole["Settings"]),
              (std::vector<std::string>{"IsInitialized", "FPS", "IsMusicOn", "IsSoundOn", "CharacterAnimations",
                                        "IsAutoLanguage", "Langauge"}));
}

TEST(SaveRecordText, ReadingTakesAnyOrderIgnoresUnknownKeysAndDefaultsMissingOnes) {
    // World stands before IsNew and Blueprints before Id, against the written order. Unknown keys
    // appear both at the top level and inside a list element, and one bool is null.
    const std::string text =
        R"({"Unknown":{"a":[1,2]},"World":{"Business":{"Visitors":{"Content":[{"Blueprints":{"InStock":3},"Id":2,)"
        R"("Extra":true}]}},"Currency":{"Gems":5}},"IsNew":true,"TutorialInfo":{"IsTutorialCompleted":null}})";
    const auto record = Engine::FromJsonText<GameInfoStateData>(text, "test save");
    EXPECT_TRUE(record.IsNew);
    EXPECT_EQ(record.World.Currency.Gems, 5);
    // Money is absent as a whole, so a nested record defaults just as a single field does.
    EXPECT_EQ(record.World.Currency.Money.Mantissa, 0.0);
    ASSERT_EQ(record.World.Business.Visitors.Content.size(), 1u);
    EXPECT_EQ(record.World.Business.Visitors.Content[0].Id, 2);
    EXPECT_EQ(record.World.Business.Visitors.Content[0].TrustLevel, 0);
    EXPECT_EQ(record.World.Business.Visitors.Content[0].Blueprints.InStock, 3);
    // A null value reads as the default, false, and does not fail the load.
    EXPECT_FALSE(record.TutorialInfo.IsTutorialCompleted);
    EXPECT_TRUE(record.World.Business.Rooms.Content.empty());
    EXPECT_EQ(record.SystemInfo.Guid, "");
}

TEST(SaveRecordText, LongsAndDoublesReadBackExactly) {
    GameInfoStateData record;
    record.SystemInfo.DateSaved = 133'537'600'000'000'001;  // above 2^53: a double would lose the last digit
    // Both ends of the signed 64-bit range are used, here and in LastUpdateDate, so a reader that
    // goes through a double or an unsigned type would show.
    record.SystemInfo.TotalPlayTime = INT64_MAX;
    record.World.Missions.DailyMissions.LastUpdateDate = INT64_MIN;
    // 0.1 + 0.2 is 0.30000000000000004 and needs 17 significant digits. Written with 16 it would
    // read back as 0.3.
    record.World.Currency.Money = ScientificNotationData(0.1 + 0.2);
    record.World.Currency.Reputation = ScientificNotationData(1.0 / 3.0);
    record.OfflineEarnings.Multiplier = 2.0 / 7.0;
    const auto back = Engine::FromJsonText<GameInfoStateData>(Engine::ToJsonText(record), "test save");
    EXPECT_EQ(back.SystemInfo.DateSaved, record.SystemInfo.DateSaved);
    EXPECT_EQ(back.SystemInfo.TotalPlayTime, INT64_MAX);
    EXPECT_EQ(back.World.Missions.DailyMissions.LastUpdateDate, INT64_MIN);
    // EXPECT_EQ is deliberate: EXPECT_DOUBLE_EQ accepts a difference of up to four units in the
    // last place and would let 0.3 pass here.
    EXPECT_EQ(back.World.Currency.Money.Mantissa, 0.1 + 0.2);
    EXPECT_EQ(back.World.Currency.Reputation.Mantissa, 1.0 / 3.0);
    EXPECT_EQ(back.OfflineEarnings.Multiplier, 2.0 / 7.0);
}

// What a player's save may hold after a while, on top of a new game's record: every part touched, the records
// of the parts not modelled yet included.
GameInfoStateData PlayedRecord(GameInfoStateData record) {
    record.SystemInfo.Guid = "5f0c2d9e-7a1b-4c3d-8e2f-6a9b0c1d2e3f";
    record.SystemInfo.TotalPlayTime = 4000;
    record.SystemInfo.IsGameRated = true;
    record.SystemInfo.FPS = 60;
    // Differs from 1, where a new counter starts, so a counter that restarted on load would be
    // noticed.
    record.SystemInfo.LastUniqueId = 17;
    record.TutorialInfo.IsTutorialCompleted = true;
    record.OfflineEarnings = {0.25, 900};
    auto& world = record.World;
    world.WorldTime.Value = 125'911'728'000'000'000;
    world.Currency.Gems = 340;
    world.Currency.Money = ScientificNotationData(123'456'789'012'345'678.0);  // past 10^14: a mantissa and an order
    world.Currency.Reputation = ScientificNotationData(77.5);
    // The loops over rooms, points and kinds change entries that are already there and add none.
    // The record passed in must therefore come from a built game; with an empty one they would do
    // nothing and the round trip would cover far less.
    for (auto& room : world.Business.Rooms.Content) {
        // Room 101 is closed in a new game, so giving it a level also lets the later run show that
        // it opens from the save.
        if (room.Id != 101) continue;
        room.Improvement.Level = 3;
        for (auto& item : room.Content.Content) item.Level = 4;
        for (auto& place : room.Service.Places) place.Level = 2;
    }
    for (auto& point : world.Business.DeptPoints.Content)
        for (auto& route : point.Routes.Content)
            if (point.Id == 1 && route.Id == 2) route.IsOpen = true;
    // The values follow from the id so that kinds differ: kind 1 gets trust 1, card level 1 and 3
    // cards in stock, while kind 2 gets trust 2, card level 0 and 6 cards.
    for (auto& kind : world.Business.Visitors.Content) {
        kind.TrustLevel = kind.Id % 3;
        kind.Blueprints = {kind.Id % 2, kind.Id * 3};
    }
    // Each pair is an id and its progress. Machine 2 is filled further during the run, and machine
    // 7 is left alone to show that an untouched one is saved too.
    world.Business.VendingMachines.Content = {{2, 5}, {7, 1}};
    world.Business.RubbishBins.Content = {{4, 3}};
    world.Missions.DailyMissions.LastUpdateDate = 133'500'000'000'000'000;
    world.Missions.DailyMissions.Content = {{3, true, false, 12.5, 40.0}, {8, false, false, 1.0, 3.0}};
    // Only two groups are given although the built game has four, so the build has to supply the
    // others. The first is at mission 4 with a progress of 2.0.
    world.Missions.Groups = {{1, 4, {4, 2.0}}, {2, 0, {0, 0.0}}};
    world.Achievements.Content = {{1, 10, true}, {2, 25, false}};
    auto& store = record.Purchases;
    store.PurchaseCounterValue = 3;
    store.DisabledAds = {true, 2};
    store.AdsBonuses.TemporaryMoneyBonus.TimerData = {true, 133'500'000'000'000'000, 133'500'036'000'000'000};
    // Manager 2 is left out on purpose: the gathered record must still list it, as not purchased.
    store.Managers.Managers = {{1, true}, {3, false}};
    store.Chests = {5, {133'499'000'000'000'000, 2, {false, 0, 0}}};
    return record;
}

TEST(SaveRecordRoundTrip, AFullStateIsSavedAndLoadedBackEqual) {
    // Declared first so that it outlives the sessions. Each gathered record carries the time of
    // gathering, so the final comparison of texts holds only because this clock gives the same
    // time in both runs.
    FixedClock clock;
    // Kept outside the block, like the saved text below, because each session must be destroyed
    // before the next is made, while its result is still needed.
    GameInfoStateData played;
    {
        // A new game's record has every configured room, point and kind in it.
        Session first;
        first.gameInfo->Init(GameInfoStateData{});
        played = PlayedRecord(first.gameInfo->GetStateData());
    }

    std::string saved;
    {
        Session run;
        run.gameInfo->Init(played);
        // The three seconds turn the loaded 4000 into 4003 when the record is gathered.
        run.Play(3.0);
        // Play a little through the state objects too.
        auto& business = run.gameInfo->World()->Business();
        business.VendingMachines().GetItem(2)->Progress().Add(1);
        // Bin 9 is not in the loaded record, so asking for it creates an empty one, which ends at
        // 2. Machine 2 above was loaded with 5 and goes to 6.
        business.RubbishBins().GetItem(9)->Progress().Add(2);
        business.Visitors().GetItem(1)->Blueprints().Currency().Add(4);
        // Gathered once, so the checks below look at the same record that the saved text was made
        // from.
        const GameInfoStateData gathered = run.gameInfo->GetStateData();
        saved = Text(gathered);

        // Missions and achievements are rebuilt over their configuration: the story group resumes where it was
        // with its carried progress, and records of achievements that are not configured are dropped.
        ASSERT_EQ(gathered.World.Missions.Groups.size(), 4u);
        EXPECT_EQ(gathered.World.Missions.Groups[0].MissionId, 4);
        EXPECT_EQ(gathered.World.Missions.Groups[0].Mission.Progress, 2.0);
        EXPECT_EQ(gathered.World.Achievements.Content.size(), Assets("Game/Achievements/").size());
        // The store keeps what was bought and lists every configured manager.
        EXPECT_EQ(gathered.Purchases.PurchaseCounterValue, 3);
        // Comparing the JSON text covers each written field of a part in one check, and its order
        // too.
        EXPECT_EQ(Engine::ToJsonText(gathered.Purchases.DisabledAds), Engine::ToJsonText(played.Purchases.DisabledAds));
        EXPECT_EQ(Engine::ToJsonText(gathered.Purchases.Managers),
                  R"({"Managers":[{"Id":1,"IsPurchased":true},{"Id":2,"IsPurchased":false},)"
                  R"({"Id":3,"IsPurchased":false}]})");
        EXPECT_EQ(gathered.Purchases.Chests.FreeKeysCount, 5);
        // The modelled parts carry what was loaded and what happened since.
        EXPECT_EQ(gathered.SystemInfo.TotalPlayTime, 4003);
        EXPECT_EQ(gathered.SystemInfo.LastUniqueId, 17);
        EXPECT_TRUE(gathered.TutorialInfo.IsTutorialCompleted);
        // This is the saved extra alone. The total would include the base hour, 3600 + 900 = 4500,
        // and saving that would make it grow with each load.
        EXPECT_EQ(gathered.OfflineEarnings.Time, 900);
        EXPECT_EQ(gathered.World.Currency.Gems, 340);
        // Playing and building must leave the levels and the order of the entries as they were
        // loaded.
        EXPECT_EQ(Engine::ToJsonText(gathered.World.Business.Rooms), Engine::ToJsonText(played.World.Business.Rooms));
        EXPECT_EQ(Engine::ToJsonText(gathered.World.Business.DeptPoints),
                  Engine::ToJsonText(played.World.Business.DeptPoints));
        // Index 0 is kind 1, since kinds are kept with the smallest id first. Its 3 cards come
        // from the record and 4 were added in the run.
        EXPECT_EQ(gathered.World.Business.Visitors.Content.at(0).Blueprints.InStock, 3 + 4);
        // Fill levels are saved, the machine and bin asked for since included.
        EXPECT_EQ(Engine::ToJsonText(gathered.World.Business.VendingMachines), R"({"Content":[{"Id":2,"Progress":6},)"
                                                                               R"({"Id":7,"Progress":1}]})");
        EXPECT_EQ(Engine::ToJsonText(gathered.World.Business.RubbishBins), R"({"Content":[{"Id":4,"Progress":3},)"
                                                                           R"({"Id":9,"Progress":2}]})");
    }

    // A later run reads the text and builds its tree from it: gathering again gives the same text.
    Session later;
    // Built from the text and not from the record in memory, so writing and reading are both part
    // of what is tested.
    later.gameInfo->Init(Engine::FromJsonText<GameInfoStateData>(saved, "saved game"));
    // No frames are played before this gathering, as a whole second of play would raise
    // TotalPlayTime and change the text.
    EXPECT_EQ(Text(later.gameInfo->GetStateData()), saved);
    auto& business = later.gameInfo->World()->Business();
    EXPECT_TRUE(business.Rooms().GetItem(101)->IsOpen());
    EXPECT_EQ(business.VendingMachines().GetItem(2)->Progress().Current(), 6);
    // This amount is stored as a mantissa and an order, so putting it together again may round in
    // the last bits. A nearly equal comparison is used for that reason.
    EXPECT_DOUBLE_EQ(later.gameInfo->World()->Currency().Money().Value(), 123'456'789'012'345'678.0);
}

}  // namespace
}  // namespace RootTests
