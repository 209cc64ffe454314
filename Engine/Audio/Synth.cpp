/*
 * Renders tones and filtered noise as float samples and mixes them into clips. A renderer works
 * out pitch or filter and loudness at a reduced rate, multiplies the waveform by the loudness and
 * returns one layer. SynthTrack::Add scales that layer to its gain and sums it into the track at
 * its start time; Finish scales the whole mix and hands it to an AudioClip. Synth wraps these
 * steps for clips with a single layer.
 */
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
        // With Attack 0.01, Hold 0.02 and Decay 0.1, t = 0.13 is 0.1 s into the fall and gives
        // exp(-1), about 0.37.
        a = envelope.Decay > 0.f ? std::exp(-fall / envelope.Decay) : 0.f;
    }
    if (envelope.TremoloDepth > 0.f)
        a *= 1.f - envelope.TremoloDepth * (0.5f + 0.5f * std::sin(TWO_PI * envelope.TremoloRate * t));
    const float left = duration - t;
    // ControlRate also asks for times slightly past the end, where `left` is negative; the max
    // keeps the loudness at 0 there instead of turning the wave upside down.
    if (left < EDGE_FADE) a *= std::max(left, 0.f) / EDGE_FADE;
    return a;
}

float Oscillator(Waveform shape, float phase) {
    // Position within the current turn, from 0 up to 1. The triangle starts at -1, peaks at 1 when
    // this is 0.5 and falls back.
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
    // A ratio needs two positive ends, so a slide from or to 0 is linear. Otherwise equal times
    // give equal ratios: halfway from 200 to 800 is 400, not 500.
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
        // Both marks start at 0, so the first call always fills the block. Sample 20 in the block
        // 16 to 32 then blends a quarter of the way from _from to _to. Going backwards starts a
        // new block.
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
    // A duration of 0 or less gives no samples, so the loop doesn't run and the divisions by
    // Duration below are never reached.
    std::vector<float> out(static_cast<std::size_t>(std::max(tone.Duration, 0.f) * RATE));
    ControlRate frequency([&tone](float t) {
        float f = Slide(tone.StartFrequency, tone.EndFrequency, t / tone.Duration);
        if (tone.VibratoDepth > 0.f) f *= 1.f + tone.VibratoDepth * std::sin(TWO_PI * tone.VibratoRate * t);
        return f;
    });
    ControlRate loudness([&tone](float t) { return Amplitude(tone.Envelope, t, tone.Duration); });
    float phase = 0.f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // The phase is summed step by step rather than computed from the time, so the wave stays
        // continuous while the frequency slides.
        phase += TWO_PI * frequency.At(i) / RATE;
        // Taking off 64 whole turns leaves the waveform unchanged and keeps the float small enough
        // to stay precise in long tones.
        if (phase >= TWO_PI * 64.f) phase -= TWO_PI * 64.f;
        out[i] = Oscillator(tone.Shape, phase) * loudness.At(i);
    }
    return out;
}

std::vector<float> RenderNoise(const NoiseSpec& noise) {
    std::vector<float> out(static_cast<std::size_t>(std::max(noise.Duration, 0.f) * RATE));
    // A state of 0 would stay 0 through the shifts below and give a constant instead of noise.
    std::uint32_t state = noise.Seed != 0u ? noise.Seed : 1u;
    float filtered = 0.f;
    ControlRate smoothing([&noise](float t) {
        const float cutoff = Slide(noise.LowPassStart, noise.LowPassEnd, t / noise.Duration);
        // Share of the distance to the new sample that the filter covers in one step: about 0.68
        // for a cut-off of 8000 Hz. The clamp keeps the cut-off below half the sample rate.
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

}  // namespace

void SynthTrack::Add(float start, std::vector<float> layer, float gain) {
    float peak = 0.f;
    for (const float s : layer) peak = std::max(peak, std::abs(s));
    // An empty or silent layer has no peak to divide by; it is skipped and doesn't lengthen the
    // track.
    if (peak <= 0.f) return;
    const auto offset = static_cast<std::size_t>(std::max(start, 0.f) * RATE);
    if (_samples.size() < offset + layer.size()) _samples.resize(offset + layer.size(), 0.f);
    // A layer peaking at 0.25 with a gain of 0.5 is doubled. Overlapping layers may sum past 1
    // here, since the mix is scaled in Finish.
    for (std::size_t i = 0; i < layer.size(); ++i) _samples[offset + i] += layer[i] / peak * gain;
}

void SynthTrack::Tone(float start, const ToneSpec& tone) {
    Add(start, RenderTone(tone), tone.Gain);
}

void SynthTrack::Noise(float start, const NoiseSpec& noise) {
    Add(start, RenderNoise(noise), noise.Gain);
}

std::shared_ptr<const AudioClip> SynthTrack::Finish(std::string name, float peakLevel) {
    float peak = 0.f;
    for (const float s : _samples) peak = std::max(peak, std::abs(s));
    if (peak > 0.f)
        for (float& s : _samples) s *= peakLevel / peak;
    // The samples are moved into the clip, so this comes last, after all layers were added.
    return std::make_shared<const AudioClip>(std::move(name), std::move(_samples));
}

std::shared_ptr<const AudioClip> Synth::Tone(std::string name, const ToneSpec& tone) {
    SynthTrack track;
    track.Tone(0.f, tone);
    // Finish sets the final peak, so the gain has to be given again: its default level would make
    // every tone equally loud. A gain of 1.5 ends at a peak of 1.
    return track.Finish(std::move(name), std::clamp(tone.Gain, 0.f, 1.f));
}

std::shared_ptr<const AudioClip> Synth::Noise(std::string name, const NoiseSpec& noise) {
    SynthTrack track;
    track.Noise(0.f, noise);
    return track.Finish(std::move(name), std::clamp(noise.Gain, 0.f, 1.f));
}

}  // namespace engine
