// Icons the game names, as code points of the icon font (Font Awesome 4, from Debian's fonts-font-awesome).
// A sprite with no picture of its own whose name is here is drawn as the glyph.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

inline constexpr const char* kIconFontPath = "/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf";

// The glyph for an icon name such as "money", "icon_energy", "gems_2" or "desk_coffee": a leading "icon_" and
// trailing "_<number>" parts are ignored, and a name not known whole is matched by its words, the last first.
// None for names that match nothing.
std::optional<char32_t> IconGlyph(std::string_view name);
// Every glyph the table can give (so a test can check the font has them all).
std::vector<char32_t> IconGlyphsInUse();
// The glyph as UTF-8, empty for names that are not icons.
std::string IconGlyphUtf8(std::string_view name);

}  // namespace Engine
