#pragma once

#include "Engine/Audio/AudioOutput.h"
#include "Engine/Core/Component.h"

#include <memory>
#include <vector>

namespace engine {

class AudioClip;
class AudioSystem;

// Plays a clip through the world's AudioSystem (non-positional). A played clip counts as playing for its
// length in real time, also while the game's time scale is 0. Disabling or destroying the source stops it.
class AudioSource : public Component {
    // What a frame reads (the volume check, IsPlaying) comes first: it shares a cache line with the end of
    // the component's header.
    VoiceId _voice = 0;

public:
    float Volume = 1.f;

private:
    float _appliedVolume = 1.f;
    std::vector<VoiceId> _oneShots;

public:
    bool Loop = false;
    // Starts Clip whenever the source is enabled.
    bool PlayOnAwake = false;
    std::shared_ptr<const AudioClip> Clip;

    // Starts Clip from its beginning (again, if it was playing). Nothing plays without a clip.
    void Play();
    // Stops Clip and every one-shot of this source.
    void Stop();
    // Clip or a one-shot is still sounding.
    bool IsPlaying() const;
    // Plays a clip over whatever this source plays, at Volume times volumeScale.
    void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale = 1.f);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    AudioSystem& Audio() const;
};

}  // namespace engine
