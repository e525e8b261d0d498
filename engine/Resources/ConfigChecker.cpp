// Messages of the configuration checker.
#include "engine/Resources/ConfigChecker.h"

#include <utility>

namespace Engine {

// Builds error messages from a file name and an optional record name and throws them as
// ResourceError. A checker is not changed by its checks; Within returns a new one with a longer
// record name. When a conversion fails on a field, FailField walks the same JSON value along the
// field path to find the Id of the list item concerned. That walk stops quietly where the path and
// the value disagree, so the original reason is still reported.
ConfigChecker::ConfigChecker(std::string file, std::string record) : file_(std::move(file)), record_(std::move(record)) {}

ConfigChecker ConfigChecker::Record(std::string file, const std::string& kind, long long id) {
    return ConfigChecker(std::move(file), kind + " " + std::to_string(id));
}

// "room 101" with part "route 2" becomes "room 101: route 2"; with no record name the part stands
// alone.
ConfigChecker ConfigChecker::Within(const std::string& part) const {
    return ConfigChecker(file_, record_.empty() ? part : record_ + ": " + part);
}

void ConfigChecker::Fail(const std::string& what) const {
    throw ResourceError(file_ + ": " + (record_.empty() ? "" : record_ + ": ") + what);
}

void ConfigChecker::FailField(const Json& json, const std::string& field, const std::string& reason) const {
    // Fail does not return, so the code below has a field to name.
    if (field.empty()) Fail(reason);
    const std::string item = ItemIdOnPath(json, field);
    throw ResourceError(file_ + ": " + (record_.empty() ? "field " : record_ + " in field ") + field +
                        (item.empty() ? "" : " (item Id " + item + ")") + ": " + reason);
}

// Follows "Routes[1].Capacity" through the value and keeps the Id of the last list item on the way that has one.
std::string ConfigChecker::ItemIdOnPath(const Json& json, const std::string& field) {
    const Json* at = &json;
    std::string id;
    std::size_t i = 0;
    while (i < field.size() && at) {
        if (field[i] == '.') {
            ++i;
        } else if (field[i] == '[') {
            const std::size_t close = field.find(']', i);
            if (close == std::string::npos || close == i + 1 || !at->is_array()) break;
            const std::string digits = field.substr(i + 1, close - i - 1);
            // Nine digits at most keep stoul within range, as 999999999 fits in 32 bits.
            if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) break;
            const std::size_t index = std::stoul(digits);
            if (index >= at->size()) break;
            at = &(*at)[index];
            if (at->is_object()) {
                const std::string itemId = IdOf(*at);
                // An item without an integer Id leaves the Id of an enclosing item in place.
                if (itemId != "?") id = itemId;
            }
            i = close + 1;
        } else {
            // The character at i is neither a dot nor a bracket here, so the name is never empty
            // and the loop advances.
            const std::size_t end = field.find_first_of(".[", i);
            const std::string name = field.substr(i, end == std::string::npos ? std::string::npos : end - i);
            if (!at->is_object()) break;
            auto next = at->find(name);
            if (next == at->end()) break;
            at = &*next;
            i = end == std::string::npos ? field.size() : end;
        }
    }
    return id;
}

void ConfigChecker::FailFolder(const std::string& folder, const std::string& what) {
    throw ResourceError(Resources::Root() + "/" + folder + ": " + what);
}

std::string ConfigChecker::AssetFile(const std::string& path) { return Resources::Root() + "/" + path + ".json"; }

// The "?" stands for a missing or non-integer Id, so a record can still be named in a message.
std::string ConfigChecker::IdOf(const Json& json) {
    auto id = json.find("Id");
    if (id == json.end() || !id->is_number_integer()) return "?";
    return id->dump();
}

}  // namespace Engine
