// Parser of the colour markup.
#include "engine/UI/RichText.h"

#include <optional>

namespace Engine {

namespace {

// Splits marked-up text into coloured runs in a single pass. ParseRichText collects plain
// characters and asks ReadTag at each '<'; a recognised tag closes the pending run, changes the
// colour stack or the alpha override, and is skipped by its length. Whatever ReadTag rejects is
// kept as text, and StripRichText joins the runs of the same parse, so both agree on what counts
// as a tag.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// n hex pairs at s[pos..] as channel values 0..1; empty when any character is not hex.
std::optional<std::vector<float>> HexChannels(const std::string& s, std::size_t pos, std::size_t pairs) {
    std::vector<float> out;
    // The caller must make sure that 2 * pairs characters exist from pos on; no bounds are checked
    // here.
    for (std::size_t i = 0; i < pairs; ++i) {
        int hi = HexDigit(s[pos + 2 * i]);
        int lo = HexDigit(s[pos + 2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // "80" gives 8 * 16 + 0 = 128, and 128 / 255 is about 0.5.
        out.push_back(static_cast<float>(hi * 16 + lo) / 255.0f);
    }
    return out;
}

bool StartsWithAt(const std::string& s, std::size_t pos, const char* prefix) {
    for (std::size_t i = 0; prefix[i]; ++i) {
        if (pos + i >= s.size()) return false;
        char c = s[pos + i];
        // Just the text is lowered, so tags match in either case but the prefix must be given in
        // lower case.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

enum class TagKind { None, Color, CloseColor, Alpha };

struct Tag {
    TagKind kind = TagKind::None;
    std::size_t length = 0;
    Color color;
    bool hasAlpha = false;
    float alpha = 1;
};

Tag ReadTag(const std::string& s, std::size_t pos) {
    // Returned unchanged for anything malformed: kind None tells the parser to keep the '<' as
    // text.
    Tag tag;
    if (StartsWithAt(s, pos, "</color>")) {
        tag.kind = TagKind::CloseColor;
        tag.length = 8;
        return tag;
    }
    if (StartsWithAt(s, pos, "<color=#")) {
        std::size_t start = pos + 8;
        std::size_t end = s.find('>', start);
        if (end == std::string::npos) return tag;
        std::size_t digits = end - start;
        if (digits != 6 && digits != 8) return tag;
        auto channels = HexChannels(s, start, digits / 2);
        if (!channels) return tag;
        tag.kind = TagKind::Color;
        // Counts from '<' through '>': six digits give 8 + 6 + 1 = 15.
        tag.length = end + 1 - pos;
        tag.color = {(*channels)[0], (*channels)[1], (*channels)[2], 1};
        if (digits == 8) {
            tag.hasAlpha = true;
            tag.alpha = (*channels)[3];
        }
        return tag;
    }
    if (StartsWithAt(s, pos, "<alpha=#")) {
        std::size_t start = pos + 8;
        // Two digits and the '>' must fit before s[start + 2] is read.
        if (start + 3 > s.size() || s[start + 2] != '>') return tag;
        auto channels = HexChannels(s, start, 1);
        if (!channels) return tag;
        tag.kind = TagKind::Alpha;
        tag.length = 11;
        tag.alpha = (*channels)[0];
    }
    return tag;
}

}  // namespace

std::vector<TextRun> ParseRichText(const std::string& text, Color base) {
    std::vector<TextRun> runs;
    // The base colour at the bottom is never popped, so back() is valid throughout.
    std::vector<Color> stack{base};
    std::optional<float> alphaOverride;
    std::string pending;

    auto current = [&] {
        Color c = stack.back();
        // The override beats the alpha of a colour tag too, even an eight-digit one opened later.
        if (alphaOverride) c.a = *alphaOverride;
        return c;
    };
    auto flush = [&] {
        if (pending.empty()) return;
        Color c = current();
        // Neighbouring runs of equal colour merge, so a tag that changes nothing does not split
        // the text.
        if (!runs.empty() && runs.back().color == c)
            runs.back().text += pending;
        else
            runs.push_back({pending, c});
        pending.clear();
    };

    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            Tag tag = ReadTag(text, i);
            if (tag.kind != TagKind::None) {
                // Must happen before the switch: the pending text belongs to the colour in force
                // before this tag.
                flush();
                switch (tag.kind) {
                    case TagKind::Color: {
                        Color c = tag.color;
                        // Six digits take the alpha of the base, not that of the enclosing colour
                        // tag.
                        c.a = tag.hasAlpha ? tag.alpha : base.a;
                        stack.push_back(c);
                        break;
                    }
                    case TagKind::CloseColor:
                        // A surplus closing tag changes no colour but is still removed from the
                        // text.
                        if (stack.size() > 1) stack.pop_back();
                        break;
                    case TagKind::Alpha:
                        alphaOverride = tag.alpha;
                        break;
                    case TagKind::None:
                        break;
                }
                i += tag.length;
                continue;
            }
        }
        pending += text[i];
        ++i;
    }
    flush();
    return runs;
}

std::string StripRichText(const std::string& text) {
    std::string out;
    for (const TextRun& run : ParseRichText(text)) out += run.text;
    return out;
}

}  // namespace Engine
