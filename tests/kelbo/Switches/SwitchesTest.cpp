// Switch states and toggles: change-only raising, the toggle lifecycle, what each toggle applies, and the
// states that follow a click, an openable thing or a timer.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Kelbo/Common/IOpenable.h"
#include "Kelbo/Localization/Localization.h"
#include "Kelbo/Localization/Localized/FormattedLocalizedTmp.h"
#include "Kelbo/Localization/Localized/LocalizedTmp.h"
#include "Kelbo/Localization/MobileLanguageDeterminant.h"
#include "Kelbo/Settings/GameSettings.h"
#include "Kelbo/Switches/Animations/RectPosXMoveToggle.h"
#include "Kelbo/Switches/Common/ButtonSwitch.h"
#include "Kelbo/Switches/Common/ClickerSwitch.h"
#include "Kelbo/Switches/Common/KelboToggle.h"
#include "Kelbo/Switches/Common/OpennessState.h"
#include "Kelbo/Switches/Common/Switch.h"
#include "Kelbo/Switches/Common/TimerActivityState.h"
#include "Kelbo/Switches/States/ButtonState.h"
#include "Kelbo/Switches/Toggles/AlphaToggle.h"
#include "Kelbo/Switches/Toggles/ButtonActivityToggle.h"
#include "Kelbo/Switches/Toggles/EntitiesActivityToggle.h"
#include "Kelbo/Switches/Toggles/GraphicColorToggle.h"
#include "Kelbo/Switches/Toggles/HeightToggle.h"
#include "Kelbo/Switches/Toggles/ImageToggle.h"
#include "Kelbo/Switches/Toggles/RectLocalPosYToggle.h"
#include "Kelbo/Switches/Toggles/RectTopToggle.h"
#include "Kelbo/Switches/Toggles/TextKeyToggle.h"
#include "Kelbo/Switches/Toggles/TextToggle.h"
#include "kelbo/Localization/LocalizationTestScene.h"
#include "kelbo/UI/FakeTimer.h"
#include "kelbo/UI/UiFixture.h"
#include "engine/UI/Text.h"

