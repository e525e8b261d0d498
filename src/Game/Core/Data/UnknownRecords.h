// Saved records whose id the content no longer has.
#pragma once

#include <algorithm>
#include <vector>

namespace Game::Core::Data {

// The records of saved (in their order) whose Id none of knownIds has. A collection keeps them as read and writes
// them back after its own, so a content file that is missing for a while does not take the player's progress
// with it: once the file is back, the record is found again.
template <class Record, class Id>
std::vector<Record> UnknownRecords(const std::vector<Record>& saved, const std::vector<Id>& knownIds) {
    std::vector<Record> unknown;
    for (const Record& record : saved)
        if (std::find(knownIds.begin(), knownIds.end(), record.Id) == knownIds.end()) unknown.push_back(record);
    return unknown;
}

}  // namespace Game::Core::Data
