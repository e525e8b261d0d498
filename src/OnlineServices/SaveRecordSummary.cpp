// Reading a save record's game id and play time from its JSON text, and the rule for replacing the cloud copy.
#include "OnlineServices/SaveRecordSummary.h"

#include <cmath>
#include <limits>

#include "engine/Resources/Json.h"

namespace Kelbo::OnlineServices {
namespace {

std::int64_t PlayTimeOf(const Engine::Json& value) {
    if (value.is_number_integer()) {
        if (value.is_number_unsigned()) {
            const auto u = value.get<std::uint64_t>();
            return u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                       ? std::numeric_limits<std::int64_t>::max()
                       : static_cast<std::int64_t>(u);
        }
        return value.get<std::int64_t>();
    }
    if (value.is_number_float()) {
        const double d = value.get<double>();
        if (!std::isfinite(d)) return 0;
        if (d >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
        if (d <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
        return static_cast<std::int64_t>(d);
    }
    return 0;
}

}  // namespace

SaveRecordSummary SaveRecordSummary::Read(const std::string& text) {
    SaveRecordSummary summary;
    Engine::Json json;
    try {
        json = Engine::ParseJsonText(text);
    } catch (const Engine::JsonError&) {
        return summary;  // malformed or nested too deep: no record
    }
    if (!json.is_object()) return summary;
    summary.IsRecord = true;
    const auto info = json.find("SystemInfo");
    if (info == json.end() || !info->is_object()) return summary;
    if (const auto guid = info->find("Guid"); guid != info->end() && guid->is_string())
        summary.Guid = guid->get<std::string>();
    if (const auto time = info->find("TotalPlayTime"); time != info->end()) summary.TotalPlayTime = PlayTimeOf(*time);
    return summary;
}

bool SaveRecordSummary::MayReplace(const SaveRecordSummary& cloud) const {
    if (!cloud.IsRecord) return true;  // nothing there that a game could start from
    if (IsRecord && Guid == cloud.Guid) return true;
    // Another game: the start-up choice would keep the longer played one, so the cloud copy keeps it too.
    return cloud.TotalPlayTime <= TotalPlayTime;
}

}  // namespace Kelbo::OnlineServices
