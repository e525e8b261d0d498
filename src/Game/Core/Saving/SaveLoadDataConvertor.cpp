// Normalising save copies before the start-up choice.
#include "Game/Core/Saving/SaveLoadDataConvertor.h"

#include <exception>
#include <optional>

#include "Saving/AesEncryption.h"
#include "engine/Resources/Json.h"
#include "engine/System/Log.h"

namespace Game::Core::Saving {

using Data::GameInfoStateData;

GameInfoStateData SaveLoadDataConvertor::GetData(const GameInfoStateData& record) {
    if (record.SystemInfo.TotalPlayTime < MinimumPlayTime) return GetDefaultData();
    if (record.SystemInfo.BundleVersionCode >= FirstCurrentVersion) return record;
    return GetNewData(record);
}

GameInfoStateData SaveLoadDataConvertor::GetData(const std::string& text, bool isEncrypted) {
    std::string plain = text;
    if (isEncrypted) {
        std::optional<std::string> deciphered = Kelbo::Saving::AesEncryption::Decrypt(text);
        if (!deciphered) return GetDefaultData();
        plain = std::move(*deciphered);
    }
    if (plain.empty()) return GetDefaultData();  // nothing was there: no need to say so
    try {
        return GetData(Engine::FromJsonText<GameInfoStateData>(plain, "save record"));
    } catch (const std::exception&) {
        // The payload itself is never logged: it is the player's save.
        Engine::Log::Warning("a save copy is not a save record (", plain.size(), " characters); a new game is used");
        return GetDefaultData();
    }
}

GameInfoStateData SaveLoadDataConvertor::GetDefaultData() { return _startingData.GetData(); }

GameInfoStateData SaveLoadDataConvertor::GetNewData(const GameInfoStateData& oldData) {
    GameInfoStateData data = GetDefaultData();
    data.World.Currency.Gems = oldData.World.Currency.Gems;
    data.Purchases.DisabledAds = oldData.Purchases.DisabledAds;
    return data;
}

}  // namespace Game::Core::Saving
