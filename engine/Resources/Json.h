// JSON records: ENGINE_JSON_RECORD(Type, fields...) maps a struct field by field, in declaration order.
// Missing or null keys keep the field's default, unknown keys are ignored, enums are ints, a number that does
// not fit its field is refused (std::out_of_range naming the field), and a non-finite double is written as 0 so
// that the text always reads back.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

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

// A number read into an arithmetic field must fit it: a value out of range (or, for an integer field, a
// fraction's whole part out of range) would otherwise wrap or be undefined, and a record would load as something
// it never was. Integers from a float value drop the fraction.
template <class J, class T>
T ReadNumber(const J& v, const char* name) {
    auto refuse = [name](const std::string& why) -> T { throw std::out_of_range(std::string(name) + ": " + why); };
    if (!v.is_number()) throw std::invalid_argument(std::string(name) + ": not a number");
    if constexpr (std::is_floating_point_v<T>) {
        const double d = v.template get<double>();
        if (!std::isfinite(d)) return refuse("not a finite number");
        if (std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max())) return refuse("too large");
        return static_cast<T>(d);
    } else {
        if (v.is_number_unsigned()) {
            const auto u = v.template get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return refuse("too large");
            return static_cast<T>(u);
        }
        if (v.is_number_integer()) {
            const auto i = v.template get<std::int64_t>();
            if constexpr (std::is_unsigned_v<T>) {
                if (i < 0) return refuse("must not be negative");
            } else {
                if (i < static_cast<std::int64_t>(std::numeric_limits<T>::min())) return refuse("too small");
            }
            if (i > 0 && static_cast<std::uint64_t>(i) > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                return refuse("too large");
            return static_cast<T>(i);
        }
        const double d = std::trunc(v.template get<double>());
        if (!std::isfinite(d)) return refuse("not a finite number");
        // Both bounds are powers of two (or one less), so the comparison against their double is exact.
        if (d >= std::ldexp(1.0, std::numeric_limits<T>::digits)) return refuse("too large");
        if (d < static_cast<double>(std::numeric_limits<T>::min()))
            return refuse(std::is_unsigned_v<T> ? "must not be negative" : "too small");
        return static_cast<T>(d);
    }
}

template <class J, class T>
void ReadField(const J& j, const char* name, T& value) {
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return;
    if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(ReadNumber<J, std::underlying_type_t<T>>(*it, name));
    } else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        value = ReadNumber<J, T>(*it, name);
    } else {
        it->get_to(value);
    }
}

// Record text written straight from the fields, the same characters that building a Json value and dumping it
// gives (numbers through the library's own formatting), without building the value: a save is written every
// few seconds, and the value's allocations cost many times the text itself.
void EngineJsonAppend() = delete;  // records declare theirs beside them, found by argument-dependent lookup

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
void AppendValue(std::string& out, const T& value);

inline void AppendDouble(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char buffer[64];
    const char* end = ::nlohmann::detail::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, static_cast<std::size_t>(end - buffer));
}

template <class T>
void AppendValue(std::string& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_enum_v<T>) {
        AppendValue(out, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T>) {
        char buffer[24];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        out.append(buffer, result.ptr);
    } else if constexpr (std::is_floating_point_v<T>) {
        AppendDouble(out, static_cast<double>(value));
    } else if constexpr (IsVector<T>::value && !std::is_same_v<T, std::vector<bool>>) {
        out += '[';
        bool first = true;
        for (const auto& item : value) {
            if (!first) out += ',';
            first = false;
            AppendValue(out, item);
        }
        out += ']';
    } else if constexpr (requires { EngineJsonAppend(out, value); }) {
        EngineJsonAppend(out, value);
    } else {
        // Texts (escaped and checked as UTF-8 by the library) and anything else with its own to_json.
        out += Json(value).dump();
    }
}

// `key` is the quoted name with its colon.
template <class T>
void AppendField(std::string& out, bool& first, const char* key, const T& value) {
    if (!first) out += ',';
    first = false;
    out += key;
    if constexpr (std::is_floating_point_v<T>) {
        AppendDouble(out, std::isfinite(value) ? static_cast<double>(value) : 0.0);
    } else {
        AppendValue(out, value);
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

// Compact text (no whitespace), as Json(record).dump() writes it.
template <class T>
std::string ToJsonText(const T& record) {
    std::string text;
    JsonDetail::AppendValue(text, record);
    return text;
}

template <class T>
T FromJsonText(const std::string& text, const std::string& what) {
    return ParseJson(text, what).template get<T>();
}

}  // namespace Engine

#define ENGINE_JSON_TO_FIELD(field) ::Engine::JsonDetail::WriteField(json_, #field, record_.field);
#define ENGINE_JSON_FROM_FIELD(field) ::Engine::JsonDetail::ReadField(json_, #field, record_.field);
#define ENGINE_JSON_APPEND_FIELD(field) \
    ::Engine::JsonDetail::AppendField(out_, first_, "\"" #field "\":", record_.field);

#define ENGINE_JSON_RECORD(Type, ...)                                                                          \
    template <class BasicJson, std::enable_if_t<::nlohmann::detail::is_basic_json<BasicJson>::value, int> = 0> \
    inline void to_json(BasicJson& json_, const Type& record_) {                                               \
        json_ = BasicJson::object();                                                                           \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_TO_FIELD, __VA_ARGS__))                           \
    }                                                                                                          \
    template <class BasicJson, std::enable_if_t<::nlohmann::detail::is_basic_json<BasicJson>::value, int> = 0> \
    inline void from_json(const BasicJson& json_, Type& record_) {                                             \
        if (!json_.is_object()) throw std::runtime_error(std::string("expected an object for ") + #Type);      \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_FROM_FIELD, __VA_ARGS__))                         \
    }                                                                                                          \
    inline void EngineJsonAppend(std::string& out_, const Type& record_) {                                     \
        out_ += '{';                                                                                           \
        bool first_ = true;                                                                                    \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_APPEND_FIELD, __VA_ARGS__))                       \
        out_ += '}';                                                                                           \
    }
