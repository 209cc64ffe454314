/*
 * Builds each effect by layering noise bursts and gliding tones on a local SynthTrack, then has
 * the track finish them as one named clip. The first argument of a layer is its start time, so
 * layers at 0 sound together and later ones form echoes or second notes. Noise gets its colour
 * from a low-pass that closes over the layer's length, and its fixed seed differs from layer to
 * layer. Designated initialisers must follow the order in which the fields are declared, so new
 * ones have to be slotted in accordingly.
 */
#include "GameAssets/Prefabs/Audio/GameSounds.h"

#include <cstdint>
#include <string>

using engine::AudioClip;
using engine::Envelope;
using engine::SynthTrack;
using engine::Waveform;

namespace {
// The envelope for percussive layers: a near-instant attack, then straight into the decay, with
// Hold left at its default. Decay comes first because each caller picks its own, while few change
// the attack.
Envelope Hit(float decay, float attack = 0.001f) {
    return Envelope{.Attack = attack, .Decay = decay};
}
}  // namespace

// The noise gives the crack and the two falling tones give it body. Both tones are over by 0.15,
// so the last part of the 0.22 is noise alone.
std::shared_ptr<const AudioClip> GameSounds::PistolShot() {
    SynthTrack track;
    track.Noise(0.f, {.Duration = 0.22f,
                      .Gain = 1.f,
                      .Envelope = Hit(0.035f),
                      .LowPassStart = 7000.f,
                      .LowPassEnd = 1500.f,
                      .Seed = 11u});
    track.Tone(0.f, {.Shape = Waveform::Square,
                     .StartFrequency = 190.f,
                     .EndFrequency = 60.f,
                     .Duration = 0.09f,
                     .Gain = 0.45f,
                     .Envelope = Hit(0.025f)});
    track.Tone(0.f, {.StartFrequency = 130.f,
                     .EndFrequency = 50.f,
                     .Duration = 0.15f,
                     .Gain = 0.6f,
                     .Envelope = Hit(0.04f)});
    return track.Finish("pistol_shot");
}

// Starts brighter than the pistol, with the low-pass at 10000 instead of 7000.
std::shared_ptr<const AudioClip> GameSounds::RifleShot() {
    SynthTrack track;
    track.Noise(0.f, {.Duration = 0.28f,
                      .Gain = 1.f,
                      .Envelope = Hit(0.045f),
                      .LowPassStart = 10000.f,
                      .LowPassEnd = 2200.f,
                      .Seed = 23u});
    track.Tone(0.f, {.Shape = Waveform::Saw,
                     .StartFrequency = 260.f,
                     .EndFrequency = 80.f,
                     .Duration = 0.1f,
                     .Gain = 0.35f,
                     .Envelope = Hit(0.03f)});
    // A quiet, muffled tail: it begins 0.02 late with a softer attack and runs to 0.32, past the
    // end of the main burst at 0.28.
    track.Noise(0.02f, {.Duration = 0.3f,
                        .Gain = 0.3f,
                        .Envelope = Hit(0.1f, 0.01f),
                        .LowPassStart = 1500.f,
                        .LowPassEnd = 400.f,
                        .Seed = 29u});
    return track.Finish("rifle_shot");
}

// Longer and darker than the other two guns, with a deep tone from 95 down to 38 for weight.
std::shared_ptr<const AudioClip> GameSounds::ShotgunShot() {
    SynthTrack track;
    track.Noise(0.f, {.Duration = 0.5f,
                      .Gain = 1.f,
                      .Envelope = Hit(0.08f),
                      .LowPassStart = 5500.f,
                      .LowPassEnd = 700.f,
                      .Seed = 31u});
    // Coming only 0.012 after the first burst, this one is heard as a thickening of the same shot
    // and not as a second one.
    track.Noise(0.012f, {.Duration = 0.35f,
                         .Gain = 0.6f,
                         .Envelope = Hit(0.06f),
                         .LowPassStart = 3000.f,
                         .LowPassEnd = 500.f,
                         .Seed = 37u});
    track.Tone(0.f, {.StartFrequency = 95.f,
                     .EndFrequency = 38.f,
                     .Duration = 0.3f,
                     .Gain = 0.8f,
                     .Envelope = Hit(0.09f)});
    return track.Finish("shotgun_shot");
}

