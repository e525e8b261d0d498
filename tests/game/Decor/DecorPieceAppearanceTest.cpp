// Decor states: shown while open, previewed at the next level while selected (also when closed), back on
// deselecting, levelled on an upgrade, and a level change while not selected showing the current level; the
// selection animation follows the selector.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Game/Decor/DecorPieceAppearance.h"
#include "Game/Decor/StaticDecorPiece.h"
#include "Game/Improved/ImprovedPlaceSelector.h"
#include "Game/Improved/ImprovedSelectorAnimation.h"
#include "Game/Improved/ImprovedState.h"
#include "Game/Improved/ImprovedStateIncludable.h"
#include "Kelbo/Animations/Common/IAnimation.h"
#include "engine/Core/GameObject.h"
#include "game/Support/WorldFixture.h"
#include "support/SimulatedRun.h"

namespace {

using Game::Decor::DecorPiece;
using Game::Decor::DecorPieceAppearance;
using Game::Decor::StaticDecorPiece;
using Game::Improved::ImprovedPlaceSelector;
using Game::Improved::ImprovedState;

// Drives a decor through its selector and its place's state and checks what becomes visible. Build
// wires a place, its selector and a decor with two pieces on one object: a StaticDecorPiece that
// switches two looks, and a recorder. The tests then select, deselect or upgrade, and compare the
// recorder's latest call, the active objects and the selection events. A recorded pair holds the
// selected flag and the level shown, which is the current level, or one more while selected.
class Place : public Game::Improved::ImprovedStateIncludable {
public:
    int Id() const override { return 7; }
    Game::Improved::ImprovedState* ImprovedState() const override { return state; }
    void SetImprovedState(Game::Improved::ImprovedState* s) override { state = s; }
    Game::Improved::ImprovedState* state = nullptr;
};

// Remembers every level it was set to.
class RecordingPiece : public DecorPiece {
public:
    void SetLevel(bool isSelect, int level) override { calls.push_back({isSelect, level}); }
    // Oldest first, so back() is what the decor shows now.
    std::vector<std::pair<bool, int>> calls;
};

// It is a Component so that AddComponent can create it, and an IAnimation so that the follower can
// drive it. The log keeps the order of the calls.
class RecordingAnimation : public Engine::Component, public Kelbo::Animations::Common::IAnimation {
public:
    void StartAnimation() override { log.push_back("start"); }
    void StopAnimation() override { log.push_back("stop"); }
    std::vector<std::string> log;
};

class DecorTest : public TestSupport::SimulatedRunTest {
protected:
    // The place's state is bound after the decor has woken, as the world binds rooms after the scene loads.
    void Build(int level) {
        // The fixture owns the state and the place only points to it. The 7 matches Place::Id.
        state = TestSupport::World::MakeImprovedState(7, level);
        place = runtime.CreateObject("Place")->AddComponent<Place>();
        selector = place->gameObject().AddComponent<ImprovedPlaceSelector>();
        selector->SetImprovedStateIncludable(place);
        Engine::GameObject* decorObject = runtime.CreateObject("Decor");
        // Kept inactive while it is wired, so that the decor wakes with its selector, content and
        // pieces already set.
        decorObject->SetActive(false);
        content = runtime.CreateObject("Content", decorObject);
        Engine::GameObject* pieceObject = runtime.CreateObject("Piece", content);
        staticLook = runtime.CreateObject("Static", pieceObject);
        dynamicLook = runtime.CreateObject("Dynamic", pieceObject);
        staticPiece = pieceObject->AddComponent<StaticDecorPiece>();
        staticPiece->SetStatic(staticLook);
        staticPiece->SetDynamic(dynamicLook);
        recorder = pieceObject->AddComponent<RecordingPiece>();
        decor = decorObject->AddComponent<DecorPieceAppearance>();
        decor->SetSelector(selector);
        decor->SetContent(content);
        // Both pieces are given to the decor: the recorder shows which level was passed, the
        // static piece which look it led to.
        decor->SetDecorPieces({staticPiece, recorder});
        // Added before the decor is activated, so an event raised while waking or binding would be
        // recorded too. The test that expects no events depends on this.
        decor->Selected.Add([this](bool s) { selectedEvents.push_back(s); });
        decorObject->SetActive(true);
        place->SetImprovedState(state.get());
        // A closed place hides its content at the first frame, so the tests start after one has
        // run.
        Frames(1);
    }

