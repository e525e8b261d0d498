// The sign-in button on screen: its switch shows while signed out, a press blocks the screen until the answer.
#include <gtest/gtest.h>

#include <memory>

#include "Kelbo/Switches/Common/ButtonSwitch.h"
#include "Kelbo/UI/Windows/Animations/InstantWindowAnimation.h"
#include "Kelbo/UI/Windows/Block/BlockWindow.h"
#include "OnlineServices/GameServices.h"
#include "OnlineServices/UI/GameServicesConnect.h"
#include "engine/Services/FakeGameServices.h"
#include "engine/Services/Services.h"
#include "engine/System/MainThread.h"
#include "kelbo/UI/UiFixture.h"

namespace {

using Engine::AnswerTiming;
using Engine::SignInStatus;
using Kelbo::OnlineServices::GameServices;
using Kelbo::OnlineServices::UI::GameServicesConnect;
using Kelbo::Switches::Common::ButtonSwitch;
using Kelbo::UI::Windows::StateWindow;
using Kelbo::UI::Windows::Block::BlockWindow;

// Drives the sign-in button through fake game services whose answers the test holds back or lets
// through. Build puts the services, the block window, the button and the connecting component
// together, and Press clicks the button. The tests then read the switch, the window's state and
// the counters before and after an answer. The fake's timing must be WhenTold before a press whose
// waiting phase is to be seen.
class SignInButtonTest : public KelboTests::UiFixture {
protected:
    // The fake is a member with its own initializer, so it exists before this body hands it over.
    SignInButtonTest() {
        Engine::MainThread::Clear();
        Engine::Services::SetGameServices(fake);
    }
    ~SignInButtonTest() override {
        Engine::MainThread::Clear();
        Engine::Services::Reset();
    }

    // Game services and the button with its block window; the silent sign-in answers once the button is there.
    void Build(SignInStatus silent) {
        // Result and timing are set before the services component exists, so a sign-in it starts
        // by itself is held until AnswerPending below.
        fake->SetSignInResult(silent);
        fake->SetTiming(AnswerTiming::WhenTold);
        services = Engine::CreateObject("game services")->AddComponent<GameServices>();
        Engine::GameObject& blockObject = Rect("Block", 540, 960, 1080, 1920)->gameObject();
        // Inactive before the window component is added, so the window starts out closed, which
        // the cases check right after Build.
        blockObject.SetActive(false);
        blockObject.AddComponent<Kelbo::UI::Windows::Animations::InstantWindowAnimation>();
        block = blockObject.AddComponent<BlockWindow>();
        // The state alone cannot show a second closing of a closed window; the counters can.
        block->Opening.Add([this](auto*) { ++blockOpenings; });
        block->Closing.Add([this](auto*) { ++blockClosings; });
        Engine::Button* button = MakeButton("Sign in", 540, 300);
        connectSwitch = button->gameObject().AddComponent<ButtonSwitch>(button, false);
        connect = Engine::CreateObject("connect")->AddComponent<GameServicesConnect>(block, connectSwitch);
        fake->AnswerPending();
        // From here answers come at once, so a test that needs a waiting press has to set WhenTold
        // again.
        fake->SetTiming(AnswerTiming::Immediately);
    }
    // The same point Build gives the button; the two must change together.
    void Press() { Click({540, 300}); }

