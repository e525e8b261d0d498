// Progress bars in their four renderings, value texts following observable numbers, and the timer texts and
// bars that read a timer display.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Kelbo/Common/Values/DoubleValue.h"
#include "Kelbo/Common/Values/IntValue.h"
#include "Kelbo/Localization/Localized/LocalizedTmp.h"
#include "Kelbo/Progress/ImageFillProgressBar.h"
#include "Kelbo/Progress/RadialFillProgressBar.h"
#include "Kelbo/Progress/RectMaskProgressBar.h"
#include "Kelbo/Progress/SliderProgressBar.h"
#include "Kelbo/Time/TimeConvertor.h"
#include "Kelbo/Time/Timer/UI/ProgressBarDisplay.h"
#include "Kelbo/Time/Timer/UI/ProgressTimerDisplay.h"
#include "Kelbo/Time/Timer/UI/TimerAcceleration.h"
#include "Kelbo/Time/Timer/UI/TimerTimeDisplay.h"
#include "Kelbo/UI/Display/DoubleValueDisplay.h"
#include "Kelbo/UI/Display/IntValueDisplay.h"
#include "Kelbo/Common/Selectable/SelectableBehaviour.h"
#include "kelbo/UI/FakeTimer.h"
#include "kelbo/UI/UiFixture.h"
#include "engine/UI/RectMask.h"
#include "engine/UI/Slider.h"
#include "engine/UI/SpriteRenderer.h"
#include "engine/UI/Text.h"

