// The table of icon names.
#include "engine/Rendering/IconGlyphs.h"

#include <array>
#include <cctype>
#include <utility>

namespace Engine {
namespace {

constexpr std::array<std::pair<std::string_view, char32_t>, 27> kIcons{{
    {"money", 0xF0D6},          {"coins", 0xF0D6},      {"money_hour", 0xF0D6}, {"money_service", 0xF0D6},
    {"gems", 0xF219},           {"gem", 0xF219},        {"energy", 0xF0E7},     {"prestige", 0xF005},
    {"star", 0xF005},           {"time", 0xF017},       {"clock", 0xF017},      {"keys", 0xF084},
    {"key", 0xF084},            {"reputation", 0xF164}, {"lock", 0xF023},       {"locked", 0xF023},
    {"ad", 0xF03D},             {"ads", 0xF03D},        {"video", 0xF03D},      {"close", 0xF00D},
    {"arrow_up", 0xF062},       {"arrowup", 0xF062},    {"upgrade", 0xF062},    {"percent", 0xF295},
    {"flow", 0xF0C0},           {"visitors", 0xF0C0},   {"chest", 0xF187},
}};

std::string Normalised(std::string_view name) {
    std::string s;
    for (char c : name) s += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (s.rfind("icon_", 0) == 0) s.erase(0, 5);
    // "gems_2": the number picks a picture of a pack, the icon is the same.
    const std::size_t underscore = s.find_last_of('_');
    if (underscore != std::string::npos && underscore + 1 < s.size()) {
        bool digits = true;
        for (std::size_t i = underscore + 1; i < s.size(); ++i) digits = digits && std::isdigit(static_cast<unsigned char>(s[i]));
        if (digits) s.erase(underscore);
    }
    for (char& c : s)
        if (c == '-' || c == ' ') c = '_';
    return s;
}

}  // namespace

std::optional<char32_t> IconGlyph(std::string_view name) {
    const std::string key = Normalised(name);
    for (const auto& [icon, glyph] : kIcons)
        if (icon == key) return glyph;
    return std::nullopt;
}

std::string IconGlyphUtf8(std::string_view name) {
    const auto glyph = IconGlyph(name);
    if (!glyph) return {};
    const char32_t c = *glyph;
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

}  // namespace Engine
