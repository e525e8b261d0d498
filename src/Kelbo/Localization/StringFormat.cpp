// Composite formatting: placeholders, alignment and the D, F and P specifiers.
#include "Kelbo/Localization/StringFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "Kelbo/Localization/NumberText.h"

namespace Kelbo::Localization {
namespace {

// Widths from data are capped so that a stray digit run cannot ask for a huge text.
constexpr int MaximumWidth = 1000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void SkipSpaces(std::string_view s, std::size_t& i) {
    while (i < s.size() && s[i] == ' ') ++i;
}

// Reads digits at i; false when there are none. Values beyond the cap stay at the cap.
bool ReadNumber(std::string_view s, std::size_t& i, int& value) {
    if (i >= s.size() || !IsDigit(s[i])) return false;
    value = 0;
    for (; i < s.size() && IsDigit(s[i]); ++i)
        if (value <= MaximumWidth) value = value * 10 + (s[i] - '0');
    if (value > MaximumWidth) value = MaximumWidth;
    return true;
}

struct Placeholder {
    int index = 0;
    int width = 0;  // negative: left aligned
    std::string_view format;
};

// The text between the braces of one placeholder.
bool ParsePlaceholder(std::string_view body, Placeholder& out) {
    std::size_t i = 0;
    if (!ReadNumber(body, i, out.index)) return false;
    SkipSpaces(body, i);
    if (i < body.size() && body[i] == ',') {
        ++i;
        SkipSpaces(body, i);
        bool left = i < body.size() && body[i] == '-';
        if (left) ++i;
        int width = 0;
        if (!ReadNumber(body, i, width)) return false;
        out.width = left ? -width : width;
        SkipSpaces(body, i);
    }
    if (i < body.size() && body[i] == ':') {
        out.format = body.substr(i + 1);
        return true;
    }
    return i == body.size();
}

std::string Integer(std::int64_t value, std::string_view format) {
    if (format.empty() || (format[0] != 'D' && format[0] != 'd')) return NumberText::ToText(value);
    int digits = 0;
    std::size_t i = 1;
    if (i < format.size() && !ReadNumber(format, i, digits)) return NumberText::ToText(value);
    if (i != format.size()) return NumberText::ToText(value);
    // The magnitude as unsigned, so that the smallest value has one too.
    std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string text = std::to_string(magnitude);
    if (static_cast<int>(text.size()) < digits) text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
    return value < 0 ? "-" + text : text;
}

// A fixed-point or percent specifier: 'F' or 'P' with an optional digit count (2 when there is none).
bool FixedSpecifier(std::string_view format, bool& percent, int& decimals) {
    if (format.empty()) return false;
    const char kind = format[0];
    if (kind != 'F' && kind != 'f' && kind != 'P' && kind != 'p') return false;
    percent = kind == 'P' || kind == 'p';
    decimals = 2;
    std::size_t i = 1;
    if (i < format.size() && !ReadNumber(format, i, decimals)) return false;
    return i == format.size();
}

// Every digit of a finite double, exactly (a double has at most 1074 fractional digits): sign, whole part and
// fraction apart.
void ExactDigits(double value, bool& negative, std::string& whole, std::string& fraction) {
    static constexpr int kAllDigits = 1100;
    std::string buffer(320 + kAllDigits, '\0');
    auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, kAllDigits);
    std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
    negative = !text.empty() && text[0] == '-';
    if (negative) text.remove_prefix(1);
    const std::size_t point = text.find('.');
    whole = std::string(text.substr(0, point));
    fraction = point == std::string_view::npos ? std::string() : std::string(text.substr(point + 1));
}

// Rounds the digits to `decimals` places, a half away from zero, and writes them with '.' as the point. A
// value that rounds to zero has no sign.
std::string RoundedText(bool negative, std::string whole, std::string fraction, int decimals) {
    const std::size_t keep = static_cast<std::size_t>(decimals);
    bool up = fraction.size() > keep && fraction[keep] >= '5';
    if (fraction.size() > keep) fraction.resize(keep);
    fraction.append(keep - fraction.size(), '0');
    if (up) {
        // Carry from the last kept digit leftwards.
        std::string digits = whole + fraction;
        std::size_t i = digits.size();
        while (up && i > 0) {
            --i;
            if (digits[i] == '9') {
                digits[i] = '0';
            } else {
                ++digits[i];
                up = false;
            }
        }
        if (up) digits.insert(digits.begin(), '1');
        whole = digits.substr(0, digits.size() - keep);
        fraction = digits.substr(digits.size() - keep);
    }
    const std::size_t first = whole.find_first_not_of('0');
    whole = first == std::string::npos ? "0" : whole.substr(first);
    const bool zero = whole == "0" && fraction.find_first_not_of('0') == std::string::npos;
    std::string text = negative && !zero ? "-" : "";
    text += whole;
    if (keep > 0) text += "." + fraction;
    return text;
}

// "F": the value with that many decimals; "P": the value x 100 with that many decimals and a percent sign.
std::string Fixed(double value, bool percent, int decimals) {
    if (!std::isfinite(value)) return NumberText::ToText(value);
    bool negative = false;
    std::string whole, fraction;
    ExactDigits(value, negative, whole, fraction);
    if (percent) {
        // x 100 by moving the point, so the digits stay exact.
        fraction.append(2 > fraction.size() ? 2 - fraction.size() : 0, '0');
        whole += fraction.substr(0, 2);
        fraction.erase(0, 2);
    }
    std::string text = RoundedText(negative, whole, fraction, decimals);
    return percent ? text + "%" : text;
}

std::string FixedInteger(std::int64_t value, bool percent, int decimals) {
    std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string whole = std::to_string(magnitude);
    if (percent && magnitude != 0) whole += "00";
    std::string text = RoundedText(value < 0, whole, std::string(), decimals);
    return percent ? text + "%" : text;
}

}  // namespace

