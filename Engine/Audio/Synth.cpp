#include "Engine/Audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace engine {
namespace {
constexpr float RATE = static_cast<float>(AudioClip::DEFAULT_SAMPLE_RATE);
constexpr float TWO_PI = 2.f * std::numbers::pi_v<float>;
// Fades at a layer's end and at the clip's end, against clicks.
constexpr float EDGE_FADE = 0.003f;

float Amplitude(const Envelope& envelope, float t, float duration) {
    float a = 1.f;
    if (t < envelope.Attack) {
        a = envelope.Attack > 0.f ? t / envelope.Attack : 1.f;
    } else if (t > envelope.Attack + envelope.Hold) {
        const float fall = t - envelope.Attack - envelope.Hold;
        a = envelope.Decay > 0.f ? std::exp(-fall / envelope.Decay) : 0.f;
    }
    if (envelope.TremoloDepth > 0.f)
        a *= 1.f - envelope.TremoloDepth * (0.5f + 0.5f * std::sin(TWO_PI * envelope.TremoloRate * t));
    const float left = duration - t;
    if (left < EDGE_FADE) a *= std::max(left, 0.f) / EDGE_FADE;
    return a;
}

float Oscillator(Waveform shape, float phase) {
    const float cycle = phase / TWO_PI - std::floor(phase / TWO_PI);
    switch (shape) {
        case Waveform::Sine:
            return std::sin(phase);
        case Waveform::Square:
            return cycle < 0.5f ? 1.f : -1.f;
        case Waveform::Saw:
            return 2.f * cycle - 1.f;
        case Waveform::Triangle:
            return 1.f - 4.f * std::abs(cycle - 0.5f);
    }
    return 0.f;
}

float Slide(float from, float to, float fraction) {
    if (from <= 0.f || to <= 0.f) return from + (to - from) * fraction;
    return from * std::pow(to / from, fraction);
}

// Pitch, loudness and filter move slowly: they are worked out every CONTROL_STEP samples and blended in
// between, which spares the per-sample powers and exponentials.
constexpr std::size_t CONTROL_STEP = 16;

template <class Fn>
class ControlRate {
public:
    explicit ControlRate(Fn fn) : _fn(std::move(fn)) {}
    float At(std::size_t sample) {
        if (sample >= _next || sample < _start) {
            _start = sample;
            _next = sample + CONTROL_STEP;
            _from = _fn(static_cast<float>(sample) / RATE);
            _to = _fn(static_cast<float>(_next) / RATE);
        }
        return _from + (_to - _from) * static_cast<float>(sample - _start) / static_cast<float>(CONTROL_STEP);
    }

private:
    Fn _fn;
    std::size_t _start = 0;
    std::size_t _next = 0;
    float _from = 0.f;
    float _to = 0.f;
};

std::vector<float> RenderTone(const ToneSpec& tone) {
    std::vector<float> out(static_cast<std::size_t>(std::max(tone.Duration, 0.f) * RATE));
    ControlRate frequency([&tone](float t) {
        float f = Slide(tone.StartFrequency, tone.EndFrequency, t / tone.Duration);
        if (tone.VibratoDepth > 0.f) f *= 1.f + tone.VibratoDepth * std::sin(TWO_PI * tone.VibratoRate * t);
        return f;
    });
    ControlRate loudness([&tone](float t) { return Amplitude(tone.Envelope, t, tone.Duration); });
    float phase = 0.f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        phase += TWO_PI * frequency.At(i) / RATE;
        if (phase >= TWO_PI * 64.f) phase -= TWO_PI * 64.f;
        out[i] = Oscillator(tone.Shape, phase) * loudness.At(i);
    }
    return out;
}

