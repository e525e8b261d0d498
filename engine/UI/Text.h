// Interface text: a string (with optional colour markup), a colour, a font size and an alignment.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/UI/Graphic.h"
#include "engine/UI/RichText.h"
#include "engine/UI/TextAnchor.h"

namespace Engine {

class Text : public Graphic {
public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { alignment_ = a; }
    // With markup off the tags are shown as they stand.
    bool RichText() const { return richText_; }
    void SetRichText(bool v) { richText_ = v; }
    // Lines break between words at the rectangle's width (besides the text's own line breaks).
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool v) { wordWrap_ = v; }

    // What is drawn: runs of one colour, the text's colour as the base.
    std::vector<TextRun> Runs() const;
    // The text as read, without markup.
    std::string PlainText() const;

private:
    std::string text_;
    float fontSize_ = 36;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool richText_ = true;
    bool wordWrap_ = false;
};

}  // namespace Engine
