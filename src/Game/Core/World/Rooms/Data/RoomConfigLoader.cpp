// Loads and checks the room configuration.
#include "Game/Core/World/Rooms/Data/RoomConfigLoader.h"

#include <cmath>
#include <set>
#include <sstream>
#include <unordered_map>

#include "engine/Resources/Resources.h"

namespace Game::Core::World::Rooms::Data {

using Game::Improved::Data::ImprovedConfig;
using Game::Improved::Data::LevelUpgradableData;

namespace {

class Checker {
public:
    Checker(const std::string& file, int roomId) : _file(file), _roomId(roomId) {}

    [[noreturn]] void Fail(const std::string& what) const {
        std::ostringstream message;
        message << _file << ": room " << _roomId << ": " << what;
        throw Engine::ResourceError(message.str());
    }

    void Require(bool ok, const std::string& what) const {
        if (!ok) Fail(what);
    }

    // One improvable object; `timed` objects (service places, content items) need a positive interaction time at
    // every level from 1 to the maximum.
    void Object(const ImprovedConfig& c, const std::string& where, bool timed) const {
        const std::string at = where + " " + std::to_string(c.Id);
        const LevelUpgradableData& levels = c.UpgradeLevelData;
        Require(levels.MaximumLevel >= 1, at + ": MaximumLevel must be at least 1");
        Require(levels.StartLevel >= 0 && levels.StartLevel <= levels.MaximumLevel,
                at + ": StartLevel must lie between 0 and MaximumLevel");
        Require(std::isfinite(levels.UpgradePrice) && levels.UpgradePrice > 0.0,
                at + ": UpgradePrice must be a positive number");
        // The price is a power curve: a factor of 1 makes its sums 0 / 0, and a factor of 0 or below is no curve.
        Require(std::isfinite(levels.CoefPrice) && levels.CoefPrice > 0.0 && levels.CoefPrice != 1.0,
                at + ": CoefPrice must be a positive number other than 1");
        // A negative profit could not be paid into the money.
        Require(std::isfinite(c.Bonus) && std::isfinite(c.IncreaseBonus) && c.Bonus >= 0.0 &&
                    c.Bonus + c.IncreaseBonus * (levels.MaximumLevel - 1) >= 0.0,
                at + ": the bonus must be a number of at least 0 at every level");
        Require(std::isfinite(c.InteractTime) && std::isfinite(c.IncreaseInteractTime),
                at + ": InteractTime and IncreaseInteractTime must be numbers");
        Require(c.Energy >= 0 && c.IncreaseEnergy >= 0, at + ": Energy and IncreaseEnergy must not be negative");
        if (timed) {
            // Linear in the level, so the ends of the range decide.
            const double first = c.InteractTime;
            const double last = c.InteractTime + c.IncreaseInteractTime * (levels.MaximumLevel - 1);
            const std::string range = "1 to " + std::to_string(levels.MaximumLevel);
            Require(first > 0.0 && last > 0.0, at + ": the interaction time must be positive at every level " + range);
        }
    }

    template <class Config>
    void UniqueIds(const std::vector<Config>& configs, const std::string& where) const {
        std::set<int> ids;
        for (const Config& c : configs)
            Require(ids.insert(c.Id).second, where + " id " + std::to_string(c.Id) + " is used twice");
    }

private:
    const std::string& _file;
    int _roomId;
};

// Reads one asset; a field of the wrong kind is reported with the file, the room and the field that holds it.
RoomConfig Read(const Engine::ResourceAsset& asset) {
    if (!asset.json.is_object()) throw Engine::ResourceError(asset.file + ": a room asset must be a JSON object");
    try {
        return asset.json.get<RoomConfig>();
    } catch (const std::exception& e) {
        std::string room = "room ?";
        if (auto id = asset.json.find("Id"); id != asset.json.end() && id->is_number_integer())
            room = "room " + std::to_string(id->get<int>());
        std::string field;
        for (const auto& [key, value] : asset.json.items()) {
            try {
                Engine::Json single = Engine::Json::object();
                single[key] = value;
                (void)single.get<RoomConfig>();
            } catch (const std::exception&) {
                field = " in field " + key;
                break;
            }
        }
        throw Engine::ResourceError(asset.file + ": " + room + field + ": " + e.what());
    }
}

}  // namespace

std::vector<RoomConfig> RoomConfigLoader::Load(const std::string& folder) {
    std::vector<Entry> entries;
    for (const Engine::ResourceAsset& asset : Engine::Resources::LoadAll(folder))
        entries.push_back({asset.file, Read(asset)});
    Validate(entries, folder);
    std::vector<RoomConfig> configs;
    configs.reserve(entries.size());
    for (Entry& entry : entries) configs.push_back(std::move(entry.config));
    return configs;
}

void RoomConfigLoader::Validate(const std::vector<Entry>& entries, const std::string& folder) {
    std::unordered_map<int, const std::string*> rooms;
    for (const Entry& entry : entries) {
        auto [at, added] = rooms.emplace(entry.config.Id, &entry.file);
        if (!added) Checker(entry.file, entry.config.Id).Fail("the room id is also used by " + *at->second);
    }
    if (rooms.count(TicketsRoomId) == 0)
        throw Engine::ResourceError(Engine::Resources::Root() + "/" + folder + ": room " +
                                    std::to_string(TicketsRoomId) + " (the tickets room) is missing");

    for (const Entry& entry : entries) {
        const RoomConfig& room = entry.config;
        const Checker check(entry.file, room.Id);
        check.Require(std::isfinite(room.OpenPrice) && room.OpenPrice >= 0.0, "OpenPrice must not be negative");
        check.Require(room.OpenTime >= 0, "OpenTime must not be negative");
        check.Require(room.RequiredPrestige >= 0, "RequiredPrestige must not be negative");
        if (room.RequiredRoomId != -1) {
            check.Require(room.RequiredRoomId != room.Id, "a room cannot require itself");
            check.Require(rooms.count(room.RequiredRoomId) != 0,
                          "RequiredRoomId " + std::to_string(room.RequiredRoomId) + " is not a room of " + folder);
        }
        check.Object(room.Improvement, "improvement", false);
        check.UniqueIds(room.ServicePlaces, "service place");
        check.UniqueIds(room.Content, "content item");
        check.UniqueIds(room.BonusContent, "bonus");
        for (const ImprovedConfig& place : room.ServicePlaces) {
            check.Object(place, "service place", true);
            check.Require(place.PointsCount >= 1,
                          "service place " + std::to_string(place.Id) + ": PointsCount must be at least 1");
        }
        for (const ImprovedConfig& item : room.Content) check.Object(item, "content item", true);
        for (const BonusContent::Data::BonusImprovedConfig& bonus : room.BonusContent) {
            const std::string at = "bonus " + std::to_string(bonus.Id);
            check.Require(std::isfinite(bonus.OpenPrice) && bonus.OpenPrice >= 0.0,
                          at + ": OpenPrice must not be negative");
            check.Require(std::isfinite(bonus.Bonus) && bonus.Bonus >= 0.0,
                          at + ": Bonus must be a number of at least 0");
        }
        if (room.Id == TicketsRoomId)
            check.Require(!room.ServicePlaces.empty(),
                          "the tickets room needs service places: its flow drives the station");
    }
}

}  // namespace Game::Core::World::Rooms::Data
