/*
 * Turns a component's play, stop and volume requests into voices of the world's AudioSystem. One
 * id stands for the main clip and a list holds the one-shots; the component keeps only ids, so
 * whether something still sounds is asked of the system each time.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"

#include <algorithm>

namespace engine {

AudioSystem& AudioSource::Audio() const {
    return GetWorld().Service<AudioSystem>();
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Log::Warning("Cannot play the disabled sound source on '{}'", gameObject().Name());
        return;
    }
    AudioSystem& audio = Audio();
    // Stopped before the id is overwritten, or a looping voice would play on with nothing left to
    // stop it. An id of 0 matches no voice.
    audio.Stop(_voice);
    _voice = audio.Play(Clip, Volume, Loop);
    _appliedVolume = Volume;
}

void AudioSource::Stop() {
    // A world without an AudioSystem is accepted here, and the ids are still cleared.
    AudioSystem* audio = GetWorld().FindService<AudioSystem>();
    if (audio != nullptr) {
        audio->Stop(_voice);
        for (const VoiceId shot : _oneShots) audio->Stop(shot);
    }
    _voice = 0;
    _oneShots.clear();
}

bool AudioSource::IsPlaying() const {
    const AudioSystem* audio = GetWorld().FindService<AudioSystem>();
    if (audio == nullptr) return false;
    return audio->IsPlaying(_voice) || std::any_of(_oneShots.begin(), _oneShots.end(),
                                                   [audio](VoiceId shot) { return audio->IsPlaying(shot); });
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale) {
    if (!IsActiveAndEnabled()) {
        Log::Warning("Cannot play the disabled sound source on '{}'", gameObject().Name());
        return;
    }
    AudioSystem& audio = Audio();
    // Ended one-shots are dropped here, so the list doesn't grow with each shot ever played.
    std::erase_if(_oneShots, [&audio](VoiceId shot) { return !audio.IsPlaying(shot); });
    // The volume is fixed at the start: Update follows Volume changes for the main voice only.
    if (const VoiceId shot = audio.Play(clip, Volume * volumeScale, false)) _oneShots.push_back(shot);
}

void AudioSource::OnEnable() {
    if (PlayOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Update() {
    if (_voice == 0 || Volume == _appliedVolume) return;
    _appliedVolume = Volume;
    Audio().SetVolume(_voice, Volume);
}

}  // namespace engine
