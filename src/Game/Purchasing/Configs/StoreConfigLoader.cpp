// Loads and checks the store's configuration.
#include "Game/Purchasing/Configs/StoreConfigLoader.h"

#include <cmath>
#include <limits>
#include <map>
#include <set>

#include "Game/Purchasing/Data/Paths.h"
#include "Kelbo/Ads/Disabling/DisabledAds.h"
#include "engine/Resources/Resources.h"

namespace Game::Purchasing::Configs {

using Data::PaymentType;
using Data::RewardType;

namespace {

[[noreturn]] void Fail(const std::string& file, const std::string& what) {
    throw Engine::ResourceError(file + ": " + what);
}

void Require(bool ok, const std::string& file, const std::string& what) {
    if (!ok) Fail(file, what);
}

std::string AssetFile(const std::string& path) { return Engine::Resources::Root() + "/" + path + ".json"; }

template <class T>
T ReadAsset(const std::string& path) {
    const std::string file = AssetFile(path);
    std::optional<Engine::Json> json = Engine::Resources::LoadJson(path);
    if (!json) Fail(file, "the asset is missing");
    try {
        return json->get<T>();
    } catch (const std::exception& e) {
        Fail(file, e.what());
    }
}

// The reward types the accrual pays for a store offer.
bool IsPaidReward(RewardType type) {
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

std::string OfferAt(const SingleOfferConfig& offer) { return "offer " + std::to_string(offer.Id) + ": "; }

void ValidateOffers(const SingleOfferSetConfig& config, const std::string& file) {
    Require(!config.Offers.empty(), file, "the section has no offers");
    std::set<int> ids;
    for (const SingleOfferConfig& offer : config.Offers) {
        Require(ids.insert(offer.Id).second, file, OfferAt(offer) + "the offer id is used twice");
        Require(offer.Count > 0, file, OfferAt(offer) + "Count must be above 0");
    }
}

}  // namespace

std::vector<std::string> StoreConfigs::ProductIds() const {
    std::vector<std::string> ids;
    for (const SingleOfferConfig& offer : Gems.Offers) ids.push_back(offer.ProductId);
    for (const ManagerOfferConfig& manager : Managers) ids.push_back(manager.ProductId);
    ids.push_back(Kelbo::Ads::Disabling::DisabledAds::ProductId);
    return ids;
}

SingleOfferSetConfig StoreConfigLoader::ReadOfferSet(const std::string& folder) {
    return ReadAsset<SingleOfferSetConfig>(folder + SingleOfferSetConfig::AssetName);
}

FreeChestConfig StoreConfigLoader::ReadFreeChest() {
    return ReadAsset<FreeChestConfig>(std::string(Data::Paths::Chests) + FreeChestConfig::AssetName);
}

std::vector<StoreConfigLoader::ManagerEntry> StoreConfigLoader::ReadManagers() {
    std::vector<ManagerEntry> entries;
    for (const Engine::ResourceAsset& asset : Engine::Resources::LoadAll(ManagersFolder))
        entries.push_back({asset.file, Engine::Resources::Read<ManagerOfferConfig>(asset)});
    return entries;
}

StoreConfigs StoreConfigLoader::Load() {
    StoreConfigs configs;
    const std::string gemsFile = AssetFile(std::string(Data::Paths::Gems) + SingleOfferSetConfig::AssetName);
    configs.Gems = ReadOfferSet(Data::Paths::Gems);
    ValidateGems(configs.Gems, gemsFile);
    configs.Chests = ReadOfferSet(Data::Paths::Chests);
    ValidateChests(configs.Chests, AssetFile(std::string(Data::Paths::Chests) + SingleOfferSetConfig::AssetName));
    configs.FreeChest = ReadFreeChest();
    ValidateFreeChest(configs.FreeChest, AssetFile(std::string(Data::Paths::Chests) + FreeChestConfig::AssetName));
    std::vector<ManagerEntry> managers = ReadManagers();
    ValidateManagers(managers);
    ValidateProductIds(configs.Gems, gemsFile, managers);
    for (ManagerEntry& entry : managers) configs.Managers.push_back(std::move(entry.config));
    return configs;
}

void StoreConfigLoader::ValidateGems(const SingleOfferSetConfig& config, const std::string& file) {
    Require(config.PaymentType == PaymentType::RealCurrency, file, "gem packs are paid in real currency (3)");
    ValidateOffers(config, file);
    for (const SingleOfferConfig& offer : config.Offers) {
        Require(!offer.ProductId.empty(), file, OfferAt(offer) + "ProductId is empty");
        Require(IsPaidReward(offer.RewardType), file,
                OfferAt(offer) + "RewardType " + std::to_string(static_cast<int>(offer.RewardType)) +
                    " pays nothing for a store offer");
    }
}

void StoreConfigLoader::ValidateChests(const SingleOfferSetConfig& config, const std::string& file) {
    Require(config.PaymentType == PaymentType::HardCurrency, file, "chest packs are paid in gems (2)");
    ValidateOffers(config, file);
    for (const SingleOfferConfig& offer : config.Offers)
        Require(offer.Price > 0, file, OfferAt(offer) + "Price must be above 0");
}

void StoreConfigLoader::ValidateFreeChest(const FreeChestConfig& config, const std::string& file) {
    Require(config.CountChestPerDay > 0, file, "CountChestPerDay must be above 0");
    Require(config.PauseBetweenInSeconds >= 0, file, "PauseBetweenInSeconds must not be negative");
    Require(config.Compensation >= 0, file, "Compensation must not be negative");
}

void StoreConfigLoader::ValidateManagers(const std::vector<ManagerEntry>& entries) {
    std::map<int, const std::string*> ids;
    std::map<int, const std::string*> orders;
    for (const ManagerEntry& entry : entries) {
        const ManagerOfferConfig& m = entry.config;
        const std::string at = "manager " + std::to_string(m.Id) + ": ";
        if (auto [it, added] = ids.emplace(m.Id, &entry.file); !added)
            Fail(entry.file, at + "the manager id is also used by " + *it->second);
        if (auto [it, added] = orders.emplace(m.OrderId, &entry.file); !added)
            Fail(entry.file, at + "OrderId " + std::to_string(m.OrderId) + " is also used by " + *it->second);
        Require(!m.ProductId.empty(), entry.file, at + "ProductId is empty");
        Require(m.Bonuses.size() >= 3, entry.file,
                at + "Bonuses must list the profit bonus, the offline time and the special effect, in this order");
        const ManagerBonusData& profit = m.Bonuses[0];
        Require(profit.RewardType == RewardType::ManagerBonus, entry.file,
                at + "the first bonus must be the profit bonus (RewardType 5)");
        Require(std::isfinite(profit.BonusValue) && profit.BonusValue >= 0.0, entry.file,
                at + "the profit bonus must be a number of at least 0");
        const ManagerBonusData& offline = m.Bonuses[1];
        Require(offline.RewardType == RewardType::OfflineEaringsTime, entry.file,
                at + "the second bonus must be the offline time (RewardType 6)");
        Require(std::isfinite(offline.BonusValue) && offline.BonusValue >= 0.0 &&
                    offline.BonusValue <= std::numeric_limits<int>::max(),
                entry.file, at + "the offline time must be a number of seconds from 0 to 2147483647");
        Require(!m.Bonuses[2].BonusDescription.empty(), entry.file,
                at + "the third bonus must name the special effect's description");
    }
}

void StoreConfigLoader::ValidateProductIds(const SingleOfferSetConfig& gems, const std::string& gemsFile,
                                           const std::vector<ManagerEntry>& managers) {
    std::map<std::string, std::string> sold{{Kelbo::Ads::Disabling::DisabledAds::ProductId, "ad removal"}};
    for (const SingleOfferConfig& offer : gems.Offers)
        if (auto [it, added] = sold.emplace(offer.ProductId, gemsFile); !added)
            Fail(gemsFile, OfferAt(offer) + "ProductId \"" + offer.ProductId + "\" is also sold by " + it->second);
    for (const ManagerEntry& entry : managers)
        if (auto [it, added] = sold.emplace(entry.config.ProductId, entry.file); !added)
            Fail(entry.file, "manager " + std::to_string(entry.config.Id) + ": ProductId \"" + entry.config.ProductId +
                                 "\" is also sold by " + it->second);
}

}  // namespace Game::Purchasing::Configs
