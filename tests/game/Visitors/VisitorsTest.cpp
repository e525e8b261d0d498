// Visitor kinds and blueprint cards: needs and weights, weighted draws with a scripted or seeded source, bonuses and
// clamps, the collection's order and records, and the checks of the kinds' assets.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game/Core/World/Visitors/Data/VisitorConfigLoader.h"
#include "Game/Core/World/Visitors/VisitorPrestigeLevel.h"
#include "Game/Core/World/Visitors/VisitorStateCollection.h"
#include "Kelbo/Common/Values/IntValue.h"
#include "engine/Resources/Resources.h"
#include "engine/System/Random.h"
#include "game/Departure/DepartureTestSupport.h"

namespace {

using Game::Core::World::Visitors::VisitorState;
using Game::Core::World::Visitors::VisitorStateCollection;
using Game::Core::World::Visitors::Data::BlueprintsStateData;
using Game::Core::World::Visitors::Data::VisitorConfig;
using Game::Core::World::Visitors::Data::VisitorConfigLoader;
using Game::Core::World::Visitors::Data::VisitorStateCollectionData;
using Game::Core::World::Visitors::Data::VisitorStateData;

// Builds visitor kinds from configurations and saved records and checks the draw table, bonuses,
// ordering and asset loading that follow from them. A VisitorStateCollection joins both by id, and
// its Blueprints table weighs the kinds by the cards they still need, changing as cards are added.
// Draws use the current Engine::Random, which tests replace with a scripted or seeded source. With
// the defaults here the three card levels cost 10, 15 and 20, so a new kind needs 45 cards.
VisitorConfig Kind(int id, int cardPrice = 10, int increase = 5, int maximum = 3) {
    VisitorConfig c;
    c.Id = id;
    c.Name = "visitor." + std::to_string(id) + ".name";
    c.TrustBonus = 0.1;
    c.IncreaseTrustBonus = 0.05;
    c.TrustLevel = {500.0, 1.5, 0, 10};
    c.Blueprints = {maximum, cardPrice, increase, 0.2, 0.1};
    return c;
}

// Trust comes last here so it can be left out, though it is the second field of the record.
VisitorStateData Saved(int id, int cardLevel, int stock, int trust = 0) { return {id, trust, {cardLevel, stock}}; }

// The weight the table gives a kind (0 when it is not in the table).
int WeightOf(const VisitorStateCollection& kinds, int id) {
    for (const auto* entry : kinds.Blueprints().Items())
        if (entry->Item()->Id() == id) return entry->Weight();
    return 0;
}

class RandomSource : public ::testing::Test {
protected:
    // The random source is global, so it is cleared even for tests that set it themselves.
    ~RandomSource() override { Engine::Random::SetCurrent(nullptr); }
    // Numbers are handed out in the order given. The source is returned so a test can check how
    // many were used.
    std::shared_ptr<Engine::ScriptedRandom> Scripted(std::vector<int> draws) {
        auto source = std::make_shared<Engine::ScriptedRandom>();
        for (int d : draws) source->PushInt(d);
        Engine::Random::SetCurrent(source);
        return source;
    }
};

TEST(BlueprintNeeds, EachKindWeighsOneHundredPerCardItStillNeeds) {
    struct Case {
        const char* name;
        int price, increase, maximum, level, stock;
        int needed;  // 0: not in the table
    };
    const Case cases[] = {
        {"level 1 with 4 in stock: (15 + 20) - 4", 10, 5, 3, 1, 4, 31},
        {"new kind: every level", 10, 5, 3, 0, 0, 45},
        {"at the maximum", 10, 5, 3, 3, 0, 0},
        {"at the maximum with cards left over", 10, 5, 3, 3, 12, 0},
        {"stock covers the rest exactly", 10, 5, 3, 2, 20, 0},
        {"stock beyond the rest (prices lowered since)", 10, 5, 3, 1, 50, 0},
        {"saved level above the maximum is cut", 10, 5, 3, 9, 0, 0},
        {"negative saved level and stock read as 0", 10, 5, 3, -2, -7, 45},
        {"a kind without card levels", 10, 5, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Saved records come first and configurations second; each row makes a collection of a
        // single kind.
        VisitorStateCollection kinds({{Saved(1, c.level, c.stock)}}, {Kind(1, c.price, c.increase, c.maximum)});
        // The need stops at zero: level 1 with 50 in stock gives 35 - 50, which counts as 0 and
        // not -15.
        EXPECT_EQ(kinds.Blueprints().Value(), c.needed);
        EXPECT_EQ(WeightOf(kinds, 1), c.needed * 100);
        EXPECT_EQ(kinds.Blueprints().Items().Count(), c.needed > 0 ? 1 : 0);
        // Values out of range must not be written back: a saved level of 9 comes out as at most 3,
        // and -2 and -7 as at least 0.
        const BlueprintsStateData written = kinds.GetItem(1)->Blueprints().GetStateData();
        EXPECT_GE(written.Level, 0);
        EXPECT_LE(written.Level, c.maximum);
        EXPECT_GE(written.InStock, 0);
    }
}

TEST_F(RandomSource, DrawsFollowTheWeightRangesAndCompleteKindsLeaveAtOnce) {
    // Kind 1 needs 45 (0..4499), kind 2 is complete (absent), kind 3 needs 5 (4500..4999).
    VisitorStateCollection kinds({{Saved(2, 3, 0), Saved(3, 2, 15)}}, {Kind(3), Kind(2), Kind(1)});
    ASSERT_EQ(kinds.Blueprints().Items().Count(), 2);
    // These are the first and last numbers of both ranges. Kind 3 has 20 - 15 = 5 cards to go, and
    // it follows kind 1 although it was configured first.
    auto source = Scripted({0, 4499, 4500, 4999});
    EXPECT_EQ(kinds.Blueprints().GetRandom()->Id(), 1);
    EXPECT_EQ(kinds.Blueprints().GetRandom()->Id(), 1);
    EXPECT_EQ(kinds.Blueprints().GetRandom()->Id(), 3);
    EXPECT_EQ(kinds.Blueprints().GetRandom()->Id(), 3);

    // A chest gives kind 3 its last five cards one by one; after the last one it is gone before the next draw.
    std::vector<int> totals;
    kinds.Blueprints().ValueChanged().Add([&](int total) { totals.push_back(total); });
    // The total starts at 45 + 5 = 50 and falls by one with each card, with one notification per
    // card.
    for (int card = 0; card < 5; ++card) kinds.GetItem(3)->Blueprints().Currency().Add(1);
    EXPECT_EQ(totals, (std::vector<int>{49, 48, 47, 46, 45}));
    EXPECT_EQ(WeightOf(kinds, 3), 0);
    EXPECT_EQ(kinds.Blueprints().Items().Count(), 1);
    // Still the four draws made above: updating the table uses no random numbers.
    EXPECT_EQ(source->IntDraws(), 4);
    // The four scripted numbers are used up, so a seeded source takes over for the long run.
    Engine::Random::SetCurrent(std::make_shared<Engine::SeededRandom>(7));
    for (int draw = 0; draw < 500; ++draw) ASSERT_EQ(kinds.Blueprints().GetRandom()->Id(), 1);

    // More cards for the complete kind change nothing; spending cards on a level changes nothing either.
    kinds.GetItem(3)->Blueprints().Currency().Add(10);
    // The stock is 15 + 5 + 10 = 30. Spending 10 leaves 20, which still covers the last level's
    // price of 20, so the need stays 0 between the spending and the upgrade.
    ASSERT_TRUE(kinds.GetItem(3)->Blueprints().Currency().TrySpend(10));
    kinds.GetItem(3)->Blueprints().Level().Upgrade(1);
    EXPECT_EQ(kinds.Blueprints().Value(), 45);
    // The count of five shows that listeners were not called again, not merely that the total is
    // the same.
    EXPECT_EQ(totals.size(), 5u);
}

TEST_F(RandomSource, SurplusCardsDoNotLowerTheTotal) {
    VisitorStateCollection kinds({{Saved(1, 2, 10)}}, {Kind(1), Kind(2)});  // kind 1 needs 10, kind 2 needs 45
    EXPECT_EQ(kinds.Blueprints().Value(), 55);
    // Only the 10 needed cards may come off the total. Taking off all 25 would give 55 - 25 = 30
    // instead of 45.
    kinds.GetItem(1)->Blueprints().Currency().Add(25);  // 15 more than it needs
    EXPECT_EQ(kinds.Blueprints().Value(), 45);
    EXPECT_EQ(kinds.Blueprints().Items().Count(), 1);
    // The kind has already left the table, so further cards must not be subtracted a second time.
    kinds.GetItem(1)->Blueprints().Currency().Add(5);
    EXPECT_EQ(kinds.Blueprints().Value(), 45);
}

TEST_F(RandomSource, WhenEveryKindIsCompleteADrawGivesNone) {
    VisitorStateCollection kinds({{Saved(1, 3, 0), Saved(2, 3, 0)}}, {Kind(1), Kind(2)});
    // No numbers are scripted, because with both kinds complete there is no weight to draw from.
    auto source = Scripted({});
    EXPECT_EQ(kinds.Blueprints().GetRandom(), nullptr);
    EXPECT_EQ(kinds.Blueprints().Value(), 0);

    VisitorStateCollection last({{Saved(1, 2, 19)}}, {Kind(1)});  // one card short of the last level's 20
    // Reaches the empty table by a change while running, where the case above starts with it
    // empty.
    last.GetItem(1)->Blueprints().Currency().Add(1);
    EXPECT_EQ(last.Blueprints().GetRandom(), nullptr);
}

TEST_F(RandomSource, SeededDrawsOnTheStationsKindsFavourTheFurthestFromComplete) {
    // Without configurations passed in, the collection uses the kinds loaded from the game's
    // resources.
    VisitorStateCollection kinds(VisitorStateCollectionData{});
    // A fixed seed makes the counts repeat from run to run.
    Engine::Random::SetCurrent(std::make_shared<Engine::SeededRandom>(20240310));
    std::map<int, int> drawn;
    for (int i = 0; i < 6000; ++i) ++drawn[kinds.Blueprints().GetRandom()->Id()];
    // Each kind is drawn in proportion to its weight, so the kind needing most cards comes up most.
    const VisitorState* mostNeeded = nullptr;
    int mostDrawn = 0;
    for (const VisitorState& kind : kinds) {
        const int needed = kind.Blueprints().NeededToMaximum();
        // Over 6000 draws the standard deviation of a share is at most about 0.0065, so 0.03
        // leaves more than four deviations of room.
        EXPECT_NEAR(drawn[kind.Id()] / 6000.0, static_cast<double>(needed) / kinds.Blueprints().Value(), 0.03)
            << "kind " << kind.Id();
        if (!mostNeeded || needed > mostNeeded->Blueprints().NeededToMaximum()) mostNeeded = &kind;
        // Starting from id 0, which is no kind, works because the map creates missing entries with
        // a count of 0.
        if (drawn[kind.Id()] > drawn[mostDrawn]) mostDrawn = kind.Id();
    }
    ASSERT_NE(mostNeeded, nullptr);
    // This relies on one kind clearly needing the most; with two almost equal, chance could decide
    // which is drawn more.
    EXPECT_EQ(mostDrawn, mostNeeded->Id());
}

TEST_F(RandomSource, KindsAreOrderedByIdAndMatchedToTheirRecords) {
    // Configured out of order; saved out of order, with a duplicate and a kind that is gone.
    VisitorStateCollection kinds({{Saved(9, 1, 1), Saved(5, 2, 3, 4), Saved(5, 0, 0, 9), Saved(1, 1, 2, 1)}},
                                 {Kind(5), Kind(1), Kind(3)});
    std::vector<int> ids;
    for (const VisitorState& kind : kinds) ids.push_back(kind.Id());
    EXPECT_EQ(ids, (std::vector<int>{1, 3, 5}));
    // Kind 5 takes the first of its two records, kind 3 has none and starts from zeros, and the
    // record for kind 9 is written after the configured kinds.
    EXPECT_EQ(Engine::ToJsonText(kinds.GetStateData()),
              R"({"Content":[{"Id":1,"TrustLevel":1,"Blueprints":{"Level":1,"InStock":2}},)"
              R"({"Id":3,"TrustLevel":0,"Blueprints":{"Level":0,"InStock":0}},)"
              R"({"Id":5,"TrustLevel":4,"Blueprints":{"Level":2,"InStock":3}},)"
              R"({"Id":9,"TrustLevel":0,"Blueprints":{"Level":1,"InStock":1}}]})");  // gone, kept as read

    // A uniform pick by position in that order.
    Scripted({2, 0, 1});
    // Position 2 in the order 1, 3, 5 is kind 5; positions 0 and 1 then give kinds 1 and 3.
    EXPECT_EQ(kinds.GetRandom()->Id(), 5);
    EXPECT_EQ(kinds.GetRandom()->Id(), 1);
    EXPECT_EQ(kinds.GetRandom()->Id(), 3);
}

TEST(VisitorBonus, TotalIsOnePlusCardsPlusTrustAndFollowsBoth) {
    VisitorConfig config = Kind(1);
    config.TrustLevel.StartLevel = 2;
    VisitorStateCollection kinds({{Saved(1, 0, 0, 0)}}, {config});
    VisitorState& kind = *kinds.GetItem(1);
    // A saved trust level below the start level is raised to it.
    EXPECT_EQ(kind.TrustLevel().Level().Value(), 2);
    EXPECT_DOUBLE_EQ(kind.TrustBonus().Value(), 0.1 + 0.05 * 2);
    // Cards at level 0 give 0.2 and trust at level 2 gives 0.1 + 0.1 = 0.2, so the total is 1.4.
    EXPECT_DOUBLE_EQ(kind.TotalBonus().Value(), 1.0 + 0.2 + 0.2);
    // The price grows by the factor once per level: 500, 750, then 1125 at level 2.
    EXPECT_DOUBLE_EQ(kind.TrustLevel().UpgradePrice().Value(), 500.0 * 1.5 * 1.5);

    std::vector<double> totals;
    kind.TotalBonus().ValueChanged().Add([&](double v) { totals.push_back(v); });
    kind.TrustLevel().Upgrade();
    // Raising the level does not take payment: the stock is 0 here and the level still goes up, so
    // spending is a separate step for the caller.
    kind.Blueprints().Level().Upgrade(1);
    // One notification per upgrade: 1.45 after the trust level, then 1.55 after the card level.
    ASSERT_EQ(totals.size(), 2u);
    EXPECT_DOUBLE_EQ(totals[0], 1.0 + 0.2 + 0.25);
    EXPECT_DOUBLE_EQ(totals[1], 1.0 + 0.3 + 0.25);
    // Card level 1 makes the next price 10 + 5 = 15.
    EXPECT_EQ(kind.Blueprints().UpgradePrice().Value(), 15);

    // At trust level 0 and card level 0 the bonus is the configuration's own, not nothing.
    VisitorStateCollection fresh({}, {Kind(2)});
    EXPECT_DOUBLE_EQ(fresh.GetItem(2)->TrustBonus().Value(), 0.1);
    EXPECT_DOUBLE_EQ(fresh.GetItem(2)->TotalBonus().Value(), 1.0 + 0.2 + 0.1);
}

TEST(VisitorBonus, StockProgressTowardTheNextLevelMayOverflow) {
    VisitorStateCollection kinds({{Saved(1, 1, 20)}}, {Kind(1)});
    auto& cards = kinds.GetItem(1)->Blueprints();
    EXPECT_EQ(cards.UpgradePrice().Value(), 15);
    EXPECT_TRUE(cards.ProgressInStock().IsFull());
    EXPECT_EQ(cards.Currency().Value(), 20);  // not cut to the price
    // The cards are spent before the upgrade because the price depends on the level: afterwards it
    // would be 20 and take the whole stock.
    ASSERT_TRUE(cards.Currency().TrySpend(cards.UpgradePrice().Value()));
    cards.Level().Upgrade(1);
    EXPECT_FALSE(cards.ProgressInStock().IsFull());  // 5 of 20
}

TEST(VisitorPrestigeLevelTest, FollowsItsSourceInStepsOfTen) {
    Kelbo::Common::Values::IntValue source(27);
    Game::Core::World::Visitors::VisitorPrestigeLevel level(source);
    std::vector<int> seen;
    level.ValueChanged().Add([&](int v) { seen.push_back(v); });
    EXPECT_EQ(level.Value(), 2);
    // Whole tens count: 29 stays at 2, 30 gives 3, 31 stays, 45 gives 4 and 9 gives 0. Only the
    // three changes are reported.
    for (int v : {29, 30, 31, 45, 9}) source.Set(v);
    EXPECT_EQ(seen, (std::vector<int>{3, 4, 0}));
}

TEST(VisitorContent, TheStationsKindsLoad) {
    const auto configs = VisitorConfigLoader::Load();
    ASSERT_FALSE(configs.empty());
    std::vector<int> ids;
    for (const auto& c : configs) ids.push_back(c.Id);
    // The list is exact, so adding or removing a kind's asset means changing it and the count
    // below.
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    VisitorStateCollection kinds(VisitorStateCollectionData{});
    EXPECT_EQ(kinds.Count(), 6);
    for (const VisitorState& kind : kinds) {
        EXPECT_FALSE(kind.Config().Name.empty()) << kind.Id();
        EXPECT_FALSE(kind.Config().Icon.empty()) << kind.Id();
        // Nothing is saved here, so a need of 0 would mean a kind that can never be drawn from the
        // table.
        EXPECT_GT(kind.Blueprints().NeededToMaximum(), 0) << kind.Id();
    }
}

TEST(VisitorContent, BadKindsAreRefusedNamingFileAndKind) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> files;
        // A part of the message to look for, not the whole text.
        std::string expected;
    };
    // A valid asset from which most cases change a single field, so the refusal can be traced to
    // that field.
    const std::string good = R"({"Id":1,"Name":"n","Icon":"i","TrustBonus":0,"IncreaseTrustBonus":0.1,)"
                             R"("TrustLevel":{"UpgradePrice":100,"CoefPrice":1.5,"StartLevel":0,"MaximumLevel":5},)"
                             R"("Blueprints":{"MaximumLevel":3,"UpgradePrice":5,"IncreaseUpgradePrice":5,"Bonus":0,)"
                             R"("IncreaseBonus":0.1}})";
    // Replaces the first match, and the text must be present, since replace throws when find gives
    // npos. The opening quote matters: "UpgradePrice":5 matches neither the trust price of 100 nor
    // IncreaseUpgradePrice.
    auto with = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // Two rows rest on sums. A trust increase of -1 brings the bonus from 0 to -5 at level 5. A
    // card increase of 90000000 makes the three levels cost 270000015 cards, and 100 times that
    // does not fit the table's int weight.
    const Case cases[] = {
        {"no kinds", {}, "there are no visitor kinds"},
        {"id used twice", {{"1_a.json", good}, {"2_b.json", good}}, "2_b.json: visitor kind 1: the kind id is also"},
        {"id 0", {{"a.json", with(R"("Id":1)", R"("Id":0)")}}, "a.json: visitor kind 0: the kind id must be above 0"},
        {"trust price factor 1", {{"a.json", with(R"("CoefPrice":1.5)", R"("CoefPrice":1)")}},
         "a.json: visitor kind 1: TrustLevel: CoefPrice"},
        {"start above the maximum", {{"a.json", with(R"("StartLevel":0)", R"("StartLevel":6)")}},
         "a.json: visitor kind 1: TrustLevel: StartLevel"},
        {"negative trust bonus at the top", {{"a.json", with(R"("IncreaseTrustBonus":0.1)", R"("IncreaseTrustBonus":-1)")}},
         "a.json: visitor kind 1: the trust bonus"},
        {"free card level", {{"a.json", with(R"("UpgradePrice":5)", R"("UpgradePrice":0)")}},
         "a.json: visitor kind 1: Blueprints: UpgradePrice"},
        {"too many cards for the table", {{"a.json", with(R"("IncreaseUpgradePrice":5)", R"("IncreaseUpgradePrice":90000000)")}},
         "a.json: visitor kind 1: Blueprints: too many cards"},
        {"field of the wrong kind", {{"a.json", with(R"("Name":"n")", R"("Name":5)")}}, "a.json: visitor kind 1 in field Name"},
        {"not an object", {{"a.json", "[1]"}}, "a.json: a visitor kind asset must be a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DepartureTests::TempResourceRoot root;
        // The folder is made even when a case has no files, so "no kinds" tests an empty folder
        // and not a missing one.
        std::filesystem::create_directories(root.Path() / "Game/Visitors");
        for (const auto& [file, text] : c.files) root.Write("Game/Visitors/" + file, text);
        try {
            VisitorConfigLoader::Load();
            // Reached only if Load did not throw. It records a failure without ending the loop, so
            // the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const Engine::ResourceError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
}

}  // namespace
