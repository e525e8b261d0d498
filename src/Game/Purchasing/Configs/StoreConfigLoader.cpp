// Loads and checks the store's configuration.
#include "Game/Purchasing/Configs/StoreConfigLoader.h"

#include <cmath>
#include <limits>
#include <map>
#include <set>

#include "Game/Purchasing/Data/Paths.h"
#include "Kelbo/Ads/Disabling/DisabledAds.h"
#include "engine/Resources/ConfigChecker.h"
#include "engine/Resources/Resources.h"

namespace Game::Purchasing::Configs {

using Data::PaymentType;
using Data::RewardType;
using Engine::ConfigChecker;

namespace {

// Shared by the offer set and free chest reads, so a missing asset is reported in the same words
// for both. Managers come from a folder scan instead.
template <class T>
T ReadAsset(const std::string& path) {
    return ConfigChecker::ReadFile<T>(path, "the asset is missing");
}

// The reward types the accrual pays for a store offer.
bool IsPaidReward(RewardType type) {
    // ValidateGems refuses whatever falls to the default, such as Null, the starting value in
    // SingleOfferConfig, or ManagerBonus, which only a manager's bonus list uses. A reward type
    // added for gem packs must be listed here too, or the store configuration fails to load.
    switch (type) {
        case RewardType::SoftCurrency:
        case RewardType::HardCurrency:
        case RewardType::AdsCoupons:
        case RewardType::DisablingAds:
        case RewardType::Reputation:
        case RewardType::ChestKey:
            return true;
        default:
            return false;
    }
}

// Ties a check to one offer, so its message names the file and the offer's id.
Engine::ConfigChecker OfferAt(const std::string& file, const SingleOfferConfig& offer) {
    return Engine::ConfigChecker::Record(file, "offer", offer.Id);
}

// The checks gem and chest sections have in common; each caller adds its own afterwards.
void ValidateOffers(const SingleOfferSetConfig& config, const std::string& file) {
    ConfigChecker(file).Require(!config.Offers.empty(), "the section has no offers");
    std::set<int> ids;
    for (const SingleOfferConfig& offer : config.Offers) {
        const Engine::ConfigChecker check = OfferAt(file, offer);
        // insert reports false when the id is already in the set: ids 1, 2, 1 fail at the third
        // offer. The set lives for one call, so a gem pack and a chest pack may share an id.
        check.Require(ids.insert(offer.Id).second, "the offer id is used twice");
        check.AboveZero(offer.Count, "Count");
    }
}

}  // namespace

// Chest packs are left out because they are paid in gems. Nothing is filtered here; the list is
// free of duplicates because Load has run ValidateProductIds.
std::vector<std::string> StoreConfigs::ProductIds() const {
    std::vector<std::string> ids;
    for (const SingleOfferConfig& offer : Gems.Offers) ids.push_back(offer.ProductId);
    for (const ManagerOfferConfig& manager : Managers) ids.push_back(manager.ProductId);
    ids.push_back(Kelbo::Ads::Disabling::DisabledAds::ProductId);
    return ids;
}

// The asset name is appended directly, so the folder must end with a slash, as the constants in
// Paths do.
SingleOfferSetConfig StoreConfigLoader::ReadOfferSet(const std::string& folder) {
    return ReadAsset<SingleOfferSetConfig>(folder + SingleOfferSetConfig::AssetName);
}

FreeChestConfig StoreConfigLoader::ReadFreeChest() {
    return ReadAsset<FreeChestConfig>(std::string(Data::Paths::Chests) + FreeChestConfig::AssetName);
}

// Keeps each file name beside its config, because the later checks compare managers across files
// and must name both sides of a clash.
std::vector<StoreConfigLoader::ManagerEntry> StoreConfigLoader::ReadManagers() {
    std::vector<ManagerEntry> entries;
    for (const Engine::ResourceAsset& asset : Engine::Resources::LoadAll(ManagersFolder))
        entries.push_back({asset.file, Engine::ConfigChecker::Read<ManagerOfferConfig>(asset, "manager")});
    return entries;
}

// Each part is read and checked before the next is read, so the first fault ends the load and no
// partly checked configuration is returned. The product id check comes last because it needs both
// the gem packs and the managers.
StoreConfigs StoreConfigLoader::Load() {
    StoreConfigs configs;
    const std::string gemsFile =
        ConfigChecker::AssetFile(std::string(Data::Paths::Gems) + SingleOfferSetConfig::AssetName);
    configs.Gems = ReadOfferSet(Data::Paths::Gems);
    ValidateGems(configs.Gems, gemsFile);
    configs.Chests = ReadOfferSet(Data::Paths::Chests);
    ValidateChests(configs.Chests,
                   ConfigChecker::AssetFile(std::string(Data::Paths::Chests) + SingleOfferSetConfig::AssetName));
    configs.FreeChest = ReadFreeChest();
    ValidateFreeChest(configs.FreeChest,
                      ConfigChecker::AssetFile(std::string(Data::Paths::Chests) + FreeChestConfig::AssetName));
    std::vector<ManagerEntry> managers = ReadManagers();
    ValidateManagers(managers);
    ValidateProductIds(configs.Gems, gemsFile, managers);
    // Moving empties the entries, so this must stay after the last check that reads them.
    for (ManagerEntry& entry : managers) configs.Managers.push_back(std::move(entry.config));
    return configs;
}

void StoreConfigLoader::ValidateGems(const SingleOfferSetConfig& config, const std::string& file) {
    ConfigChecker(file).Require(config.PaymentType == PaymentType::RealCurrency,
                                "gem packs are paid in real currency (3)");
    ValidateOffers(config, file);
    // ValidateOffers has already proved the ids unique, so the id in a message below points to
    // exactly one offer.
    for (const SingleOfferConfig& offer : config.Offers) {
        const Engine::ConfigChecker check = OfferAt(file, offer);
        check.Require(!offer.ProductId.empty(), "ProductId is empty");
        check.Require(IsPaidReward(offer.RewardType), "RewardType " +
                                                          std::to_string(static_cast<int>(offer.RewardType)) +
                                                          " pays nothing for a store offer");
    }
}

void StoreConfigLoader::ValidateChests(const SingleOfferSetConfig& config, const std::string& file) {
    ConfigChecker(file).Require(config.PaymentType == PaymentType::HardCurrency, "chest packs are paid in gems (2)");
    ValidateOffers(config, file);
    // A chest pack needs a gem price but no product id or reward type, so neither is checked.
    for (const SingleOfferConfig& offer : config.Offers) OfferAt(file, offer).AboveZero(offer.Price, "Price");
}

void StoreConfigLoader::ValidateFreeChest(const FreeChestConfig& config, const std::string& file) {
    const Engine::ConfigChecker check(file);
    check.AboveZero(config.CountChestPerDay, "CountChestPerDay");
    // A pause of 0 is allowed and means no wait between chests, while the daily count must be at
    // least 1.
    check.NotNegative(config.PauseBetweenInSeconds, "PauseBetweenInSeconds");
    check.NotNegative(config.Compensation, "Compensation");
}

void StoreConfigLoader::ValidateManagers(const std::vector<ManagerEntry>& entries) {
    // Both maps lead from a number to the file that used it first. They point into entries, which
    // outlives them, so no names are copied.
    std::map<int, const std::string*> ids;
    std::map<int, const std::string*> orders;
    for (const ManagerEntry& entry : entries) {
        const ManagerOfferConfig& m = entry.config;
        const Engine::ConfigChecker check = Engine::ConfigChecker::Record(entry.file, "manager", m.Id);
        // When the key is taken, emplace changes nothing and returns the existing element. If two
        // files both use id 3, the second one fails and the message names the first.
        if (auto [it, added] = ids.emplace(m.Id, &entry.file); !added)
            check.Fail("the manager id is also used by " + *it->second);
        if (auto [it, added] = orders.emplace(m.OrderId, &entry.file); !added)
            check.Fail("OrderId " + std::to_string(m.OrderId) + " is also used by " + *it->second);
        check.Require(!m.ProductId.empty(), "ProductId is empty");
        // Must come before the indexing below: a failed check throws, so positions 0 to 2 are
        // known to exist from here on.
        check.Require(m.Bonuses.size() >= 3,
                      "Bonuses must list the profit bonus, the offline time and the special effect, in this order");
        const ManagerBonusData& profit = m.Bonuses[0];
        check.Require(profit.RewardType == RewardType::ManagerBonus,
                      "the first bonus must be the profit bonus (RewardType 5)");
        // The finite test is needed for infinity, which would pass the comparison with 0.
        check.Require(std::isfinite(profit.BonusValue) && profit.BonusValue >= 0.0,
                      "the profit bonus must be a number of at least 0");
        const ManagerBonusData& offline = m.Bonuses[1];
        check.Require(offline.RewardType == RewardType::OfflineEaringsTime,
                      "the second bonus must be the offline time (RewardType 6)");
        // The upper limit keeps the later conversion to whole seconds within an int: 2147483647
        // passes, 2147483648 fails.
        check.Require(std::isfinite(offline.BonusValue) && offline.BonusValue >= 0.0 &&
                          offline.BonusValue <= std::numeric_limits<int>::max(),
                      "the offline time must be a number of seconds from 0 to 2147483647");
        // Only the text is required of this entry; the effect itself is selected by
        // SpecialRewardType.
        check.Require(!m.Bonuses[2].BonusDescription.empty(),
                      "the third bonus must name the special effect's description");
    }
}

void StoreConfigLoader::ValidateProductIds(const SingleOfferSetConfig& gems, const std::string& gemsFile,
                                           const std::vector<ManagerEntry>& managers) {
    // Maps each product id to its seller. Ad removal is entered first, so neither a gem pack nor a
    // manager can take its id. Gem packs follow, so a clash between a pack and a manager is
    // reported against the manager and names the gem file.
    std::map<std::string, std::string> sold{{Kelbo::Ads::Disabling::DisabledAds::ProductId, "ad removal"}};
    for (const SingleOfferConfig& offer : gems.Offers)
        if (auto [it, added] = sold.emplace(offer.ProductId, gemsFile); !added)
            OfferAt(gemsFile, offer).Fail("ProductId \"" + offer.ProductId + "\" is also sold by " + it->second);
    for (const ManagerEntry& entry : managers)
        if (auto [it, added] = sold.emplace(entry.config.ProductId, entry.file); !added)
            Engine::ConfigChecker::Record(entry.file, "manager", entry.config.Id)
                .Fail("ProductId \"" + entry.config.ProductId + "\" is also sold by " + it->second);
}

}  // namespace Game::Purchasing::Configs
