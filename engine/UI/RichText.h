// Inline colour markup of interface texts: <color=#RRGGBB>, <color=#RRGGBBAA> ... </color> and <alpha=#AA>.
#pragma once

#include <string>
#include <vector>

#include "engine/Math/Math.h"

namespace Engine {

struct TextRun {
    std::string text;
    Color color;
    bool operator==(const TextRun&) const = default;
};

// Splits text into runs of one colour, the tags removed. Colour tags nest; "</color>" returns to the colour
// outside; <alpha=#AA> sets the alpha of everything after it until the next alpha tag. A six-digit colour keeps
// the base alpha. Anything that is not one of these tags, well formed, stays as literal text.
std::vector<TextRun> ParseRichText(const std::string& text, Color base = Color::White());
// The text without its markup.
std::string StripRichText(const std::string& text);

}  // namespace Engine
