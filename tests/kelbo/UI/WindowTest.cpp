// Windows: states and events around their animations, the window list and the back key, covered-window fading,
// open buttons, window-driven animations and the self-closing waiting window.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Kelbo/Animations/Common/IAnimation.h"
#include "Kelbo/Initialization/IThreadInitiation.h"
#include "Kelbo/Switches/Common/State.h"
#include "Kelbo/UI/Windows/Animations/CenteredWindowAnimation.h"
#include "Kelbo/UI/Windows/Animations/EmergenceWindowAnimation.h"
#include "Kelbo/UI/Windows/Animations/InstantWindowAnimation.h"
#include "Kelbo/UI/Windows/Animations/RetractableWindowAnimation.h"
#include "Kelbo/UI/Windows/Animations/RightMoveWindowAnimation.h"
#include "Kelbo/UI/Windows/Block/BlockWindow.h"
#include "Kelbo/UI/Windows/HidingAnimation.h"
#include "Kelbo/UI/Windows/Window.h"
#include "Kelbo/UI/Windows/WindowActivity.h"
#include "Kelbo/UI/Windows/WindowGroupAnimations.h"
#include "Kelbo/UI/Windows/WindowHidingTracking.h"
#include "Kelbo/UI/Windows/WindowOpener.h"
#include "kelbo/UI/UiFixture.h"
#include "engine/System/Log.h"
#include "engine/UI/CanvasGroup.h"

namespace {

using namespace Kelbo::UI::Windows;
using Lines = std::vector<std::string>;

// Drives windows through their whole life: Make builds a closed window with a chosen animation,
// Record turns its events into text lines in a shared log, and Take hands over the lines gathered
// since the last check. Tests open and close windows directly, by button or by back key, and step
// frames whenever a tween or a wait has to run. Instant windows finish inside the call itself, so
// their checks need no frames. A WindowActivity, where a test creates one, lists open windows
// without being passed to them.
enum class Kind { Instant, Centered, Emergence, Retractable, RightMove };

const char* ToText(StateWindow s) {
    switch (s) {
        case StateWindow::Opening: return "Opening";
        case StateWindow::Open: return "Open";
        case StateWindow::Closing: return "Closing";
        case StateWindow::Close: return "Close";
    }
    // Reached only for a value outside the enumeration, which then shows up in the log as "?"
    // instead of leaving the function without a result.
    return "?";
}

// Bare pointers to objects that live in the runtime. Once a window's object is destroyed and a
// frame has run, its parts must not be used again.
struct WindowParts {
    Window* window = nullptr;
    Engine::CanvasGroup* group = nullptr;
    Engine::GameObject* block = nullptr;
    Engine::RectTransform* panel = nullptr;
};

class WindowTest : public KelboTests::UiFixture {
protected:
    // Builds the window object with its block and panel as children, then adds the animation and
    // the window to the same object. W may be a class derived from Window; the result still holds
    // a Window pointer, so tests of derived windows cast it back.
    template <class W = Window>
    WindowParts Make(Kind kind, const std::string& name = "Window") {
        WindowParts parts;
        Engine::GameObject* o = Engine::CreateUIObject(name, canvasObject);
        o->SetActive(false);  // a closed window is laid out hidden
        parts.group = o->AddComponent<Engine::CanvasGroup>();
        parts.block = Engine::CreateUIObject(name + ".Block", o);
        parts.block->SetActive(false);
        // Under a parent the coordinates are anchored, so (0, 0) centres the panel in its window.
        // The size of 600 x 800 is what the sliding animations move by.
        parts.panel = Rect(name + ".Panel", 0, 0, 600, 800, o);
        switch (kind) {
            case Kind::Instant: o->AddComponent<Animations::InstantWindowAnimation>(); break;
            case Kind::Centered:
                o->AddComponent<Animations::CenteredWindowAnimation>(parts.group, parts.block, parts.panel);
                break;
            case Kind::Emergence: o->AddComponent<Animations::EmergenceWindowAnimation>(parts.group, parts.block); break;
            case Kind::Retractable:
                o->AddComponent<Animations::RetractableWindowAnimation>(parts.group, parts.block, parts.panel);
                break;
            case Kind::RightMove:
                o->AddComponent<Animations::RightMoveWindowAnimation>(parts.group, parts.block, parts.panel);
                break;
        }
        // The window is not handed its animation: sharing the object is the only link between
        // them.
        parts.window = o->AddComponent<W>();
        return parts;
    }

