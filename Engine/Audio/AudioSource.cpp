#include "Engine/Audio/AudioSource.h"

#include "Engine/Core/TimeState.h"

namespace engine {

void AudioSource::Play() {
    if (!_clip) return;
    _remaining = _clip->Length();
    ++_playCount;
}

void AudioSource::Update() {
    if (_remaining > 0.f) _remaining -= Time().DeltaTime();
}

}  // namespace engine
