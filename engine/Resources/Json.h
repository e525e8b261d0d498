// JSON records: ENGINE_JSON_RECORD(Type, fields...) maps a struct field by field, in declaration order.
// Missing or null keys keep the field's default, unknown keys are ignored, enums are ints, and a
// non-finite double is written as 0 so that the text always reads back.
#pragma once

#include <cmath>
#include <stdexcept>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace Engine {

// Keys keep insertion order, so records are written in declaration order.
using Json = nlohmann::ordered_json;

namespace JsonDetail {

template <class J, class T>
void WriteField(J& j, const char* name, const T& value) {
    if constexpr (std::is_floating_point_v<T>) {
        j[name] = std::isfinite(value) ? value : T{0};
    } else if constexpr (std::is_enum_v<T>) {
        j[name] = static_cast<std::underlying_type_t<T>>(value);
    } else {
        j[name] = value;
    }
}

template <class J, class T>
void ReadField(const J& j, const char* name, T& value) {
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return;
    if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(it->template get<std::underlying_type_t<T>>());
    } else {
        it->get_to(value);
    }
}

}  // namespace JsonDetail

// Documents nested deeper than this are refused while parsing: such a value would exhaust the stack when it is
// copied, compared or destroyed, and no file of the game comes near it.
inline constexpr int MaxJsonDepth = 256;

// Malformed or too deeply nested JSON.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses text within MaxJsonDepth; throws JsonError with the parser's reason. Every JSON the game reads comes
// through here.
Json ParseJsonText(const std::string& text);

// Parses text; throws JsonError naming `what` (a file or record) on malformed input.
Json ParseJson(const std::string& text, const std::string& what);

// Compact text (no whitespace).
template <class T>
std::string ToJsonText(const T& record) {
    Json j = record;
    return j.dump();
}

template <class T>
T FromJsonText(const std::string& text, const std::string& what) {
    return ParseJson(text, what).template get<T>();
}

}  // namespace Engine

#define ENGINE_JSON_TO_FIELD(field) ::Engine::JsonDetail::WriteField(json_, #field, record_.field);
#define ENGINE_JSON_FROM_FIELD(field) ::Engine::JsonDetail::ReadField(json_, #field, record_.field);

#define ENGINE_JSON_RECORD(Type, ...)                                                                  \
    template <class BasicJson, std::enable_if_t<::nlohmann::detail::is_basic_json<BasicJson>::value, int> = 0> \
    inline void to_json(BasicJson& json_, const Type& record_) {                                       \
        json_ = BasicJson::object();                                                                   \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_TO_FIELD, __VA_ARGS__))                   \
    }                                                                                                  \
    template <class BasicJson, std::enable_if_t<::nlohmann::detail::is_basic_json<BasicJson>::value, int> = 0> \
    inline void from_json(const BasicJson& json_, Type& record_) {                                     \
        if (!json_.is_object()) throw std::runtime_error(std::string("expected an object for ") + #Type); \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_FROM_FIELD, __VA_ARGS__))                 \
    }
