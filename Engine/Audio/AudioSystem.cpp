/*
 * Keeps a table of voices with their end times and mirrors each start, stop and volume change to
 * the output, if there is one. Play enters a voice in the table and, unless it loops, in the queue
 * of ends; EndFrame removes those whose time has come. Whether a voice plays is decided by the
 * clock alone, so the output is never asked.
 */
#include "Engine/Audio/AudioSystem.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/World.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

AudioSystem::AudioSystem(World& world) : _world(world) {}

AudioSystem::~AudioSystem() {
    if (_output)
        for (const auto& [id, voice] : _voices) _output->Stop(id);
}

double AudioSystem::Now() const {
    return _world.Time().RealtimeSinceStartup();
}

const AudioSystem::Voice* AudioSystem::Find(VoiceId voice) const {
    const auto it = _voices.find(voice);
    return it == _voices.end() ? nullptr : &it->second;
}

AudioSystem::Voice* AudioSystem::Find(VoiceId voice) {
    return const_cast<Voice*>(static_cast<const AudioSystem&>(*this).Find(voice));
}

VoiceId AudioSystem::Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
    if (!clip || clip->SampleCount() == 0) return 0;
    const VoiceId id = ++_lastId;
    // Half a second of sound started at 10.0 ends at 10.5. Infinity keeps a loop playing in every
    // comparison with the clock, and out of the queue below.
    const double end = loop ? std::numeric_limits<double>::infinity() : Now() + clip->Length();
    const float clamped = std::clamp(volume, 0.f, 1.f);
    // The voice's own volume is stored without the master volume, so that SetMasterVolume can work
    // out the product afresh.
    _voices.emplace(id, Voice{clip, end, clamped});
    if (std::isfinite(end)) _ends.emplace(end, id);
    if (_output) _output->Play(id, clip, clamped * _masterVolume, loop);
    return id;
}

void AudioSystem::Stop(VoiceId voice) {
    if (_voices.erase(voice) == 0) return;
    if (_output) _output->Stop(voice);
}

bool AudioSystem::IsPlaying(VoiceId voice) const {
    const Voice* found = Find(voice);
    return found != nullptr && Now() < found->End;
}

void AudioSystem::SetVolume(VoiceId voice, float volume) {
    Voice* found = Find(voice);
    if (found == nullptr) return;
    found->Volume = std::clamp(volume, 0.f, 1.f);
    if (_output) _output->SetVolume(voice, found->Volume * _masterVolume);
}

std::size_t AudioSystem::PlayingVoiceCount() const {
    const double now = Now();
    return static_cast<std::size_t>(std::count_if(
        _voices.begin(), _voices.end(), [now](const auto& entry) { return now < entry.second.End; }));
}

void AudioSystem::SetMasterVolume(float volume) {
    _masterVolume = std::clamp(volume, 0.f, 1.f);
    if (_output)
        for (const auto& [id, voice] : _voices) _output->SetVolume(id, voice.Volume * _masterVolume);
}

// Voices already playing are not started on the new output, yet later Stop and SetVolume calls
// still pass it their ids.
void AudioSystem::SetOutput(std::unique_ptr<AudioOutput> output) {
    if (_output)
        for (const auto& [id, voice] : _voices) _output->Stop(id);
    _output = std::move(output);
}

void AudioSystem::EndFrame() {
    const double now = Now();
    while (!_ends.empty() && now >= _ends.top().first) {
        const VoiceId id = _ends.top().second;
        _ends.pop();
        // The id may be gone because the voice was stopped early. Ids are not reused, so an old
        // entry can't remove a newer voice.
        if (const auto it = _voices.find(id); it != _voices.end() && now >= it->second.End) _voices.erase(it);
    }
    if (_output) _output->Update();
}

}  // namespace engine
