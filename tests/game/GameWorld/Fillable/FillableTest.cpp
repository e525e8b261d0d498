// Bins and machines: filling on the wall clock up to their volume, a tap that empties and pays, a zero interval,
// and the auto-collect manager emptying them for the hourly subsidy and hiding their full look.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "Game/Core/World/Fillable/FillableState.h"
#include "Game/Core/World/WorldState.h"
#include "Game/GameWorld/Fillable/AutoCollectFillable.h"
#include "Game/GameWorld/Fillable/FillableCollection.h"
#include "Game/GameWorld/Fillable/FillableEntity.h"
#include "Game/GameWorld/Fillable/FillableEntityDisplay.h"
#include "Kelbo/Animations/Common/IAnimation.h"
#include "Game/GameWorld/Fillable/FillableEntitySelector.h"
#include "Game/Purchasing/Offers/Managers/ManagerOffer.h"
#include "Game/Purchasing/Offers/Managers/ManagerOfferSet.h"
#include "Game/Purchasing/Data/ManagerOfferSetStateData.h"
#include "Kelbo/Common/Selectable/SelectableBehaviour.h"
#include "Kelbo/Time/Timer/TimerTicker.h"
#include "engine/Core/GameObject.h"
#include "support/SimulatedRun.h"

namespace {

using namespace Game::GameWorld::Fillable;
using Game::Core::World::WorldState;

// Holds a world that earns money, because a bin's payment is a share of the hourly profit and
// would be zero without an open room. Tests call MakeBins for bins bound to that world, or build a
// state of their own for a single machine.
class FillableTest : public TestSupport::SimulatedRunTest {
protected:
    FillableTest() : SimulatedRunTest({.delta = 0.25}) {
        ticker = runtime.CreateObject("Heartbeat")->AddComponent<Kelbo::Time::Timer::TimerTicker>();
        ticker->SetActive(true);
        // A station with its Coffee Corner open, so the rooms make a profit per hour.
        Game::Core::World::Data::WorldStateData record;
        Game::Core::World::Rooms::Data::RoomStateData cafe;
        cafe.Id = 101;
        cafe.Improvement = {1, 1};
        cafe.Service.Places = {{1, 1}, {2, 1}};
        cafe.Content.Content = {{1, 1}, {2, 1}, {3, 1}};
        record.Business.Rooms.Content.push_back(cafe);
        // Built once the record is complete, with the room already in it.
        world = std::make_unique<WorldState>(record);
    }

    double Money() const { return world->Currency().Money().Value(); }
    // Read from the world at each call, so an expected payment uses the profit as it stands at
    // that moment.
    double ProfitPerHour() const { return world->Business().Rooms().ProfitPerHour().Value(); }

    // Bins with ids 1..count in a collection bound to the world.
    void MakeBins(int count) {
        // Ids start at 1 while the vector starts at 0, so bins[0] has id 1. The ids and the entity
        // list are set before Init, which binds the bins to the world's states; State() is used by
        // the tests only after that.
        Engine::GameObject* holder = runtime.CreateObject("RubbishBins");
        std::vector<FillableEntity*> entities;
        for (int i = 0; i < count; ++i) {
            Engine::GameObject* o = runtime.CreateObject("Bin" + std::to_string(i), holder);
            auto* bin = o->AddComponent<RubbishBin>();
            bin->SetId(i + 1);
            entities.push_back(bin);
            bins.push_back(bin);
        }
        collection = holder->AddComponent<RubbishBinCollection>();
        collection->SetEntities(entities);
        collection->Init(*world);
    }

    // Builds a set with a single offer, id 2, whose reward is the auto-collector. When bought is
    // true the saved state carries the same id, which is how the purchase is matched to the offer.
    Game::Purchasing::Offers::Managers::ManagerOfferSet Managers(bool bought) {
        Game::Purchasing::Configs::ManagerOfferConfig facilities;
        facilities.Id = 2;
        facilities.OrderId = 1;
        facilities.SpecialRewardType = Game::Purchasing::Data::RewardType::AutoCollect;
        Game::Purchasing::Data::ManagerOfferSetStateData state;
        if (bought) state.Managers.push_back({2, true});
        return Game::Purchasing::Offers::Managers::ManagerOfferSet(state, {facilities});
    }

