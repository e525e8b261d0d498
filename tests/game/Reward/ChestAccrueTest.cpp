// Chest openings: cards drawn from the blueprint drop table, gem compensation once no kind can take a card, and
// reputation per chest.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "Game/Core/World/Visitors/VisitorState.h"
#include "Game/Core/World/Visitors/VisitorStateCollection.h"
#include "Game/Core/World/Visitors/VisitorsBlueprintCollection.h"
#include "RewardTestSupport.h"

namespace {

using Game::Core::World::Visitors::VisitorState;
using Game::Core::World::Visitors::VisitorStateCollection;
using Game::Core::World::Visitors::Data::VisitorStateCollectionData;
using Game::Core::World::Visitors::Data::VisitorStateData;
using Game::Purchasing::Data::ChestRewardData;
using Game::Purchasing::Data::ChestsRewardData;
using RewardTests::Kind;
using RewardTests::RewardFixture;

// Build makes the visitor kinds and hands their drop table to the accrual, so a test calls it
// before ChestAccrue. The fixture's balances start at 10 gems and 0 reputation, and the expected
// totals below count from there.
class ChestAccrueTest : public RewardFixture {
protected:
    // Kind 1 needs 2 cards, kind 2 needs 3 + 4 = 7, kind 3 is complete (saved at its only level).
    void Build(VisitorStateCollectionData saved = {}) {
        // With no saved data, kind 3 gets its only level, which leaves kinds 1 and 2 as the ones
        // that still need cards: 2 + 7 = 9 in all.
        if (saved.Content.empty()) saved.Content.push_back({3, 0, {1, 0}});
        // The kinds must exist before Init, because the accrual receives a pointer to the drop
        // table inside them. They are passed in the order 2, 1, 3, so the id order that the tests
        // expect is not simply the order of this list.
        kinds = std::make_unique<VisitorStateCollection>(saved,
                                                         std::vector{Kind(2, 2, 3, 1), Kind(1, 1, 2), Kind(3, 1, 5)});
        accrual->Init(OwnReceivers(&kinds->Blueprints()), nullptr);
    }
    int Stock(int id) const { return kinds->GetItem(id)->Blueprints().Currency().Value(); }

