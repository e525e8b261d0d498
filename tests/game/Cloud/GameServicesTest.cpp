// Sign-in: silent at creation, interactive on demand, the cloud copy's switch and the sign-in button's logic.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "CloudTestSupport.h"
#include "OnlineServices/GameServices.h"
#include "OnlineServices/UI/GameServicesConnect.h"
#include "engine/Core/Runtime.h"

namespace {

using namespace CloudTests;
using Engine::AnswerTiming;
using Engine::SignInStatus;
using Kelbo::OnlineServices::GameServices;
using Kelbo::OnlineServices::UI::GameServicesConnect;

class GameServicesTest : public CloudFixture {
protected:
    // Silent sign-in starts while the component is being added. A platform that answers at once is
    // therefore done before this handler is attached, and the counter misses it; tests that count
    // the event use a later timing.
    GameServices* Create() {
        GameServices* services = runtime.CreateObject("game services")->AddComponent<GameServices>();
        services->Initialized.Add([this] { ++initialized; });
        return services;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) runtime.Step(1.0f / 60);
    }

    // Exists before SetUp, which is why the base fixture finds a runtime to install the fake
    // platform in.
    Engine::Runtime runtime;
    int initialized = 0;
};

// The latest answered attempt decides the state, so a cancelled interactive sign-in also ends an
// earlier silent success. The cloud copy follows the same switch.
TEST_F(GameServicesTest, EverySignInAttemptSetsTheStateAndSwitchesTheCloudCopy) {
    struct Case {
        const char* name;
        SignInStatus silent;
        std::optional<SignInStatus> interactive;
        bool authenticated;
    };
    const Case cases[] = {
        {"silent success", SignInStatus::Success, std::nullopt, true},
        {"silent failure", SignInStatus::NetworkError, std::nullopt, false},
        {"silent success, interactive cancelled", SignInStatus::Success, SignInStatus::Canceled, false},
        {"silent failure, interactive success", SignInStatus::InternalError, SignInStatus::Success, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto platform = std::make_shared<Engine::FakeGameServices>();
        Engine::Services::SetGameServices(platform);
        platform->SetSavedGame("save_data", ToBytes(Record("g-1", 50)));
        platform->SetSignInResult(c.silent);
        // One frame of delay lets Create attach its handler before the silent answer arrives, so
        // that answer is counted.
        platform->SetTiming(AnswerTiming::AfterFrames, 1);
        initialized = 0;
        GameServices* services = Create();
        Step();
        EXPECT_EQ(platform->SilentSignIns(), 1);
        if (c.interactive) {
            platform->SetSignInResult(*c.interactive);
            services->Connect();
            Step();
            EXPECT_EQ(platform->InteractiveSignIns(), 1);
        }
        platform->SetTiming(AnswerTiming::Immediately);
        // The event is raised for failed attempts as well: it says that an attempt was answered,
        // not that it succeeded. Hence two when an interactive attempt follows the silent one.
        EXPECT_EQ(initialized, c.interactive ? 2 : 1);
        EXPECT_TRUE(services->IsInitialized());
        EXPECT_EQ(services->IsAuthenticated(), c.authenticated);

        Recorder answers(*services->CloudSaveLoad());
        services->CloudSaveLoad()->Load();
        // The same game id as the stored record, with 60 over 50, so the overwrite guard has no
        // say and only the sign-in state decides the outcome.
        services->CloudSaveLoad()->Save(Record("g-1", 60));
        ASSERT_EQ(answers.loads.size(), 1u);
        if (c.authenticated) {
            EXPECT_EQ(answers.loads[0].state, SaveLoadState::Success);
            EXPECT_EQ(answers.loads[0].text, Record("g-1", 50));
            EXPECT_EQ(answers.saves, std::vector<SaveLoadState>{SaveLoadState::Success});
            EXPECT_EQ(platform->Commits().size(), 1u);
        } else {
            EXPECT_EQ(answers.loads[0].state, SaveLoadState::AuthenticationError);
            EXPECT_EQ(answers.saves, std::vector<SaveLoadState>{SaveLoadState::AuthenticationError});
            EXPECT_EQ(platform->Opens(), 0);
            EXPECT_TRUE(platform->Commits().empty());
        }
        // The component must be gone before the next case. While one is alive, a second is
        // destroyed at creation and never signs in.
        Engine::Destroy(&services->gameObject());
        Step();
    }
}

TEST_F(GameServicesTest, ASignInThatAnswersLateOrNeverLeavesTheCloudCopyAnsweringAtOnce) {
    fake->SetTiming(AnswerTiming::AfterFrames, 3);
    GameServices* services = Create();
    Recorder answers(*services->CloudSaveLoad());
    Step(2);
    EXPECT_FALSE(services->IsInitialized());
    // Sign-in is still open at this point, and the cloud copy treats that like being signed out:
    // it answers during the call instead of waiting for the platform.
    services->CloudSaveLoad()->Load();  // the save flow gives up waiting and asks anyway
    ASSERT_EQ(answers.loads.size(), 1u);
    EXPECT_EQ(answers.loads[0].state, SaveLoadState::AuthenticationError);
    Step();
    EXPECT_TRUE(services->IsInitialized());
    EXPECT_TRUE(services->IsAuthenticated());
    EXPECT_EQ(initialized, 1);

    // An attempt that gets no answer must not clear the earlier success. The state changes when an
    // answer arrives, not when Connect is called.
    fake->SetTiming(AnswerTiming::Never);
    services->Connect();
    Step(20);
    EXPECT_EQ(initialized, 1);
    EXPECT_TRUE(services->IsAuthenticated()) << "an unanswered attempt changes nothing";
}

// Covers the two moments at which a late answer can find its component missing: marked as
// destroyed but still in memory, and already freed. The callback must touch neither.
TEST_F(GameServicesTest, AnAnswerAfterTheComponentIsGoneReachesNothing) {
    fake->SetTiming(AnswerTiming::WhenTold);
    GameServices* services = Create();
    Engine::Destroy(&services->gameObject());
    fake->AnswerPending();  // dead but not yet freed
    EXPECT_EQ(initialized, 0);

    fake->SetTiming(AnswerTiming::AfterFrames, 2);
    services = Create();
    Engine::Destroy(&services->gameObject());
    Step(4);  // freed, then answered
    EXPECT_EQ(initialized, 0);
}

// The first component stays the instance and the later one destroys itself at creation. No frame
// has run since, so its pointer can still be asked whether it is alive.
TEST_F(GameServicesTest, ASecondComponentNeitherSignsInNorReplacesTheFirst) {
    GameServices* first = Create();
    GameServices* second = Create();
    EXPECT_EQ(fake->SilentSignIns(), 1);
    EXPECT_EQ(GameServices::Instance(), first);
    EXPECT_FALSE(Engine::IsAlive(second));
}

TEST_F(GameServicesTest, ASignInAnsweredFromAnotherThreadContinuesOnTheMainThreadOnce) {
    auto platform = std::make_shared<OffThreadTwiceGameServices>();
    Engine::Services::SetGameServices(platform);
    GameServices* services = Create();
    // Stays empty until the event is raised, so a missing event is reported as such and not as a
    // wrong thread.
    std::optional<std::thread::id> thread;
    services->Initialized.Add([&] { thread = std::this_thread::get_id(); });
    platform->Settle();
    EXPECT_EQ(initialized, 1);
    ASSERT_TRUE(thread.has_value());
    EXPECT_EQ(*thread, std::this_thread::get_id());
    EXPECT_TRUE(services->IsAuthenticated());
}

TEST_F(GameServicesTest, AManualSignInNeverPutsANewGameOverTheCloudProgress) {
    // No network at start: the player starts a new game although the cloud holds a long one.
    fake->SetSavedGame("save_data", ToBytes(Record("long-game", 36000)));
    // The silent attempt fails within Create, so the load below is answered as not signed in and
    // the long game stays unknown to the player.
    fake->SetSignInResult(SignInStatus::NetworkError);
    GameServices* services = Create();
    Recorder answers(*services->CloudSaveLoad());
    services->CloudSaveLoad()->Load();
    ASSERT_EQ(answers.loads.size(), 1u);
    EXPECT_EQ(answers.loads[0].state, SaveLoadState::AuthenticationError);

    // Later the network is back and the player signs in with the button; autosaves follow.
    fake->SetSignInResult(SignInStatus::Success);
    services->Connect();
    // Nothing has been read since the sign-in, so this save first triggers a read. That finds
    // long-game with 36000 against 40 and refuses the write; the second save, with 55, is refused
    // as well.
    services->CloudSaveLoad()->Save(Record("new-game", 40));
    services->CloudSaveLoad()->Save(Record("new-game", 55));
    EXPECT_TRUE(fake->Commits().empty());
    EXPECT_EQ(CloudText(), Record("long-game", 36000));
    EXPECT_EQ(answers.saves, (std::vector<SaveLoadState>{SaveLoadState::WrittenError, SaveLoadState::WrittenError}));
}

class GameServicesConnectTest : public GameServicesTest {
protected:
    GameServicesConnect* Button() {
        return runtime.CreateObject("connect button")->AddComponent<GameServicesConnect>();
    }
};

// A press blocks from the click until the platform answers, whatever the result. Afterwards the
// button shows exactly when the player is signed out, so a failed press brings it up even for
// someone who was signed in before.
TEST_F(GameServicesConnectTest, TheButtonShowsWhileSignedOutAndAPressBlocksUntilTheAnswer) {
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
        fake->SetTiming(AnswerTiming::Immediately);
        fake->SetSignInResult(c.silent);
        GameServices* services = Create();
        GameServicesConnect* button = Button();
        EXPECT_EQ(button->IsConnectShown(), c.silent != SignInStatus::Success);
        EXPECT_FALSE(button->IsBlocking());

        // Answers are held back from here on. With immediate ones the blocking state would be over
        // before Click returned and could not be checked.
        fake->SetTiming(AnswerTiming::WhenTold);
        fake->SetSignInResult(c.pressed);
        button->Click();
        EXPECT_TRUE(button->IsBlocking());
        fake->AnswerPending();
        EXPECT_FALSE(button->IsBlocking());
        EXPECT_EQ(button->IsConnectShown(), c.shownAfterPress);

        // Both objects go, and the step frees them. A surviving services component would turn the
        // next case's one into a rejected second.
        Engine::Destroy(&button->gameObject());
        Engine::Destroy(&services->gameObject());
        Step();
    }
}

// Disabling the button removes it from the event, so the successful sign-in passes it by and it
// keeps showing the old state. Enabling it has to read the current state anew, because the event
// will not be repeated.
TEST_F(GameServicesConnectTest, ADisabledButtonCatchesUpWhenEnabledAgain) {
    fake->SetSignInResult(SignInStatus::NetworkError);
    GameServices* services = Create();
    GameServicesConnect* button = Button();
    button->gameObject().SetActive(false);
    fake->SetSignInResult(SignInStatus::Success);
    services->Connect();
    EXPECT_FALSE(services->Initialized.HasReceiver(button));
    EXPECT_TRUE(button->IsConnectShown());
    button->gameObject().SetActive(true);
    EXPECT_FALSE(button->IsConnectShown());
}

// With no component to ask, the button counts as signed out and stays shown. A press must not
// block, since no answer would ever come to lift it.
TEST_F(GameServicesConnectTest, WithoutGameServicesAPressDoesNothing) {
    GameServicesConnect* button = Button();
    button->Click();
    EXPECT_FALSE(button->IsBlocking());
    EXPECT_TRUE(button->IsConnectShown());
    EXPECT_EQ(fake->InteractiveSignIns(), 0);
}

}  // namespace