std::vector<float> RenderNoise(const NoiseSpec& noise) {
    std::vector<float> out(static_cast<std::size_t>(std::max(noise.Duration, 0.f) * RATE));
    std::uint32_t state = noise.Seed != 0u ? noise.Seed : 1u;
    float filtered = 0.f;
    ControlRate smoothing([&noise](float t) {
        const float cutoff = Slide(noise.LowPassStart, noise.LowPassEnd, t / noise.Duration);
        return 1.f - std::exp(-TWO_PI * std::clamp(cutoff, 20.f, RATE * 0.45f) / RATE);
    });
    ControlRate loudness([&noise](float t) { return Amplitude(noise.Envelope, t, noise.Duration); });
    for (std::size_t i = 0; i < out.size(); ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const float white = static_cast<float>(state) / 2147483648.f - 1.f;
        filtered += smoothing.At(i) * (white - filtered);
        out[i] = filtered * loudness.At(i);
    }
    return out;
}

// Layers added at start times, each brought to the same peak first so that gains say how loud it is.
class Track {
public:
    void Add(float start, std::vector<float> layer, float gain) {
        float peak = 0.f;
        for (const float s : layer) peak = std::max(peak, std::abs(s));
        if (peak <= 0.f) return;
        const auto offset = static_cast<std::size_t>(std::max(start, 0.f) * RATE);
        if (_samples.size() < offset + layer.size()) _samples.resize(offset + layer.size(), 0.f);
        for (std::size_t i = 0; i < layer.size(); ++i) _samples[offset + i] += layer[i] / peak * gain;
    }
    void Tone(float start, const ToneSpec& tone) { Add(start, RenderTone(tone), tone.Gain); }
    void Noise(float start, const NoiseSpec& noise) { Add(start, RenderNoise(noise), noise.Gain); }

    std::shared_ptr<const AudioClip> Finish(std::string name, float peakLevel = 0.9f) {
        float peak = 0.f;
        for (const float s : _samples) peak = std::max(peak, std::abs(s));
        if (peak > 0.f)
            for (float& s : _samples) s *= peakLevel / peak;
        return std::make_shared<const AudioClip>(std::move(name), std::move(_samples));
    }

private:
    std::vector<float> _samples;
};

Envelope Hit(float decay, float attack = 0.001f) {
    return Envelope{.Attack = attack, .Decay = decay};
}
}  // namespace

std::shared_ptr<const AudioClip> Synth::Tone(std::string name, const ToneSpec& tone) {
    Track track;
    track.Tone(0.f, tone);
    return track.Finish(std::move(name), std::clamp(tone.Gain, 0.f, 1.f));
}

std::shared_ptr<const AudioClip> Synth::Noise(std::string name, const NoiseSpec& noise) {
    Track track;
    track.Noise(0.f, noise);
    return track.Finish(std::move(name), std::clamp(noise.Gain, 0.f, 1.f));
}