namespace {

using namespace Kelbo::Switches;
using Common::State;

// Each test builds states and the things that follow them by hand. A change of state acts at once,
// while a newly made toggle needs a frame to finish its first application.
class SwitchesTest : public KelboTests::UiFixture {};

TEST_F(SwitchesTest, StatesAndSwitchesRaiseOnlyOnAChange) {
    auto* state = Engine::CreateObject("state")->AddComponent<State>();
    EXPECT_TRUE(state->IsOn()) << "a state starts on unless the scene says otherwise";
    // Starts off, unlike the state above, so the two lists of changes come out as opposites.
    auto* sw = Engine::CreateObject("switch")->AddComponent<Common::Switch>(false);
    std::vector<bool> stateChanges, switchChanges;
    state->Changed().Add([&](bool v) { stateChanges.push_back(v); });
    sw->Changed().Add([&](bool v) { switchChanges.push_back(v); });

    // Starting from on, the first value changes nothing, then off and on are each raised once and
    // their repeats are ignored.
    for (bool v : {true, false, false, true, true}) state->SetIsOn(v);
    // Starting from off, only the second and the fourth value are changes.
    for (bool v : {false, true, true, false}) sw->SetState(v);
    // The same rule has to hold through the interface: the switch is already off, so nothing is
    // added to the list.
    Common::ISwitch* asInterface = sw;
    asInterface->SetState(false);

    EXPECT_EQ(stateChanges, (std::vector<bool>{false, true}));
    EXPECT_EQ(switchChanges, (std::vector<bool>{true, false}));
    EXPECT_FALSE(sw->IsOn());
}

// Records every Change call of the toggle lifecycle.
class ProbeToggle : public Common::KelboToggle {
public:
    // The list is held by reference so the test can read and clear it between steps. It has to
    // live for as long as Change can be called.
    ProbeToggle(State* state, bool isReverse, std::vector<bool>& calls) : KelboToggle(state, isReverse), calls_(calls) {}

protected:
    void Change(bool isOn) override { calls_.push_back(isOn); }

private:
    std::vector<bool>& calls_;
};

// Follows one toggle through its whole life: first activation, a re-enable without a change, a
// change while enabled, and a change missed while disabled.
TEST_F(SwitchesTest, TheToggleLifecycleAppliesTheMirroredValueAsTheRulesSay) {
    struct Case {
        bool stateOn;
        bool reverse;
        std::vector<bool> firstActivation;  // enable, then the first frame
    };
    // The toggle applies the state, inverted if reversed. When the result is on, Change runs on
    // enable and again on the first frame; when it is off, a single call is seen by the end of
    // that frame.
    const std::vector<Case> cases = {
        {true, false, {true, true}},
        {false, false, {false}},
        {true, true, {false}},
        {false, true, {true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "state " << c.stateOn << " reverse " << c.reverse);
        auto* state = Engine::CreateObject("state")->AddComponent<State>(c.stateOn);
        std::vector<bool> calls;
        Engine::GameObject* o = Engine::CreateObject("toggle");
        o->AddComponent<ProbeToggle>(state, c.reverse, calls);
        Frame();
        EXPECT_EQ(calls, c.firstActivation);
        // Inequality of two bools is the inversion: on and reversed gives off, off and reversed
        // gives on.
        const bool mirrored = c.stateOn != c.reverse;

        // Cleared before each stage, so that a list holds the calls of that stage alone.
        calls.clear();
        o->SetActive(false);
        o->SetActive(true);
        Frame();
        EXPECT_TRUE(calls.empty()) << "a re-enable with the same value applies nothing";

        // No frame is stepped: the toggle hears of the change directly and applies it exactly
        // once.
        state->SetIsOn(!c.stateOn);
        EXPECT_EQ(calls, (std::vector<bool>{!mirrored}));

        calls.clear();
        o->SetActive(false);
        // Puts the state back to its first value while the toggle still remembers the opposite
        // one, which leaves a difference to catch up on.
        state->SetIsOn(c.stateOn);
        EXPECT_TRUE(calls.empty()) << "a disabled toggle does not follow";
        // Catching up happens within the enable itself, before any frame.
        o->SetActive(true);
        EXPECT_EQ(calls, (std::vector<bool>{mirrored})) << "caught up on enable";
    }
}

// The same two flips on every toggle kind: what each writes for on and for off.
struct ToggleCase {
    // Names the case in failure messages and also the object that is built for it.
    const char* name;
    // Adds the toggle, after any component that the toggle is to write to.
    std::function<void(Engine::GameObject& o, State* state)> build;
    // Gives the written property as text, so that sizes, colours, sprites and flags can share one
    // comparison.
    std::function<std::string(Engine::GameObject& o)> read;
    std::string on;
    std::string off;
};

// The default stream format drops trailing zeros, so 300.0f gives "300" and 0.5f gives "0.5".
std::string Num(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

TEST_F(SwitchesTest, EachToggleWritesItsOnOrOffValueIntoItsProperty) {
    // The texts have to be in place before the localization component below is added. "Closed {0}"
    // keeps its placeholder, because the toggles change the key and supply no arguments.
    LocalizationTest::TempResources resources;
    resources.Language("English", {{"open", "Open"}, {"closed", "Closed {0}"}});
    // Clears settings that an earlier test may have left in the static singleton.
    Kelbo::Settings::GameSettings::ResetForTests();
    Engine::GameObject* locale = Engine::CreateObject("localization");
    auto* determinant = locale->AddComponent<Kelbo::Localization::MobileLanguageDeterminant>();
    locale->AddComponent<Kelbo::Localization::Localization>(determinant);

    // One button made outside the table. The lambdas copy the pointer, and the toggle changes this
    // button instead of its own object.
    Engine::Button* button = MakeButton("button", 100, 100);
    // On and off values differ in every row, so an ignored change would show. The "top" row
    // expects the opposite sign: an inset of 10 from the top edge is stored as -10 in OffsetMax.
    const std::vector<ToggleCase> cases = {
        {"alpha",
         [](Engine::GameObject& o, State* s) {
             o.AddComponent<Engine::Image>();
             // No values are passed, so this row checks the toggle's own defaults, opaque for on
             // and half transparent for off.
             o.AddComponent<Toggles::AlphaToggle>(s);
         },
         [](Engine::GameObject& o) { return Num(o.GetComponent<Engine::Image>()->Color().a); }, "1", "0.5"},
        {"button activity",
         [button](Engine::GameObject& o, State* s) { o.AddComponent<Toggles::ButtonActivityToggle>(s, button); },
         [button](Engine::GameObject&) { return std::string(button->Interactable() ? "interactable" : "greyed"); },
         "interactable", "greyed"},
        {"colour",
         [](Engine::GameObject& o, State* s) {
             o.AddComponent<Engine::Image>();
             // Green for on and red for off. Reading two channels is enough to tell them apart.
             o.AddComponent<Toggles::GraphicColorToggle>(s, Engine::Color{0, 1, 0, 1}, Engine::Color{1, 0, 0, 1});
         },
         [](Engine::GameObject& o) {
             Engine::Color c = o.GetComponent<Engine::Image>()->Color();
             return Num(c.r) + "," + Num(c.g);
         },
         "0,1", "1,0"},
        {"height", [](Engine::GameObject& o, State* s) { o.AddComponent<Toggles::HeightToggle>(s, 300, 120); },
         [](Engine::GameObject& o) { return Num(Engine::RectOf(&o)->Height()); }, "300", "120"},
        {"image",
         [](Engine::GameObject& o, State* s) {
             o.AddComponent<Engine::Image>();
             o.AddComponent<Toggles::ImageToggle>(s, "lit", "dark");
         },
         [](Engine::GameObject& o) { return o.GetComponent<Engine::Image>()->Sprite(); }, "lit", "dark"},
        {"local y", [](Engine::GameObject& o, State* s) { o.AddComponent<Toggles::RectLocalPosYToggle>(s, 40, -40); },
         [](Engine::GameObject& o) { return Num(Engine::RectOf(&o)->LocalPosition().y); }, "40", "-40"},
        {"top", [](Engine::GameObject& o, State* s) { o.AddComponent<Toggles::RectTopToggle>(s, 10, 70); },
         [](Engine::GameObject& o) { return Num(Engine::RectOf(&o)->OffsetMax().y); }, "-10", "-70"},
        {"text key",
         [](Engine::GameObject& o, State* s) {
             o.AddComponent<Engine::Text>();
             // Starts on the key for on while the state starts off, so the toggle has to replace
             // it by the first check.
             o.AddComponent<Kelbo::Localization::Localized::FormattedLocalizedTmp>("open");
             o.AddComponent<Toggles::TextKeyToggle>(s, "open", "closed");
         },
         [](Engine::GameObject& o) { return o.GetComponent<Engine::Text>()->GetText(); }, "Open", "Closed {0}"},
        {"text",
         [](Engine::GameObject& o, State* s) {
             o.AddComponent<Engine::Text>();
             // The plain localized text gives the same results as the formatted one above,
             // placeholder included.
             o.AddComponent<Kelbo::Localization::Localized::LocalizedTmp>("open");
             o.AddComponent<Toggles::TextToggle>(s, "open", "closed");
         },
         [](Engine::GameObject& o) { return o.GetComponent<Engine::Text>()->GetText(); }, "Open", "Closed {0}"},
    };
    for (const ToggleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a state of its own, starting off, so no toggle from an earlier row reacts.
        auto* state = Engine::CreateObject("state")->AddComponent<State>(false);
        // Made as a UI object under the canvas because several rows read its rectangle.
        Engine::GameObject* o = Engine::CreateUIObject(c.name, canvasObject);
        c.build(*o, state);
        // Lets the toggle apply its first value. The two flips after it are read back without
        // another frame.
        Frame();
        EXPECT_EQ(c.read(*o), c.off);
        state->SetIsOn(true);
        EXPECT_EQ(c.read(*o), c.on);
        // Going back to off shows that the toggle restores its value and does not just apply on
        // once.
        state->SetIsOn(false);
        EXPECT_EQ(c.read(*o), c.off);
    }
}

TEST_F(SwitchesTest, AReversedToggleAppliesItsOffValueWhileItsStateIsOn) {
    auto* state = Engine::CreateObject("state")->AddComponent<State>(true);
    Engine::GameObject* o = Engine::CreateUIObject("img", canvasObject);
    auto* image = o->AddComponent<Engine::Image>();
    // The last argument reverses the toggle: on now selects "dark" and off selects "lit".
    o->AddComponent<Toggles::ImageToggle>(state, "lit", "dark", true);
    Frame();
    EXPECT_EQ(image->Sprite(), "dark");
    state->SetIsOn(false);
    EXPECT_EQ(image->Sprite(), "lit");
}

TEST_F(SwitchesTest, AReversedEntityIsShownExactlyWhenTheOthersAreHidden) {
    auto* state = Engine::CreateObject("state")->AddComponent<State>(false);
    Engine::GameObject* a = Engine::CreateObject("a");
    Engine::GameObject* b = Engine::CreateObject("b");
    Engine::GameObject* hint = Engine::CreateObject("hint");
    // The reversed entry stands between two plain ones, which shows that the flag belongs to the
    // single entry and not to the list.
    Engine::CreateObject("toggle")->AddComponent<Toggles::EntitiesActivityToggle>(
        state, std::vector<Toggles::EntityData>{{a, false}, {hint, true}, {b, false}});
    Frame();
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_FALSE(b->ActiveSelf());
    EXPECT_TRUE(hint->ActiveSelf());
    // One change turns all three around, so the hint and the others are never in the same state at
    // either check.
    state->SetIsOn(true);
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_TRUE(b->ActiveSelf());
    EXPECT_FALSE(hint->ActiveSelf());
}

TEST_F(SwitchesTest, TheSlidingToggleJumpsOnItsFirstFrameAndSlidesOnChanges) {
    auto* state = Engine::CreateObject("state")->AddComponent<State>(false);
    Engine::RectTransform* knob = Rect("knob", 540, 960, 50, 50);
    auto* toggle = Engine::CreateObject("toggle")->AddComponent<Animations::RectPosXMoveToggle>(state, knob, 30, -30);
    // The first application must not be animated, or the knob would be seen sliding whenever a
    // screen appears.
    Frame();
    EXPECT_FLOAT_EQ(knob->LocalPosition().x, -30) << "placed at once, without a slide";

    state->SetIsOn(true);
    Frame();
    // After a single frame the slide is under way, so the position lies strictly between the two
    // ends.
    const float midway = knob->LocalPosition().x;
    EXPECT_GT(midway, -30);
    EXPECT_LT(midway, 30);
    state->SetIsOn(false);  // the slide to the on place is stopped, not finished
    // Long enough for the slide back to finish. A first slide still running would pull the knob
    // towards 30 and fail the check.
    Seconds(0.15);
    EXPECT_FLOAT_EQ(knob->LocalPosition().x, -30);

    // Calling Set directly places the knob at once, without a slide and without a frame, even
    // though the state is still off.
    toggle->Set(true);
    EXPECT_FLOAT_EQ(knob->LocalPosition().x, 30);
}

TEST_F(SwitchesTest, AClickerSwitchFlipsOnEveryClick) {
    Engine::Button* button = MakeButton("sound", 540, 960);
    // Starts on, so three clicks give off, on, off.
    auto* sw = Engine::CreateObject("switch")->AddComponent<Common::ClickerSwitch>(button, true);
    std::vector<bool> seen;
    sw->Changed().Add([&](bool v) { seen.push_back(v); });
    Click({540, 960});
    Click({540, 960});
    Click({540, 960});
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false}));

