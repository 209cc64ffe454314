#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Component.h"

#include <memory>

namespace engine {

// Plays one clip at a time; playing lasts the clip's length of scaled time.
class AudioSource : public Component {
public:
    void SetClip(std::shared_ptr<AudioClip> clip) { _clip = std::move(clip); }
    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    void Play();
    void Stop() { _remaining = 0.f; }
    bool IsPlaying() const { return _remaining > 0.f; }
    int PlayCount() const { return _playCount; }

    void Update() override;

private:
    std::shared_ptr<AudioClip> _clip;
    float _remaining = 0.f;
    int _playCount = 0;
};

}  // namespace engine