    Kelbo::Time::Timer::TimerTicker* ticker = nullptr;
    std::unique_ptr<WorldState> world;
    RubbishBinCollection* collection = nullptr;
    std::vector<RubbishBin*> bins;
};

TEST_F(FillableTest, ABinFillsToItsVolumeAndATapEmptiesAndPaysIt) {
    MakeBins(1);
    RubbishBin* bin = bins[0];
    auto* selectable = bin->gameObject().AddComponent<Kelbo::Common::Selectable::SelectableBehaviour>();
    auto* selector = bin->gameObject().AddComponent<FillableEntitySelector>();
    selector->SetFillableEntity(bin);
    selector->SetSelectable(selectable);
    // Switched off and on again after the setters, so the selector is enabled anew with both its
    // bin and its selectable in place.
    selector->SetEnabled(false);
    selector->SetEnabled(true);
    std::vector<bool> full;
    bin->FullChanged().Add([&](bool f) { full.push_back(f); });

    const int volume = bin->State()->Config().Volume;
    ASSERT_GT(volume, 0);
    // The shortest interval times one less than the volume: with a volume of 5, four of the
    // shortest intervals can bring at most 4 units, so the bin cannot be full yet whatever
    // intervals are drawn.
    Run(bin->State()->Config().FillingTimeInterval.x * (volume - 1));
    EXPECT_FALSE(bin->IsFull()) << "not before the shortest intervals could fill it";
    // The longest interval times the whole volume, which is enough even if nothing had been filled
    // before; the extra second takes the run past the last filling.
    Run(bin->State()->Config().FillingTimeInterval.y * volume + 1);
    EXPECT_TRUE(bin->IsFull());
    EXPECT_EQ(bin->State()->Progress().Current(), volume);
    EXPECT_FALSE(bin->FillingTimer()->IsActive()) << "a full bin stops filling";

    ASSERT_GT(ProfitPerHour(), 0.0);
    // Taken after the filling, so the difference below is the payment for the tap alone.
    const double before = Money();
    selectable->Select();
    // The payment is the profit coefficient times the units held times the hourly profit. The bin
    // is full, so the units equal the volume.
    EXPECT_DOUBLE_EQ(Money() - before, bin->State()->Config().ProfitCoef * volume * ProfitPerHour());
    EXPECT_EQ(bin->State()->Progress().Current(), 0);
    EXPECT_FALSE(bin->IsFull());
    // One change to full and one back, so neither the filling steps before it nor the tap raise
    // extra events.
    EXPECT_EQ(full, (std::vector<bool>{true, false}));
    EXPECT_TRUE(bin->FillingTimer()->IsActive()) << "an emptied bin fills again";
}

TEST_F(FillableTest, AZeroIntervalStillFills) {
    // Volume 3, both ends of the interval zero, profit coefficient 0.1.
    Game::Core::World::Fillable::Data::FillableConfig config{3, {0, 0}, 0.1};
    Game::Core::World::Fillable::FillableState state(9, 0, config);
    auto* machine = runtime.CreateObject("Machine")->AddComponent<VendingMachine>();
    // With nothing to wait for, all three units are filled inside Init; the test never runs the
    // clock.
    machine->Init(state);
    EXPECT_EQ(state.Progress().Current(), 3);
    EXPECT_TRUE(machine->IsFull());
}

// Writes down each start and stop in order, so a test can compare the whole sequence and notice a
// repeated or missing call, which the final state would not show.
class RecordingAnimation : public Engine::Component, public Kelbo::Animations::Common::IAnimation {
public:
    void StartAnimation() override { log.push_back("in"); }
    void StopAnimation() override { log.push_back("out"); }
    std::vector<std::string> log;
};

TEST_F(FillableTest, TheFullLookShowsWhileFullAndVisible) {
    Game::Core::World::Fillable::Data::FillableConfig config{2, {0, 0}, 0.1};
    Game::Core::World::Fillable::FillableState state(4, 0, config);
    Engine::GameObject* object = runtime.CreateObject("Machine");
    auto* machine = object->AddComponent<VendingMachine>();
    auto* animation = object->AddComponent<RecordingAnimation>();
    // Inactive while the display is added and given its machine and animation, so it is enabled
    // with both set.
    object->SetActive(false);
    auto* display = object->AddComponent<FillableEntityDisplay>();
    display->SetFillableEntity(machine);
    display->SetAnimation(animation);
    object->SetActive(true);
    EXPECT_FALSE(display->IsShowing());
    machine->Init(state);  // fills at once
    EXPECT_TRUE(display->IsShowing());
    // The machine stays full; hiding it is enough to end the full look, and showing it again
    // brings the look back.
    machine->SetIsVisible(false);
    EXPECT_FALSE(display->IsShowing());
    machine->SetIsVisible(true);
    // The machine is emptied and filled again within this call, since no time is run afterwards.
    // With the zero interval the log gains "out" and then "in".
    state.Clear(true);
    // Hidden, shown again, emptied, and at once refilled by its zero interval.
    EXPECT_EQ(animation->log, (std::vector<std::string>{"in", "out", "in", "out", "in"}));
    EXPECT_TRUE(display->IsShowing());
}

TEST_F(FillableTest, TheBoughtManagerEmptiesWhatHoldsSomethingForTheSubsidyAndHidesTheFullLook) {
    MakeBins(3);
    // Bins 1 and 3 hold 2 and 4 units and the middle one is empty, so collecting has 6 units to
    // pay for and one bin to pass over.
    bins[0]->State()->Progress().Add(2);
    bins[2]->State()->Progress().Add(4);
    int paidOnTap = 0;
    // Counts the Cleared events that a paid emptying raises. It has to stay at 0, or the same
    // units would be paid twice, by the tap and by the subsidy.
    for (RubbishBin* bin : bins) bin->State()->Cleared.Add([&](int) { ++paidOnTap; });

    auto* waiting = runtime.CreateObject("Waiting")->AddComponent<AutoCollectRubbishBins>();
    waiting->SetCollection(collection);
    auto notBought = Managers(false);
    waiting->Init(notBought);
    // Without the purchase the result is exactly zero and the bins keep what they hold.
    EXPECT_EQ(waiting->TryCollect(), 0.0);
    EXPECT_EQ(bins[0]->State()->Progress().Current(), 2) << "nothing emptied before the manager is bought";
    EXPECT_TRUE(bins[0]->IsVisible());
    // Bought after Init, so the bins are hidden in answer to the purchase itself and no second
    // Init is needed.
    notBought.GetItem(2)->Purchase();
    EXPECT_FALSE(bins[0]->IsVisible()) << "hidden once bought";

    const double profit = waiting->TryCollect();
    // The 6 units from both bins at once, by the coefficient of the first bin, which the others
    // share. The profit is returned by TryCollect.
    EXPECT_DOUBLE_EQ(profit, bins[0]->State()->Config().ProfitCoef * 6 * ProfitPerHour());
    for (RubbishBin* bin : bins) EXPECT_EQ(bin->State()->Progress().Current(), 0);
    EXPECT_EQ(paidOnTap, 0) << "emptied silently: the subsidy pays it";
}

TEST_F(FillableTest, AManagersConfigurationWithoutTheAutoCollectorFailsClearly) {
    MakeBins(1);
    auto* collector = runtime.CreateObject("Collector")->AddComponent<AutoCollectVendingMachines>();
    // Neither saved purchases nor offers, so a search for the auto-collect reward finds nothing.
    Game::Purchasing::Offers::Managers::ManagerOfferSet none({}, {});
    try {
        collector->Init(none);
        // Reached when Init does not throw; it fails the test and returns, without going through
        // the catch below.
        FAIL() << "expected a failure";
    } catch (const std::runtime_error& e) {
        // The message has to name the missing reward, so that whoever set up the offers can tell
        // what to add.
        EXPECT_NE(std::string(e.what()).find("AutoCollect"), std::string::npos) << e.what();
    }
}

}  // namespace
