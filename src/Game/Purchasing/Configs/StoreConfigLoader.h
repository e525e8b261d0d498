// Loads and checks the store's configuration: gem packs, chest packs, the free chest and the managers.
#pragma once

#include <string>
#include <vector>

#include "Game/Purchasing/Configs/FreeChestConfig.h"
#include "Game/Purchasing/Configs/ManagerOfferConfig.h"
#include "Game/Purchasing/Configs/SingleOfferSetConfig.h"

namespace Game::Purchasing::Configs {

struct StoreConfigs {
    SingleOfferSetConfig Gems;
    SingleOfferSetConfig Chests;
    FreeChestConfig FreeChest;
    std::vector<ManagerOfferConfig> Managers;  // in file-name order; the set orders them

    // Every product sold for real money, for the platform store: the gem packs, the managers and ad removal.
    std::vector<std::string> ProductIds() const;
};

class StoreConfigLoader {
public:
    // Every manager asset lives in this folder.
    static constexpr const char* ManagersFolder = "Purchasing/Managers/";

    struct ManagerEntry {
        std::string file;  // for messages
        ManagerOfferConfig config;
    };

    // Everything, checked; a missing or bad asset throws Engine::ResourceError naming its file and the offer.
    static StoreConfigs Load();

    // One asset read but not checked; a missing or malformed one throws Engine::ResourceError naming its file.
    static SingleOfferSetConfig ReadOfferSet(const std::string& folder);
    static FreeChestConfig ReadFreeChest();
    static std::vector<ManagerEntry> ReadManagers();

    // The checks alone, each naming `file` and the offer at the first fault. Gem packs are sold for real money,
    // each under a product id of its own, and pay a reward the accrual knows; chest packs cost gems; counts are
    // above 0 and offer ids unique in a section.
    static void ValidateGems(const SingleOfferSetConfig& config, const std::string& file);
    static void ValidateChests(const SingleOfferSetConfig& config, const std::string& file);
    static void ValidateFreeChest(const FreeChestConfig& config, const std::string& file);
    // Ids and OrderIds unique, a product id each, and bonuses in the order the screens show them: a profit bonus
    // of at least 0, offline seconds of at least 0 that fit an int, then the special effect's description.
    static void ValidateManagers(const std::vector<ManagerEntry>& entries);
    // No product id is sold twice (gem packs, managers and ad removal).
    static void ValidateProductIds(const SingleOfferSetConfig& gems, const std::string& gemsFile,
                                   const std::vector<ManagerEntry>& managers);
};

}  // namespace Game::Purchasing::Configs