std::shared_ptr<const AudioClip> Synth::PistolShot() {
    Track track;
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

std::shared_ptr<const AudioClip> Synth::RifleShot() {
    Track track;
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
    track.Noise(0.02f, {.Duration = 0.3f,
                        .Gain = 0.3f,
                        .Envelope = Hit(0.1f, 0.01f),
                        .LowPassStart = 1500.f,
                        .LowPassEnd = 400.f,
                        .Seed = 29u});
    return track.Finish("rifle_shot");
}

std::shared_ptr<const AudioClip> Synth::ShotgunShot() {
    Track track;
    track.Noise(0.f, {.Duration = 0.5f,
                      .Gain = 1.f,
                      .Envelope = Hit(0.08f),
                      .LowPassStart = 5500.f,
                      .LowPassEnd = 700.f,
                      .Seed = 31u});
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

std::shared_ptr<const AudioClip> Synth::RocketLaunch() {
    Track track;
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
    track.Noise(0.f, {.Duration = 0.08f,
                      .Gain = 0.6f,
                      .Envelope = Hit(0.02f),
                      .LowPassStart = 8000.f,
                      .LowPassEnd = 3000.f,
                      .Seed = 43u});
    return track.Finish("rocket_launch");
}

std::shared_ptr<const AudioClip> Synth::Explosion() {
    Track track;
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
    track.Noise(0.08f,
                {.Duration = 0.6f,
                 .Gain = 0.22f,
                 .Envelope = {.Attack = 0.01f, .Decay = 0.18f, .TremoloRate = 31.f, .TremoloDepth = 0.8f},
                 .LowPassStart = 7000.f,
                 .LowPassEnd = 3000.f,
                 .Seed = 59u});
    return track.Finish("explosion");
}

std::shared_ptr<const AudioClip> Synth::BulletHit() {
    Track track;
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

std::shared_ptr<const AudioClip> Synth::ZombieGrowl(int variant) {
    const float v = static_cast<float>(((variant % 4) + 4) % 4);
    const float base = 82.f + 11.f * v;
    const Envelope voice{.Attack = 0.12f,
                         .Hold = 0.35f + 0.05f * v,
                         .Decay = 0.22f,
                         .TremoloRate = 19.f + 3.f * v,
                         .TremoloDepth = 0.45f};
    const float duration = 1.1f + 0.1f * v;
    Track track;
    track.Tone(0.f, {.Shape = Waveform::Saw,
                     .StartFrequency = base,
                     .EndFrequency = base * 0.75f,
                     .Duration = duration,
                     .Gain = 0.8f,
                     .Envelope = voice,
                     .VibratoDepth = 0.06f,
                     .VibratoRate = 5.f + v});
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
    return track.Finish("zombie_growl_" + std::to_string(static_cast<int>(v)), 0.8f);
}

std::shared_ptr<const AudioClip> Synth::PickUp() {
    Track track;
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

std::shared_ptr<const AudioClip> Synth::CoinPickUp() {
    Track track;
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

std::shared_ptr<const AudioClip> Synth::Heal() {
    Track track;
    track.Tone(0.f, {.StartFrequency = 440.f,
                     .EndFrequency = 880.f,
                     .Duration = 0.55f,
                     .Gain = 0.8f,
                     .Envelope = {.Attack = 0.03f, .Hold = 0.15f, .Decay = 0.15f},
                     .VibratoDepth = 0.015f,
                     .VibratoRate = 9.f});
    track.Tone(0.1f, {.Shape = Waveform::Triangle,
                      .StartFrequency = 660.f,
                      .EndFrequency = 1320.f,
                      .Duration = 0.45f,
                      .Gain = 0.4f,
                      .Envelope = {.Attack = 0.03f, .Hold = 0.1f, .Decay = 0.12f}});
    return track.Finish("heal", 0.7f);
}

std::shared_ptr<const AudioClip> Synth::Hurt() {
    Track track;
    track.Tone(0.f, {.Shape = Waveform::Square,
                     .StartFrequency = 320.f,
                     .EndFrequency = 110.f,
                     .Duration = 0.32f,
                     .Gain = 0.6f,
                     .Envelope = Hit(0.1f, 0.005f),
                     .VibratoDepth = 0.04f,
                     .VibratoRate = 30.f});
    track.Noise(0.f, {.Duration = 0.12f,
                      .Gain = 0.5f,
                      .Envelope = Hit(0.04f),
                      .LowPassStart = 2500.f,
                      .LowPassEnd = 900.f,
                      .Seed = 83u});
    return track.Finish("hurt", 0.8f);
}

std::shared_ptr<const AudioClip> Synth::ButtonClick() {
    Track track;
    track.Tone(0.f, {.StartFrequency = 1600.f,
                     .EndFrequency = 900.f,
                     .Duration = 0.05f,
                     .Gain = 0.8f,
                     .Envelope = Hit(0.012f)});
    track.Noise(0.f, {.Duration = 0.02f,
                      .Gain = 0.3f,
                      .Envelope = Hit(0.004f),
                      .LowPassStart = 9000.f,
                      .LowPassEnd = 6000.f,
                      .Seed = 89u});
    return track.Finish("button_click", 0.6f);
}

}  // namespace engine
