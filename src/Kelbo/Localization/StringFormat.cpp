// Composite formatting: placeholders, alignment and the D specifier.
#include "Kelbo/Localization/StringFormat.h"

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

}  // namespace

std::string FormatArgument::ToText(std::string_view format) const {
    switch (_kind) {
        case Kind::Integer:
            return Integer(_integer, format);
        case Kind::Float:
            return NumberText::ToText(static_cast<float>(_double));
        case Kind::Double:
            return NumberText::ToText(_double);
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
