// Looping interface animations: pulses, fades, zoom, groups and the self-running flash and bob, started and
// stopped headless by stepping frames.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Kelbo/Animations/AdvancedScaleAnimation.h"
#include "Kelbo/Animations/FadeAnimation.h"
#include "Kelbo/Animations/FadeCanvasGroupAnimation.h"
#include "Kelbo/Animations/FlashAnimation.h"
#include "Kelbo/Animations/GroupAnimation.h"
#include "Kelbo/Animations/ScaleAnimation.h"
#include "Kelbo/Animations/SoarAnimation.h"
#include "Kelbo/Animations/StartStopAnimation.h"
#include "Kelbo/Animations/ZoomAnimation.h"
#include "kelbo/UI/UiFixture.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/SpriteRenderer.h"

namespace {

using namespace Kelbo::Animations;
using Common::AnimationBehaviour;

class AnimationsTest : public KelboTests::UiFixture {};

// Reads x alone, which is enough here because the scales used are the same on all three axes.
float ScaleX(const Engine::GameObject& o) { return o.transform().LocalScale().x; }

// One cycle rises from 1 to the top in a quarter second, falls to the bottom in half a second and
// returns to 1 in the last quarter. The samples are taken at those turning points, so the easing
// between them is not checked.
TEST_F(AnimationsTest, PulsesBreatheInOneSecondCyclesUntilStopped) {
    struct Case {
        const char* name;
        // A factory per case lets components with different constructor arguments run through the
        // same steps, seen only as AnimationBehaviour.
        std::function<AnimationBehaviour*(Engine::GameObject&)> make;
        float top;
        float bottom;
    };
    // The plain pulse takes no arguments, so 1.025 and 0.975 are its built-in limits. The advanced
    // one is given its quarter time, top and bottom explicitly.
    const std::vector<Case> cases = {
        {"scale", [](Engine::GameObject& o) { return o.AddComponent<ScaleAnimation>(); }, 1.025f, 0.975f},
        {"advanced",
         [](Engine::GameObject& o) {
             return o.AddComponent<AdvancedScaleAnimation>(0.25f, Engine::Vector3{1.1f, 1.1f, 1.1f},
                                                           Engine::Vector3{0.8f, 0.8f, 0.8f});
         },
         1.1f, 0.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::GameObject* o = Engine::CreateObject(c.name);
        AnimationBehaviour* pulse = c.make(*o);
        pulse->StartAnimation();
        Seconds(0.25);
        EXPECT_FLOAT_EQ(ScaleX(*o), c.top);
        Seconds(0.5);
        EXPECT_FLOAT_EQ(ScaleX(*o), c.bottom);
        Seconds(0.25);
        EXPECT_FLOAT_EQ(ScaleX(*o), 1) << "one cycle: 0.25 + 0.5 + 0.25 s";
        Seconds(0.25);
        EXPECT_FLOAT_EQ(ScaleX(*o), c.top) << "and it loops";

        // Moves off the top first, so that the jump back to 1 is visible. The restart sets the
        // scale within the call itself, before another frame runs.
        Seconds(0.1);
        pulse->StartAnimation();  // running: starts over from 1
        EXPECT_FLOAT_EQ(ScaleX(*o), 1);
        Seconds(0.25);
        EXPECT_FLOAT_EQ(ScaleX(*o), c.top);

        Seconds(0.1);
        // Stopping also resets the scale at once, from wherever the pulse was, and removes the
        // tween from the transform.
        pulse->StopAnimation();
        EXPECT_FLOAT_EQ(ScaleX(*o), 1);
        EXPECT_FALSE(Engine::Tweens::IsTweening(&o->transform()));
        Seconds(1);
        EXPECT_FLOAT_EQ(ScaleX(*o), 1);
    }
}

// Covers two ways for a pulse to end without StopAnimation: the component is destroyed on a living
// object, whose scale must be restored, or the whole object goes and its endless loop must go with
// it.
TEST_F(AnimationsTest, AnAdvancedPulseStopsWhenDestroyedWhileADestroyedPulseObjectEndsItsLoop) {
    Engine::GameObject* holder = Engine::CreateObject("holder");
    auto* pulse = holder->AddComponent<AdvancedScaleAnimation>();
    pulse->StartAnimation();
    Seconds(0.1);
    Engine::Destroy(pulse);
    // The results of the destroy are checked after one frame has run.
    Frame();
    EXPECT_FLOAT_EQ(ScaleX(*holder), 1);
    EXPECT_FALSE(Engine::Tweens::IsTweening(&holder->transform()));

    Engine::GameObject* gone = Engine::CreateObject("gone");
    gone->AddComponent<ScaleAnimation>()->StartAnimation();
    Seconds(0.1);
    Engine::Destroy(gone);
    Seconds(2);  // nothing is left to run or to call back into
    // The count covers the tweens of both halves of this test, so a loop left on the holder would
    // show up here too.
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0);
}

TEST_F(AnimationsTest, APictureFadeShowsAndHidesItsObjectUnlessAlwaysActive) {
    for (bool alwaysActive : {false, true}) {
        SCOPED_TRACE(alwaysActive ? "always active" : "shown and hidden");
        Engine::GameObject* o = Engine::CreateObject("marker");
        auto* renderer = o->AddComponent<Engine::SpriteRenderer>();
        auto* fade = o->AddComponent<FadeAnimation>(renderer, 0.25f, alwaysActive);
        // Hidden before the start, so the next check can tell whether StartAnimation switches the
        // object on. It does so only when the fade is not always active.
        o->SetActive(false);

        fade->StartAnimation();
        EXPECT_EQ(o->ActiveSelf(), !alwaysActive);
        EXPECT_FLOAT_EQ(renderer->Alpha(), 0);
        // In the always-active case the object is still hidden during this time, yet alpha reaches
        // 1: the fade does not depend on its object being active.
        Seconds(0.25);
        EXPECT_FLOAT_EQ(renderer->Alpha(), 1);

        // Changes nothing in the first case. In the second it shows the object, so that both cases
        // enter the fade-out from the same state.
        o->SetActive(true);
        fade->StopAnimation();
        // 0.2 s of a 0.25 s fade: the object may be hidden only once the fade-out has finished.
        // The further 0.1 s takes it past the end.
        Seconds(0.2);
        EXPECT_TRUE(o->ActiveSelf()) << "still fading out";
        Seconds(0.1);
        EXPECT_FLOAT_EQ(renderer->Alpha(), 0);
        EXPECT_EQ(o->ActiveSelf(), alwaysActive);
    }
}

TEST_F(AnimationsTest, AGroupFadeIsLinearBothWays) {
    Engine::GameObject* o = Engine::CreateUIObject("group", canvasObject);
    auto* group = o->AddComponent<Engine::CanvasGroup>();
    auto* fade = o->AddComponent<FadeCanvasGroupAnimation>(group, 0.2f);
    fade->StartAnimation();
    // Half of the 0.2 s duration gives alpha 0.5. On the way out, 0.05 s is a quarter of it, so
    // alpha falls from 1 to 0.75.
    Seconds(0.1);
    EXPECT_NEAR(group->Alpha(), 0.5f, 1e-5);
    Seconds(0.1);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    fade->StopAnimation();
    Seconds(0.05);
    EXPECT_NEAR(group->Alpha(), 0.75f, 1e-5);
    fade->StartAnimation();  // a start in the middle of a fade-out begins again from 0
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
    // Waits twice the duration, so a fade-out still running from the earlier stop would have time
    // to pull alpha down again.
    Seconds(0.4);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
}

TEST_F(AnimationsTest, AZoomRunsOnceWhenCreatedAndAStopLeavesItWhereItIs) {
    Engine::GameObject* target = Engine::CreateObject("target");
    Engine::GameObject* o = Engine::CreateObject("zoom");
    // No StartAnimation call follows: creating the component is what sets the zoom going, on a
    // target that is a different object.
    auto* zoom = o->AddComponent<ZoomAnimation>(&target->transform(), Engine::Vector3{2, 2, 2}, 0.5f);
    Seconds(0.25);
    const float reached = ScaleX(*target);
    EXPECT_GT(reached, 1);
    EXPECT_LT(reached, 2);
    zoom->StopAnimation();
    Frame();
    EXPECT_GT(ScaleX(*target), reached) << "a stop does not halt the zoom";
    Seconds(0.5);
    EXPECT_FLOAT_EQ(ScaleX(*target), 2);

    // Puts the target back to 1, so that reaching 2 again can only come from the explicit start. A
    // zoom can be replayed this way.
    target->transform().SetLocalScale(Engine::Vector3::One());
    zoom->StartAnimation();
    Seconds(0.5);
    EXPECT_FLOAT_EQ(ScaleX(*target), 2);
}

// Writes each call it receives as "name.start" or "name.stop" into a shared log, which keeps the
// order across several probes. The log is held by reference and must outlive every call.
class Probe : public AnimationBehaviour {
public:
    Probe(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    void StartAnimation() override { log_.push_back(name_ + ".start"); }
    void StopAnimation() override { log_.push_back(name_ + ".stop"); }

private:
    std::string name_;
    std::vector<std::string>& log_;
};

TEST_F(AnimationsTest, GroupsAndPairsPassStartAndStopOn) {
    std::vector<std::string> log;
    Engine::GameObject* o = Engine::CreateObject("animations");
    auto* a = o->AddComponent<Probe>("a", log);
    auto* b = o->AddComponent<Probe>("b", log);
    // Listed as b, a although a was added to the object first, so the log shows that the group
    // follows its list and not the order of the components.
    auto* group = o->AddComponent<GroupAnimation>(std::vector<AnimationBehaviour*>{b, a});
    // A pair starts its first animation and stops its second; a.stop and b.start are never called
    // through it.
    auto* pair = o->AddComponent<StartStopAnimation>(a, b);

    group->StartAnimation();
    group->StopAnimation();
    pair->StartAnimation();
    pair->StopAnimation();
    EXPECT_EQ(log, (std::vector<std::string>{"b.start", "a.start", "b.stop", "a.stop", "a.start", "b.stop"}));

    log.clear();
    // The group still reaches b, while the pair, whose start goes to a, logs nothing at all. One
    // entry for two calls is therefore the expected result.
    Engine::Destroy(a);
    Frame();
    group->StartAnimation();
    pair->StartAnimation();
    EXPECT_EQ(log, (std::vector<std::string>{"b.start"})) << "a destroyed member is skipped";
}

TEST_F(AnimationsTest, AFlashBlinksWhileEnabledAndFreezesWhenDisabled) {
    Engine::GameObject* o = Engine::CreateUIObject("flash", canvasObject);
    auto* group = o->AddComponent<Engine::CanvasGroup>();
    // The component is added while the object is inactive, so the flash begins at the
    // SetActive(true) below and the timings count from there.
    o->SetActive(false);
    o->AddComponent<FlashAnimation>(group, 0.5f);
    o->SetActive(true);
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
    // Half of the 0.5 s rise is t = 0.5, and in-quad gives 0.5 * 0.5 = 0.25.
    Seconds(0.25);
    EXPECT_NEAR(group->Alpha(), 0.25f, 1e-5) << "in-quad on the way up";
    Seconds(0.25);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);

