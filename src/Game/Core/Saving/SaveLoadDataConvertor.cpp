// Normalising save copies before the start-up choice.
#include "Game/Core/Saving/SaveLoadDataConvertor.h"

#include <exception>
#include <optional>

#include "Saving/AesEncryption.h"
#include "engine/Resources/Json.h"
#include "engine/System/Log.h"

namespace Game::Core::Saving {

using Data::GameInfoStateData;

// Turns a save copy, given as a record or as text, into a record the start-up choice can compare.
// The text form is deciphered if asked, parsed and checked, then passed to the record form, so
// both follow the same play time and version rules. Text that fails on the way yields the starting
// data instead of an exception.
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
    std::string reason;
    try {
        const Engine::Json json = Engine::ParseJson(plain, "save record");
        const GameInfoStateData record = json.get<GameInfoStateData>();
        // A failed check throws nothing: control drops past the handlers to the warning below,
        // which prints the reason.
        if (Data::CheckSavedRecord(json, record, reason)) return GetData(record);
    } catch (const Engine::JsonError&) {
        reason = "malformed JSON or nested too deep";  // the parser's message may quote the text
    } catch (const std::exception& e) {
        reason = e.what();
    }
    // The payload itself is never logged: it is the player's save.
    if (reason.size() > 160) reason = reason.substr(0, 160) + "...";
    Engine::Log::Warning("a save copy is not a usable save record (", plain.size(), " characters: ", reason,
                         "); a new game is used");
    return GetDefaultData();
}

GameInfoStateData SaveLoadDataConvertor::GetDefaultData() { return _startingData.GetData(); }

GameInfoStateData SaveLoadDataConvertor::GetNewData(const GameInfoStateData& oldData) {
    GameInfoStateData data = GetDefaultData();
    // Whatever is not copied here, play time, Guid and save date included, keeps its starting
    // value, so progress from an older version is not carried over.
    data.World.Currency.Gems = oldData.World.Currency.Gems;
    data.Purchases.DisabledAds = oldData.Purchases.DisabledAds;
    return data;
}

}  // namespace Game::Core::Saving
