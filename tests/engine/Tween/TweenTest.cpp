// Tweens driven by a runtime's frames: easings, delay, loops, sequences, kill, zero length, shared properties.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Core/Runtime.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/CanvasGroup.h"

namespace {

using Engine::Ease;
using Engine::LoopType;
using Engine::Sequence;
using Engine::Tween;
using Engine::Tweens;

// Steps a runtime in fixed frames and compares the animated floats after them, which pins down the
// frame in which a value, callback or completion arrives. FloatTo builds a tween over a test's own
// float, Run advances the runtime and collects the values, and ExpectValues compares them. Tweens
// move in runtime.Step and not at creation, so expected values begin with the first frame. A step
// of 0.25 stays below the third of a second a frame can count for and is exact in binary, so four
// steps make exactly one second.
constexpr float kStep = 0.25f;

class TweenTest : public ::testing::Test {
protected:
    // A float tween of `value` to end; every write is counted.
    Tween FloatTo(float& value, float end, float duration, Engine::TweenTarget target = {}) {
        // The accessors run after this call has returned, so they hold pointers copied by value.
        // The float passed in must outlive the tween, or the tween must be killed first.
        float* v = &value;
        int* w = &writes;
        return Tweens::To<float>([v] { return *v; }, [v, w](float x) {
            *v = x;
            ++*w;
        }, end, duration, target);
    }
    void Frame(float dt = kStep) { runtime.Step(dt); }
    // The value after each of n frames.
    std::vector<float> Run(const float& value, int frames) {
        std::vector<float> seen;
        for (int i = 0; i < frames; ++i) {
            Frame();
            seen.push_back(value);
        }
        return seen;
    }

    Engine::Runtime runtime;
    int writes = 0;
};

void ExpectValues(const std::vector<float>& actual, const std::vector<float>& expected, const std::string& what) {
    // Sizes are checked before indexing. A failed ASSERT leaves only this helper; the calling test
    // goes on.
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << what << " frame " << i + 1;
}

TEST(Ease, CurvesAtKnownPoints) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // InQuad is t * t and OutQuad 1 - (1 - t) * (1 - t): at 0.25 that is 1 - 0.5625 = 0.4375.
    // InOutQuad joins the two shapes at 0.5. Times outside 0..1 are clamped, so 1.5 gives 1 and -1
    // gives 0.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},    {Ease::Linear, 0.5f, 0.5f},       {Ease::InQuad, 0.5f, 0.25f},
        {Ease::InQuad, 0.25f, 0.0625f},  {Ease::OutQuad, 0.5f, 0.75f},     {Ease::OutQuad, 0.25f, 0.4375f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.5f, 0.5f},   {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InQuad, 0, 0},            {Ease::OutQuad, 1, 1},            {Ease::InOutQuad, 1.5f, 1},
        {Ease::Linear, -1, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Engine::ApplyEase(c.ease, c.t), c.expected, 1e-6f) << static_cast<int>(c.ease) << " at " << c.t;
}

TEST_F(TweenTest, EasedTweensPassTheCurveFrameByFrame) {
    struct Case {
        Ease ease;
        bool set;
        std::vector<float> values;  // 0 -> 8 over 1 s
    };
    const Case cases[] = {
        {Ease::Linear, true, {2, 4, 6, 8}},
        {Ease::InQuad, true, {0.5f, 2, 4.5f, 8}},
        {Ease::OutQuad, true, {3.5f, 6, 7.5f, 8}},
        {Ease::InOutQuad, true, {1, 4, 7, 8}},
        {Ease::OutQuad, false, {3.5f, 6, 7.5f, 8}},  // the default
    };
    for (const Case& c : cases) {
        float value = 0;
        Tween t = FloatTo(value, 8, 1);
        if (c.set) t.SetEase(c.ease);
        ExpectValues(Run(value, 4), c.values, "ease " + std::to_string(static_cast<int>(c.ease)));
        EXPECT_FALSE(t.IsActive());
        EXPECT_TRUE(t.IsComplete());
    }
}

