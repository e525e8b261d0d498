// Messages of the configuration checker.
#include "engine/Resources/ConfigChecker.h"

#include <utility>

namespace Engine {

ConfigChecker::ConfigChecker(std::string file, std::string record) : file_(std::move(file)), record_(std::move(record)) {}

ConfigChecker ConfigChecker::Record(std::string file, const std::string& kind, long long id) {
    return ConfigChecker(std::move(file), kind + " " + std::to_string(id));
}

ConfigChecker ConfigChecker::Within(const std::string& part) const {
    return ConfigChecker(file_, record_.empty() ? part : record_ + ": " + part);
}

void ConfigChecker::Fail(const std::string& what) const {
    throw ResourceError(file_ + ": " + (record_.empty() ? "" : record_ + ": ") + what);
}

void ConfigChecker::FailField(const std::string& field, const std::string& reason) const {
    if (field.empty()) Fail(reason);
    throw ResourceError(file_ + ": " + (record_.empty() ? "field " : record_ + " in field ") + field + ": " + reason);
}

void ConfigChecker::FailFolder(const std::string& folder, const std::string& what) {
    throw ResourceError(Resources::Root() + "/" + folder + ": " + what);
}

std::string ConfigChecker::AssetFile(const std::string& path) { return Resources::Root() + "/" + path + ".json"; }

std::string ConfigChecker::IdOf(const Json& json) {
    auto id = json.find("Id");
    if (id == json.end() || !id->is_number_integer()) return "?";
    return id->dump();
}

}  // namespace Engine
