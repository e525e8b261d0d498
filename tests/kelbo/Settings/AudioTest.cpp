// Music on two alternating sources and interface sounds, under the player's settings.
#include <gtest/gtest.h>

#include <vector>

#include "Kelbo/AudioSource/Audio.h"
#include "Kelbo/AudioSource/Music.h"
#include "Kelbo/AudioSource/MusicLauncher.h"
#include "Kelbo/Settings/GameSettings.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/Runtime.h"

namespace {

using Engine::AudioClip;
using Engine::AudioSource;
using Kelbo::AudioSource::Audio;
using Kelbo::AudioSource::DataAudioClipTypeSound;
using Kelbo::AudioSource::Music;
using Kelbo::AudioSource::SoundType;
using Kelbo::Settings::GameSettings;
using Kelbo::Settings::GameSettingsData;

constexpr float TrackLength = 10;
constexpr float EndingTime = 8;  // the last 2 s overlap the next loop
// A quarter of a second has an exact float value, so positions add up without rounding. It also
// serves as the tolerance where an event may fall anywhere within a frame.
constexpr float Frame = 0.25f;

// SetUp makes the settings, the music and the sound source but leaves out the Audio component, so
// a test can load the settings before or after it exists.
class AudioScene : public ::testing::Test {
protected:
    void SetUp() override {
        // The settings singleton is static and outlives a test, so it is cleared both before and
        // after.
        GameSettings::ResetForTests();
        AudioClip::SetLength("track", TrackLength);
        settings = runtime.CreateObject("settings")->AddComponent<GameSettings>();
        Engine::GameObject* musicObject = runtime.CreateObject("music");
        // Both sources hold the same track, so one can finish its tail while the other has already
        // begun the next loop.
        first = musicObject->AddComponent<AudioSource>(AudioClip::Named("track"), true);
        second = musicObject->AddComponent<AudioSource>(AudioClip::Named("track"), true);
        music = musicObject->AddComponent<Music>(first, second, EndingTime);
        sound = runtime.CreateObject("sound")->AddComponent<AudioSource>();
    }
    void TearDown() override {
        AudioClip::ClearLengths();
        GameSettings::ResetForTests();
    }
    Audio* AddAudio(std::vector<DataAudioClipTypeSound> sounds = {}) {
        return runtime.CreateObject("audio")->AddComponent<Audio>(music, sound, std::move(sounds));
    }
    // IsInitialized has to be true, or Init would take the defaults instead of the switches given
    // here.
    static GameSettingsData Saved(bool musicOn, bool soundOn) {
        GameSettingsData data;
        data.IsInitialized = true;
        data.IsMusicOn = musicOn;
        data.IsSoundOn = soundOn;
        data.Langauge = 10;
        return data;
    }
    // Steps until the pred holds (at most `limit` frames); false when it never did.
    template <class Pred>
    bool StepUntil(Pred pred, int limit = 400) {
        // Steps before it tests, so at least one frame runs even if the pred already holds. The
        // default limit covers 400 * 0.25 = 100 simulated seconds, several loops of the track.
        for (int i = 0; i < limit; ++i) {
            runtime.Step(Frame);
            if (pred()) return true;
        }
        return false;
    }