    std::shared_ptr<Engine::FakeGameServices> fake = std::make_shared<Engine::FakeGameServices>();
    GameServices* services = nullptr;
    BlockWindow* block = nullptr;
    ButtonSwitch* connectSwitch = nullptr;
    GameServicesConnect* connect = nullptr;
    int blockOpenings = 0;
    int blockClosings = 0;
};

TEST_F(SignInButtonTest, APressBlocksTheScreenUntilTheAnswerWhichSetsTheButton) {
    struct Case {
        const char* name;
        SignInStatus silent;
        SignInStatus pressed;
        bool shownAfterPress;
    };
    const Case cases[] = {
        {"signed out, press succeeds", SignInStatus::NetworkError, SignInStatus::Success, false},
        {"signed out, press cancelled", SignInStatus::NetworkError, SignInStatus::Canceled, true},
        {"signed in, press fails", SignInStatus::Success, SignInStatus::InternalError, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so the counters start again by hand, while the fake's
        // sign-in count runs on and is compared by difference.
        blockOpenings = blockClosings = 0;
        Build(c.silent);
        EXPECT_EQ(connectSwitch->IsOn(), c.silent != SignInStatus::Success);
        EXPECT_EQ(block->State(), StateWindow::Close);
        EXPECT_EQ(blockClosings, 0) << "an answer that no press waited for leaves the closed block window alone";

        fake->SetTiming(AnswerTiming::WhenTold);
        fake->SetSignInResult(c.pressed);
        const int signInsBefore = fake->InteractiveSignIns();
        Press();
        EXPECT_EQ(fake->InteractiveSignIns(), signInsBefore + 1);
        EXPECT_EQ(block->State(), StateWindow::Open);
        EXPECT_TRUE(block->gameObject().ActiveSelf());
        EXPECT_EQ(connectSwitch->IsOn(), c.silent != SignInStatus::Success) << "unchanged until the answer";

        fake->AnswerPending();
        EXPECT_EQ(block->State(), StateWindow::Close);
        EXPECT_FALSE(block->gameObject().ActiveSelf());
        EXPECT_EQ(connectSwitch->IsOn(), c.shownAfterPress);
        EXPECT_EQ(blockOpenings, 1);
        EXPECT_EQ(blockClosings, 1);

        // The next case puts its button at the same point, so this one's objects go first, the
        // connecting component before the switch and window it was given, and a frame runs before
        // the next Build.
        Engine::Destroy(&connect->gameObject());
        Engine::Destroy(&connectSwitch->gameObject());
        Engine::Destroy(&block->gameObject());
        Engine::Destroy(&services->gameObject());
        Frame();
    }
}

TEST_F(SignInButtonTest, AnAnswerLaterThanTheBlockWindowsWaitFindsItClosed) {
    Build(SignInStatus::NetworkError);
    fake->SetTiming(AnswerTiming::WhenTold);
    fake->SetSignInResult(SignInStatus::Success);
    Press();
    ASSERT_EQ(block->State(), StateWindow::Open);
    // Runs 0.2 seconds past the window's own delay while the answer is still held back.
    Seconds(BlockWindow::CloseDelay + 0.2);
    EXPECT_EQ(block->State(), StateWindow::Close) << "the screen is never blocked for good";
    // The window's closing does not end the wait: the component counts as blocking until the
    // answer comes.
    EXPECT_TRUE(connect->IsBlocking());
    EXPECT_TRUE(connectSwitch->IsOn());

    fake->AnswerPending();
    // Still one closing, the window's own; the late answer must not close it again.
    EXPECT_EQ(blockClosings, 1);
    EXPECT_FALSE(connect->IsBlocking());
    EXPECT_FALSE(connectSwitch->IsOn());
}

TEST_F(SignInButtonTest, AHiddenButtonIgnoresAnswersAndCatchesUpWhenShownAgain) {
    Build(SignInStatus::NetworkError);
    // Only the connecting component's object is hidden; the switch sits on the button's object and
    // can still be read.
    connect->gameObject().SetActive(false);
    fake->SetSignInResult(SignInStatus::Success);
    // Build left the timing at Immediately, so this answer arrives while the component is hidden,
    // and the switch must keep its old value until the component is shown.
    services->Connect();
    EXPECT_TRUE(connectSwitch->IsOn());
    connect->gameObject().SetActive(true);
    EXPECT_FALSE(connectSwitch->IsOn());

    Engine::Destroy(&connect->gameObject());
    Frame();
    Press();  // the button's click is let go with the component
    // The one sign-in counted is the Connect call above; the press adds none.
    EXPECT_EQ(fake->InteractiveSignIns(), 1);
    EXPECT_EQ(blockOpenings, 0);
}

}  // namespace
