// The store's configuration: the station's own assets load and pass their checks, and each kind of bad asset
// stops the start with a message naming the file and the offer.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "Game/Purchasing/Configs/StoreConfigLoader.h"
#include "Game/Purchasing/Data/Paths.h"
#include "Kelbo/Ads/Disabling/DisabledAds.h"
#include "StoreTestSupport.h"
#include "engine/Resources/Resources.h"
#include "game/Departure/DepartureTestSupport.h"

namespace {

using Game::Purchasing::Configs::StoreConfigLoader;
using namespace StoreTests;

TEST(StoreConfig, TheStationsStoreAssetsLoad) {
    const StoreConfigs configs = StoreConfigLoader::Load();
    EXPECT_FALSE(configs.Gems.Offers.empty());
    EXPECT_FALSE(configs.Chests.Offers.empty());
    EXPECT_GT(configs.FreeChest.CountChestPerDay, 0);

    std::set<RewardType> specials;
    // Starting the set with the ad removal product makes insert fail for a gem pack or manager
    // that reuses that id, just as it does for two offers sharing one.
    std::set<std::string> productIds{Kelbo::Ads::Disabling::DisabledAds::ProductId};
    for (const auto& offer : configs.Gems.Offers) {
        EXPECT_EQ(offer.RewardType, RewardType::HardCurrency) << "the not-enough-gems pop-up sells these as gems";
        EXPECT_TRUE(productIds.insert(offer.ProductId).second) << offer.ProductId;
    }
    for (const auto& manager : configs.Managers) {
        specials.insert(manager.SpecialRewardType);
        EXPECT_TRUE(productIds.insert(manager.ProductId).second) << manager.ProductId;
    }
    // A set counts a value as 0 or 1, so this asks for at least one such manager and would not
    // notice two.
    EXPECT_EQ(specials.count(RewardType::Reputation), 1u) << "the reputation doubling needs its manager";
    EXPECT_EQ(specials.count(RewardType::AutoCollect), 1u) << "the bins and machines collectors need their manager";
}

TEST(StoreConfig, BadAssetsNameTheirFileAndOffer) {
    // Each row spoils one thing in a good store, and message is a fragment that the error text
    // must contain.
    struct Row {
        const char* what;
        std::function<void(StoreConfigs&)> spoil;
        const char* message;
    };
    // The lambdas index by position, but the messages name offers and managers by Id. SmallStore
    // lists its managers as 2, 1, 3, so spoiling Managers[0] is reported as "manager 2" and
    // Managers[1] as "manager 1". Giving Gems.Offers[1] the Id 1 makes both packs "offer 1", which
    // is the name the duplicate message carries.
    const Row rows[] = {
        {"gem pack of no gems", [](StoreConfigs& c) { c.Gems.Offers[1].Count = 0; }, "offer 2: Count must be above 0"},
        {"two gem packs with one id", [](StoreConfigs& c) { c.Gems.Offers[1].Id = 1; },
         "offer 1: the offer id is used twice"},
        {"gem pack without a product", [](StoreConfigs& c) { c.Gems.Offers[0].ProductId.clear(); },
         "offer 1: ProductId is empty"},
        {"gem pack paying a manager bonus",
         [](StoreConfigs& c) { c.Gems.Offers[0].RewardType = RewardType::ManagerBonus; },
         "offer 1: RewardType 5 pays nothing"},
        {"gem packs sold for gems", [](StoreConfigs& c) { c.Gems.PaymentType = PaymentType::HardCurrency; },
         "gem packs are paid in real currency"},
        {"chest pack for nothing", [](StoreConfigs& c) { c.Chests.Offers[0].Price = 0; },
         "offer 1: Price must be above 0"},
        {"chest pack of no chests", [](StoreConfigs& c) { c.Chests.Offers[1].Count = -1; },
         "offer 2: Count must be above 0"},
        {"no free chests a day", [](StoreConfigs& c) { c.FreeChest.CountChestPerDay = 0; },
         "CountChestPerDay must be above 0"},
        {"negative compensation", [](StoreConfigs& c) { c.FreeChest.Compensation = -1; },
         "Compensation must not be negative"},
        {"two managers with one id", [](StoreConfigs& c) { c.Managers[1].Id = 2; },
         "manager 2: the manager id is also used by"},
        {"two managers in one place", [](StoreConfigs& c) { c.Managers[2].OrderId = 1; },
         "manager 3: OrderId 1 is also used by"},
        {"manager with two bonuses", [](StoreConfigs& c) { c.Managers[0].Bonuses.pop_back(); },
         "manager 2: Bonuses must list"},
        {"manager bonuses out of order",
         [](StoreConfigs& c) { std::swap(c.Managers[0].Bonuses[0], c.Managers[0].Bonuses[1]); },
         "manager 2: the first bonus must be the profit bonus"},
        {"negative offline time", [](StoreConfigs& c) { c.Managers[2].Bonuses[1].BonusValue = -60; },
         "manager 3: the offline time must be"},
        {"manager without a special description",
         [](StoreConfigs& c) { c.Managers[1].Bonuses[2].BonusDescription.clear(); },
         "manager 1: the third bonus must name"},
        {"manager sold as a gem pack", [](StoreConfigs& c) { c.Managers[0].ProductId = "gems.small"; },
         "manager 2: ProductId \"gems.small\" is also sold by gems.json"},
        {"gem pack sold as ad removal", [](StoreConfigs& c) { c.Gems.Offers[1].ProductId = "disable.ads"; },
         "offer 2: ProductId \"disable.ads\" is also sold by ad removal"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Built anew for each row, so one row's damage cannot set off the error expected in the
        // next.
        StoreConfigs c = SmallStore();
        row.spoil(c);
        std::vector<StoreConfigLoader::ManagerEntry> managers;
        // The entries are made after the spoiling, so file names follow the changed ids: in the
        // row with two managers of one id, both are called manager_2.json.
        for (const auto& m : c.Managers) managers.push_back({"manager_" + std::to_string(m.Id) + ".json", m});
        // The first validator that throws ends the row. The check across gem packs, managers and
        // ad removal comes last, so a product clash between files is looked for only after each
        // section has passed its own checks.
        try {
            StoreConfigLoader::ValidateGems(c.Gems, "gems.json");
            StoreConfigLoader::ValidateChests(c.Chests, "chests.json");
            StoreConfigLoader::ValidateFreeChest(c.FreeChest, "free.json");
            StoreConfigLoader::ValidateManagers(managers);
            StoreConfigLoader::ValidateProductIds(c.Gems, "gems.json", managers);
            // ADD_FAILURE records the failure without throwing, so it is reached only when all
            // five validators returned, and the catch below cannot hide it.
            ADD_FAILURE() << "accepted";
        } catch (const Engine::ResourceError& e) {
            EXPECT_NE(std::string(e.what()).find(row.message), std::string::npos) << e.what();
            // The fragments in the rows leave out the asset's file name, so this second search
            // makes sure that the message also carries one in front of the reason.
            EXPECT_NE(std::string(e.what()).find(".json: "), std::string::npos) << e.what();
        }
    }
}

TEST(StoreConfig, AMissingOrMalformedAssetStopsTheStart) {
    // Nothing has been written under this root yet, so Load must fail, and the error names the gem
    // asset.
    DepartureTests::TempResourceRoot root;
    try {
        (void)StoreConfigLoader::Load();
        ADD_FAILURE() << "no assets accepted";
    } catch (const Engine::ResourceError& e) {
        EXPECT_NE(std::string(e.what()).find("Purchasing/Gems/SingleOfferSetConfig.json: the asset is missing"),
                  std::string::npos)
            << e.what();
    }
    // The text is valid JSON, but Bonuses is a string instead of a list. ReadManagers is called
    // directly because the gem asset is still missing and would stop Load with the earlier error.
    root.Write("Purchasing/Managers/1_Broken.json", R"({"Id": 1, "Bonuses": "none"})");
    try {
        (void)StoreConfigLoader::ReadManagers();
        ADD_FAILURE() << "a malformed manager accepted";
    } catch (const Engine::ResourceError& e) {
        // Only the file name is checked, which leaves the wording of the parse error free to
        // change.
        EXPECT_NE(std::string(e.what()).find("1_Broken.json"), std::string::npos) << e.what();
    }
}

}  // namespace
