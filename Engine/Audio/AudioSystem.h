#pragma once

#include "Engine/Audio/AudioOutput.h"
#include "Engine/Core/Subsystem.h"

#include <functional>
#include <memory>
#include <queue>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class AudioClip;
class World;

// Plays clips as voices that mix freely (non-positional) and knows when each one ends: a voice lasts its
// clip's length in real time from the frame it started, whatever the time scale; a looping voice lasts
// until stopped. Without an output (headless, or no sound device) the timing is the same and nothing is
// heard.
class AudioSystem : public Subsystem {
public:
    int FrameOrder() const override { return ServiceOrder::AUDIO; }
    explicit AudioSystem(World& world);
    ~AudioSystem() override;

    // 0 (and nothing plays) when the clip is missing or empty.
    VoiceId Play(const std::shared_ptr<const AudioClip>& clip, float volume = 1.f, bool loop = false);
    void Stop(VoiceId voice);
    bool IsPlaying(VoiceId voice) const;
    void SetVolume(VoiceId voice, float volume);
    std::size_t PlayingVoiceCount() const;

    float MasterVolume() const { return _masterVolume; }
    void SetMasterVolume(float volume);

    void SetOutput(std::unique_ptr<AudioOutput> output);
    AudioOutput* Output() const { return _output.get(); }

    void EndFrame() override;

private:
    struct Voice {
        std::shared_ptr<const AudioClip> Clip;
        double End;  // real time since start-up; infinite for loops
        float Volume;
    };

    double Now() const;
    const Voice* Find(VoiceId voice) const;
    Voice* Find(VoiceId voice);

    World& _world;
    std::unique_ptr<AudioOutput> _output;
    std::unordered_map<VoiceId, Voice> _voices;  // by id: every look-up takes the same time
    // The end of every voice that ends, soonest first: a frame's end looks only at the voices that ended
    // instead of walking them all. A stopped voice's entry stays until its time comes.
    std::priority_queue<std::pair<double, VoiceId>, std::vector<std::pair<double, VoiceId>>, std::greater<>>
        _ends;
    VoiceId _lastId = 0;
    float _masterVolume = 1.f;
};

}  // namespace engine