    // Both are made after the clicks. They are checked for handing back the button they were
    // given, and the state for keeping its starting value.
    auto* withButton = Engine::CreateObject("b")->AddComponent<Common::ButtonSwitch>(button);
    auto* buttonState = Engine::CreateObject("s")->AddComponent<States::ButtonState>(button, false);
    EXPECT_EQ(withButton->Button(), button);
    EXPECT_EQ(buttonState->Button(), button);
    EXPECT_FALSE(buttonState->IsOn());
}

// A minimal openable thing for the state to follow, with no rule of its own about when it may
// open.
class Door : public Engine::Component, public Kelbo::Common::IOpenable<> {
public:
    Engine::Event<bool>& OpenChanged() override { return changed_; }
    bool IsOpen() const override { return open_; }
    void SetOpen(bool open) {
        // Stored before the event is raised, so a handler that asks IsOpen already gets the new
        // value. The event goes out on every call, changed or not.
        open_ = open;
        changed_.Raise(open);
    }

private:
    Engine::Event<bool> changed_;
    bool open_ = false;
};

TEST_F(SwitchesTest, AnOpennessStateIsInSyncWhenCreatedAndFollowsUntilDestroyed) {
    Engine::GameObject* o = Engine::CreateObject("room");
    Door* door = o->AddComponent<Door>();
    // The door is not passed in: the state finds it on the same object, so the door has to be
    // added first. The starting value true is replaced at once, because the door is closed.
    auto* state = o->AddComponent<Common::OpennessState>(true);
    EXPECT_FALSE(state->IsOn());
    door->SetOpen(true);
    EXPECT_TRUE(state->IsOn());
    door->SetOpen(false);
    EXPECT_FALSE(state->IsOn());
    // Destroys the state alone and leaves the object and its door alive, so the door's event can
    // still be looked at.
    Engine::Destroy(state);
    // The destroy is deferred, so a frame has to pass before the subscription is gone.
    Frame();
    EXPECT_EQ(door->OpenChanged().Count(), 0u);
}

