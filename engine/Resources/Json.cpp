// JSON parsing with errors that name what was being read.
#include "engine/Resources/Json.h"

#include <stdexcept>

namespace Engine {

Json ParseJson(const std::string& text, const std::string& what) {
    try {
        return Json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(what + ": malformed JSON: " + e.what());
    }
}

}  // namespace Engine
