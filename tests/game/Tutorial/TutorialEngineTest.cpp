// The tutorial's sequence engine: parts run one at a time in list order, reached goals are skipped, the root
// starts or finishes after the scene's initialisation, and the load refuses a part listed twice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Ads/BannerAftherTutorial.h"
#include "Game/Core/World/WorldTime.h"
#include "Game/Tutorial/Parts/WaitingParts.h"
#include "Game/Tutorial/SequenceTutorial.h"
#include "Game/Tutorial/TutorialBeginner.h"
#include "Kelbo/Initialization/Initializer.h"
#include "Kelbo/Switches/Common/Switch.h"
#include "engine/Core/Ref.h"
#include "engine/Scenes/SceneFile.h"
#include "engine/Scenes/SceneFileError.h"
#include "engine/UI/Image.h"
#include "game/Tutorial/TutorialTestSupport.h"

namespace TutorialTests {
namespace {

using Game::Tutorial::PartTutorial;
using Game::Tutorial::SequenceTutorial;
using Game::Tutorial::TutorialBeginner;

// Adds a count of completions to the tutorial root's fixture. The tests read two records together:
// `log`, where the parts write their starts, and `completed`, which shows whether the sequence
// came to its end.
class TutorialEngineTest : public TutorialRoot {
protected:
    // Counts the sequence's Completed raises.
    int Follow(SequenceTutorial* sequence) {
        // Each call adds another handler to the sequence, so following the same one twice would
        // count every completion double.
        sequence->Completed().Add([this](PartTutorial*) { ++completed; });
        return 0;
    }
    int completed = 0;
};

// A `done` part has its goal reached before the sequence gets to it and is skipped. An `instant`
// part finishes as soon as it starts. With neither set, the part waits until the test finishes it.
struct PartSpec {
    std::string name;
    bool done = false;
    bool instant = false;
};

TEST_F(TutorialEngineTest, ASequenceRunsItsPartsInOrderAndSkipsThoseAlreadyReached) {
    struct Case {
        std::string name;
        std::vector<PartSpec> parts;
        std::vector<std::string> started;
        bool completes;
    };
    // In the third case a starts and ends at once, b is passed over without a log entry, then c
    // starts and ends, so the log holds two starts and the sequence completes. In the fourth, a
    // never finishes, so b is not started although it is instant.
    const std::vector<Case> cases = {
        {"no parts", {}, {}, true},
        {"every part reached", {{"a", true}, {"b", true}}, {}, true},
        {"instant parts around a reached one",
         {{"a", false, true}, {"b", true}, {"c", false, true}},
         {"start a", "start c"},
         true},
        {"a waiting part holds the rest", {{"a"}, {"b", false, true}}, {"start a"}, false},
        {"reached parts before a waiting one", {{"a", true}, {"b"}, {"c"}}, {"start b"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Log and counter belong to the fixture and outlive a case, so both are cleared before the
        // next sequence is built.
        log.clear();
        completed = 0;
        auto* sequence = Make<SequenceTutorial>("sequence");
        std::vector<PartTutorial*> parts;
        for (const PartSpec& p : c.parts) parts.push_back(Part(p.name, p.done, p.instant));
        sequence->SetParts(parts);
        // The handler goes on before the start because a sequence with nothing to wait for
        // completes inside StartTutorial.
        Follow(sequence);
        sequence->Init(gameInfo);
        sequence->StartTutorial();
        EXPECT_EQ(log, c.started);
        EXPECT_EQ(completed, c.completes ? 1 : 0);
    }
}

TEST_F(TutorialEngineTest, AWaitingPartHandsOnToTheNextWhenItFinishesAndNestedSequencesRunDepthFirst) {
    auto* inner = Make<SequenceTutorial>("inner");
    RecordingPart* x = Part("x");
    // y is instant, so finishing x carries the run through y, out of the inner sequence and on to
    // z within one call. That is why the log grows by two entries below.
    inner->SetParts({x, Part("y", false, true)});
    auto* outer = Make<SequenceTutorial>("outer");
    RecordingPart* z = Part("z");
    outer->SetParts({Part("first", false, true), inner, z});
    Follow(outer);
    outer->Init(gameInfo);
    outer->StartTutorial();
    EXPECT_EQ(log, (std::vector<std::string>{"start first", "start x"}));

    x->FinishTutorial();
    EXPECT_EQ(log, (std::vector<std::string>{"start first", "start x", "start y", "start z"}));
    // The inner sequence has completed by now, but only the outer one is followed, and it still
    // waits for z.
    EXPECT_EQ(completed, 0);
    z->FinishTutorial();
    EXPECT_EQ(completed, 1);
    // A part that finishes again after its turn no longer moves the sequence.
    x->FinishTutorial();
    // Four starts are still all there is: neither y nor z was started again by x's second finish.
    EXPECT_EQ(log.size(), 4u);
    EXPECT_EQ(completed, 1);
}

// Builds a tutorial root with one waiting step, two switches and a banner, but starts nothing.
// Tests change the setup first, then call InitializeScene, and read the outcome from the log, the
// switches, `ended`, the banner and the world clock.
class TutorialBeginnerTest : public TutorialEngineTest {
protected:
    explicit TutorialBeginnerTest(bool tutorialDone = false) : TutorialEngineTest() {
        // The flag is set before the beginner exists, so it sees a finished tutorial from the
        // start.
        if (tutorialDone) gameInfo->TutorialInfo()->SetComplete();
        root = Engine::CreateObject("Tutorial");
        beginner = root->AddComponent<TutorialBeginner>();
        onSwitch = Make<Kelbo::Switches::Common::Switch>("on");
        // Each switch begins opposite to the state listed for it below, so reaching the listed
        // state is a visible change. The end of the tutorial puts both back to these starting
        // values.
        onSwitch->SetState(false);
        offSwitch = Make<Kelbo::Switches::Common::Switch>("off");
        offSwitch->SetState(true);
        beginner->SetSwitches({{onSwitch, true}, {offSwitch, false}});
        step = Make<RecordingPart>("step", root);
        step->Set("step", &log);
        beginner->SetParts({step});
        beginner->Ended.Add([this] { ++ended; });
        banner = Make<Game::Ads::BannerAftherTutorial>("Banner");
    }
    // What the game scene's initializer does: the spread pass, then the scene is initialised.
    void InitializeScene() {
        // The banner is tied to the beginner before the scene counts as initialised, because a
        // tutorial already done ends within this method and the banner has to hear of that end.
        banner->SetTutorialBeginner(beginner);
        banner->Awake();
        beginner->Init();
        Kelbo::Initialization::Initializer::Initialized.Raise();
    }
    bool ClockRuns() const { return Game::Core::World::WorldTime::Instance()->IsActive(); }

    Engine::GameObject* root = nullptr;
    TutorialBeginner* beginner = nullptr;
    RecordingPart* step = nullptr;
    Kelbo::Switches::Common::Switch* onSwitch = nullptr;
    Kelbo::Switches::Common::Switch* offSwitch = nullptr;
    Game::Ads::BannerAftherTutorial* banner = nullptr;
    int ended = 0;
};

TEST_F(TutorialBeginnerTest, ANewPlayerGetsTheSwitchesAndTheFirstStepAndTheEndStartsTheClockAndSavesTheFlag) {
    // The reference becomes null when the object is destroyed, which the raw `root` pointer cannot
    // show. After the frame below only `tree` may be used to ask about the object.
    Engine::Ref<Engine::GameObject> tree(root);
    InitializeScene();
    EXPECT_EQ(log, (std::vector<std::string>{"start step"}));
    EXPECT_TRUE(onSwitch->IsOn());
    EXPECT_FALSE(offSwitch->IsOn());
    EXPECT_FALSE(ClockRuns()) << "the world clock waits for the tutorial";
    EXPECT_FALSE(gameInfo->TutorialInfo()->IsTutorialCompleted());

    step->FinishTutorial();
    EXPECT_TRUE(ClockRuns());
    EXPECT_TRUE(gameInfo->TutorialInfo()->IsTutorialCompleted());
    EXPECT_TRUE(gameInfo->GetStateData().TutorialInfo.IsTutorialCompleted);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(banner->IsAsked());
    EXPECT_FALSE(onSwitch->IsOn());
    EXPECT_TRUE(offSwitch->IsOn());
    Frame();
    EXPECT_EQ(tree.Get(), nullptr) << "the tutorial's objects are removed";
}

// The test framework builds a fixture without arguments, so the state of a player who has finished
// the tutorial needs a class of its own.
class ReturningPlayerTest : public TutorialBeginnerTest {
protected:
    ReturningPlayerTest() : TutorialBeginnerTest(true) {}
};

TEST_F(ReturningPlayerTest, ATutorialAlreadyDoneFinishesRightAfterInitialisation) {
    Engine::Ref<Engine::GameObject> tree(root);
    InitializeScene();
    EXPECT_TRUE(log.empty()) << "no step is started";
    EXPECT_TRUE(ClockRuns());
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(banner->IsAsked());
    // The reverse of the listed states.
    EXPECT_FALSE(onSwitch->IsOn());
    EXPECT_TRUE(offSwitch->IsOn());
    Frame();
    EXPECT_EQ(tree.Get(), nullptr);
    // A later initialisation (another scene) no longer reaches the destroyed tutorial.
    Kelbo::Initialization::Initializer::Initialized.Raise();
    // A second end would have raised the count to 2.
    EXPECT_EQ(ended, 1);
}

TEST_F(TutorialBeginnerTest, SwitchingTheRootOffInTheSceneCountsAsATutorialDone) {
    // Done before the initialisation, which reaches the inactive root all the same because
    // InitializeScene calls the beginner's Init directly.
    root->SetActive(false);
    Engine::Ref<Engine::GameObject> tree(root);
    InitializeScene();
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(ClockRuns());
    EXPECT_TRUE(gameInfo->TutorialInfo()->IsTutorialCompleted());
    EXPECT_EQ(ended, 1);
    Frame();
    EXPECT_EQ(tree.Get(), nullptr);
}

class TapAreaTest : public TutorialEngineTest {};

TEST_F(TapAreaTest, TheHandBobsOverTheTapAreaUntilItIsTappedAndTheCoverGoes) {
    // The cover is centred on 540, 960 and the area sits at offset 0, 0 inside it, so the click at
    // 540, 960 further down lands on the area.
    Engine::RectTransform* cover = Rect("Cover", 540, 960, 1080, 1920);
    cover->gameObject().AddComponent<Engine::Image>();
    Engine::Button* area = MakeButton("Area", 0, 0, &cover->gameObject());
    Engine::RectTransform* hand = Rect("Hand", 0, 0, 50, 50, &cover->gameObject());
    // A resting place other than zero, so that returning to it differs from being reset to the
    // origin. The bob's low point is 30 - 50 = -20.
    hand->SetAnchoredPosition({20, 30});
    cover->gameObject().SetActive(false);
    auto* part = Make<Game::Tutorial::Parts::ClickOnAreaPart>("tap");
    part->SetPanel(&cover->gameObject());
    part->SetButton(area);
    part->SetHand(hand);
    auto* sequence = Make<SequenceTutorial>("sequence");
    sequence->SetParts({part});
    Follow(sequence);
    sequence->Init(gameInfo);

    // The same sequence is started twice. If the first tap left the hand where it caught it, the
    // second run would bob from there and miss the expected heights.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        completed = 0;
        sequence->StartTutorial();
        EXPECT_TRUE(cover->gameObject().ActiveSelf());
        Seconds(0.4);
        EXPECT_NEAR(hand->AnchoredPosition().y, 30 - 50, 1.0f) << "50 units down after 0.4 s";
        Seconds(0.4);
        EXPECT_NEAR(hand->AnchoredPosition().y, 30, 1.0f) << "and back after 0.8 s";
        // Stops 0.2 s into the next bob, so the tap catches the hand away from its rest and the
        // check for 30 afterwards has something to prove.
        Seconds(0.2);
        EXPECT_EQ(completed, 0);
        canvas->UpdateLayout();
        Click({540, 960});
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(cover->gameObject().ActiveSelf());
        // Where it was laid out, so the next run does not drift.
        EXPECT_FLOAT_EQ(hand->AnchoredPosition().y, 30);
        // Half a second is no whole number of 0.8 s bobs, so a hand still moving would be found
        // away from 30.
        Seconds(0.5);
        EXPECT_FLOAT_EQ(hand->AnchoredPosition().y, 30) << "the bob stopped";
    }
}

// Tutorial trees of a scene file: a part listed twice would loop, so the load is refused naming it.
class TutorialLoadTest : public TutorialRoot {
protected:
    // Returns the loader's message, or an empty string when the scene loads. Parsing and
    // instantiation are both inside the try, so a fault found in either counts. Other exception
    // types are not caught and fail the test.
    std::string LoadFault(const std::string& text) {
        try {
            Engine::SceneFile::Parse(text, "Tutorial.json", GameRegistry()).Instantiate(runtime.ActiveScene());
        } catch (const Engine::SceneFileError& e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(TutorialLoadTest, APartListedTwiceInASequenceIsRefusedAtLoad) {
    const std::string fault = LoadFault(R"({"objects": [
        {"name": "Tutorial", "components": {"SequenceTutorial": {"parts": [{"ref": "./A"}, {"ref": "./B"}, {"ref": "./A"}]}},
         "children": [
            {"name": "A", "components": {"SetActiveObjectPart": {"targetObject": {"ref": "Tutorial"}, "isActive": true}}},
            {"name": "B", "components": {"SetActiveObjectPart": {"targetObject": {"ref": "Tutorial"}, "isActive": true}}}]}]})");
    EXPECT_NE(fault.find("Tutorial.json"), std::string::npos) << fault;
    // The index counts from zero: the list is A, B, A, and the repeat is its third entry, not the
    // first mention of A.
    EXPECT_NE(fault.find("parts[2]"), std::string::npos) << fault;
    EXPECT_NE(fault.find("Tutorial/A is listed a second time"), std::string::npos) << fault;

    // The same tree with A listed once loads, which ties the refusal above to the repeat and not
    // to the objects or their references. It also leaves isActive out, which the load accepts.
    EXPECT_EQ(LoadFault(R"({"objects": [
        {"name": "Tutorial", "components": {"SequenceTutorial": {"parts": [{"ref": "./A"}, {"ref": "./B"}]}},
         "children": [
            {"name": "A", "components": {"SetActiveObjectPart": {"targetObject": {"ref": "Tutorial"}}}},
            {"name": "B", "components": {"SetActiveObjectPart": {"targetObject": {"ref": "Tutorial"}}}}]}]})"),
              "");
}

TEST_F(TutorialLoadTest, ADialogStepWithoutKeysIsRefusedAtLoad) {
    const std::string fault = LoadFault(R"({"objects": [
        {"name": "Box", "components": {"BigDialog": {}}},
        {"name": "Say", "components": {"BigDialogPart": {"bigDialog": {"ref": "Box"}, "dialogData": {"dialogs": []}}}}]})");
    // The message has to name the object holding the empty list, Say, so that a scene's author can
    // find it among many steps.
    EXPECT_NE(fault.find("Say"), std::string::npos) << fault;
    EXPECT_NE(fault.find("at least one key"), std::string::npos) << fault;
}

}  // namespace
}  // namespace TutorialTests
