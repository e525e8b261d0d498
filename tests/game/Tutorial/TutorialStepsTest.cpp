// The tutorial's steps against the station's real rooms: the money top-ups of the purchase steps, steps skipped
// because their goal is reached leaving nothing behind, the pause after the room list fills, the hand's moves,
// and a step aimed at an item the room does not have refused at load.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Core/World/BusinessState.h"
#include "Game/Core/World/GameCurrency.h"
#include "Game/Tutorial/Hand.h"
#include "Game/Tutorial/Parts/RoomContentParts.h"
#include "Game/Tutorial/Parts/WaitingParts.h"
#include "Game/Tutorial/SequenceTutorial.h"
#include "Game/Tutorial/Sequences/Sequences.h"
#include "Game/UI/Windows/Rooms/RoomContentItem.h"
#include "engine/Core/Ref.h"
#include "engine/Scenes/SceneFile.h"
#include "engine/Scenes/SceneFileError.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/ScrollRect.h"
#include "engine/UI/Toggle.h"
#include "game/GameWorld/StationWorldSupport.h"
#include "game/Tutorial/TutorialTestSupport.h"

namespace TutorialTests {
namespace {

using Game::Tutorial::PartTutorial;
using Game::Tutorial::SequenceTutorial;
using Game::Tutorial::Common::ContentType;
using WorldTests::OpenRoom;
using WorldTests::PlayedStation;

// Builds a station world from a save record, makes tutorial parts in code and drives them by
// changing money, row toggles and upgrade levels directly, then checks the balance, the list, the
// button and the hand. StepsTest owns the world and the helpers, CafeListTest adds a room window's
// list on top of it, and two small fixtures choose whether the first counter is already bought. A
// part that runs gets its references first, then Init with the game info, then StartTutorial. The
// last test goes through the scene loader instead, where a wrong target id must already fail.
constexpr int Cafe = 101;

// The station's world on a new game (tutorial not done) or the record given.
class StepsTest : public ::testing::Test {
protected:
    explicit StepsTest(const Game::Core::Data::GameInfoStateData& record = PlayedStation({}, false)) : world(record) {}

    // Returned by reference, so Set and TrySpend in the tests change the world's own balance, the
    // one the steps top up.
    Kelbo::Common::Currency::ICurrency<double>& Money() { return world.State().Currency().Money(); }
    // Each call makes a new object with a single T on it, so parts made under the same name, as
    // Lesson does, are still separate objects.
    template <class T>
    T* Make(const std::string& name, Engine::GameObject* parent = nullptr) {
        return world.run.runtime.CreateObject(name, parent)->AddComponent<T>();
    }
    // Runs a one-part sequence; true when the sequence completed.
    bool RunAlone(PartTutorial* part) {
        auto* sequence = Make<SequenceTutorial>("sequence");
        sequence->SetParts({part});
        bool completed = false;
        // Added before Init and StartTutorial, because a part whose goal is already reached
        // completes the sequence inside those calls and a later listener would miss it. The flag
        // is a local, so the result covers only completion before this method returns, with no
        // time played.
        sequence->Completed().Add([&completed](PartTutorial*) { completed = true; });
        sequence->Init(world.gameInfo);
        sequence->StartTutorial();
        return completed;
    }