    // Each event as "Event:state:active".
    void Record(Window* window, const std::string& prefix = "") {
        // Name and prefix are captured by value because the handler outlives this call. State and
        // activity are read when the event fires, so a line such as "Opened:Open:active" shows
        // what a listener would find at that moment.
        auto add = [&](Engine::Event<Window*>& event, const std::string& name) {
            event.Add([this, prefix, name](Window* w) {
                log.push_back(prefix + name + ":" + ToText(w->State()) + ":" +
                              (w->gameObject().ActiveSelf() ? "active" : "inactive"));
            });
        };
        add(window->Opening, "Opening");
        add(window->Opened, "Opened");
        add(window->Closing, "Closing");
        add(window->Closed, "Closed");
    }
    // Swapping leaves the log empty, so each check sees only what happened since the one before,
    // and an empty result means that nothing was raised.
    Lines Take() {
        Lines taken;
        taken.swap(log);
        return taken;
    }

    // The switch is set explicitly on creation; pass false for a list that ignores the back key
    // until it is turned on.
    WindowActivity* MakeActivity(bool isActive = true) {
        auto* activity = Engine::CreateObject("WindowActivity")->AddComponent<WindowActivity>();
        activity->SetIsActive(isActive);
        return activity;
    }

    // Shared by the recorded window events and the animation probes, so one list shows their
    // common order.
    Lines log;
};

// The tweened animations: the window reaches Open only when its last tween has played, input stays blocked
// until then, and a close ends with the object hidden before Closed.
struct AnimatedCase {
    Kind kind;
    const char* name;
    double openSeconds;  // when the tween carrying the callback ends
    // These run after the state checks and look at what the tweens leave behind: scale, alpha or
    // panel position.
    std::function<void(const WindowParts&)> checkOpen;
    std::function<void(const WindowParts&)> checkClosed;
};

// Each animation goes through the same steps, differing only in tween length and end pose. The
// Opening line must say inactive although the object is active right after Open returns: the event
// comes first, then the object is shown.
TEST_F(WindowTest, AnimatedWindowsRaiseTheirFourEventsInOrderAroundTheTweens) {
    const std::vector<AnimatedCase> cases = {
        {Kind::Centered, "centered", 0.195,
         [](const WindowParts& p) {
             EXPECT_FLOAT_EQ(p.panel->transform().LocalScale().x, 1);
             EXPECT_FLOAT_EQ(p.group->Alpha(), 1);
         },
         [](const WindowParts& p) {
             EXPECT_FLOAT_EQ(p.panel->transform().LocalScale().y, 0.5f);
             EXPECT_FLOAT_EQ(p.group->Alpha(), 0);
         }},
        {Kind::Emergence, "emergence", 0.275, [](const WindowParts& p) { EXPECT_FLOAT_EQ(p.group->Alpha(), 1); },
         [](const WindowParts& p) { EXPECT_FLOAT_EQ(p.group->Alpha(), 0); }},
        {Kind::Retractable, "retractable", 0.2,
         [](const WindowParts& p) { EXPECT_FLOAT_EQ(p.panel->AnchoredPosition().y, 800); },
         [](const WindowParts& p) { EXPECT_FLOAT_EQ(p.panel->AnchoredPosition().y, 0); }},
        {Kind::RightMove, "right move", 0.175,
         [](const WindowParts& p) { EXPECT_FLOAT_EQ(p.panel->AnchoredPosition().x, 0); },
         [](const WindowParts& p) { EXPECT_FLOAT_EQ(p.panel->AnchoredPosition().x, 600); }},
    };
    for (const AnimatedCase& c : cases) {
        SCOPED_TRACE(c.name);
        WindowParts p = Make(Kind(c.kind), c.name);
        Record(p.window);
        EXPECT_EQ(p.window->State(), StateWindow::Close);

        p.window->Open();
        EXPECT_EQ(Take(), (Lines{"Opening:Opening:inactive"}));
        EXPECT_TRUE(p.window->gameObject().ActiveSelf());
        EXPECT_TRUE(p.block->ActiveSelf());
        // The panel must already stand one width, 600, to the side before the first frame, or it
        // would flash at its final place.
        if (c.kind == Kind::RightMove) {
            EXPECT_FLOAT_EQ(p.panel->AnchoredPosition().x, 600);
        }
        // Stops short of the end of the tween. For centered, 0.145 s rounds to three frames, 0.15
        // s, still under 0.195; the three frames stepped further down bring it to 0.3 s, past the
        // end.
        Seconds(c.openSeconds - Dt);
        EXPECT_EQ(p.window->State(), StateWindow::Opening);
        EXPECT_TRUE(p.block->ActiveSelf()) << "input stays blocked while the window animates";
        EXPECT_TRUE(Take().empty());
        Seconds(3 * Dt);
        EXPECT_EQ(p.window->State(), StateWindow::Open);
        EXPECT_EQ(Take(), (Lines{"Opened:Open:active"}));
        EXPECT_FALSE(p.block->ActiveSelf());
        c.checkOpen(p);

        p.window->Close();
        EXPECT_EQ(Take(), (Lines{"Closing:Closing:active"}));
        EXPECT_TRUE(p.block->ActiveSelf());
        // A single frame into the close, too early for it to have ended; the ten frames after it
        // cover the rest.
        Seconds(Dt);
        EXPECT_TRUE(p.window->gameObject().ActiveSelf()) << "the object stays shown until the close ends";
        Seconds(0.5);
        EXPECT_EQ(p.window->State(), StateWindow::Close);
        EXPECT_EQ(Take(), (Lines{"Closed:Close:inactive"}));
        EXPECT_FALSE(p.block->ActiveSelf());
        c.checkClosed(p);
    }
}

TEST_F(WindowTest, AnInstantWindowIsOpenBeforeItIsListedAndClosesWithinClose) {
    WindowActivity* activity = MakeActivity();
    WindowParts p = Make(Kind::Instant);
    Record(p.window);
    // Starts at a value the list cannot have here, so a handler that never ran would fail the
    // check against 0.
    std::size_t listedWhenOpened = 99;
    p.window->Opened.Add([&](Window*) { listedWhenOpened = activity->Windows().size(); });

    p.window->Open();
    EXPECT_EQ(Take(), (Lines{"Opening:Opening:inactive", "Opened:Open:active"}));
    // The list gains the window only after Opened has been raised, so an Opened handler must not
    // expect to find its own window there.
    EXPECT_EQ(listedWhenOpened, 0u);
    EXPECT_EQ(activity->Windows().size(), 1u);

    p.window->Close();
    EXPECT_EQ(Take(), (Lines{"Closing:Closing:active", "Closed:Close:inactive"}));
    EXPECT_TRUE(activity->Windows().empty());
}

// A opens instantly and B with a tween, so one press has to close B and leave A alone even though
// B's closing lasts several frames.
TEST_F(WindowTest, TheBackKeyClosesTheLastOpenWindowOnly) {
    WindowActivity* activity = MakeActivity();
    WindowParts a = Make(Kind::Instant, "A");
    WindowParts b = Make(Kind::Emergence, "B");
    Record(a.window, "A.");
    Record(b.window, "B.");
    a.window->Open();
    b.window->Open();
    // Lets B finish opening; the Take that follows throws away the opening lines so that only the
    // closings are compared.
    Seconds(0.5);
    Take();

    PressBackKey();
    Seconds(0.5);
    EXPECT_EQ(Take(), (Lines{"B.Closing:Closing:active", "B.Closed:Close:inactive"}));
    // An ASSERT, since the next line indexes the list and must not run on an empty one.
    ASSERT_EQ(activity->Windows().size(), 1u);
    EXPECT_EQ(activity->Windows()[0].Get(), a.window);

    // A is instant, so the two frames of the key press are enough for both of its closing events.
    PressBackKey();
    EXPECT_EQ(Take(), (Lines{"A.Closing:Closing:active", "A.Closed:Close:inactive"}));
    EXPECT_TRUE(activity->Windows().empty());

    PressBackKey();  // nothing left: nothing happens
    EXPECT_TRUE(Take().empty());
}

// Switching the list off silences the key but does not lose the window: it was opened while the
// list was off, and the same key closes it once the list is on.
TEST_F(WindowTest, TheBackKeyDoesNothingWhileTheListIsSwitchedOff) {
    WindowActivity* activity = MakeActivity(false);
    WindowParts p = Make(Kind::Instant);
    p.window->Open();
    Record(p.window);
    PressBackKey();
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(p.window->State(), StateWindow::Open);

    activity->SetIsActive(true);
    PressBackKey();
    EXPECT_EQ(p.window->State(), StateWindow::Close);
}

// The lock stops both a direct Close and the back key before any event is raised, and the window
// keeps its place in the list. Unlocking alone closes nothing; it takes another press.
TEST_F(WindowTest, ALockedWindowIgnoresCloseAndStaysLastUnderTheBackKey) {
    WindowActivity* activity = MakeActivity();
    WindowParts p = Make(Kind::Instant);
    p.window->Open();
    p.window->SetIsLocked(true);
    Record(p.window);

    p.window->Close();
    PressBackKey();
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(p.window->State(), StateWindow::Open);
    ASSERT_EQ(activity->Windows().size(), 1u);
    EXPECT_EQ(activity->Windows().back().Get(), p.window);

    p.window->SetIsLocked(false);
    PressBackKey();
    EXPECT_EQ(Take(), (Lines{"Closing:Closing:active", "Closed:Close:inactive"}));
}

// Every Open adds an entry and a Closing handler, even for a window that is already open, so the
// list reads Twice, Other, Twice. One Close must remove both entries and both handlers and leave
// Other with its own.
TEST_F(WindowTest, AWindowOpenedTwiceIsListedTwiceAndOneClosingTakesBothEntriesAndHandlersOff) {
    WindowActivity* activity = MakeActivity();
    WindowParts other = Make(Kind::Instant, "Other");
    WindowParts p = Make(Kind::Instant, "Twice");
    p.window->Open();
    other.window->Open();
    p.window->Open();
    ASSERT_EQ(activity->Windows().size(), 3u);
    // Nothing is recorded in this test, so the count holds the activity's handlers alone.
    EXPECT_EQ(p.window->Closing.Count(), 2u);

    p.window->Close();
    ASSERT_EQ(activity->Windows().size(), 1u);
    EXPECT_EQ(activity->Windows()[0].Get(), other.window);
    EXPECT_FALSE(p.window->Closing.HasReceiver(activity));
    EXPECT_EQ(other.window->Closing.Count(), 1u);
}

TEST_F(WindowTest, CloseButtonsCloseTheirWindowWhenClicked) {
    // The buttons sit directly under the canvas, not in the window, so hiding the window does not
    // hide them.
    Engine::Button* close = MakeButton("Close", 100, 1800);
    Engine::Button* later = MakeButton("Later", 300, 1800);
    WindowParts p = Make(Kind::Instant);
    p.window->SetCloseButtons({close});
    p.window->Open();  // the window is created (and binds its buttons) when first shown
    Click({100, 1800});
    EXPECT_EQ(p.window->State(), StateWindow::Close);

    p.window->SetCloseButtons({later});  // given after creation: bound at once, the old one let go
    p.window->Open();
    Click({100, 1800});
    // The click on the first button must no longer reach the window; if its handler had stayed
    // bound, the state would be Close here.
    EXPECT_EQ(p.window->State(), StateWindow::Open);
    Click({300, 1800});
    EXPECT_EQ(p.window->State(), StateWindow::Close);
}

// Without an animation the window behaves like an instant one, with the same four events inside
// the calls. A single warning naming the object is expected for the open and close together.
TEST_F(WindowTest, AWindowWithoutAnimationOrWindowListStillOpensAndCloses) {
    std::vector<std::string> warnings;
    Engine::Log::SetSink([&](Engine::LogLevel level, const std::string& m) {
        if (level == Engine::LogLevel::Warning) warnings.push_back(m);
    });
    Engine::GameObject* o = Engine::CreateUIObject("Bare", canvasObject);
    o->SetActive(false);
    auto* window = o->AddComponent<Window>();
    Record(window);

    window->Open();
    EXPECT_EQ(Take(), (Lines{"Opening:Opening:inactive", "Opened:Open:active"}));
    window->Close();
    EXPECT_EQ(Take(), (Lines{"Closing:Closing:active", "Closed:Close:inactive"}));
    // The sink holds a reference to the local list, so it is taken off before that list goes away.
    // It also comes before the ASSERT, which leaves the test at once when it fails.
    Engine::Log::SetSink(nullptr);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Bare"), std::string::npos);
}

// Opening the tracked window starts the fade on the current one, and closing it starts the way
// back. The hiding block is up from the first moment of each fade until its end, while the
// window's state and activity are left alone.
TEST_F(WindowTest, ACoveredWindowFadesOutWhileTheTrackedOneIsShownAndBackAfterwards) {
    WindowParts current = Make(Kind::Instant, "Current");
    WindowParts tracked = Make(Kind::Instant, "Tracked");
    Engine::GameObject* hidingBlock = Engine::CreateUIObject("HidingBlock", &current.window->gameObject());
    hidingBlock->SetActive(false);
    auto* hiding = current.window->gameObject().AddComponent<HidingAnimation>(current.group, hidingBlock);
    current.window->SetHidingController(hiding);
    current.window->Open();
    Engine::CreateObject("Tracking")->AddComponent<WindowHidingTracking>(current.window, tracked.window);

    tracked.window->Open();
    // No frame has run yet, so the alpha is still full although the block is already up.
    EXPECT_FLOAT_EQ(current.group->Alpha(), 1);
    EXPECT_TRUE(hidingBlock->ActiveSelf());
    Seconds(0.1);
    EXPECT_GT(current.group->Alpha(), 0.3f);
    EXPECT_LT(current.group->Alpha(), 0.7f);  // linear: about half way
    // Brings the total to 0.25 s, by which time the fade must have reached exactly 0.
    Seconds(0.15);
    EXPECT_FLOAT_EQ(current.group->Alpha(), 0);
    EXPECT_FALSE(hidingBlock->ActiveSelf());
    EXPECT_TRUE(current.window->gameObject().ActiveSelf()) << "a covered window stays active";

    tracked.window->Close();
    EXPECT_TRUE(hidingBlock->ActiveSelf());
    Seconds(0.25);
    EXPECT_FLOAT_EQ(current.group->Alpha(), 1);
    EXPECT_FALSE(hidingBlock->ActiveSelf());
    // The tracker listens to Closing only while the tracked window is shown. No window list exists
    // in this test, so nothing else could be counted.
    EXPECT_EQ(tracked.window->Closing.Count(), 0u);
}

TEST_F(WindowTest, ADestroyedTrackerHearsNothingMoreFromTheTrackedWindow) {
    WindowParts current = Make(Kind::Instant, "Current");
    WindowParts tracked = Make(Kind::Instant, "Tracked");
    Engine::GameObject* tracker = Engine::CreateObject("Tracking");
    tracker->AddComponent<WindowHidingTracking>(current.window, tracked.window);
    tracked.window->Open();  // the tracker now waits for the Closing
    EXPECT_EQ(tracked.window->Closing.Count(), 1u);
    Engine::Destroy(tracker);
    // The frame lets the destruction take effect. After it neither event may keep a handler of the
    // tracker, and the Close further down must run without it.
    Frame();
    EXPECT_EQ(tracked.window->Closing.Count(), 0u);
    EXPECT_EQ(tracked.window->Opening.Count(), 0u);
    tracked.window->Close();
    EXPECT_EQ(tracked.window->State(), StateWindow::Close);
}

// The destroyed window is the last entry, the one the key would pick first. A single press must
// pass over it, close the window below and leave no stale entry behind.
TEST_F(WindowTest, TheBackKeySkipsWindowsDestroyedWhileListed) {
    WindowActivity* activity = MakeActivity();
    WindowParts below = Make(Kind::Instant, "Below");
    WindowParts gone = Make(Kind::Instant, "Gone");
    below.window->Open();
    gone.window->Open();
    Engine::Destroy(&gone.window->gameObject());
    Frame();
    PressBackKey();
    EXPECT_EQ(below.window->State(), StateWindow::Close);
    EXPECT_TRUE(activity->Windows().empty());
}

TEST_F(WindowTest, AnOpenButtonClickedThroughThePointerOpensItsWindow) {
    Engine::Button* open = MakeButton("Open", 540, 200);
    WindowParts p = Make(Kind::Instant);
    // The opener pairs each window with its button, and clicking the button is what opens the
    // closed window; the test never calls Open itself.
    Engine::CreateObject("Opener")->AddComponent<WindowOpener>(std::vector<WindowData>{{p.window, open}});
    Click({540, 200});
    EXPECT_EQ(p.window->State(), StateWindow::Open);
    Click({20, 20});  // beside the button: nothing
    EXPECT_EQ(p.window->State(), StateWindow::Open);
}

// Stands in for a real animation: it moves nothing and only writes its name with ".start" or
// ".stop" to the log, so the tests can compare both the calls and their order.
class AnimationProbe : public Engine::Component, public Kelbo::Animations::Common::IAnimation {
public:
    explicit AnimationProbe(std::string name, Lines& log) : name_(std::move(name)), log_(log) {}
    void StartAnimation() override { log_.push_back(name_ + ".start"); }
    void StopAnimation() override { log_.push_back(name_ + ".stop"); }

private:
    std::string name_;
    Lines& log_;
};

TEST_F(WindowTest, GroupAnimationsStartOnceWhenCreatedThenFollowTheWindow) {
    WindowParts p = Make(Kind::Instant);
    Engine::GameObject* holder = Engine::CreateObject("Animations");
    // Kept inactive while the parts are added, so both probes are in place when the group is
    // created by SetActive(true) below. The expected order a, b is the order in which they were
    // added.
    holder->SetActive(false);
    holder->AddComponent<AnimationProbe>("a", log);
    holder->AddComponent<AnimationProbe>("b", log);
    holder->AddComponent<WindowGroupAnimations>(p.window);
    holder->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"a.start", "b.start"})) << "started even though the window is closed";

    p.window->Open();
    EXPECT_EQ(Take(), (Lines{"a.start", "b.start"}));
    p.window->Close();
    EXPECT_EQ(Take(), (Lines{"a.stop", "b.stop"}));

    Engine::Destroy(holder);
    Frame();
    p.window->Open();
    EXPECT_TRUE(Take().empty());
    // The destroyed group must have taken its handler off the window; otherwise this Open would
    // still call it.
    EXPECT_EQ(p.window->Opening.Count(), 0u);
}

