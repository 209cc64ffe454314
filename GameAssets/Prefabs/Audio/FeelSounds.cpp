/*
 * Describes each cue as a single tone that glides from a start to an end frequency under an
 * attack, hold and decay envelope, and lets Synth render it under a name. The functions are
 * independent and keep no state; fields they leave out keep the defaults of ToneSpec.
 */
#include "GameAssets/Prefabs/Audio/FeelSounds.h"

#include "Engine/Audio/Synth.h"

using engine::Synth;
using engine::ToneSpec;
using engine::Waveform;

// Rises exactly one octave, from 196 to 392.
std::shared_ptr<const engine::AudioClip> FeelSounds::WaveStart() {
    ToneSpec t;
    t.Shape = Waveform::Square;
    t.StartFrequency = 196.f;
    t.EndFrequency = 392.f;
    t.Duration = 0.55f;
    t.Gain = 0.5f;
    t.Envelope = {.Attack = 0.01f, .Hold = 0.2f, .Decay = 0.12f};
    return Synth::Tone("wave_start", t);
}

std::shared_ptr<const engine::AudioClip> FeelSounds::WaveCleared() {
    ToneSpec t;
    t.Shape = Waveform::Triangle;
    t.StartFrequency = 660.f;
    t.EndFrequency = 1320.f;
    t.Duration = 0.5f;
    t.Gain = 0.7f;
    // The tremolo makes the rising tone shimmer by pulsing its loudness, not its pitch.
    t.Envelope = {.Attack = 0.005f, .Hold = 0.15f, .Decay = 0.12f, .TremoloRate = 12.f, .TremoloDepth = 0.4f};
    return Synth::Tone("wave_cleared", t);
}

// One falling sweep; a longer wail needs the clip to be played repeatedly.
std::shared_ptr<const engine::AudioClip> FeelSounds::FenceSiren() {
    ToneSpec t;
    t.Shape = Waveform::Saw;
    t.StartFrequency = 900.f;
    t.EndFrequency = 520.f;
    t.Duration = 0.6f;
    t.Gain = 0.45f;
    t.Envelope = {.Attack = 0.01f, .Hold = 0.35f, .Decay = 0.1f, .TremoloRate = 9.f, .TremoloDepth = 0.5f};
    return Synth::Tone("fence_siren", t);
}

// Low, short and almost without hold, so it reads as a thump rather than a note.
std::shared_ptr<const engine::AudioClip> FeelSounds::Heartbeat() {
    ToneSpec t;
    t.StartFrequency = 70.f;
    t.EndFrequency = 42.f;
    t.Duration = 0.22f;
    t.Gain = 0.9f;
    t.Envelope = {.Attack = 0.004f, .Hold = 0.02f, .Decay = 0.06f};
    return Synth::Tone("heartbeat", t);
}

std::shared_ptr<const engine::AudioClip> FeelSounds::HeroDown() {
    ToneSpec t;
    t.Shape = Waveform::Saw;
    t.StartFrequency = 260.f;
    t.EndFrequency = 55.f;
    t.Duration = 1.1f;
    t.Gain = 0.55f;
    t.Envelope = {.Attack = 0.01f, .Hold = 0.3f, .Decay = 0.35f};
    return Synth::Tone("hero_down", t);
}

// Climbs to about three times the start frequency, an octave and a fifth, with a slight vibrato.
std::shared_ptr<const engine::AudioClip> FeelSounds::HighScore() {
    ToneSpec t;
    t.Shape = Waveform::Triangle;
    t.StartFrequency = 523.f;
    t.EndFrequency = 1568.f;
    t.Duration = 0.8f;
    t.Gain = 0.7f;
    t.Envelope = {.Attack = 0.01f, .Hold = 0.4f, .Decay = 0.2f};
    t.VibratoDepth = 0.02f;
    t.VibratoRate = 7.f;
    return Synth::Tone("high_score", t);
}

// The small drop from 180 to 130 keeps it a dull buzz.
std::shared_ptr<const engine::AudioClip> FeelSounds::Denied() {
    ToneSpec t;
    t.Shape = Waveform::Square;
    t.StartFrequency = 180.f;
    t.EndFrequency = 130.f;
    t.Duration = 0.2f;
    t.Gain = 0.45f;
    t.Envelope = {.Attack = 0.004f, .Hold = 0.08f, .Decay = 0.05f};
    return Synth::Tone("denied", t);
}