namespace {

using namespace Kelbo::Progress;
using Kelbo::Time::Timer::UI::TimerDisplay;

// Drives progress bars, number texts and timer displays through their setters and events, then
// reads the result back from the engine component each one writes, such as a fill amount, a mask
// padding or a text. Bar tests call SetValue and ResetValue directly, value tests change an
// observable number, and timer tests push FakeTimer's events through a display into a text or a
// bar. Where time must pass, Seconds or Frame moves it on. Handler counts on the events show
// whether a display has subscribed or let go.
class DisplayTest : public KelboTests::UiFixture {};

// A bar of each rendering, read back as the share it shows.
struct BarCase {
    const char* name;
    // Builds a new bar and points the variable that shown reads at the new component. It must
    // therefore run before shown, which then describes the bar made last.
    std::function<ProgressBar*(KelboTests::UiFixture&, bool isReverse)> make;
    std::function<float()> shown;
};

TEST_F(DisplayTest, BarsShowTheirValueReversedOrNotAndResetWithoutReversal) {
    // Declared outside the table because its lambdas capture them by reference. After the loop,
    // mask still points at the one made for the reversed bar, which the last two checks read.
    Engine::Image* image = nullptr;
    Engine::RectMask* mask = nullptr;
    Engine::Slider* slider = nullptr;
    const std::vector<BarCase> cases = {
        {"image fill",
         [&](KelboTests::UiFixture&, bool reverse) {
             Engine::GameObject* o = Engine::CreateUIObject("fill", canvasObject);
             image = o->AddComponent<Engine::Image>();
             return o->AddComponent<ImageFillProgressBar>(image, false, reverse);
         },
         [&] { return image->FillAmount(); }},
        {"rect mask (width 200)",
         [&](KelboTests::UiFixture&, bool reverse) {
             // The padding's z is the hidden width, so the shown share is 1 - z / 200: at 0.25 the
             // bar hides 150 of 200. The width here and the divisor in the reader must change
             // together.
             Engine::RectTransform* r = Rect("mask", 540, 960, 200, 40);
             mask = r->gameObject().AddComponent<Engine::RectMask>();
             return r->gameObject().AddComponent<RectMaskProgressBar>(mask, false, reverse);
         },
         [&] { return 1 - mask->Padding().z / 200; }},
        {"slider",
         [&](KelboTests::UiFixture&, bool reverse) {
             Engine::GameObject* o = Engine::CreateUIObject("slider", canvasObject);
             slider = o->AddComponent<Engine::Slider>();
             return o->AddComponent<SliderProgressBar>(slider, false, Engine::Vector2{0, 1}, reverse);
         },
         [&] { return slider->Value(); }},
    };
    for (const BarCase& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressBar* plain = c.make(*this, false);
        plain->SetValue(0.25f);
        EXPECT_FLOAT_EQ(c.shown(), 0.25f);
        ProgressBar* reversed = c.make(*this, true);
        // A reversed bar shows 1 - value, so 0.3 reads as 0.7. The reset below passes the same 0.3
        // and must show it unchanged, which tells the two paths apart.
        reversed->SetValue(0.3f);
        EXPECT_FLOAT_EQ(c.shown(), 0.7f);
        reversed->ResetValue(0.3f);
        EXPECT_FLOAT_EQ(c.shown(), 0.3f);
    }
    // The last write was the reset to 0.3, which hides 200 * (1 - 0.3) = 140. The other three
    // sides stay at zero.
    EXPECT_FLOAT_EQ(mask->Padding().z, 140);
    EXPECT_FLOAT_EQ(mask->Padding().x + mask->Padding().y + mask->Padding().w, 0);
}

TEST_F(DisplayTest, ASliderBarKeepsItsValueWithinItsRange) {
    Engine::GameObject* o = Engine::CreateUIObject("slider", canvasObject);
    auto* slider = o->AddComponent<Engine::Slider>();
    auto* bar = o->AddComponent<SliderProgressBar>(slider, false, Engine::Vector2{0.1f, 0.9f});
    // Both bars write to the same slider, so each check reads the result of the call just before
    // it. Reversed, 0 becomes 1 and lands on the upper limit, 0.9.
    auto* reversed = o->AddComponent<SliderProgressBar>(slider, false, Engine::Vector2{0.1f, 0.9f}, true);
    bar->SetValue(0);
    EXPECT_FLOAT_EQ(slider->Value(), 0.1f);
    bar->SetValue(1);
    EXPECT_FLOAT_EQ(slider->Value(), 0.9f);
    reversed->SetValue(0);
    EXPECT_FLOAT_EQ(slider->Value(), 0.9f);
    // 0.95 lies above the upper limit, so a reset held to the range would read 0.9 instead.
    bar->ResetValue(0.95f);
    EXPECT_FLOAT_EQ(slider->Value(), 0.95f) << "a reset ignores the range";
}

TEST_F(DisplayTest, AnimatedBarsTweenTowardsTheValueAndAResetStopsTheTween) {
    Engine::GameObject* o = Engine::CreateUIObject("fill", canvasObject);
    auto* image = o->AddComponent<Engine::Image>();
    // Gives the tween a known start, so the checks below can tell an untouched fill from a moving
    // one.
    image->SetFillAmount(0);
    auto* bar = o->AddComponent<ImageFillProgressBar>(image, true);
    // With animation on, SetValue only starts a tween: the fill is still 0 until time passes, and
    // lies strictly between 0 and 1 after a tenth of a second.
    bar->SetValue(1);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0);
    Seconds(0.1);
    EXPECT_GT(image->FillAmount(), 0);
    EXPECT_LT(image->FillAmount(), 1);
    // Reset in mid-tween. The wait that follows gives a surviving tween time to pull the fill on
    // towards 1 and away from 0.2.
    bar->ResetValue(0.2f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.2f);

    Engine::RectTransform* r = Rect("mask", 540, 960, 200, 40);
    auto* mask = r->gameObject().AddComponent<Engine::RectMask>();
    auto* maskBar = r->gameObject().AddComponent<RectMaskProgressBar>(mask, true);
    maskBar->SetValue(0.5f);
    Seconds(0.1);
    maskBar->SetValue(0.25f);  // the running tween is replaced, not finished
    Seconds(0.3);
    // The second target, 0.25, hides 200 * 0.75 = 150. Had the first tween won, the padding would
    // have gone to 100.
    EXPECT_FLOAT_EQ(mask->Padding().z, 150);
}

TEST_F(DisplayTest, ARadialBarWritesTheArcInDegrees) {
    Engine::GameObject* o = Engine::CreateObject("radial");
    auto* renderer = o->AddComponent<Engine::SpriteRenderer>();
    auto* bar = o->AddComponent<RadialFillProgressBar>(renderer);
    // A quarter of the full 360 degrees is 90.
    bar->SetValue(0.25f);
    EXPECT_FLOAT_EQ(renderer->Material().GetFloat("_Arc2"), 90);
    bar->ResetValue(0.25f);
    EXPECT_FLOAT_EQ(renderer->Material().GetFloat("_Arc2"), 360);
}

