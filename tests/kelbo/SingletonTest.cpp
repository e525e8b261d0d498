// Scene singletons, state-tree singletons, keyed collections, the id generator and the {"Values": [...]} root.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Kelbo/Common/ListHolder.h"
#include "Kelbo/Common/Singleton.h"
#include "Kelbo/Common/SingletonBehaviour.h"
#include "Kelbo/ItemCollection.h"
#include "Kelbo/UniqueIdGenerator.h"
#include "engine/Core/Runtime.h"
#include "engine/Resources/Json.h"

namespace {

// Counts OnAwake calls, which tells an accepted instance (1) from a refused duplicate or one not
// yet awake (0).
class Manager : public Kelbo::Common::SingletonBehaviour<Manager> {
public:
    int awakes = 0;

protected:
    void OnAwake() override { ++awakes; }
};

// An unrelated component that shares an object with a duplicate, to show how far the destruction
// reaches.
class Bystander : public Engine::Component {
public:
    bool enabled = false;
    void OnEnable() override { enabled = true; }
};

class SingletonBehaviourTest : public ::testing::Test {
protected:
    Manager* Spawn(const std::string& name) { return runtime.CreateObject(name)->AddComponent<Manager>(); }
    Engine::Runtime runtime;
};

TEST_F(SingletonBehaviourTest, EmptySceneReadsNullAndALaterReadSearchesAgain) {
    EXPECT_EQ(Manager::Instance(), nullptr);
    Engine::GameObject* hidden = runtime.CreateObject("hidden");
    // Switched off before the component is added, so that the manager does not awake at once.
    hidden->SetActive(false);
    Manager* inactive = hidden->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), nullptr) << "an inactive object is not searched";
    EXPECT_EQ(inactive->awakes, 0);

    hidden->SetActive(true);
    // Two reads have returned null by now. Neither result was kept, or the manager would not be
    // found here.
    EXPECT_EQ(Manager::Instance(), inactive);
    EXPECT_EQ(inactive->awakes, 1);
}

TEST_F(SingletonBehaviourTest, DuplicateDestroysItsWholeObjectWithoutOnAwake) {
    Manager* first = Spawn("first");
    Engine::GameObject* second = runtime.CreateObject("second");
    // Added and enabled before the duplicate, so there is a live neighbour for the duplicate to
    // take down.
    Bystander* neighbour = second->AddComponent<Bystander>();
    EXPECT_TRUE(neighbour->enabled);
    Manager* duplicate = second->AddComponent<Manager>();

    EXPECT_EQ(first->awakes, 1);
    // The pointers to the duplicate and its neighbour are read only before the step below, which
    // carries out the deferred destroy. After it they must not be used.
    EXPECT_EQ(duplicate->awakes, 0);
    EXPECT_FALSE(second->IsAlive());
    EXPECT_FALSE(neighbour->IsAlive());
    EXPECT_EQ(Manager::Instance(), first);
    runtime.Step(0.016f);
    // Only the object of the first manager is left.
    EXPECT_EQ(runtime.ActiveScene().ObjectCount(), 1u);
    EXPECT_EQ(Manager::Instance(), first);
}

TEST_F(SingletonBehaviourTest, DestroyedInstanceIsReplacedByTheNextSearch) {
    Manager* first = Spawn("first");
    ASSERT_EQ(Manager::Instance(), first);
    Engine::Destroy(&first->gameObject());
    EXPECT_EQ(Manager::Instance(), nullptr) << "dead at once, before the deferred destroy";
    runtime.Step(0.016f);

    Manager* next = Spawn("next");
    EXPECT_EQ(next->awakes, 1) << "the dead cache does not count as a live instance";
    EXPECT_EQ(Manager::Instance(), next);
}

TEST_F(SingletonBehaviourTest, TwoInOneSceneKeepTheFirstInSceneOrder) {
    // The order of creation matters: "a" comes first and must be the one that stays.
    runtime.RegisterScene(0, "two", [](Engine::Scene& scene) {
        scene.CreateObject("a")->AddComponent<Manager>();
        scene.CreateObject("b")->AddComponent<Manager>();
    });
    runtime.LoadScene(0);
    runtime.Step(0.016f);
    ASSERT_NE(Manager::Instance(), nullptr);
    EXPECT_EQ(Manager::Instance()->gameObject().Name(), "a");
    // The duplicate on "b" is gone from the scene, not merely passed over by Instance.
    EXPECT_EQ(runtime.FindObjectsOfType<Manager>().size(), 1u);
}

// Registers itself on construction. SetInstance keeps an instance that is already there, so a
// later wallet does not replace it.
struct Wallet : Kelbo::Common::Singleton<Wallet> {
    explicit Wallet(int coins_) : coins(coins_) { SetInstance(this); }
    int coins;
};

class SingletonTest : public ::testing::Test {
protected:
    // The instance pointer is static, so it would carry over into the next test.
    void TearDown() override { Wallet::ResetForTests(); }
};

TEST_F(SingletonTest, FirstBuiltStaysTheInstance) {
    EXPECT_EQ(Wallet::Instance(), nullptr);
    Wallet first(1);
    Wallet second(2);
    EXPECT_EQ(Wallet::Instance(), &first);
    // Resetting forgets the instance but does not pick one of the two wallets still alive. The
    // next one built takes the place.
    Wallet::ResetForTests();
    EXPECT_EQ(Wallet::Instance(), nullptr);
    Wallet third(3);
    EXPECT_EQ(Wallet::Instance(), &third);
}