    // Leaves the peak before disabling, so the frozen value is one from the middle of the blink.
    // It is read after the disable and must be unchanged a second later.
    Seconds(0.1);
    o->SetActive(false);
    const float frozen = group->Alpha();
    Seconds(1);
    EXPECT_FLOAT_EQ(group->Alpha(), frozen);
    o->SetActive(true);
    EXPECT_FLOAT_EQ(group->Alpha(), 0) << "enabled again, it starts from transparent";
}

TEST_F(AnimationsTest, ABobGoesOneUnitDownAndBackAndReturnsToTheTopWhenDisabled) {
    Engine::GameObject* o = Engine::CreateObject("marker");
    // The bob is measured from where the object stands when enabled: y goes from 5 to 4 in one
    // second and back to 5 in the next.
    o->transform().SetPosition({3, 5, 0});
    o->SetActive(false);
    o->AddComponent<SoarAnimation>();
    o->SetActive(true);
    Seconds(1);
    EXPECT_FLOAT_EQ(o->transform().Position().y, 4);
    Seconds(1);
    EXPECT_FLOAT_EQ(o->transform().Position().y, 5);
    // Stops part of the way down, so the disable has a real offset to undo. The return to 5
    // happens inside SetActive(false), without a frame.
    Seconds(0.5);
    EXPECT_LT(o->transform().Position().y, 5);

    o->SetActive(false);
    EXPECT_FLOAT_EQ(o->transform().Position().y, 5);
    EXPECT_FLOAT_EQ(o->transform().Position().x, 3);
    Seconds(1);
    EXPECT_FLOAT_EQ(o->transform().Position().y, 5);
}

}  // namespace
