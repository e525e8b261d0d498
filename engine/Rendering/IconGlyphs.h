// Icons the game names, as code points of the icon font (Font Awesome 4, from Debian's fonts-font-awesome).
// A sprite with no picture of its own whose name is here is drawn as the glyph.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

inline constexpr const char* kIconFontPath = "/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf";

// The glyph for an icon name such as "money", "icon_energy" or "gems_2" (a leading "icon_" and a trailing
// "_<number>" are ignored); none for names that are not icons.
std::optional<char32_t> IconGlyph(std::string_view name);
// The glyph as UTF-8, empty for names that are not icons.
std::string IconGlyphUtf8(std::string_view name);

}  // namespace Engine