TEST_F(TweenTest, DelayWaitsThenStartsFromTheValueAtThatMoment) {
    float value = 0;
    int completions = 0;
    // The delay takes frames 1 and 2, and the start value is read only when it is over. From 2 to
    // 10 in four frames is 2 a frame; a start read at creation would give 2.5 first.
    FloatTo(value, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnComplete([&] { ++completions; });
    Frame();
    value = 2;  // changed during the delay: the tween starts from here
    Frame();
    EXPECT_EQ(value, 2);
    ExpectValues(Run(value, 4), {4, 6, 8, 10}, "after the delay");
    EXPECT_EQ(completions, 1);
    Run(value, 2);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        std::vector<float> values;
        bool completes;
    };
    // The frame that ends a loop shows that loop's end value, so restart gives 10 before 2.5.
    // Completion comes once, after the last loop, and a count of -1 never gets there.
    const Case cases[] = {
        {"restart x2", 2, LoopType::Restart, {2.5f, 5, 7.5f, 10, 2.5f, 5, 7.5f, 10}, true},
        {"yoyo x2", 2, LoopType::Yoyo, {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0}, true},
        {"yoyo forever", -1, LoopType::Yoyo, {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0, 2.5f, 5}, false},
    };
    for (const Case& c : cases) {
        float value = 0;
        int completions = 0;
        Tween t = FloatTo(value, 10, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
        ExpectValues(Run(value, static_cast<int>(c.values.size())), c.values, c.name);
        EXPECT_EQ(completions, c.completes ? 1 : 0) << c.name;
        EXPECT_EQ(t.IsActive(), !c.completes) << c.name;
        // The endless tween still points at value, which goes out of scope here, so it must be
        // gone before the next frame.
        t.Kill();
    }
}

TEST_F(TweenTest, SequencePlaysAppendJoinIntervalCallbackAndInsertOnTime) {
    float a = 0, b = 0, c = 0, d = 0;
    std::vector<std::string> log;
    auto mark = [&](const std::string& what) { log.push_back(what + "@" + std::to_string(Engine::Time::FrameCount())); };
    Sequence s = Sequence::Create();
    // Append starts at the current end, and Join alongside the tween appended before it: a runs 0
    // to 0.5 s, b 0 to 1 s. The interval moves the end to 1.5 s, where the callback and the start
    // of c sit. Insert takes an absolute time, so d runs 0.75 to 1.25 s without moving the end,
    // and the whole lasts 2 s.
    s.Append(FloatTo(a, 1, 0.5f).SetEase(Ease::Linear).OnComplete([&] { mark("a"); }))
        .Join(FloatTo(b, 1, 1).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .AppendCallback([&] { mark("callback"); })
        .Append(FloatTo(c, 1, 0.5f).SetEase(Ease::Linear))
        .Insert(0.75f, FloatTo(d, 1, 0.5f).SetEase(Ease::Linear))
        .OnComplete([&] { mark("sequence"); });
    EXPECT_NEAR(s.Duration(), 2, 1e-6);

    struct Expect {
        float a, b, c, d;
    };
    const Expect frames[] = {
        {0.5f, 0.25f, 0, 0}, {1, 0.5f, 0, 0},    {1, 0.75f, 0, 0}, {1, 1, 0, 0.5f},
        {1, 1, 0, 1},        {1, 1, 0, 1},       {1, 1, 0.5f, 1},  {1, 1, 1, 1},
    };
    for (int i = 0; i < 8; ++i) {
        Frame();
        EXPECT_NEAR(a, frames[i].a, 1e-5f) << "frame " << i + 1;
        EXPECT_NEAR(b, frames[i].b, 1e-5f) << "frame " << i + 1;
        EXPECT_NEAR(c, frames[i].c, 1e-5f) << "frame " << i + 1;
        EXPECT_NEAR(d, frames[i].d, 1e-5f) << "frame " << i + 1;
    }
    EXPECT_EQ(log, (std::vector<std::string>{"a@2", "callback@6", "sequence@8"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, ATweenInASequenceStartsWhereThePreviousOneOnTheSamePropertyEnded) {
    float scale = 0.5f;
    Sequence s = Sequence::Create();
    // Both tweens are built while scale is 0.5, but the second reads its start when its turn
    // comes: from 1.05, frame 3 gives 1.025 and not 0.75.
    s.Append(FloatTo(scale, 1.05f, 0.5f).SetEase(Ease::Linear)).Append(FloatTo(scale, 1, 0.5f).SetEase(Ease::Linear));
    ExpectValues(Run(scale, 4), {0.775f, 1.05f, 1.025f, 1}, "chained");
}

TEST_F(TweenTest, SequenceLoopsRestartFromTheFirstValuesOrPlayBackwards) {
    // 0 -> 10 over 0.5 s, a callback, then -> 0 over 0.25 s (starting from 10): 0.75 s a loop, two loops.
    struct Case {
        const char* name;
        LoopType type;
        std::vector<float> values;
        std::vector<int> callbackFrames;
    };
    // The callback sits at 0.5 s, so restart meets it in frame 2 and again at 0.75 + 0.5 = 1.25 s,
    // frame 5. Yoyo's second loop runs from 0.75 s back to 0: frame 4 is at 0.5 s with value 10,
    // frame 5 at 0.25 s with value 5.
    const Case cases[] = {
        {"restart", LoopType::Restart, {5, 10, 0, 5, 10, 0}, {2, 5}},
        {"yoyo", LoopType::Yoyo, {5, 10, 0, 10, 5, 0}, {2}},  // callbacks run going forward only
    };
    for (const Case& c : cases) {
        float value = 0;
        std::vector<int> calls;
        // Both rows share the fixture's runtime, so frames are counted from the start of the row.
        const auto first = Engine::Time::FrameCount();
        Sequence s = Sequence::Create();
        s.Append(FloatTo(value, 10, 0.5f).SetEase(Ease::Linear))
            .AppendCallback([&] { calls.push_back(static_cast<int>(Engine::Time::FrameCount() - first)); })
            .Append(FloatTo(value, 0, 0.25f).SetEase(Ease::Linear))
            .SetLoops(2, c.type);
        ExpectValues(Run(value, 6), c.values, c.name);
        EXPECT_EQ(calls, c.callbackFrames) << c.name;
        EXPECT_TRUE(s.IsComplete()) << c.name;
    }
}

TEST_F(TweenTest, KillStopsWithoutCompletingUnlessAskedTo) {
    float value = 0;
    int completions = 0;
    Tween t = FloatTo(value, 10, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    Run(value, 2);
    // A plain Kill leaves the value where it was, at 5 after half the way, and the handle then
    // reports neither active nor complete.
    t.Kill();
    Run(value, 4);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(t.IsComplete());

    Tween u = FloatTo(value, 20, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    Frame();
    // Kill(true) writes the end value and calls OnComplete within the call, with no frame needed.
    u.Kill(true);
    EXPECT_EQ(value, 20);
    EXPECT_EQ(completions, 1);
    u.Kill(true);  // already over
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, CompletingASequenceByKillRunsWhatItPassesOnce) {
    float a = 0, b = 0;
    std::vector<std::string> log;
    Sequence s = Sequence::Create();
    s.Append(FloatTo(a, 1, 1))
        .AppendCallback([&] { log.push_back("callback"); })
        .Append(FloatTo(b, 1, 1).SetDelay(0.5f).OnComplete([&] { log.push_back("b"); }))
        .OnComplete([&] { log.push_back("sequence"); });
    // A nested tween's delay counts towards the sequence: 1 + 0.5 + 1 = 2.5 s.
    EXPECT_NEAR(s.Duration(), 2.5, 1e-6);
    Frame();
    s.Kill(true);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"callback", "b", "sequence"}));
    // Three more seconds, longer than the whole sequence, would expose a callback that runs a
    // second time.
    Run(a, 12);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(TweenTest, KillByTargetTakesItsTweensAndTheSequencesHoldingThem) {
    auto* object = Engine::CreateObject("panel");
    auto* group = object->AddComponent<Engine::CanvasGroup>();
    float other = 0, inSequence = 0;
    int completions = 0;
    Tweens::Fade(group, 0, 1).OnComplete([&] { ++completions; });
    Tweens::To<float>([group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); }, 0.5f, 1, group);
    Sequence s = Sequence::Create();
    s.Append(FloatTo(inSequence, 1, 1)).Append(Tweens::Fade(group, 1, 1));
    Tween untouched = FloatTo(other, 1, 1);
    Frame();
    EXPECT_TRUE(Tweens::IsTweening(group));
    // The three are the fade, the custom tween given group as its target, and the sequence, which
    // counts as one. The sequence goes as a whole although its fade on group has not started yet.
    EXPECT_EQ(Tweens::Kill(group), 3);
    EXPECT_FALSE(Tweens::IsTweening(group));
    EXPECT_FALSE(s.IsActive());
    Run(other, 4);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(other, 1);
    EXPECT_TRUE(untouched.IsComplete());
}

TEST_F(TweenTest, AZeroLengthTweenCompletesAtTheNextUpdate) {
    float value = 3;
    int completions = 0;
    Tween t = FloatTo(value, 7, 0).OnComplete([&] { ++completions; });
    EXPECT_EQ(value, 3);
    EXPECT_EQ(completions, 0);
    Frame();
    EXPECT_EQ(value, 7);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(t.IsComplete());
    // Looping forever does not make it spin.
    FloatTo(value, 9, 0).SetLoops(-1).OnComplete([&] { ++completions; });
    Frame();
    EXPECT_EQ(value, 9);
    EXPECT_EQ(completions, 2);
    // An empty sequence too.
    Sequence::Create().OnComplete([&] { ++completions; });
    Frame();
    EXPECT_EQ(completions, 3);
}

TEST_F(TweenTest, TwoTweensOnOnePropertyWriteInCreationOrder) {
    float value = 0;
    Tween first = FloatTo(value, 10, 1).SetEase(Ease::Linear);
    Tween second = FloatTo(value, 20, 1).SetEase(Ease::Linear);
    Frame();
    // The first writes 2.5; the second starts from that and writes last.
    EXPECT_NEAR(value, 2.5f + (20 - 2.5f) * 0.25f, 1e-5f);
    Frame();
    EXPECT_NEAR(value, 2.5f + (20 - 2.5f) * 0.5f, 1e-5f);
    EXPECT_EQ(writes, 4);
    second.Kill();
    Frame();
    EXPECT_NEAR(value, 7.5f, 1e-5f);  // the first goes on from its own start
    EXPECT_TRUE(first.IsActive());
}

TEST_F(TweenTest, ATweenCreatedInACompletionStartsAtTheNextUpdate) {
    float value = 0;
    // The new tween is not advanced in the update that creates it, or frame 1 would end at 0.5
    // instead of 1.
    FloatTo(value, 1, 0.25f).SetEase(Ease::Linear).OnComplete([&] { FloatTo(value, 0, 0.5f).SetEase(Ease::Linear); });
    ExpectValues(Run(value, 3), {1, 0.5f, 0}, "chained by completion");
}

TEST_F(TweenTest, ATweenOnADestroyedTargetStopsSilently) {
    auto* object = Engine::CreateObject("panel");
    auto* group = object->AddComponent<Engine::CanvasGroup>();
    int completions = 0;
    Tween t = Tweens::Fade(group, 0, 1).OnComplete([&] { ++completions; });
    Frame();
    Engine::Destroy(object);
    for (int i = 0; i < 6; ++i) Frame();  // the group's memory is gone after the first of these
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, TweensFollowGameTime) {
    float value = 0;
    FloatTo(value, 10, 1).SetEase(Ease::Linear);
    // A step during a pause leaves the tween at 0, and the paused time is not made up later.
    runtime.SetPaused(true);
    Frame();
    EXPECT_EQ(value, 0);
    runtime.SetPaused(false);
    Frame(2.0f);  // one frame counts at most a third of a second
    EXPECT_NEAR(value, 10.0f / 3, 1e-4f);
}

// A plain TEST, because the fixture's runtime would live to the end of the test and here one has
// to end early.
TEST(TweenRuntime, TweensOfAFinishedRuntimeAreGone) {
    float value = 0;
    {
        Engine::Runtime runtime;
        Tweens::To<float>([&] { return value; }, [&](float v) { value = v; }, 1, 1);
        runtime.Step(0.25f);
    }
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    Engine::Runtime runtime;
    runtime.Step(0.25f);
    // 0.4375 is the default OutQuad after one quarter in the first runtime; a tween that had
    // carried over would now stand at 0.75.
    EXPECT_NEAR(value, 0.4375f, 1e-5f);
}

}  // namespace
