// Building the record of a new game.
#include "Game/Core/Saving/StartingSavedData.h"

#include <array>
#include <cstdint>
#include <random>

#include <openssl/rand.h>

#include "Game/Core/SystemInfo.h"
#include "Game/Core/World/WorldTime.h"
#include "engine/System/WallClock.h"

namespace Game::Core::Saving {

std::string StartingSavedData::NewGuid() {
    std::array<unsigned char, 16> bytes{};
    // The GUID tells one player's games apart in the cloud, so it must not follow the game's seeded random source.
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        std::random_device device;
        for (auto& b : bytes) b = static_cast<unsigned char>(device() & 0xFF);
    }
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
        text.push_back(Digits[bytes[i] >> 4]);
        text.push_back(Digits[bytes[i] & 0x0F]);
    }
    return text;
}

Data::GameInfoStateData StartingSavedData::GetData() const {
    Data::GameInfoStateData data;
    data.IsNew = true;

    data.SystemInfo.IsNew = true;
    data.SystemInfo.BundleVersionCode = SystemInfo::BundleVersionCode;
    data.SystemInfo.Guid = NewGuid();
    data.SystemInfo.DateSaved = Engine::WallClock::ToFileTime(Engine::WallClock::Now());
    data.SystemInfo.LastUniqueId = 1;

    // Not initialised: the settings take their defaults, the language the device's.
    data.Settings.IsInitialized = false;
    data.Settings.IsAutoLanguage = true;

    data.World.Currency.Money = Kelbo::ScientificNotation::ScientificNotationData(StartMoney);
    data.World.WorldTime.Value = World::WorldTime::ToStateValue(Engine::CivilTime{2000, 1, 1, 14, 5, 0, 0});
    return data;
}

}  // namespace Game::Core::Saving