// The wait is checked from both sides: at 4.9 s the window is still open, and at 5.1 s it has
// closed itself with the usual two events.
TEST_F(WindowTest, TheWaitingWindowClosesItselfAfterFiveSeconds) {
    WindowParts p = Make<Block::BlockWindow>(Kind::Instant);
    Record(p.window);
    p.window->Open();
    Take();
    Seconds(4.9);
    EXPECT_EQ(p.window->State(), StateWindow::Open);
    Seconds(0.2);
    EXPECT_EQ(p.window->State(), StateWindow::Close);
    EXPECT_EQ(Take(), (Lines{"Closing:Closing:active", "Closed:Close:inactive"}));
}

TEST_F(WindowTest, ClosingTheWaitingWindowEarlyCancelsItsWait) {
    WindowParts p = Make<Block::BlockWindow>(Kind::Instant);
    auto* block = static_cast<Block::BlockWindow*>(p.window);
    Record(p.window);
    p.window->Open();
    Seconds(1);
    p.window->Close();
    // Checked straight after Close, so the wait has to end with the closing and not merely run out
    // unnoticed.
    EXPECT_FALSE(block->IsWaiting());
    // Runs to 7 s after opening, well past the point where the wait would have ended. Exactly four
    // lines in the log mean that no second closing came.
    Seconds(6);
    EXPECT_EQ(Take(), (Lines{"Opening:Opening:inactive", "Opened:Open:active", "Closing:Closing:active",
                             "Closed:Close:inactive"}));
}