    std::unique_ptr<ImprovedState> state;
    Place* place = nullptr;
    ImprovedPlaceSelector* selector = nullptr;
    DecorPieceAppearance* decor = nullptr;
    Engine::GameObject* content = nullptr;
    Engine::GameObject* staticLook = nullptr;
    Engine::GameObject* dynamicLook = nullptr;
    StaticDecorPiece* staticPiece = nullptr;
    RecordingPiece* recorder = nullptr;
    std::vector<bool> selectedEvents;
};

TEST_F(DecorTest, AClosedPlaceShowsTheFirstLevelsPreviewOnlyWhileSelected) {
    // Level 0 is a closed place, and Build(1) or higher an open one.
    Build(0);
    EXPECT_FALSE(content->ActiveSelf()) << "hidden at its first frame while closed";

    selector->Select();
    EXPECT_TRUE(content->ActiveSelf());
    EXPECT_TRUE(decor->IsSelect());
    EXPECT_EQ(recorder->calls.back(), std::make_pair(true, 1)) << "level 0 + 1";
    EXPECT_TRUE(dynamicLook->ActiveSelf());
    EXPECT_FALSE(staticLook->ActiveSelf());

    selector->Deselect();
    EXPECT_FALSE(content->ActiveSelf());
    EXPECT_FALSE(decor->IsSelect());
    // One event for each change, with none left over from Build.
    EXPECT_EQ(selectedEvents, (std::vector<bool>{true, false}));
}

TEST_F(DecorTest, AnOpenPlaceShowsItsLevelAndAnUpgradeWhileSelectedPreviewsTheNext) {
    Build(2);
    EXPECT_TRUE(content->ActiveSelf());
    selector->Select();
    EXPECT_EQ(recorder->calls.back(), std::make_pair(true, 3));
    // The level goes from 2 to 3 while the decor is selected, so the preview moves from 3 to 4.
    // Deselecting then shows the real level, 3.
    state->Upgradable().Upgrade();
    EXPECT_EQ(recorder->calls.back(), std::make_pair(true, 4));
    selector->Deselect();
    EXPECT_EQ(recorder->calls.back(), std::make_pair(false, 3));
    // Unlike in the closed place, deselecting leaves the content visible and only swaps the
    // dynamic look back to the static one.
    EXPECT_TRUE(content->ActiveSelf());
    EXPECT_TRUE(staticLook->ActiveSelf());
    EXPECT_FALSE(dynamicLook->ActiveSelf());
}

TEST_F(DecorTest, ALevelChangeWhileNotSelectedShowsTheDecorAtItsLevelNotThePreview) {
    Build(0);
    ASSERT_FALSE(content->ActiveSelf());
    state->Upgradable().Upgrade();  // opened elsewhere, not from the room window
    ASSERT_TRUE(state->IsOpen());
    EXPECT_TRUE(content->ActiveSelf());
    EXPECT_EQ(recorder->calls.back(), std::make_pair(false, 1));
    EXPECT_FALSE(decor->IsSelect());
    // A level change alone is not a selection, so no event is raised.
    EXPECT_TRUE(selectedEvents.empty());
}

TEST_F(DecorTest, TheSelectionAnimationFollowsTheSelectorWhileEnabled) {
    Build(1);
    auto* animation = runtime.CreateObject("Glow")->AddComponent<RecordingAnimation>();
    auto* follower = animation->gameObject().AddComponent<Game::Improved::ImprovedSelectorAnimation>();
    follower->SetSelector(selector);
    follower->SetContentAnimation(animation);
    // The follower was added before it had a selector. Switching it off and on runs its enabling
    // again with the selector and animation in place.
    follower->SetEnabled(false);
    follower->SetEnabled(true);
    selector->Select();
    selector->Deselect();
    follower->SetEnabled(false);
    // The follower is off by now, so this selection must not add a second "start" to the log.
    selector->Select();
    EXPECT_EQ(animation->log, (std::vector<std::string>{"start", "stop"}));
    EXPECT_EQ(selector->Id(), 7);
    // The selector has no id or state of its own here; it passes on those of its place.
    EXPECT_EQ(selector->ImprovedState(), state.get());
}

}  // namespace