// The main noise swells in and is held instead of striking at once, and the tone climbs from 110
// to 320 where the gunshots fall, which suggests something speeding away.
std::shared_ptr<const AudioClip> GameSounds::RocketLaunch() {
    SynthTrack track;
    track.Noise(0.f, {.Duration = 0.9f,
                      .Gain = 0.9f,
                      .Envelope = {.Attack = 0.04f, .Hold = 0.25f, .Decay = 0.25f},
                      .LowPassStart = 2500.f,
                      .LowPassEnd = 700.f,
                      .Seed = 41u});
    track.Tone(0.f, {.Shape = Waveform::Saw,
                     .StartFrequency = 110.f,
                     .EndFrequency = 320.f,
                     .Duration = 0.7f,
                     .Gain = 0.25f,
                     .Envelope = {.Attack = 0.05f, .Hold = 0.2f, .Decay = 0.2f}});
    // The other two layers fade in, so this burst of 0.08 supplies the sharp start.
    track.Noise(0.f, {.Duration = 0.08f,
                      .Gain = 0.6f,
                      .Envelope = Hit(0.02f),
                      .LowPassStart = 8000.f,
                      .LowPassEnd = 3000.f,
                      .Seed = 43u});
    return track.Finish("rocket_launch");
}

// The low-pass closes from 3200 to 180 over 1.4, so the blast turns into a rumble, with a tone
// sinking to 28 beneath it.
std::shared_ptr<const AudioClip> GameSounds::Explosion() {
    SynthTrack track;
    track.Noise(0.f, {.Duration = 1.4f,
                      .Gain = 1.f,
                      .Envelope = Hit(0.32f, 0.004f),
                      .LowPassStart = 3200.f,
                      .LowPassEnd = 180.f,
                      .Seed = 53u});
    track.Tone(0.f, {.StartFrequency = 75.f,
                     .EndFrequency = 28.f,
                     .Duration = 1.f,
                     .Gain = 0.9f,
                     .Envelope = Hit(0.28f, 0.004f)});
    // The deep, fast tremolo chops this bright noise into a crackle of debris. It starts 0.08 late
    // so as not to blur the first impact.
    track.Noise(0.08f,
                {.Duration = 0.6f,
                 .Gain = 0.22f,
                 .Envelope = {.Attack = 0.01f, .Decay = 0.18f, .TremoloRate = 31.f, .TremoloDepth = 0.8f},
                 .LowPassStart = 7000.f,
                 .LowPassEnd = 3000.f,
                 .Seed = 59u});
    return track.Finish("explosion");
}

// Kept short and soft at the top, since the low-pass starts at 3200, so that it sits below the
// sound of the shot itself.
std::shared_ptr<const AudioClip> GameSounds::BulletHit() {
    SynthTrack track;
    track.Noise(0.f, {.Duration = 0.14f,
                      .Gain = 0.8f,
                      .Envelope = Hit(0.025f),
                      .LowPassStart = 3200.f,
                      .LowPassEnd = 800.f,
                      .Seed = 61u});
    track.Tone(0.f, {.StartFrequency = 230.f,
                     .EndFrequency = 90.f,
                     .Duration = 0.1f,
                     .Gain = 0.6f,
                     .Envelope = Hit(0.03f)});
    return track.Finish("bullet_hit");
}

std::shared_ptr<const AudioClip> GameSounds::ZombieGrowl(int variant) {
    // Folds any number into 0 to 3. The remainder of a negative number is negative in C++, hence
    // the added 4: -1 gives 3, and 5 gives 1.
    const float v = static_cast<float>(((variant % 4) + 4) % 4);
    // Pitch, hold, tremolo, length and noise seed all follow v, so the four growls differ in more
    // than pitch. Variant 2 starts at 104, lasts 1.3 and uses seed 73.
    const float base = 82.f + 11.f * v;
    const Envelope voice{.Attack = 0.12f,
                         .Hold = 0.35f + 0.05f * v,
                         .Decay = 0.22f,
                         .TremoloRate = 19.f + 3.f * v,
                         .TremoloDepth = 0.45f};
    const float duration = 1.1f + 0.1f * v;
    SynthTrack track;
    track.Tone(0.f, {.Shape = Waveform::Saw,
                     .StartFrequency = base,
                     .EndFrequency = base * 0.75f,
                     .Duration = duration,
                     .Gain = 0.8f,
                     .Envelope = voice,
                     .VibratoDepth = 0.06f,
                     .VibratoRate = 5.f + v});
    // Starts an octave under the main voice and shares its envelope, so the two swell and flutter
    // as one throat.
    track.Tone(0.f, {.Shape = Waveform::Square,
                     .StartFrequency = base * 0.5f,
                     .EndFrequency = base * 0.4f,
                     .Duration = duration,
                     .Gain = 0.2f,
                     .Envelope = voice});
    track.Noise(0.f, {.Duration = duration,
                      .Gain = 0.35f,
                      .Envelope = voice,
                      .LowPassStart = 900.f,
                      .LowPassEnd = 500.f,
                      .Seed = 71u + static_cast<std::uint32_t>(v)});
    // The name uses the folded number, so variants 1 and 5 give the same clip under the same name.
    return track.Finish("zombie_growl_" + std::to_string(static_cast<int>(v)), 0.8f);
}

