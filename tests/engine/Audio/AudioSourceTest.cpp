// Headless sound source: play, stop, loop, position and one-shots driven by frame time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Audio/AudioSource.h"
#include "engine/Core/Runtime.h"

namespace {

using Engine::AudioClip;
using Engine::AudioSource;

// Plays a one-second clip through a headless audio source and reads its state back after a known
// amount of frame time. The fixture puts the clip's length into a static table before each test
// and empties that table afterwards, so no length leaks into the next test. Tests build a source
// on a fresh runtime, start it, advance the runtime in quarter-second steps and then check
// position, playing state and sounding one-shots.
class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override { AudioClip::SetLength("track", 1.0f); }
    void TearDown() override { AudioClip::ClearLengths(); }
    AudioSource* Make(bool loop) {
        return runtime.CreateObject("source")->AddComponent<AudioSource>(AudioClip::Named("track"), loop);
    }
    // Quarters are exact in binary floating point, so four frames land on the clip's end with no
    // rounding.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.Step(0.25f);
    }
    Engine::Runtime runtime;
};

TEST_F(AudioSourceTest, ClipLengthsComeFromTheTableOrTheDefault) {
    EXPECT_EQ(AudioClip::Named("track").length, 1.0f);
    EXPECT_EQ(AudioClip::Named("unknown").length, AudioClip::DefaultLength);
    // A length of zero reads back as the default, not as an empty clip.
    AudioClip::SetLength("track", 0);
    EXPECT_EQ(AudioClip::Named("track").length, AudioClip::DefaultLength);
}

TEST_F(AudioSourceTest, OnceThroughEndsAfterTheClipLength) {
    AudioSource* s = Make(false);
    s->Play();
    Frames(3);
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_FLOAT_EQ(s->Position(), 0.75f);
    Frames(1);
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_EQ(s->Position(), 0);
}

TEST_F(AudioSourceTest, LoopedClipWrapsAround) {
    AudioSource* s = Make(true);
    s->Play();
    // Five frames make 1.25 s; less one clip length of 1.0 that leaves 0.25.
    Frames(5);
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_FLOAT_EQ(s->Position(), 0.25f);
}

TEST_F(AudioSourceTest, PositionSetWhileStoppedIsWhereItStartsAndStopRewinds) {
    AudioSource* s = Make(false);
    s->SetPosition(0.5f);
    s->Play();
    Frames(1);
    EXPECT_FLOAT_EQ(s->Position(), 0.75f);
    s->Play();  // a playing source restarts
    EXPECT_EQ(s->Position(), 0);
    s->Stop();
    EXPECT_FALSE(s->IsPlaying());
    s->SetPosition(7);  // clamped to the clip
    EXPECT_EQ(s->Position(), 1.0f);
}

TEST_F(AudioSourceTest, NoClipPlaysNothingAndDisablingSilences) {
    AudioSource* empty = runtime.CreateObject("empty")->AddComponent<AudioSource>();
    empty->Play();
    EXPECT_FALSE(empty->IsPlaying());

    AudioSource* s = Make(true);
    s->Play();
    s->PlayOneShot(AudioClip{"click", 1});
    s->SetEnabled(false);
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_TRUE(s->ActiveOneShots().empty());
}

TEST_F(AudioSourceTest, OneShotsSoundForTheirLengthOverTheClip) {
    AudioSource* s = Make(false);
    // At 0.25 s a frame, click is over after two frames and coin after four.
    s->PlayOneShot(AudioClip{"click", 0.5f});
    s->PlayOneShot(AudioClip{"coin", 1.0f});
    EXPECT_EQ(s->ActiveOneShots(), (std::vector<std::string>{"click", "coin"}));
    EXPECT_FALSE(s->IsPlaying());
    Frames(2);
    EXPECT_EQ(s->ActiveOneShots(), std::vector<std::string>{"coin"});
    Frames(2);
    EXPECT_TRUE(s->ActiveOneShots().empty());
    // The count is of one-shots started, so it stays at 2 once both have ended.
    EXPECT_EQ(s->OneShotCount(), 2);
    EXPECT_EQ(s->LastOneShot(), "coin");
}

}  // namespace
