// JSON parsing with a nesting limit and errors that name what was being read.
#include "engine/Resources/Json.h"

namespace Engine {

// Parses text with nlohmann::json and turns its exceptions into JsonError, while a callback stops
// input nested too deeply as it is being read.
Json ParseJsonText(const std::string& text) {
    const Json::parser_callback_t limit = [](int depth, Json::parse_event_t event, Json&) {
        // The outermost container has depth 0, so with a limit of 3 the fourth nested bracket
        // fails. Plain values do not count.
        if (depth >= MaxJsonDepth &&
            (event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start))
            throw JsonError("nested deeper than " + std::to_string(MaxJsonDepth) + " levels");
        return true;
    };
    try {
        return Json::parse(text, limit);
    } catch (const nlohmann::json::exception& e) {
        throw JsonError(e.what());
    }
}

Json ParseJson(const std::string& text, const std::string& what) {
    try {
        return ParseJsonText(text);
    } catch (const JsonError& e) {
        throw JsonError(what + ": malformed JSON: " + e.what());
    }
}

}  // namespace Engine