TEST_F(SwitchesTest, ATimerActivityStateIsOnWhileItsTimerRunsAndOnlyWhileEnabled) {
    auto& timer = Keep<KelboTests::FakeTimer>();
    timer.Start(5);
    Engine::GameObject* o = Engine::CreateObject("timer");
    // Kept inactive while it is put together, so that the display has its timer before the state
    // is enabled and reads it.
    o->SetActive(false);
    auto* display = o->AddComponent<Kelbo::Time::Timer::UI::TimerDisplay>();
    display->Init(&timer);
    auto* state = o->AddComponent<Common::TimerActivityState>(display, false);
    // The timer was started before anyone listened. The state must therefore read that it is
    // running, as no start event will come.
    o->SetActive(true);
    EXPECT_TRUE(state->IsOn());
    // Uses up the full 5 seconds, so the timer ends by itself and the state goes off without a
    // call to Stop.
    timer.Advance(5);
    EXPECT_FALSE(state->IsOn());
    // The state follows a second run as well, not just the one it was enabled with.
    timer.Start(3);
    EXPECT_TRUE(state->IsOn());
    o->SetActive(false);
    timer.Stop();
    EXPECT_TRUE(state->IsOn()) << "not followed while disabled";
    // A sum of zero means that neither event has a listener left, so the timer holds no link to
    // the disabled object.
    EXPECT_EQ(timer.Started().Count() + timer.Stopped().Count(), 0u);
    // Enabling reads the timer afresh and corrects the value left over from before.
    o->SetActive(true);
    EXPECT_FALSE(state->IsOn());
}

}  // namespace