    std::unique_ptr<VisitorStateCollection> kinds;
};

// The random source is seeded, but the checks hold for any split of the cards: three chests cannot
// use up the 9 cards needed, so no gems are due.
TEST_F(ChestAccrueTest, SeededOpeningSpreadsCardsOverKindsThatNeedThemHighestIdFirst) {
    Engine::Random::SetCurrent(std::make_shared<Engine::SeededRandom>(20240501));
    Build();
    const int gemsBefore = gems.Value();

    const ChestsRewardData result = accrual->ChestAccrue(3, 40);

    int cards = 0;
    for (const ChestRewardData& entry : result.VisitorRewards) {
        ASSERT_NE(entry.VisitorState, nullptr);
        EXPECT_NE(entry.VisitorState->Id(), 3) << "a complete kind is never drawn";
        EXPECT_FALSE(entry.IsNew);
        EXPECT_GT(entry.BlueprintsCount, 0);
        // Both open kinds start without cards, so the stock after the opening must equal the count
        // in the entry. A kind split over two entries would fail here.
        EXPECT_EQ(Stock(entry.VisitorState->Id()), entry.BlueprintsCount) << "the cards reach the kind's stock";
        cards += entry.BlueprintsCount;
    }
    EXPECT_EQ(cards, 3);
    // The strict comparison also rules out two entries for one kind. If all three cards go to kind
    // 2 there is one entry and the loop does not run.
    for (std::size_t i = 1; i < result.VisitorRewards.size(); ++i)
        EXPECT_GT(result.VisitorRewards[i - 1].VisitorState->Id(), result.VisitorRewards[i].VisitorState->Id());
    EXPECT_EQ(result.GemsCount, 0);
    // Each chest brings 250 reputation, so three bring 750, whatever the cards turn out to be.
    EXPECT_EQ(result.ReputationCount, 750);
    EXPECT_DOUBLE_EQ(reputation.Value(), 750.0);
    EXPECT_EQ(gems.Value(), gemsBefore);
    EXPECT_EQ(Stock(3), 0);
}

TEST_F(ChestAccrueTest, TheLastNeededCardTakesTheKindOutBeforeTheNextDraw) {
    // Kind 1 (2 cards) owns the draws 0..199 and kind 2 (7 cards) 200..899. Draw 0 twice fills kind 1; the third
    // draw of 0 would be kind 1 again if it were still in the table.
    auto scripted = std::make_shared<Engine::ScriptedRandom>();
    // The table gives each needed card 100 numbers. After two draws of 0 kind 1 needs nothing and
    // leaves the table, so kind 2 now starts at 0 and takes the third card.
    for (int i = 0; i < 3; ++i) scripted->PushInt(0);
    Engine::Random::SetCurrent(scripted);
    Build();

    const ChestsRewardData result = accrual->ChestAccrue(3, 40);

    // This stops the test on a wrong size, because the lines below index both entries.
    ASSERT_EQ(result.VisitorRewards.size(), 2u);
    EXPECT_EQ(result.VisitorRewards[0].VisitorState->Id(), 2);
    EXPECT_EQ(result.VisitorRewards[0].BlueprintsCount, 1);
    EXPECT_EQ(result.VisitorRewards[1].VisitorState->Id(), 1);
    EXPECT_EQ(result.VisitorRewards[1].BlueprintsCount, 2);
    EXPECT_EQ(kinds->Blueprints().Value(), 6) << "kind 2 still needs 6 cards, kind 1 none";
}

TEST_F(ChestAccrueTest, WhenNoKindCanTakeCardsEveryChestPaysTheCompensation) {
    VisitorStateCollectionData complete;
    // Level 5 is above the maximum of all three kinds (1, 2 and 1), so none has a level left to
    // collect cards for. The check on GetRandom below confirms that the table is empty before the
    // chests are opened.
    for (int id : {1, 2, 3}) complete.Content.push_back(VisitorStateData{id, 0, {5, 0}});
    Build(complete);
    ASSERT_EQ(kinds->Blueprints().GetRandom(), nullptr);

    const ChestsRewardData result = accrual->ChestAccrue(3, 40);

    EXPECT_TRUE(result.VisitorRewards.empty());
    // Three chests at 40 gems each give 120, and the reputation is paid in full next to the
    // compensation.
    EXPECT_EQ(result.GemsCount, 120);
    EXPECT_EQ(result.ReputationCount, 750);
    EXPECT_EQ(gems.Value(), 10 + 120);
    EXPECT_DOUBLE_EQ(reputation.Value(), 750.0);
}

TEST_F(ChestAccrueTest, NoChestsOrANegativeCountOrCompensationPayNothing) {
    VisitorStateCollectionData complete;
    for (int id : {1, 2, 3}) complete.Content.push_back(VisitorStateData{id, 0, {5, 0}});
    Build(complete);
    // The map runs by key, so the counts come as -3, 0 and 2, all on the same balances.
    for (auto [count, compensation] : std::map<int, int>{{0, 40}, {-3, 40}, {2, -40}}) {
        const ChestsRewardData result = accrual->ChestAccrue(count, compensation);
        EXPECT_EQ(result.GemsCount, 0) << count << " chests of " << compensation;
        // A negative compensation cancels only the gems: two chests still bring 500 reputation.
        // For -3 chests the expected value is 0, not -750.
        EXPECT_EQ(result.ReputationCount, count > 0 ? 250 * count : 0);
    }
    EXPECT_EQ(gems.Value(), 10);
    EXPECT_DOUBLE_EQ(reputation.Value(), 500.0);
}

}  // namespace
