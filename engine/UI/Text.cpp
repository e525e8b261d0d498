// Text runs for drawing.
#include "engine/UI/Text.h"

namespace Engine {

// Turns the stored string into coloured runs or plain text, parsing markup only while rich text is
// on.
std::vector<TextRun> Text::Runs() const {
    if (!richText_) {
        if (text_.empty()) return {};
        return {TextRun{text_, Color()}};
    }
    return ParseRichText(text_, Color());
}

std::string Text::PlainText() const { return richText_ ? StripRichText(text_) : text_; }

}  // namespace Engine
