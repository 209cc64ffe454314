/*
 * Checks when an AudioSource counts as playing and what the AudioSystem tells its output. Sources
 * are created in a World, and a HeadlessBackend moves time forward without a sound device, so the
 * length of a clip alone decides when its voice ends. One test replaces the output with a recorder
 * and compares the exact sequence of calls.
 */
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Headless/HeadlessBackend.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

// An output that writes down what it was asked to do.
class RecordingOutput : public AudioOutput {
public:
    // Holds only a reference, because the world takes ownership of the output while the test still
    // has to read the log. The log must therefore outlive the output.
    explicit RecordingOutput(std::vector<std::string>& log) : _log(log) {}
    void Play(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override {
        // std::to_string prints a float with six decimals, which is why the expected lines contain
        // text such as 0.500000.
        _log.push_back("play " + std::to_string(voice) + " " + clip->Name() + " " + std::to_string(volume) +
                       (loop ? " loop" : ""));
    }
    void Stop(VoiceId voice) override { _log.push_back("stop " + std::to_string(voice)); }
    void SetVolume(VoiceId voice, float volume) override {
        _log.push_back("volume " + std::to_string(voice) + " " + std::to_string(volume));
    }

private:
    std::vector<std::string>& _log;
};

// The timing depends on the number of samples, at 44100 for one second: 0.5 s gives 22050 samples.
// Zero seconds gives an empty clip. The value 0.25 is arbitrary, since no test listens to it.
std::shared_ptr<const AudioClip> ClipOf(float seconds, std::string name = "clip") {
    return std::make_shared<const AudioClip>(
        std::move(name), std::vector<float>(static_cast<std::size_t>(seconds * 44100.f), 0.25f));
}

// Members are destroyed in reverse order: first the back end, which was built on the world, then
// the world and last the log.
class AudioTiming : public ::testing::Test {
protected:
    AudioTiming() : world(WorldConfig{.dataDirectory = ::testing::TempDir() + "/audio"}), backend(world) {}

    AudioSource& MakeSource(std::shared_ptr<const AudioClip> clip) {
        AudioSource& source = world.CreateObject("sound").AddComponent<AudioSource>();
        source.Clip = std::move(clip);
        return source;
    }

    std::vector<std::string> log;  // outlives the world, whose output writes to it until the end
    World world;
    HeadlessBackend backend;
};

// Sound runs on real time, so a paused game with time scale 0 must give the same result as normal
// speed. The 0.5 s clip is checked on both sides of its end, at 0.45 s and about 0.55 s.
TEST_F(AudioTiming, APlayedClipPlaysForItsLengthInRealTime) {
    for (const float timeScale : {1.f, 0.f}) {
        world.Time().SetTimeScale(timeScale);
        AudioSource& source = MakeSource(ClipOf(0.5f));
        EXPECT_FALSE(source.IsPlaying());
        source.Play();
        EXPECT_TRUE(source.IsPlaying());
        backend.StepSeconds(0.45f);
        EXPECT_TRUE(source.IsPlaying()) << "time scale " << timeScale;
        backend.StepSeconds(0.1f);
        EXPECT_FALSE(source.IsPlaying()) << "time scale " << timeScale;
    }
}

TEST_F(AudioTiming, TimingFollowsTheWallClockTheBackEndReports) {
    AudioSource& source = MakeSource(ClipOf(1.f));
    source.Play();
    // A frame whose game time was clamped but that took two real seconds.
    world.Step(1.f / 60.f, 2.0);
    EXPECT_FALSE(source.IsPlaying());
}

// The 0.1 s loop is still playing after 2 s, some twenty passes, and ends only through Stop.
TEST_F(AudioTiming, StopEndsAtOnceAndLoopsLastUntilStopped) {
    AudioSource& once = MakeSource(ClipOf(1.f));
    once.Play();
    backend.StepFrames(2);
    once.Stop();
    EXPECT_FALSE(once.IsPlaying());

    AudioSource& looping = MakeSource(ClipOf(0.1f));
    looping.Loop = true;
    looping.Play();
    backend.StepSeconds(2.f);
    EXPECT_TRUE(looping.IsPlaying());
    looping.Stop();
    EXPECT_FALSE(looping.IsPlaying());
}

TEST_F(AudioTiming, NothingPlaysWithoutAClipOrWhenDisabled) {
    AudioSource& empty = MakeSource(nullptr);
    empty.Play();
    EXPECT_FALSE(empty.IsPlaying());
    // A clip without samples starts no voice at all, so the count is 0 even before a frame has
    // run.
    MakeSource(ClipOf(0.f)).Play();
    EXPECT_EQ(world.Service<AudioSystem>().PlayingVoiceCount(), 0u);

    AudioSource& source = MakeSource(ClipOf(1.f));
    source.Play();
    // Deactivating the object stops its voice at once, without waiting for a frame, and Play on an
    // inactive object is ignored.
    source.gameObject().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTiming, DestroyingTheObjectStopsItsSound) {
    AudioSource& source = MakeSource(ClipOf(1.f));
    source.Play();
    world.Destroy(&source.gameObject());
    backend.StepFrame();
    EXPECT_EQ(world.Service<AudioSystem>().PlayingVoiceCount(), 0u);
}

// Each one-shot gets its own voice, so the same clip can overlap itself and the main clip.
// IsPlaying stays true until the last of them ends: the main clip after 0.2 s, the one-shots after
// 1 s.
TEST_F(AudioTiming, OneShotsOverlapAndCountAsPlaying) {
    AudioSource& source = MakeSource(ClipOf(0.2f, "main"));
    source.PlayOneShot(ClipOf(1.f, "long"));
    source.PlayOneShot(ClipOf(1.f, "long"));
    source.Play();
    EXPECT_EQ(world.Service<AudioSystem>().PlayingVoiceCount(), 3u);
    backend.StepSeconds(0.5f);
    // The main clip is over; the one-shots are not.
    EXPECT_TRUE(source.IsPlaying());
    backend.StepSeconds(0.6f);
    EXPECT_FALSE(source.IsPlaying());
}

// Voices are numbered from 1 in starting order and numbers are not reused here: restarting a stops
// voice 1 and then opens voice 3.
TEST_F(AudioTiming, TheOutputHearsEveryVoiceStartAndStop) {
    AudioSystem& audio = world.Service<AudioSystem>();
    audio.SetOutput(std::make_unique<RecordingOutput>(log));
    AudioSource& a = MakeSource(ClipOf(1.f, "a"));
    AudioSource& b = MakeSource(ClipOf(1.f, "b"));
    b.Volume = 0.5f;
    a.Play();
    b.Play();
    a.Play();  // restarts: the first voice is stopped
    b.Stop();
    EXPECT_EQ(log, (std::vector<std::string>{"play 1 a 1.000000", "play 2 b 0.500000", "stop 1",
                                             "play 3 a 1.000000", "stop 2"}));
    log.clear();
    // A new volume reaches the output with the next frame, not on assignment. Source b has no
    // voice any more, so only voice 3 is reported.
    a.Volume = 0.25f;
    backend.StepFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"volume 3 0.250000"}));
}

// All 64 voices must be accepted side by side and all must be released when their clips end.
TEST_F(AudioTiming, ManySourcesMixAtOnce) {
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 64; ++i) {
        sources.push_back(&MakeSource(ClipOf(0.3f)));
        sources.back()->Play();
    }
    EXPECT_EQ(world.Service<AudioSystem>().PlayingVoiceCount(), 64u);
    backend.StepSeconds(0.4f);
    EXPECT_EQ(world.Service<AudioSystem>().PlayingVoiceCount(), 0u);
}

}  // namespace
