// What makes a save copy one the game can resume.
#include "Game/Core/Data/GameInfoStateData.h"

#include <cmath>

namespace Game::Core::Data {
namespace {

// Checks a save in two forms: the raw JSON shows which sections and keys are present, and the
// record read from it gives the numbers to test. Presence has to be tested on the JSON, because a
// record field holds some value whether or not the save had one. The checks stop at the first
// failure, which sets the reason; on success the reason is left untouched.
bool HasObject(const Engine::Json& json, const char* key) {
    const auto it = json.find(key);
    return it != json.end() && it->is_object();
}

bool Has(const Engine::Json& json, const char* key) {
    // A key that holds null counts as missing.
    const auto it = json.find(key);
    return it != json.end() && !it->is_null();
}

// A value that would read as infinity is written back as 0: the player's money would be gone.
bool IsFinite(const Kelbo::ScientificNotation::ScientificNotationData& value) {
    // A finite mantissa is not enough: 1e400 has a mantissa of 1 but is beyond the range of a
    // double.
    return std::isfinite(value.Mantissa) && std::isfinite(value.ToDouble());
}

}  // namespace

bool CheckSavedRecord(const Engine::Json& json, const GameInfoStateData& record, std::string& reason) {
    // Comes first because the lookups below need an object with keys.
    if (!json.is_object()) {
        reason = "the record is not an object";
        return false;
    }
    if (!HasObject(json, "SystemInfo")) {
        reason = "it has no SystemInfo section";
        return false;
    }
    // Indexing a const object cannot add a missing key, so HasObject must have found it first.
    const Engine::Json& info = json["SystemInfo"];
    if (!Has(info, "Guid") || !info["Guid"].is_string()) {
        reason = "SystemInfo has no Guid";
        return false;
    }
    if (!Has(info, "BundleVersionCode")) {
        reason = "SystemInfo has no BundleVersionCode";
        return false;
    }
    if (!HasObject(json, "World")) {
        reason = "it has no World section";
        return false;
    }
    // Zero passes, as in a game saved within its first second.
    if (record.SystemInfo.TotalPlayTime < 0) {
        reason = "SystemInfo.TotalPlayTime is negative";
        return false;
    }
    if (!IsFinite(record.World.Currency.Money)) {
        reason = "World.Currency.Money is too large to be a number";
        return false;
    }
    if (!IsFinite(record.World.Currency.Reputation)) {
        reason = "World.Currency.Reputation is too large to be a number";
        return false;
    }
    return true;
}

}  // namespace Game::Core::Data
