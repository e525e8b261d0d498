// JSON records: ENGINE_JSON_RECORD(Type, fields...) maps a struct field by field, in declaration order.
// Missing or null keys keep the field's default, unknown keys are ignored, enums are ints, a value that does not fit
// its field is refused naming the field (JsonFieldError), and a non-finite double is written as 0 so that the text
// always reads back.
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

// A record's field that cannot be read. Field() is the path from the record ("Routes[1].Capacity"), Reason() says
// what is wrong, and what() is "<field>: <reason>". Thrown as JsonRangeError (a number that does not fit its field,
// a std::out_of_range) or JsonTypeError (a value of the wrong kind, a std::invalid_argument); catch this base to
// handle both.
class JsonFieldError {
public:
    virtual ~JsonFieldError() = default;
    const std::string& Field() const { return field_; }
    const std::string& Reason() const { return reason_; }
    // The same failure one level further out: the path gets `outer` in front.
    [[noreturn]] virtual void ThrowWithin(const std::string& outer) const = 0;

protected:
    JsonFieldError(std::string field, std::string reason) : field_(std::move(field)), reason_(std::move(reason)) {}
    static std::string Message(const std::string& field, const std::string& reason) {
        return field.empty() ? reason : field + ": " + reason;
    }
    // "Routes" + "[1].Capacity" -> "Routes[1].Capacity", "Items" + "Level" -> "Items.Level".
    static std::string JoinPath(const std::string& outer, const std::string& inner) {
        if (inner.empty()) return outer;
        return outer + (inner[0] == '[' ? "" : ".") + inner;
    }

private:
    std::string field_;
    std::string reason_;
};

class JsonRangeError : public std::out_of_range, public JsonFieldError {
public:
    JsonRangeError(std::string field, std::string reason)
        : std::out_of_range(Message(field, reason)), JsonFieldError(std::move(field), std::move(reason)) {}
    [[noreturn]] void ThrowWithin(const std::string& outer) const override {
        throw JsonRangeError(JoinPath(outer, Field()), Reason());
    }
};

class JsonTypeError : public std::invalid_argument, public JsonFieldError {
public:
    JsonTypeError(std::string field, std::string reason)
        : std::invalid_argument(Message(field, reason)), JsonFieldError(std::move(field), std::move(reason)) {}
    [[noreturn]] void ThrowWithin(const std::string& outer) const override {
        throw JsonTypeError(JoinPath(outer, Field()), Reason());
    }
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

// Lists read item by item so that a failure names the item; vector<bool> keeps the library's reading.
template <class T>
struct IsItemList : std::false_type {};
template <class T, class A>
struct IsItemList<std::vector<T, A>> : std::bool_constant<!std::is_same_v<T, bool>> {};

// The library's message without its "[json.exception.type_error.302] " code.
inline std::string LibraryReason(const std::exception& e) {
    const std::string what = e.what();
    const std::size_t close = what.find("] ");
    if (what.rfind("[json.exception.", 0) != 0 || close == std::string::npos) return what;
    return what.substr(close + 2);
}

template <class J>
[[noreturn]] void RefuseKind(const J& j) {
    throw JsonTypeError("", std::string("must be a number, not ") + j.type_name());
}

// A number that does not fit is refused: a plain conversion would wrap it (3000000000 read as a negative int) or,
// from a double, be undefined. A fraction is dropped, as a cast would.
template <class J, class T>
T ReadInteger(const J& j) {
    using Limits = std::numeric_limits<T>;
    auto tooLarge = [](const std::string& text) {
        return JsonRangeError("", text + " is too large (at most " + std::to_string(Limits::max()) + ")");
    };
    auto tooSmall = [](const std::string& text) {
        if (std::is_unsigned_v<T>) return JsonRangeError("", text + " must not be negative");
        return JsonRangeError("", text + " is too small (at least " + std::to_string(Limits::min()) + ")");
    };
    if (j.is_number_unsigned()) {
        const auto v = j.template get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(Limits::max())) throw tooLarge(std::to_string(v));
        return static_cast<T>(v);
    }
    if (j.is_number_integer()) {
        const auto v = j.template get<std::int64_t>();
        if (v < 0 && (std::is_unsigned_v<T> || v < static_cast<std::int64_t>(Limits::min())))
            throw tooSmall(std::to_string(v));
        if (v > 0 && static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(Limits::max()))
            throw tooLarge(std::to_string(v));
        return static_cast<T>(v);
    }
    if (j.is_number_float()) {
        const double v = std::trunc(j.template get<double>());
        // Both ends as doubles: the minimum is 0 or a power of two, and max() + 1 is a power of two.
        const double below = static_cast<double>(Limits::min());
        const double above = std::ldexp(1.0, Limits::digits);
        if (std::isnan(v)) throw JsonRangeError("", "is not a finite number");
        if (v >= above) throw tooLarge(j.dump());
        if (v < below) throw tooSmall(j.dump());
        return static_cast<T>(v);
    }
    RefuseKind(j);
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
        if (!j.is_number()) RefuseKind(j);
        const double v = j.template get<double>();
        if (!std::isfinite(v)) throw JsonRangeError("", "is not a finite number");
        if (std::fabs(v) > static_cast<double>(std::numeric_limits<T>::max()))
            throw JsonRangeError("", j.dump() + " is too large for a single-precision number");
        value = static_cast<T>(v);
    } else if constexpr (IsItemList<T>::value) {
        if (!j.is_array()) throw JsonTypeError("", std::string("must be a list, not ") + j.type_name());
        T items;
        items.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            try {
                ReadValue(j[i], items.emplace_back());
            } catch (const JsonFieldError& e) {
                e.ThrowWithin("[" + std::to_string(i) + "]");
            } catch (const nlohmann::json::exception& e) {
                throw JsonTypeError("[" + std::to_string(i) + "]", LibraryReason(e));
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
        e.ThrowWithin(name);
    } catch (const nlohmann::json::exception& e) {
        throw JsonTypeError(name, LibraryReason(e));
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

#define ENGINE_JSON_RECORD(Type, ...)                                                                              \
    template <class BasicJson, std::enable_if_t<::nlohmann::detail::is_basic_json<BasicJson>::value, int> = 0>     \
    inline void to_json(BasicJson& json_, const Type& record_) {                                                   \
        json_ = BasicJson::object();                                                                               \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_TO_FIELD, __VA_ARGS__))                               \
    }                                                                                                              \
    template <class BasicJson, std::enable_if_t<::nlohmann::detail::is_basic_json<BasicJson>::value, int> = 0>     \
    inline void from_json(const BasicJson& json_, Type& record_) {                                                 \
        if (!json_.is_object()) throw ::Engine::JsonTypeError("", std::string("expected an object for ") + #Type); \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_FROM_FIELD, __VA_ARGS__))                             \
    }