TEST_F(SingletonTest, DestroyedInstanceReadsNullNotADeadObject) {
    // Held by a pointer so that it can be destroyed while the second wallet lives on.
    auto first = std::make_unique<Wallet>(1);
    Wallet second(2);
    first.reset();
    // The second wallet was refused when it was built and is not promoted now.
    EXPECT_EQ(Wallet::Instance(), nullptr);
    {
        Wallet later(3);
        EXPECT_EQ(Wallet::Instance(), &later);
    }
    EXPECT_EQ(Wallet::Instance(), nullptr) << "a later instance also clears itself on destruction";
}

struct Item {
    explicit Item(std::string n) : name(std::move(n)) {}
    std::string name;
};

// Fills the collection from a list of ids and gives each item a name made from its id, so a mix-up
// of the two shows.
class Items : public Kelbo::ItemCollection<Item> {
public:
    explicit Items(const std::vector<int>& ids) {
        for (int id : ids) AddItem(id, std::make_unique<Item>("item" + std::to_string(id)));
    }
};

TEST(ItemCollection, EnumeratesInInsertionOrderAndLooksUpById) {
    // The ids are deliberately unsorted: a collection ordered by key would give 1, 3, 5.
    const Items items({5, 1, 3});
    EXPECT_EQ(items.Count(), 3);
    std::vector<std::string> names;
    for (Item& item : items) names.push_back(item.name);
    EXPECT_EQ(names, (std::vector<std::string>{"item5", "item1", "item3"}));
    std::vector<int> ids;
    for (auto [id, item] : items.Pairs()) {
        ids.push_back(id);
        EXPECT_EQ(item->name, "item" + std::to_string(id));
    }
    EXPECT_EQ(ids, (std::vector<int>{5, 1, 3}));

    ASSERT_NE(items.GetItem(1), nullptr);
    EXPECT_EQ(items.GetItem(1)->name, "item1");
    Item* found = nullptr;
    EXPECT_TRUE(items.TryGetItem(3, found));
    EXPECT_EQ(found, items.GetItem(3));
}

TEST(ItemCollection, AbsentIdIsNullAndTryGetLeavesNull) {
    const Items items({5});
    EXPECT_EQ(items.GetItem(4), nullptr);
    Item dummy("x");
    // Starts out non-null, so the null afterwards proves that a failed lookup overwrites the
    // caller's pointer.
    Item* found = &dummy;
    EXPECT_FALSE(items.TryGetItem(4, found));
    EXPECT_EQ(found, nullptr);
    const Items empty({});
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_EQ(empty.begin(), empty.end());
}

TEST(ItemCollection, DuplicateIdIsRefusedNamingTheId) {
    try {
        // The third id repeats the first, so the constructor throws and FAIL is reached only if
        // the duplicate was taken.
        Items items({2, 7, 2});
        FAIL() << "a duplicate id was accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("Id: 2"), std::string::npos) << e.what();
    }
}

TEST(UniqueIdGenerator, StartsFromTheSavedValueAndZeroMeansOne) {
    struct Case {
        int saved;
        std::vector<int> handedOut;
        // LastUniqueId holds the id to be handed out next, not the one handed out last.
        int lastAfter;
    };
    // A saved 0 counts as 1, so 1 and 2 are given and 3 is next. A saved 7 is itself the first id
    // given. At the largest int the counter wraps to the smallest, written as -2147483647 - 1
    // because 2147483648 does not fit an int.
    const Case cases[] = {{0, {1, 2}, 3}, {7, {7, 8}, 9}, {2147483647, {2147483647, -2147483647 - 1}, -2147483647}};
    for (const Case& c : cases) {
        // The generator has to be built before the static calls below, which continue from its
        // saved value.
        Kelbo::UniqueIdGenerator generator(c.saved);
        std::vector<int> got;
        for (std::size_t i = 0; i < c.handedOut.size(); ++i) got.push_back(Kelbo::UniqueIdGenerator::GenerateUniqueId());
        EXPECT_EQ(got, c.handedOut) << "saved " << c.saved;
        EXPECT_EQ(Kelbo::UniqueIdGenerator::LastUniqueId(), c.lastAfter);
    }
}

struct Pair {
    std::string Key;
    std::string Value;
};
// Names the fields for the JSON reader and writer; the text written below follows this order.
ENGINE_JSON_RECORD(Pair, Key, Value)

TEST(ListHolder, ReadsAndWritesTheValuesRoot) {
    using Holder = Kelbo::Common::ListHolder<Pair>;
    // The second entry has no "Value". It reads as an empty string and is then written out in
    // full.
    const auto read = Engine::FromJsonText<Holder>(R"({"Values":[{"Key":"play","Value":"Play"},{"Key":"ok"}]})", "test");
    ASSERT_EQ(read.Values.size(), 2u);
    EXPECT_EQ(read.Values[0].Value, "Play");
    EXPECT_EQ(read.Values[1].Value, "");
    EXPECT_EQ(Engine::ToJsonText(read), R"({"Values":[{"Key":"play","Value":"Play"},{"Key":"ok","Value":""}]})");

    // A root without "Values" is an empty list and not an error.
    EXPECT_TRUE(Engine::FromJsonText<Holder>("{}", "test").Values.empty());
    EXPECT_EQ(Engine::ToJsonText(Kelbo::Common::ListHolder<int>{}), R"({"Values":[]})");
    EXPECT_EQ(Engine::FromJsonText<Kelbo::Common::ListHolder<int>>(R"({"Values":[4,2]})", "ids").Values,
              (std::vector<int>{4, 2}));
}

}  // namespace
