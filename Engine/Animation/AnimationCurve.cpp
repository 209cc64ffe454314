/*
 * Stores keys sorted by time and evaluates the curve by finding the two keys around a time and
 * blending them. The factory functions only choose keys and tangents, so all shapes go through the
 * same evaluation.
 */
#include "Engine/Animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
bool EarlierKey(const Keyframe& a, const Keyframe& b) {
    return a.Time < b.Time;
}

float Hermite(const Keyframe& from, const Keyframe& to, float time) {
    const float span = to.Time - from.Time;
    if (span <= 0.f) return to.Value;
    // Tangents are per second while s runs from 0 to 1, so they are scaled by the span. A line
    // from 0 to 10 over 2 s has slope 5, scaled to 10; halfway, the terms are 0 + 1.25 + 5 - 1.25
    // = 5.
    const float startSlope = from.OutTangent * span;
    const float endSlope = to.InTangent * span;
    // One tangent that is not finite, on either side, is enough to hold the value; the weights
    // would otherwise yield infinity or NaN.
    if (!std::isfinite(startSlope) || !std::isfinite(endSlope)) return from.Value;
    const float s = (time - from.Time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    return (2.f * s3 - 3.f * s2 + 1.f) * from.Value + (s3 - 2.f * s2 + s) * startSlope +
           (-2.f * s3 + 3.f * s2) * to.Value + (s3 - s2) * endSlope;
}
}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    // A stable sort keeps keys of equal time in the order given, as AddKey does.
    std::stable_sort(_keys.begin(), _keys.end(), EarlierKey);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    const float span = timeEnd - timeStart;
    const float slope = span != 0.f ? (valueEnd - valueStart) / span : 0.f;
    return AnimationCurve({{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({{timeStart, value, 0.f, 0.f}, {timeEnd, value, 0.f, 0.f}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve({{timeStart, valueStart, 0.f, 0.f}, {timeEnd, valueEnd, 0.f, 0.f}});
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.f;
    // NaN must be caught here: it compares false with every key, so the search below would return
    // the end iterator, which is then dereferenced.
    if (std::isnan(time) || time <= _keys.front().Time) return _keys.front().Value;
    if (time >= _keys.back().Time) return _keys.back().Value;
    // First key after `time`; the one before it starts the segment.
    const auto next = std::upper_bound(_keys.begin(), _keys.end(), Keyframe{.Time = time}, EarlierKey);
    // The checks above ensure a key on both sides. Where two keys share a time, the later one
    // starts the segment, so the curve jumps there.
    return Hermite(*(next - 1), *next, time);
}

void AnimationCurve::AddKey(const Keyframe& key) {
    const auto at = std::upper_bound(_keys.begin(), _keys.end(), key, EarlierKey);
    _keys.insert(at, key);
}

}  // namespace engine
