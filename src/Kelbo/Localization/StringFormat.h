// Composite formatting of localized patterns: "{0}" is the first value, "{1:D2}" the second with at least two
// digits, "{0,5}" / "{0,-5}" pad to a width (right / left aligned), "{{" and "}}" are literal braces.
// Format specifiers: "D" or "Dn" on integers (at least n digits, the sign kept in front); "F" or "Fn" on any
// number (n decimals, 2 when not given); "P" or "Pn" on any number (the value x 100 with n decimals, then "%":
// 0.35 gives "35%" with "P0"). Rounding is to nearest on the value's exact digits, a half away from zero, and a
// value that rounds to zero shows no sign. Numbers have one form whatever the device's culture: '.' as the
// decimal point and no group separators. Any other specifier, and any specifier on a text, is ignored and the
// value's default text is used (see NumberText).
// A placeholder that is malformed or names a missing value is copied into the result as it stands, so a faulty
// translation shows up in the text instead of failing the screen that shows it.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Kelbo::Localization {

class FormatArgument {
public:
    enum class Kind { Text, Integer, Float, Double };

    FormatArgument(std::string text) : _kind(Kind::Text), _text(std::move(text)) {}
    FormatArgument(std::string_view text) : _kind(Kind::Text), _text(text) {}
    FormatArgument(const char* text) : _kind(Kind::Text), _text(text ? text : "") {}
    template <std::integral T>
    FormatArgument(T value) : _kind(Kind::Integer), _integer(static_cast<std::int64_t>(value)) {}
    FormatArgument(float value) : _kind(Kind::Float), _double(value) {}
    FormatArgument(double value) : _kind(Kind::Double), _double(value) {}

    Kind GetKind() const { return _kind; }
    // The value with its specifier applied.
    std::string ToText(std::string_view format) const;

private:
    Kind _kind;
    std::string _text;
    std::int64_t _integer = 0;
    double _double = 0;
};

class StringFormat {
public:
    StringFormat() = delete;

    static std::string Format(std::string_view pattern, std::span<const FormatArgument> args);
    static std::string Format(std::string_view pattern, std::initializer_list<FormatArgument> args);
    static std::string Format(std::string_view pattern, const std::vector<std::string>& args);
};

}  // namespace Kelbo::Localization