// Times are counted from the second Open, made at 3 s. After 2.5 s more the first wait would be
// over at 5.5 s in total, but the new one is only half done; another 3 s takes it past its five.
TEST_F(WindowTest, ReopeningTheWaitingWindowRestartsItsWait) {
    WindowParts p = Make<Block::BlockWindow>(Kind::Instant);
    p.window->Open();
    Seconds(3);
    p.window->Open();
    int closings = 0;
    p.window->Closing.Add([&](Window*) { ++closings; });
    Seconds(2.5);  // the first wait would have ended here
    EXPECT_EQ(p.window->State(), StateWindow::Open);
    EXPECT_EQ(closings, 0);
    Seconds(3);
    EXPECT_EQ(p.window->State(), StateWindow::Close);
    EXPECT_EQ(closings, 1);
}

// A screen of the game: it uses the switch state class beside the window's own State() accessor, and fills
// itself in its initialisation slot, reached both as a window and as a spread-pass initiation.
class ScreenWindow : public Window, public Kelbo::Initialization::IThreadInitiation {
public:
    // One function overrides the Init of both bases, so a call through either type lands here.
    void Init() override {
        ++inits;
        // The switch is optional: a screen without one still counts its initialisation.
        if (_ready) _ready->SetIsOn(true);
    }
    // Spelled with its full namespace because inside the class the plain name State means the
    // window's accessor.
    Kelbo::Switches::Common::State* _ready = nullptr;
    int inits = 0;
};

TEST_F(WindowTest, GameScreensOverrideTheInitialisationSlotOfTheWindow) {
    WindowParts p = Make<ScreenWindow>(Kind::Instant);
    auto* screen = static_cast<ScreenWindow*>(p.window);
    screen->_ready = Engine::CreateObject("Ready")->AddComponent<Kelbo::Switches::Common::State>(false);

    Window* asWindow = screen;
    Kelbo::Initialization::IThreadInitiation* asInitiation = screen;
    // Init is called through each base in turn, and a count of 2 shows that both reach the same
    // override on the same object.
    asWindow->Init();
    asInitiation->Init();
    EXPECT_EQ(screen->inits, 2);
    EXPECT_TRUE(screen->_ready->IsOn());
    // Initialising must not open the window: it was never shown, so it still reports Close.
    EXPECT_EQ(screen->State(), StateWindow::Close);
}

}  // namespace