TEST_F(DisplayTest, AnIntDisplayGroupsDigitsWithNoBreakSpaces) {
    // The two UTF-8 bytes of U+00A0. An ordinary space in the formatted text would fail the
    // comparison.
    const std::string nbsp = "\xC2\xA0";
    struct Case {
        int value;
        std::string text;
    };
    // Groups are counted from the right and the minus sign takes no place in them, so -45678
    // splits after 45. The last row is the smallest int, written as a subtraction because
    // 2147483648 does not fit an int; its magnitude has no positive int either, so simply negating
    // the value would overflow.
    const std::vector<Case> cases = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1" + nbsp + "000"},
        {1234567, "1" + nbsp + "234" + nbsp + "567"},
        {-45678, "-45" + nbsp + "678"},
        {-2147483647 - 1, "-2" + nbsp + "147" + nbsp + "483" + nbsp + "648"},
    };
    for (const Case& c : cases) EXPECT_EQ(Kelbo::UI::Display::IntValueDisplay::Format(c.value), c.text) << c.value;
}

TEST_F(DisplayTest, AnIntDisplayFollowsItsValueOnceEvenWhenBoundWhileHidden) {
    auto& value = Keep<Kelbo::Common::Values::IntValue>(5);
    Engine::GameObject* o = Engine::CreateUIObject("count", canvasObject);
    // Hidden before the display is added, so Init runs before the display has ever been enabled.
    o->SetActive(false);
    auto* text = o->AddComponent<Engine::Text>();
    auto* display = o->AddComponent<Kelbo::UI::Display::IntValueDisplay>(text);
    display->Init(&value);
    EXPECT_EQ(text->GetText(), "5") << "shown at once, hidden or not";
    value.Set(6);
    EXPECT_EQ(text->GetText(), "6");

    // Init already subscribed while hidden, so enabling must not add a second handler, or every
    // change would be handled twice.
    o->SetActive(true);
    EXPECT_EQ(value.ValueChanged().Count(), 1u) << "enabled after a hidden Init: still one handler";
    o->SetActive(false);
    EXPECT_EQ(value.ValueChanged().Count(), 0u);
    // Nobody listens now, so the text keeps 6. The next enable has to read the current value
    // itself to catch up.
    value.Set(1500);
    EXPECT_EQ(text->GetText(), "6");
    o->SetActive(true);
    // The literal is split because a hex escape takes in every hex digit that follows: joined, the
    // 5 would become part of \xA0.
    EXPECT_EQ(text->GetText(), "1\xC2\xA0" "500");

    // The object is active and holds one handler here, so the zero after the frame comes from the
    // destruction, not from an earlier disable.
    Engine::Destroy(o);
    Frame();
    EXPECT_EQ(value.ValueChanged().Count(), 0u);
}

TEST_F(DisplayTest, ADoubleDisplayFollowsItsValueWhileShownAndMovesToANewValue) {
    auto& first = Keep<Kelbo::Common::Values::DoubleValue>(12.345);
    auto& second = Keep<Kelbo::Common::Values::DoubleValue>(2500000);
    Engine::GameObject* o = Engine::CreateUIObject("money", canvasObject);
    auto* text = o->AddComponent<Engine::Text>();
    auto* localized = o->AddComponent<Kelbo::Localization::Localized::LocalizedTmp>();
    o->SetActive(false);
    auto* display = o->AddComponent<Kelbo::UI::Display::DoubleValueDisplay>(localized, 1);
    // Unlike the int display, Init on a hidden object writes nothing; the text appears with the
    // enable.
    display->Init(&first);
    EXPECT_EQ(text->GetText(), "") << "a hidden display waits for its enable";
    o->SetActive(true);
    EXPECT_EQ(text->GetText(), "12.3");
    // Rounding to one decimal carries 999.96 up to 1000, which is shown without a decimal part or
    // a suffix.
    first.Set(999.96);
    EXPECT_EQ(text->GetText(), "1000");
    o->SetActive(false);
    first.Set(5);
    EXPECT_EQ(text->GetText(), "1000");
    o->SetActive(true);
    EXPECT_EQ(text->GetText(), "5");

    // Init on a shown display swaps values at once: it drops its handler on the first, subscribes
    // to the second and writes the text without waiting for a change.
    display->Init(&second);
    EXPECT_EQ(text->GetText(), "2.50M");
    EXPECT_EQ(first.ValueChanged().Count(), 0u) << "the earlier value is let go";
    first.Set(7);
    EXPECT_EQ(text->GetText(), "2.50M");
}