    Engine::Runtime runtime;
    GameSettings* settings = nullptr;
    AudioSource* first = nullptr;
    AudioSource* second = nullptr;
    AudioSource* sound = nullptr;
    Music* music = nullptr;
};

TEST_F(AudioScene, TrackLoopsOnTwoSourcesWithTheTailOverlappingTheNextStart) {
    settings->Init(Saved(true, true));
    Audio* audio = AddAudio();
    EXPECT_TRUE(audio->IsPlayMusic());
    runtime.Step(Frame);
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_FALSE(second->IsPlaying());

    // The change comes once the first source reaches 8 s, about 32 frames after the start.
    ASSERT_TRUE(StepUntil([&] { return music->ActiveSource() == second; }));
    EXPECT_GE(first->Position(), EndingTime);
    EXPECT_TRUE(first->IsPlaying());  // its tail goes on
    EXPECT_TRUE(second->IsPlaying());
    // StepUntil returns on the very frame of the change, so the new source has started but not yet
    // moved.
    EXPECT_EQ(second->Position(), 0);

    // Both sound until the old source's tail has run out, then it is stopped.
    ASSERT_TRUE(StepUntil([&] { return !first->IsPlaying(); }));
    // The tail lasts 10 - 8 = 2 s, so the new source stands at about 2 s when the old one ends,
    // give or take a frame.
    EXPECT_NEAR(second->Position(), TrackLength - EndingTime, Frame);
    EXPECT_EQ(music->InactiveSource(), first);

    // The roles swap back, which shows that the loop goes on beyond the first change.
    ASSERT_TRUE(StepUntil([&] { return music->ActiveSource() == first; }));
    EXPECT_GE(second->Position(), EndingTime);
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_TRUE(audio->IsPlayingMusic());
}

TEST_F(AudioScene, MusicOffStopsBothAtOnceAndOnResumesWhereItWas) {
    settings->Init(Saved(true, true));
    Audio* audio = AddAudio();
    // One second into the second source lies inside the 2 s overlap, so both sources are playing
    // when the music is switched off.
    ASSERT_TRUE(StepUntil([&] { return music->ActiveSource() == second && second->Position() >= 1.0f; }));
    ASSERT_TRUE(first->IsPlaying());  // in the overlap
    const float reached = second->Position();

    audio->SetActiveMusic(false);
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_FALSE(second->IsPlaying());
    EXPECT_FALSE(settings->IsMusicOn);
    // Twenty frames are 5 s, long enough to show that stepping does not bring the music back.
    EXPECT_FALSE(StepUntil([&] { return first->IsPlaying() || second->IsPlaying(); }, 20));

    audio->SetActiveMusic(true);
    EXPECT_TRUE(settings->IsMusicOn);
    EXPECT_TRUE(second->IsPlaying());
    // The active source goes on from where it stopped. The tail of the other one is dropped, as
    // the next check shows.
    EXPECT_FLOAT_EQ(second->Position(), reached);
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_EQ(settings->GetData().IsMusicOn, true);
}

TEST_F(AudioScene, RestartBeginsTheTrackAgain) {
    settings->Init(Saved(true, true));
    Audio* audio = AddAudio();
    // Three seconds is well before the change at 8 s, so the first source is still the active one.
    StepUntil([&] { return first->Position() >= 3; });
    audio->RestartMusic();
    // The restart only stops the music; the next frame starts it. A position of at most one frame
    // then proves that it began anew instead of going on from 3 s.
    EXPECT_FALSE(audio->IsPlayingMusic());
    runtime.Step(Frame);
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_LE(first->Position(), Frame);
}

TEST_F(AudioScene, SettingsLoadedLaterAreAppliedThenAndSavedSwitchesHold) {
    Audio* audio = AddAudio();  // before the save is read
    // Without loaded settings the music stays silent for these four frames, one second in all.
    EXPECT_FALSE(StepUntil([&] { return first->IsPlaying(); }, 4));
    settings->Init(Saved(false, true));
    EXPECT_FALSE(StepUntil([&] { return first->IsPlaying(); }, 4));
    EXPECT_FALSE(audio->IsPlayMusic());
    EXPECT_TRUE(audio->IsPlaySound());

    settings->Init(Saved(true, true));  // applied once only
    EXPECT_FALSE(audio->IsPlayMusic());
}

TEST_F(AudioScene, SoundsPlayOnlyWhileSoundIsOnAndOnlyListedKinds) {
    settings->Init(Saved(true, true));
    // Kind 1 is listed twice and the first entry wins, so "click" is expected and never "other".
    Audio* audio = AddAudio({{AudioClip{"click", 0.1f}, SoundType{1}},
                             {AudioClip{}, SoundType{2}},
                             {AudioClip{"other", 0.1f}, SoundType{1}}});
    audio->PlaySound(SoundType{1});
    EXPECT_EQ(sound->LastOneShot(), "click");
    audio->PlaySound(SoundType{2});  // listed without a clip
    audio->PlaySound(SoundType{3});  // not listed
    // The count stays at 1: neither the empty clip nor the unlisted kind reached the source, and
    // neither raised an error.
    EXPECT_EQ(sound->OneShotCount(), 1);

    audio->SetActiveSound(false);
    EXPECT_FALSE(settings->IsSoundOn);
    // The clip overload must obey the switch as well as the one that takes a kind.
    audio->PlaySound(AudioClip{"tap", 0.1f});
    audio->PlaySound(SoundType{1});
    EXPECT_EQ(sound->OneShotCount(), 1);
    audio->SetActiveSound(true);
    audio->PlaySound(AudioClip{"tap", 0.1f});
    EXPECT_EQ(sound->LastOneShot(), "tap");
}

TEST_F(AudioScene, LauncherStartsMusicThatIsNotPlaying) {
    settings->Init(Saved(true, true));
    Audio* audio = AddAudio();
    // The setting is on, but no frame has run, so nothing plays yet. That makes the launcher the
    // only cause of the start below.
    EXPECT_FALSE(audio->IsPlayingMusic());
    runtime.CreateObject("launcher")->AddComponent<Kelbo::AudioSource::MusicLauncher>();
    EXPECT_TRUE(audio->IsPlayingMusic());
}

}  // namespace
