// JSON records: ENGINE_JSON_RECORD(Type, fields...) maps a struct field by field, in declaration order.
// Missing or null keys keep the field's default, unknown keys are ignored, enums are ints, and a
// non-finite double is written as 0 so that the text always reads back.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace Engine {

// Keys keep insertion order, so records are written in declaration order.
using Json = nlohmann::ordered_json;

// Malformed or too deeply nested JSON.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A record's field that cannot be read: the wrong kind, or a number that does not fit the field. Field() is the
// path from the record ("Routes[1].Capacity"); the message is "<field>: <reason>".
class JsonFieldError : public std::runtime_error {
public:
    JsonFieldError(std::string field, std::string reason)
        : std::runtime_error(field.empty() ? reason : field + ": " + reason),
          field_(std::move(field)),
          reason_(std::move(reason)) {}
    const std::string& Field() const { return field_; }
    const std::string& Reason() const { return reason_; }

private:
    std::string field_;
    std::string reason_;
};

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

// "Routes" + "[1].Capacity", "Items" + "Level" -> "Items.Level".
inline std::string JoinPath(const std::string& outer, const std::string& inner) {
    if (inner.empty()) return outer;
    return outer + (inner[0] == '[' ? "" : ".") + inner;
}

// Lists read item by item so that a failure names the item; vector<bool> keeps the library's reading.
template <class T>
struct IsItemList : std::false_type {};
template <class T, class A>
struct IsItemList<std::vector<T, A>> : std::bool_constant<!std::is_same_v<T, bool>> {};

// An integer that does not fit is refused: a plain conversion would wrap it (3000000000 read as a negative
// int) or, from a double, be undefined.
template <class J, class T>
T ReadInteger(const J& j) {
    using Limits = std::numeric_limits<T>;
    if (j.is_number_unsigned()) {
        const auto v = j.template get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(Limits::max()))
            throw JsonFieldError("", std::to_string(v) + " is too large (at most " + std::to_string(Limits::max()) + ")");
        return static_cast<T>(v);
    }
    if (j.is_number_integer()) {
        const auto v = j.template get<std::int64_t>();
        if (v < static_cast<std::int64_t>(Limits::min()))
            throw JsonFieldError("", std::to_string(v) + " is too small (at least " + std::to_string(Limits::min()) + ")");
        if (v > 0 && static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(Limits::max()))
            throw JsonFieldError("", std::to_string(v) + " is too large (at most " + std::to_string(Limits::max()) + ")");
        return static_cast<T>(v);
    }
    if (j.is_number_float()) {
        const double v = j.template get<double>();
        // Both limits as doubles: the minimum is exact and max() + 1 is a power of two.
        const double below = static_cast<double>(Limits::min());
        const double above = static_cast<double>(Limits::max() / 2 + 1) * 2.0;
        if (!std::isfinite(v) || v >= above)
            throw JsonFieldError("", j.dump() + " is too large (at most " + std::to_string(Limits::max()) + ")");
        if (v < below)
            throw JsonFieldError("", j.dump() + " is too small (at least " + std::to_string(Limits::min()) + ")");
        return static_cast<T>(v);
    }
    return j.template get<T>();  // not a number: the library's own type error
}

template <class J, class T>
void ReadValue(const J& j, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        j.get_to(value);
    } else if constexpr (std::is_integral_v<T>) {
        value = ReadInteger<J, T>(j);
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(ReadInteger<J, std::underlying_type_t<T>>(j));
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) {
            j.get_to(value);  // the library's own type error
            return;
        }
        const double v = j.template get<double>();
        if (!std::isfinite(v)) throw JsonFieldError("", "is not a finite number");
        if (std::fabs(v) > static_cast<double>(std::numeric_limits<T>::max()))
            throw JsonFieldError("", j.dump() + " is too large for a single-precision number");
        value = static_cast<T>(v);
    } else if constexpr (IsItemList<T>::value) {
        if (!j.is_array()) {
            j.get_to(value);  // the library's own type error
            return;
        }
        T items;
        items.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            try {
                ReadValue(j[i], items.emplace_back());
            } catch (const JsonFieldError& e) {
                throw JsonFieldError(JoinPath("[" + std::to_string(i) + "]", e.Field()), e.Reason());
            }
        }
        value = std::move(items);
    } else {
        j.get_to(value);
    }
}

template <class J, class T>
void ReadField(const J& j, const char* name, T& value) {
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return;
    try {
        ReadValue(*it, value);
    } catch (const JsonFieldError& e) {
        throw JsonFieldError(JoinPath(name, e.Field()), e.Reason());
    } catch (const nlohmann::json::exception& e) {
        throw JsonFieldError(name, e.what());
    }
}

}  // namespace JsonDetail

// Documents nested deeper than this are refused while parsing: such a value would exhaust the stack when it is
// copied, compared or destroyed, and no file of the game comes near it.
inline constexpr int MaxJsonDepth = 256;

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
        if (!json_.is_object()) throw ::Engine::JsonFieldError("", std::string("expected an object for ") + #Type); \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_FROM_FIELD, __VA_ARGS__))                 \
    }
