// The two fields of a save record's JSON text that say which game it is and how long it was played.
#pragma once

#include <cstdint>
#include <string>

namespace Kelbo::OnlineServices {

// Read from the text alone ("SystemInfo" -> "Guid", "TotalPlayTime"), so the cloud copy can be guarded
// without knowing the game's record types.
struct SaveRecordSummary {
    bool IsRecord = false;  // the text is a JSON object
    std::string Guid;
    std::int64_t TotalPlayTime = 0;

    // Never throws: a text that is not a JSON object is no record; missing or mistyped fields stay empty or 0.
    static SaveRecordSummary Read(const std::string& text);

    // Whether this record may be written over cloud: not when cloud is another game that was played longer.
    bool MayReplace(const SaveRecordSummary& cloud) const;
};

}  // namespace Kelbo::OnlineServices