class TimerDisplayTest : public KelboTests::UiFixture {
protected:
    // Puts the display on an object of its own, so a test can hide the text or bar without
    // disabling the display. The caller keeps ownership of the timer.
    TimerDisplay* MakeTimerDisplay(Kelbo::Time::Timer::ITimer* timer) {
        auto* display = Engine::CreateObject("timer")->AddComponent<TimerDisplay>();
        display->Init(timer);
        return display;
    }
};

TEST_F(TimerDisplayTest, ATimerTextShowsTheTimeLeftFromTheFirstTickWhileEnabled) {
    auto& timer = Keep<KelboTests::FakeTimer>(120);
    TimerDisplay* display = MakeTimerDisplay(&timer);
    Engine::GameObject* o = Engine::CreateUIObject("time", canvasObject);
    auto* text = o->AddComponent<Engine::Text>();
    auto* localized = o->AddComponent<Kelbo::Localization::Localized::LocalizedTmp>();
    o->AddComponent<Kelbo::Time::Timer::UI::TimerTimeDisplay>(display, localized, Kelbo::Time::TimeFormat::OnlyMinutes);
    // Start raises Started but not Tick, so the text stays empty until Advance brings the time
    // left from 100 to 90.
    timer.Start(100);
    EXPECT_EQ(text->GetText(), "") << "nothing before the first tick";
    timer.Advance(10);
    EXPECT_EQ(text->GetText(), Kelbo::Time::TimeConvertor::ToString(90, Kelbo::Time::TimeFormat::OnlyMinutes));
    // Hiding the text removes its Tick handler: the timer goes on to 60 while the text keeps the
    // 90 seconds it last showed.
    o->SetActive(false);
    timer.Advance(30);
    EXPECT_EQ(text->GetText(), Kelbo::Time::TimeConvertor::ToString(90, Kelbo::Time::TimeFormat::OnlyMinutes));
    EXPECT_EQ(timer.Tick().Count(), 0u);
}

// The timer belongs to the game state; a state torn down before the scene leaves the text with nothing to let go.
TEST_F(TimerDisplayTest, ATimerTextOutlivesItsTimer) {
    // Owned here rather than through Keep, so the test can free it while the text is still
    // enabled.
    auto timer = std::make_unique<KelboTests::FakeTimer>(120);
    TimerDisplay* display = MakeTimerDisplay(timer.get());
    Engine::GameObject* o = Engine::CreateUIObject("time", canvasObject);
    o->AddComponent<Engine::Text>();
    auto* localized = o->AddComponent<Kelbo::Localization::Localized::LocalizedTmp>();
    o->AddComponent<Kelbo::Time::Timer::UI::TimerTimeDisplay>(display, localized, Kelbo::Time::TimeFormat::OnlyMinutes);
    timer->Start(100);
    timer.reset();
    o->SetActive(false);  // under the address sanitizer, a reach into the freed timer stops the test here
    EXPECT_FALSE(o->ActiveSelf());
}

TEST_F(TimerDisplayTest, ATimerBarFollowsTheProgressFromItsEnable) {
    auto& timer = Keep<KelboTests::FakeTimer>(10);
    // Started before the bar exists, so the first fill, 8 / 10 = 0.8, must come from reading the
    // progress on enable and not from an event.
    timer.Start(8);
    TimerDisplay* display = MakeTimerDisplay(&timer);
    Engine::GameObject* o = Engine::CreateUIObject("bar", canvasObject);
    auto* image = o->AddComponent<Engine::Image>();
    auto* bar = o->AddComponent<ImageFillProgressBar>(image, false);
    o->AddComponent<Kelbo::Time::Timer::UI::ProgressBarDisplay>(display, bar);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.8f);
    timer.Advance(3);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.5f);
    o->SetActive(false);
    timer.Advance(1);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.5f);
    // The hidden second left 4 of 10, and enabling reads that 0.4 without a new tick.
    o->SetActive(true);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.4f);
}

