// What a save copy becomes before the start-up choice: a new game, the record as it is, or a new game keeping the
// purchases of an old save format; and the record of a new game.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "Game/Core/Saving/StartingSavedData.h"
#include "Game/Core/World/WorldTime.h"
#include "Saving/AesEncryption.h"
#include "game/SaveFlow/SaveFlowTestSupport.h"

namespace SaveFlowTests {
namespace {

using Game::Core::Saving::SaveLoadDataConvertor;
using Game::Core::Saving::StartingSavedData;
using Kelbo::Saving::AesEncryption;

// Takes the record by value, so the caller's copy stays as it was. The values differ from a new
// game's, so a test can tell what was carried over (ad removal, coupons) from what was dropped
// (counter, money, tutorial).
GameInfoStateData WithPurchases(GameInfoStateData record) {
    record.Purchases.DisabledAds = {true, 4};
    record.Purchases.PurchaseCounterValue = 6;
    record.World.Currency.Money = Kelbo::ScientificNotation::ScientificNotationData(5e6);
    record.TutorialInfo.IsTutorialCompleted = true;
    return record;
}

TEST(SaveLoadDataConvertor, NormalisesEachCopy) {
    // Same is checked on the whole record; the two new-game outcomes differ only in gems, ad
    // removal and coupons.
    enum class Becomes { Same, NewGame, NewGameWithPurchases };
    struct Case {
        const char* name;
        GameInfoStateData record;
        Becomes becomes;
    };
    // The rows sit on both sides of each limit: 1 second played gives a new game and 2 seconds
    // keeps the record; version 100 is converted, while 101 (the default of Played) and 140 pass
    // unchanged.
    const Case cases[] = {
        {"the all-zero record of a missing file", GameInfoStateData{}, Becomes::NewGame},
        {"one second played", WithPurchases(Played(GuidA, 1, SavedAt, 8)), Becomes::NewGame},
        {"two seconds played", Played(GuidA, 2, SavedAt, 8), Becomes::Same},
        {"the current save format", WithPurchases(Played(GuidA, 500, SavedAt, 8)), Becomes::Same},
        {"a later save format", Played(GuidA, 500, SavedAt, 8, 140), Becomes::Same},
        {"the last old save format", WithPurchases(Played(GuidA, 500, SavedAt, 8, 100)), Becomes::NewGameWithPurchases},
        {"a save from before versions", WithPurchases(Played(GuidA, 500, SavedAt, 8, 0)),
         Becomes::NewGameWithPurchases},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GameInfoStateData out = SaveLoadDataConvertor::GetData(c.record);
        // Comparing the JSON text covers each serialised field at once, so a pass-through that
        // altered a single one would fail here.
        if (c.becomes == Becomes::Same) {
            EXPECT_EQ(Text(out), Text(c.record));
            continue;
        }
        EXPECT_TRUE(out.IsNew);
        EXPECT_NE(out.SystemInfo.Guid, GuidA);
        EXPECT_EQ(out.World.Currency.Money.Mantissa, 1850.0);  // the old money is not kept
        EXPECT_FALSE(out.TutorialInfo.IsTutorialCompleted);
        // The counter went in as 6 and is reset even where the ad removal is kept.
        EXPECT_EQ(out.Purchases.PurchaseCounterValue, 0);
        // The one-second row also goes in with 8 gems and 4 coupons but must come out with 0 of
        // both: too short a play time discards purchases that an old format would keep.
        const bool kept = c.becomes == Becomes::NewGameWithPurchases;
        EXPECT_EQ(out.World.Currency.Gems, kept ? 8 : 0);
        EXPECT_EQ(out.Purchases.DisabledAds.IsPurchased, kept);
        EXPECT_EQ(out.Purchases.DisabledAds.AdsCouponsCount, kept ? 4 : 0);
    }
}

TEST(SaveLoadDataConvertor, ReadsTextPlainOrEncipheredAndAnythingElseIsANewGame) {
    const GameInfoStateData record = Played(GuidA, 500, SavedAt, 8);
    const std::string plain = Text(record);
    struct Case {
        const char* name;
        std::string text;
        bool isEncrypted;
        bool isRecord;
    };
    // The caller's flag decides how the text is read; nothing is detected from the text itself.
    // The same record therefore loads with the right flag and becomes a new game with the wrong
    // one.
    const Case cases[] = {
        {"plain JSON", plain, false, true},
        {"enciphered", AesEncryption::Encrypt(plain), true, true},
        {"an empty text (signed out)", "", false, false},
        {"cut short", plain.substr(0, plain.size() / 2), false, false},
        {"JSON but not a record", "[1,2,3]", false, false},
        {"a field of the wrong kind", R"({"SystemInfo":{"TotalPlayTime":"long"}})", false, false},
        {"plain text taken as enciphered", plain, true, false},
        {"enciphered text taken as plain", AesEncryption::Encrypt(plain), false, false},
        {"enciphered with another key", "QUJDREVGR0hJSktMTU5PUA==", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GameInfoStateData out = SaveLoadDataConvertor::GetData(c.text, c.isEncrypted);
        if (c.isRecord) {
            EXPECT_EQ(Text(out), plain);
        } else {
            // A new game's GUID differs on each call, so there is no fixed text to compare with.
            // IsNew is false in the sample record, so true shows that nothing of it was returned.
            EXPECT_TRUE(out.IsNew);
            EXPECT_EQ(out.SystemInfo.Guid.size(), 36u);
        }
    }
}

TEST(StartingSavedData, IsANewGameWithItsStartingMoneyAndClock) {
    // Must exist before GetData: it installs a clock standing at SavedAt plus five hours. With a
    // running clock, the two readings compared for DateSaved could differ.
    Platform platform;  // a fixed clock
    const GameInfoStateData data = StartingSavedData().GetData();
    EXPECT_TRUE(data.IsNew);
    EXPECT_TRUE(data.SystemInfo.IsNew);
    EXPECT_EQ(data.SystemInfo.BundleVersionCode, 101);
    EXPECT_EQ(data.SystemInfo.DateSaved, Engine::WallClock::ToFileTime(Engine::WallClock::Now()));
    EXPECT_EQ(data.SystemInfo.LastUniqueId, 1);
    EXPECT_EQ(data.SystemInfo.TotalPlayTime, 0);
    EXPECT_FALSE(data.Settings.IsInitialized);
    EXPECT_TRUE(data.Settings.IsAutoLanguage);
    EXPECT_EQ(data.World.Currency.Money.Mantissa, 1850.0);
    // With order 0 the mantissa alone carries the amount, 1850.
    EXPECT_EQ(data.World.Currency.Money.Order, 0);
    EXPECT_EQ(data.World.Currency.Gems, 0);
    EXPECT_EQ(data.World.Currency.Reputation.Mantissa, 0.0);
    // The game's own calendar starts at 14:05 on 1 January 2000, independent of the wall clock,
    // which stands in 2024 here.
    EXPECT_EQ(Game::Core::World::WorldTime::FromStateValue(data.World.WorldTime.Value),
              (Engine::CivilTime{2000, 1, 1, 14, 5, 0, 0}));
    EXPECT_TRUE(data.World.Business.Rooms.Content.empty());
    EXPECT_TRUE(data.World.Business.Visitors.Content.empty());
    EXPECT_TRUE(data.World.Missions.Groups.empty());
    EXPECT_TRUE(data.World.Achievements.Content.empty());
    EXPECT_FALSE(data.TutorialInfo.IsTutorialCompleted);
    EXPECT_EQ(Text(data.Purchases), Text(Game::Purchasing::Data::PurchasesStateData{}));

    // A GUID of its own each time, in the 8-4-4-4-12 form of a random GUID.
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    // regex_match needs the whole string to fit, so extra characters or upper-case digits fail
    // too. The fixed 4 is the version digit, and 8, 9, a or b the variant.
    EXPECT_TRUE(std::regex_match(data.SystemInfo.Guid, form)) << data.SystemInfo.Guid;
    // Both records are made at the same frozen time, so a GUID derived from the clock alone would
    // repeat and fail.
    EXPECT_NE(StartingSavedData().GetData().SystemInfo.Guid, data.SystemInfo.Guid);
}

}  // namespace
}  // namespace SaveFlowTests
