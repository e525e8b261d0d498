// The tutorial's dialog box in Russian: it slides in, types its texts letter by letter without ever showing a
// broken letter or a piece of markup, completes and moves on with the Next button, and slides out at the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Game/Tutorial/Dialog/BigDialog.h"
#include "Kelbo/Localization/Localization.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/RichText.h"
#include "game/Screens/InterfaceScene.h"

namespace {

using Game::Tutorial::Dialog::BigDialog;
using Game::Tutorial::Dialog::DialogType;

constexpr const char* Dialog = "Screens/TutorialDialog";
constexpr const char* Box = "Screens/TutorialDialog/Box";
constexpr const char* Text = "Screens/TutorialDialog/Box/Panel/Text";
constexpr const char* Next = "Screens/TutorialDialog/Box/Panel/Next";
constexpr const char* Hidden = "<alpha=#00>";

// Code points of a UTF-8 text; -1 when it ends inside a letter or holds a stray byte.
int CodePoints(const std::string& s) {
    int count = 0;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const std::size_t length = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
        if (length == 0 || i + length > s.size()) return -1;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return -1;
        i += length;
        ++count;
    }
    return count;
}

class DialogBoxTest : public ScreensTests::InterfaceScene {
protected:
    DialogBoxTest() : InterfaceScene(ScreensTests::Russian) {}

    std::string Localized(const char* key) { return Kelbo::Localization::Localization::Instance()->GetValue(key); }
};

TEST_F(DialogBoxTest, TypesARussianTextWithATagLetterByLetter) {
    const std::string first = Localized("dialog.preview.1");
    ASSERT_NE(first.find("<color="), std::string::npos);
    ASSERT_NE(first.find("Добро"), std::string::npos);  // the Russian table is the one in use
    const int letters = CodePoints(Engine::StripRichText(first));
    ASSERT_GT(letters, 20);

    auto* dialog = Get<BigDialog>(Dialog);
    int ended = 0;
    dialog->Ended.Add([&] { ++ended; });
    dialog->Show({DialogType::CloseOnEnded, {"dialog.preview.1", "dialog.preview.2"}});
    ASSERT_TRUE(At(Box)->ActiveSelf());

    // Frame by frame: what shows is the text up to a cut, then the hidden rest; the shown part is whole letters
    // and whole tags, one more letter each frame.
    for (int shown = 1; shown <= letters; ++shown) {
        const std::string t = TextAt(Text);
        const std::size_t cut = t.find(Hidden);
        ASSERT_NE(cut, std::string::npos) << t;
        const std::string visible = t.substr(0, cut);
        EXPECT_EQ(visible + t.substr(cut + std::string(Hidden).size()), first);
        ASSERT_GE(CodePoints(visible), 0) << "a broken letter at " << shown << ": " << visible;
        EXPECT_EQ(CodePoints(Engine::StripRichText(visible)), shown) << visible;
        // A tag is never cut: every '<' of the shown part is closed in it.
        EXPECT_EQ(std::count(visible.begin(), visible.end(), '<'), std::count(visible.begin(), visible.end(), '>'))
            << visible;
        for (const Engine::TextRun& run : Engine::ParseRichText(visible))
            EXPECT_EQ(run.text.find('<'), std::string::npos) << visible;
        Frame();
    }
    // Typed out: it waits for Next.
    Seconds(1.0);
    EXPECT_EQ(Engine::StripRichText(TextAt(Text)), Engine::StripRichText(first));
    EXPECT_EQ(ended, 0);

    ClickAt(Next);  // the second text starts typing
    const std::string second = Localized("dialog.preview.2");
    EXPECT_NE(TextAt(Text).find(Hidden), std::string::npos);
    EXPECT_EQ(Engine::StripRichText(TextAt(Text)), Engine::StripRichText(second));
    ClickAt(Next);  // completes it at once
    EXPECT_EQ(TextAt(Text), second);
    EXPECT_EQ(ended, 0);

    ClickAt(Next);  // the series is over: the box slides out, then Ended
    EXPECT_EQ(ended, 0);
    Seconds(0.2);
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(At(Box)->ActiveSelf());
    Seconds(0.3);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(At(Box)->ActiveSelf());
}

TEST_F(DialogBoxTest, AMissingKeyIsTypedAsItStands) {
    auto* dialog = Get<BigDialog>(Dialog);
    int ended = 0;
    dialog->Ended.Add([&] { ++ended; });
    dialog->Show({DialogType::AlwaysOpen, {"dialog.none"}});
    Seconds(1.0);
    EXPECT_EQ(Engine::StripRichText(TextAt(Text)), "dialog.none");
    ClickAt(Next);
    // An open series ends at once and leaves the box showing.
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(At(Box)->ActiveSelf());
}

TEST_F(DialogBoxTest, SlidesUpIntoPlaceWhileFadingIn) {
    Engine::RectTransform* panel = Engine::RectOf(At(std::string(Box) + "/Panel"));
    const Engine::Vector2 place = panel->AnchoredPosition();
    Get<BigDialog>(Dialog)->Show({DialogType::AlwaysOpen, {"dialog.preview.2"}});
    auto* group = Get<Engine::CanvasGroup>(Box);
    EXPECT_FLOAT_EQ(panel->AnchoredPosition().y, place.y - 250);
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(panel->AnchoredPosition().y, place.y);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    // An open box types the next series without sliding again.
    Get<BigDialog>(Dialog)->Show({DialogType::AlwaysOpen, {"dialog.preview.1"}});
    EXPECT_FLOAT_EQ(panel->AnchoredPosition().y, place.y);
}

}  // namespace