std::string FormatArgument::ToText(std::string_view format) const {
    bool percent = false;
    int decimals = 0;
    const bool fixed = _kind != Kind::Text && FixedSpecifier(format, percent, decimals);
    switch (_kind) {
        case Kind::Integer:
            return fixed ? FixedInteger(_integer, percent, decimals) : Integer(_integer, format);
        case Kind::Float:
            return fixed ? Fixed(_double, percent, decimals) : NumberText::ToText(static_cast<float>(_double));
        case Kind::Double:
            return fixed ? Fixed(_double, percent, decimals) : NumberText::ToText(_double);
        case Kind::Text:
            break;
    }
    return _text;
}

std::string StringFormat::Format(std::string_view pattern, std::span<const FormatArgument> args) {
    std::string out;
    out.reserve(pattern.size());
    std::size_t i = 0;
    while (i < pattern.size()) {
        char c = pattern[i];
        if (c == '}') {
            out += '}';
            i += (i + 1 < pattern.size() && pattern[i + 1] == '}') ? 2 : 1;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        std::size_t close = pattern.find('}', i + 1);
        if (close == std::string_view::npos) {
            out.append(pattern.substr(i));
            break;
        }
        std::string_view whole = pattern.substr(i, close + 1 - i);
        Placeholder placeholder;
        if (!ParsePlaceholder(pattern.substr(i + 1, close - i - 1), placeholder) ||
            placeholder.index >= static_cast<int>(args.size())) {
            out.append(whole);
        } else {
            std::string text = args[static_cast<std::size_t>(placeholder.index)].ToText(placeholder.format);
            int width = std::abs(placeholder.width);
            std::size_t pad = static_cast<int>(text.size()) < width ? static_cast<std::size_t>(width) - text.size() : 0;
            if (placeholder.width > 0) out.append(pad, ' ');
            out += text;
            if (placeholder.width < 0) out.append(pad, ' ');
        }
        i = close + 1;
    }
    return out;
}

std::string StringFormat::Format(std::string_view pattern, std::initializer_list<FormatArgument> args) {
    return Format(pattern, std::span<const FormatArgument>(args.begin(), args.size()));
}

std::string StringFormat::Format(std::string_view pattern, const std::vector<std::string>& args) {
    std::vector<FormatArgument> converted(args.begin(), args.end());
    return Format(pattern, std::span<const FormatArgument>(converted));
}

}  // namespace Kelbo::Localization