    WorldTests::StationWorld world;
};

// The target is 1.5 times the price: 600 gives 900, so 100 and 899 both rise to 900, while 900 and
// 5000 stay. The point's 15000 gives 22500. The 899 case also tells the two café prices apart: a
// target based on 300 would be 450 and would leave 899 untouched.
TEST_F(StepsTest, APurchaseSequenceTopsTheMoneyUpToOneAndAHalfTimesWhatTheWindowCharges) {
    // The café opens for its opening price of 600 in the room opening window (its improvement's first level
    // would be 300); the second platform's point opens for 15000.
    struct Case {
        std::string name;
        bool room;  // else the departure point
        double before;
        double after;
    };
    const std::vector<Case> cases = {
        {"room, little money", true, 100, 900},   {"room, just below", true, 899, 900},
        {"room, exactly enough", true, 900, 900}, {"room, plenty", true, 5000, 5000},
        {"point, little money", false, 0, 22500}, {"point, plenty", false, 30000, 30000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one world, so each sets the balance afresh over what the last top-up
        // left. No case buys anything, which keeps the room and the point on sale for the next
        // one.
        Money().Set(c.before);
        PartTutorial* sequence = nullptr;
        if (c.room) {
            auto* buy = Make<Game::Tutorial::Sequences::BuyRoom>("buy room");
            buy->SetRoom(world.RoomOf(Cafe));
            sequence = buy;
        } else {
            auto* buy = Make<Game::Tutorial::Sequences::BuyDeptPoint>("buy point");
            buy->SetDeptPointId(2);
            sequence = buy;
        }
        sequence->Init(world.gameInfo);
        // A sequence that is already reached would be skipped without a top-up, and the "plenty"
        // cases would then pass for the wrong reason.
        ASSERT_FALSE(sequence->IsCompleted());
        sequence->StartTutorial();
        EXPECT_DOUBLE_EQ(Money().Value(), c.after);
    }
    EXPECT_GE(900.0, world.State().Business().Rooms().GetItem(Cafe)->Config().OpenPrice);
}

TEST_F(StepsTest, BuyingARoomIsSkippedOnceItIsBuilding) {
    auto* buy = Make<Game::Tutorial::Sequences::BuyRoom>("buy room");
    buy->SetRoom(world.RoomOf(Cafe));
    buy->Init(world.gameInfo);
    EXPECT_FALSE(buy->IsCompleted());
    // The same sequence is asked again without a second Init, so its answer has to follow the
    // room's present state and not what held when it was set up. Starting to build is enough; the
    // room need not be open yet.
    world.State().Business().Rooms().GetItem(Cafe)->Build();
    EXPECT_TRUE(buy->IsCompleted());
}

// The café open, its room window's list of rows in a scroll view, the upgrade button and the hand.
class CafeListTest : public StepsTest {
protected:
    // The base class is constructed first, so the world and its opened café exist before the body
    // starts making objects in it.
    explicit CafeListTest(int countersBought)
        : StepsTest(PlayedStation({OpenRoom(Cafe, countersBought, 1, 0)}, false)) {
        auto* canvas = Make<Engine::Canvas>("Canvas");
        canvas->gameObject().AddComponent<Engine::RectTransform>();
        Engine::GameObject* view = world.run.runtime.CreateObject("List", &canvas->gameObject());
        view->AddComponent<Engine::RectTransform>();
        scroll = view->AddComponent<Engine::ScrollRect>();
        scroll->SetVertical(true);
        // The lesson is handed only this object, yet it must switch scrolling off on the
        // ScrollRect one level up. Keep the rows' container under the scroll view, or the step has
        // no scroll view above it to hold.
        items = world.run.runtime.CreateObject("Items", view);
        items->AddComponent<Engine::RectTransform>();
        // The rows as the room window makes them: the room, then its counters.
        auto& room = *world.State().Business().Rooms().GetItem(Cafe);
        // The order fixes the indexes the tests use: toggles[0] is the room's own improvement and
        // toggles[1] is the first service place.
        AddRow(&room.Improvement());
        for (auto& place : room.Service()) AddRow(&place);
        button = world.run.runtime.CreateObject("Upgrade", &canvas->gameObject());
        button->AddComponent<Engine::RectTransform>();
        Engine::GameObject* handObject = world.run.runtime.CreateObject("Hand", &canvas->gameObject());
        handObject->AddComponent<Engine::RectTransform>();
        hand = handObject->AddComponent<Game::Tutorial::Hand>();
        hand->SetParent(&canvas->gameObject());
        // Hidden from the start, so a hand that is shown later can only be the lesson's doing.
        handObject->SetActive(false);
    }
    void AddRow(Game::Improved::ImprovedState* state) {
        Engine::GameObject* row = world.run.runtime.CreateObject("Row", items);
        row->AddComponent<Engine::RectTransform>();
        auto* toggle = row->AddComponent<Engine::Toggle>();
        // Rows start locked, so an interactable row in a test means that a step opened it.
        toggle->SetInteractable(false);
        auto* item = row->AddComponent<Game::UI::Windows::Rooms::RoomContentItem>();
        item->SetToggle(toggle);
        item->Set(state);
        toggles.push_back(toggle);
    }
    // T can be either lesson part, since both take the same setters. Both parts get the same list,
    // hand and button, which lets the second carry on from where the first ends.
    template <class T>
    T* Lesson() {
        auto* part = Make<T>("lesson");
        part->SetRoom(world.RoomOf(Cafe));
        part->SetContentType(ContentType::ServicePlace);
        // Service place 1 is the counter behind toggles[1], the row the tests watch.
        part->SetContentTargetId(1);
        part->SetScrollRoomContent(items);
        part->SetHand(hand);
        part->SetUpgradeButton(button);
        return part;
    }

    Engine::ScrollRect* scroll = nullptr;
    Engine::GameObject* items = nullptr;
    Engine::GameObject* button = nullptr;
    Game::Tutorial::Hand* hand = nullptr;
    std::vector<Engine::Toggle*> toggles;
};

// The first counter bought, as after a tutorial quit before its end.
class BoughtCounterTest : public CafeListTest {
protected:
    BoughtCounterTest() : CafeListTest(1) {}
};

TEST_F(BoughtCounterTest, TheRoomWindowLessonOnABoughtItemIsSkippedAndLeavesTheListAsItWas) {
    // Counted before the parts exist and compared later, because the row's own item may listen to
    // the toggle too; zero would be the wrong thing to expect.
    const std::size_t listeners = toggles[1]->onValueChanged.Count();
    Engine::Ref<PartTutorial> select(Lesson<Game::Tutorial::Parts::SelectRoomContentPart>());
    Engine::Ref<PartTutorial> buy(Lesson<Game::Tutorial::Parts::BuyRoomContentPart>());
    EXPECT_TRUE(RunAlone(select.Get()));
    EXPECT_TRUE(RunAlone(buy.Get()));
    // The checks from here mirror what a running lesson changes: it stops scrolling, unlocks the
    // row, hides the button, shows the hand and adds money. A skipped step must do none of it, as
    // no later step would undo it.
    EXPECT_TRUE(scroll->Vertical()) << "scrolling stays on";
    EXPECT_FALSE(toggles[1]->Interactable()) << "the row keeps its lock";
    EXPECT_EQ(toggles[1]->onValueChanged.Count(), listeners) << "no listener is left on the row";
    EXPECT_TRUE(button->ActiveSelf());
    EXPECT_FALSE(hand->IsShown());
    EXPECT_DOUBLE_EQ(Money().Value(), PlayedStation({}, false).World.Currency.Money.ToDouble()) << "no top-up";

    // The tutorial's objects go; picking the row afterwards reaches nothing of them.
    Engine::Destroy(&select->gameObject());
    Engine::Destroy(&buy->gameObject());
    // Time passes between the destruction and the pick, so the row changes only after the parts'
    // objects have had the chance to go.
    world.Play(0.1);
    toggles[1]->SetInteractable(true);
    // This call is the real check: a listener left behind by a part would run here on a destroyed
    // object.
    toggles[1]->SetIsOn(true);
    EXPECT_TRUE(toggles[1]->IsOn());
}

// No counter bought yet: the lesson runs.
class CounterLessonTest : public CafeListTest {
protected:
    CounterLessonTest() : CafeListTest(0) {}
};

TEST_F(CounterLessonTest, TheLessonHoldsTheListToTheRowThenSellsTheItemAndGivesScrollingBack) {
    auto* select = Lesson<Game::Tutorial::Parts::SelectRoomContentPart>();
    auto* buy = Lesson<Game::Tutorial::Parts::BuyRoomContentPart>();
    auto* sequence = Make<SequenceTutorial>("lesson");
    sequence->SetParts({select, buy});
    bool completed = false;
    sequence->Completed().Add([&completed](PartTutorial*) { completed = true; });
    // Too little for the counter, so the top-up after the pick shows in the balance.
    Money().Set(10);
    sequence->Init(world.gameInfo);
    sequence->StartTutorial();

    EXPECT_FALSE(scroll->Vertical());
    EXPECT_TRUE(toggles[1]->Interactable()) << "the counter's row is open to a tap";
    EXPECT_FALSE(toggles[0]->Interactable());
    EXPECT_FALSE(button->ActiveSelf()) << "no upgrade until the row is picked";
    EXPECT_TRUE(hand->IsShown());
    toggles[1]->SetIsOn(false);  // turning off is not the pick
    EXPECT_TRUE(button->ActiveSelf() == false);

    // The pick ends the select step and starts the buy step within this call; the checks below
    // play no time before they look for the top-up and the button.
    toggles[1]->SetIsOn(true);
    auto* counter = world.State().Business().Rooms().GetItem(Cafe)->Service().GetItem(1);
    // Read while the counter is still at level 0, because the top-up is worked out from this price
    // and the same sum is spent below.
    const double price = counter->Upgradable().UpgradePrice().Value();
    EXPECT_DOUBLE_EQ(Money().Value(), 1.5 * price) << "topped up against the counter's price";
    EXPECT_TRUE(button->ActiveSelf());
    EXPECT_EQ(hand->gameObject().Parent(), button) << "the hand slides beside the upgrade button";
    // The slide needs time to move the hand away from its starting place, so its offset is
    // measured only after some play.
    world.Play(0.3);
    EXPECT_GT(hand->Rect()->AnchoredPosition().x, 1.0f);
    EXPECT_FALSE(completed);

    ASSERT_TRUE(Money().TrySpend(price));
    // The test pays and raises the level itself in place of the window. The buy step, and with it
    // the sequence, completes as the level is set, without a frame in between.
    counter->Upgradable().Level().Set(1);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(scroll->Vertical()) << "scrolling is back";
    EXPECT_FALSE(hand->IsShown());
    EXPECT_EQ(hand->gameObject().transform().LocalScale().x, 1.0f);
    // Played on so that an animation still running on the hand would have time to show it again.
    world.Play(0.7);
    EXPECT_FALSE(hand->IsShown());
}

// The café is not open in this world, so the load check asks whether the room has such a place at
// all, not whether it is bought.
TEST_F(StepsTest, ALessonStepAimedAtAnItemTheRoomLacksIsRefusedAtLoadNamingIt) {
    auto registry = GameRegistry();
    auto Fault = [&](const std::string& type, int id) -> std::string {
        // One object carries the part and a Hand, and the list, hand and button references all
        // point back to it. They resolve on their own, which leaves the target id as the one thing
        // that differs between a refused and an accepted load.
        const std::string text = R"({"objects": [{"name": ")" + type + std::to_string(id) + R"(", "components": {")" +
                                 type +
                                 R"(": {"room": {"ref": "Station/Building/MainHall/Rooms/CoffeeCorner"},
             "contentType": "ServicePlace", "contentTargetId": )" +
                                 std::to_string(id) +
                                 R"(, "scrollRoomContent": {"ref": "."}, "hand": {"ref": "."},
             "upgradeButton": {"ref": "."}}, "Hand": {"parent": {"ref": "."}}}}]})";
        try {
            Engine::SceneFile::Parse(text, "Lesson.json", registry).Instantiate(world.run.runtime.ActiveScene());
        } catch (const Engine::SceneFileError& e) {
            return e.what();
        }
        return "";
    };
    for (const char* type : {"SelectRoomContentPart", "BuyRoomContentPart"}) {
        SCOPED_TRACE(type);
        const std::string fault = Fault(type, 3);
        EXPECT_NE(fault.find("Lesson.json"), std::string::npos) << fault;
        EXPECT_NE(fault.find("contentTargetId"), std::string::npos) << fault;
        EXPECT_NE(fault.find("room 101 has no service place 3"), std::string::npos) << fault;
        // The same text with an id the room does have must load, which shows that the refusal of 3
        // comes from the id and not from the rest of the scene.
        EXPECT_EQ(Fault(type, 2), "");
    }
}

}  // namespace
}  // namespace TutorialTests
