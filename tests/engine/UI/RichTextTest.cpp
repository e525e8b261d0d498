// Colour markup: tags stripped, runs coloured, nesting, alpha and malformed tags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Core/Runtime.h"
#include "engine/UI/RichText.h"
#include "engine/UI/Text.h"

namespace {

using Engine::Color;
using Engine::TextRun;

// Feeds markup strings to the parser and compares run count, text and colour with expected tables,
// then checks the same parsing through a text component. The constants turn hex colour bytes into
// the 0 to 1 range that Color uses. The base colour passed to the parser is what untagged text
// gets and what a closing tag returns to once nesting is used up.
constexpr float k58 = 0x58 / 255.0f;
constexpr float k68 = 0x68 / 255.0f;
constexpr float kF5 = 0xF5 / 255.0f;

TEST(RichText, ParsesColourAndAlphaTagsIntoRuns) {
    // Four different channel values make a swapped channel visible. The alpha of 0.5 shows that a
    // six-digit tag replaces only red, green and blue, while an eight-digit tag sets alpha too.
    const Color base{0.2f, 0.4f, 0.6f, 0.5f};
    const Color red{1, k58, k58, 0.5f};
    const Color green{k68, kF5, 0, 0.5f};
    struct Case {
        const char* text;
        std::vector<TextRun> runs;
    };
    // Neighbouring text of one colour is expected as a single run: the stray closing tag in
    // a</color>b disappears and leaves ab, while a malformed opening tag stays as literal text.
    const Case cases[] = {
        {"plain", {{"plain", base}}},
        {"", {}},
        {"{0} <color=#FF5858>+{1}</color>", {{"{0} ", base}, {"+{1}", red}}},
        {" <color=#68F500>+12%</color> of", {{" ", base}, {"+12%", green}, {" of", base}}},
        {"<color=#ff5858>lower hex</color>", {{"lower hex", red}}},
        {"<color=#11223344>x</color>", {{"x", {0x11 / 255.0f, 0x22 / 255.0f, 0x33 / 255.0f, 0x44 / 255.0f}}}},
        {"<color=#FF5858>a<color=#68F500>b</color>c</color>d", {{"a", red}, {"b", green}, {"c", red}, {"d", base}}},
        {"Hel<alpha=#00>lo", {{"Hel", base}, {"lo", {0.2f, 0.4f, 0.6f, 0}}}},
        // Text after the alpha tag stays hidden even where a colour tag follows (a typewriter reveal relies on it).
        {"a<alpha=#00>b<color=#FF5858>c</color>", {{"a", base}, {"b", {0.2f, 0.4f, 0.6f, 0}}, {"c", {1, k58, k58, 0}}}},
        {"a</color>b", {{"ab", base}}},
        {"<b>bold</b>", {{"<b>bold</b>", base}}},
        {"<color=#GG0000>x</color>", {{"<color=#GG0000>x", base}}},
        {"<color=#FF58>short</color>", {{"<color=#FF58>short", base}}},
        {"<color=#FF5858", {{"<color=#FF5858", base}}},
        {"<alpha=#0>", {{"<alpha=#0>", base}}},
        {"1 < 2", {{"1 < 2", base}}},
    };
    for (const Case& c : cases) {
        auto runs = Engine::ParseRichText(c.text, base);
        // A wrong count has to stop the test here, because the loop below indexes both lists with
        // one counter.
        ASSERT_EQ(runs.size(), c.runs.size()) << c.text;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].text) << c.text;
            EXPECT_NEAR(runs[i].color.r, c.runs[i].color.r, 1e-6f) << c.text << " run " << i;
            EXPECT_NEAR(runs[i].color.g, c.runs[i].color.g, 1e-6f) << c.text << " run " << i;
            EXPECT_NEAR(runs[i].color.b, c.runs[i].color.b, 1e-6f) << c.text << " run " << i;
            EXPECT_NEAR(runs[i].color.a, c.runs[i].color.a, 1e-6f) << c.text << " run " << i;
        }
    }
}

TEST(RichText, TextComponentStripsMarkupUnlessTurnedOff) {
    Engine::Runtime runtime;
    auto* text = Engine::CreateObject("label")->AddComponent<Engine::Text>();
    text->SetColor({0, 0, 0, 1});
    text->SetText("{0} <color=#FF5858>+5</color>");
    EXPECT_EQ(text->PlainText(), "{0} +5");
    ASSERT_EQ(text->Runs().size(), 2u);
    EXPECT_EQ(text->Runs()[0].color, (Color{0, 0, 0, 1}));
    text->SetRichText(false);
    // Switching markup off takes effect on the text already set, without another SetText.
    EXPECT_EQ(text->PlainText(), "{0} <color=#FF5858>+5</color>");
    ASSERT_EQ(text->Runs().size(), 1u);
}

}  // namespace
