// JSON parsing with a nesting limit and errors that name what was being read.
#include "engine/Resources/Json.h"

namespace Engine {

namespace {

// The library's own DOM builder, refusing a container nested deeper than MaxJsonDepth as it opens: nothing
// deeper is ever built. (The parser's callback form checks the same but runs a callback for every value.)
class DepthLimitedParser : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    using Base = nlohmann::detail::json_sax_dom_parser<Json>;
    explicit DepthLimitedParser(Json& result) : Base(result, true) {}

    bool start_object(std::size_t length) {
        Enter();
        return Base::start_object(length);
    }
    bool end_object() {
        --_depth;
        return Base::end_object();
    }
    bool start_array(std::size_t length) {
        Enter();
        return Base::start_array(length);
    }
    bool end_array() {
        --_depth;
        return Base::end_array();
    }

private:
    void Enter() {
        if (++_depth > MaxJsonDepth) throw JsonError("nested deeper than " + std::to_string(MaxJsonDepth) + " levels");
    }
    int _depth = 0;
};

}  // namespace

Json ParseJsonText(const std::string& text) {
    Json result;
    DepthLimitedParser parser(result);
    try {
        Json::sax_parse(text, &parser);
    } catch (const nlohmann::json::exception& e) {
        throw JsonError(e.what());
    }
    return result;
}

Json ParseJson(const std::string& text, const std::string& what) {
    try {
        return ParseJsonText(text);
    } catch (const JsonError& e) {
        throw JsonError(what + ": malformed JSON: " + e.what());
    }
}

}  // namespace Engine