// The least an ITemporary needs: it hands out the timer it was given and does not own it.
class TimedPlace : public Kelbo::Time::Timer::ITemporary {
public:
    explicit TimedPlace(Kelbo::Time::Timer::ITimer* timer) : timer_(timer) {}
    Kelbo::Time::Timer::ITimer* Timer() override { return timer_; }

private:
    Kelbo::Time::Timer::ITimer* timer_;
};

// Supplies the place through the Temporary override. place_ is set only after the base constructor
// has run, so the base can ask for it only once construction is over.
class PlaceBar : public Kelbo::Time::Timer::UI::ProgressTimerDisplay {
public:
    PlaceBar(TimedPlace* place, ProgressBar* bar, bool isActiveWait) : ProgressTimerDisplay(bar, isActiveWait), place_(place) {}

protected:
    Kelbo::Time::Timer::ITemporary* Temporary() override { return place_; }

private:
    TimedPlace* place_;
};

TEST_F(TimerDisplayTest, APlaceBarIsShownWhileItsTimerRunsOrAlwaysWhenItWaitsVisibly) {
    for (bool isActiveWait : {false, true}) {
        SCOPED_TRACE(isActiveWait ? "visible while waiting" : "shown while running");
        auto& timer = Keep<KelboTests::FakeTimer>(10);
        auto& place = Keep<TimedPlace>(&timer);
        Engine::GameObject* barObject = Engine::CreateUIObject("bar", canvasObject);
        auto* image = barObject->AddComponent<Engine::Image>();
        auto* bar = barObject->AddComponent<ImageFillProgressBar>(image, false);
        // The component sits on a separate object, so hiding the bar's object does not disable the
        // component that must show it again.
        Engine::CreateObject("place")->AddComponent<PlaceBar>(&place, bar, isActiveWait);
        EXPECT_EQ(barObject->ActiveSelf(), isActiveWait);

        timer.Start(10);
        EXPECT_TRUE(barObject->ActiveSelf());
        EXPECT_FLOAT_EQ(image->FillAmount(), 1);
        timer.Advance(4);
        EXPECT_FLOAT_EQ(image->FillAmount(), 0.6f);
        // Takes the remaining 6 seconds to zero, where FakeTimer raises Tick and then Stopped. The
        // bar is then hidden unless it waits visibly.
        timer.Advance(6);
        EXPECT_EQ(barObject->ActiveSelf(), isActiveWait);
    }
}

// Passes 1 to the base as the seconds each selection takes off, and supplies the timer's place and
// the tapped object through the two overrides.
class PlaceAcceleration : public Kelbo::Time::Timer::UI::TimerAcceleration {
public:
    PlaceAcceleration(TimedPlace* place, Kelbo::Common::Selectable::ISelectable* tap)
        : TimerAcceleration(1), place_(place), tap_(tap) {}

protected:
    Kelbo::Time::Timer::ITemporary* Temporary() override { return place_; }
    Kelbo::Common::Selectable::ISelectable* Selectable() override { return tap_; }

private:
    TimedPlace* place_;
    Kelbo::Common::Selectable::ISelectable* tap_;
};

TEST_F(TimerDisplayTest, EachTapTakesASecondOffTheTimer) {
    auto& timer = Keep<KelboTests::FakeTimer>(10);
    auto& place = Keep<TimedPlace>(&timer);
    Engine::GameObject* desk = Engine::CreateObject("desk");
    auto* tap = desk->AddComponent<Kelbo::Common::Selectable::SelectableBehaviour>();
    auto* acceleration = desk->AddComponent<PlaceAcceleration>(&place, tap);
    int accelerated = 0;
    acceleration->Accelerated.Add([&] { ++accelerated; });
    timer.Start(5);
    // Each Select leads to one Reduce, which FakeTimer handles as an Advance: 5 goes to 4, then 3,
    // with Accelerated raised each time.
    tap->Select();
    tap->Select();
    EXPECT_DOUBLE_EQ(timer.LeftTime(), 3);
    EXPECT_EQ(accelerated, 2);
    // Destroys the component alone, so tap survives on the desk and its handler count can still be
    // read.
    Engine::Destroy(acceleration);
    Frame();
    EXPECT_EQ(tap->Selected().Count(), 0u);
}

}  // namespace