// Two notes a fifth apart, 660 and then 990. The second starts at 0.07, before the first ends at
// 0.08, so no gap is heard between them.
std::shared_ptr<const AudioClip> GameSounds::PickUp() {
    SynthTrack track;
    track.Tone(0.f, {.Shape = Waveform::Triangle,
                     .StartFrequency = 660.f,
                     .EndFrequency = 660.f,
                     .Duration = 0.08f,
                     .Gain = 0.7f,
                     .Envelope = Hit(0.05f)});
    track.Tone(0.07f, {.Shape = Waveform::Triangle,
                       .StartFrequency = 990.f,
                       .EndFrequency = 1040.f,
                       .Duration = 0.16f,
                       .Gain = 0.8f,
                       .Envelope = Hit(0.07f)});
    return track.Finish("pick_up", 0.7f);
}

// Built like PickUp but with square waves and steady pitches, which makes it harder and brighter.
// The step from 988 to 1319 is about a fourth, and the notes overlap by 0.01.
std::shared_ptr<const AudioClip> GameSounds::CoinPickUp() {
    SynthTrack track;
    track.Tone(0.f, {.Shape = Waveform::Square,
                     .StartFrequency = 988.f,
                     .EndFrequency = 988.f,
                     .Duration = 0.07f,
                     .Gain = 0.5f,
                     .Envelope = Hit(0.06f)});
    track.Tone(0.06f, {.Shape = Waveform::Square,
                       .StartFrequency = 1319.f,
                       .EndFrequency = 1319.f,
                       .Duration = 0.22f,
                       .Gain = 0.5f,
                       .Envelope = Hit(0.09f)});
    return track.Finish("coin_pick_up", 0.6f);
}

// Both voices rise by an octave and stay a fifth apart in range.
std::shared_ptr<const AudioClip> GameSounds::Heal() {
    SynthTrack track;
    track.Tone(0.f, {.StartFrequency = 440.f,
                     .EndFrequency = 880.f,
                     .Duration = 0.55f,
                     .Gain = 0.8f,
                     .Envelope = {.Attack = 0.03f, .Hold = 0.15f, .Decay = 0.15f},
                     .VibratoDepth = 0.015f,
                     .VibratoRate = 9.f});
    // Starts 0.1 later but is 0.1 shorter, so both voices end together at 0.55. Change one length
    // and the other needs to follow.
    track.Tone(0.1f, {.Shape = Waveform::Triangle,
                      .StartFrequency = 660.f,
                      .EndFrequency = 1320.f,
                      .Duration = 0.45f,
                      .Gain = 0.4f,
                      .Envelope = {.Attack = 0.03f, .Hold = 0.1f, .Decay = 0.12f}});
    return track.Finish("heal", 0.7f);
}

// The pitch drops to about a third while a fast vibrato of 30 roughens it, more like a cry than a
// note.
std::shared_ptr<const AudioClip> GameSounds::Hurt() {
    SynthTrack track;
    track.Tone(0.f, {.Shape = Waveform::Square,
                     .StartFrequency = 320.f,
                     .EndFrequency = 110.f,
                     .Duration = 0.32f,
                     .Gain = 0.6f,
                     .Envelope = Hit(0.1f, 0.005f),
                     .VibratoDepth = 0.04f,
                     .VibratoRate = 30.f});
    // Covers only the first 0.12 of the 0.32, marking the blow before the voice carries on alone.
    track.Noise(0.f, {.Duration = 0.12f,
                      .Gain = 0.5f,
                      .Envelope = Hit(0.04f),
                      .LowPassStart = 2500.f,
                      .LowPassEnd = 900.f,
                      .Seed = 83u});
    return track.Finish("hurt", 0.8f);
}

// Decays within a few hundredths, so quick presses in a row stay distinct.
std::shared_ptr<const AudioClip> GameSounds::ButtonClick() {
    SynthTrack track;
    track.Tone(0.f, {.StartFrequency = 1600.f,
                     .EndFrequency = 900.f,
                     .Duration = 0.05f,
                     .Gain = 0.8f,
                     .Envelope = Hit(0.012f)});
    // A tick of bright noise, less than half as long as the tone, that sharpens the very start.
    track.Noise(0.f, {.Duration = 0.02f,
                      .Gain = 0.3f,
                      .Envelope = Hit(0.004f),
                      .LowPassStart = 9000.f,
                      .LowPassEnd = 6000.f,
                      .Seed = 89u});
    return track.Finish("button_click", 0.6f);
}
