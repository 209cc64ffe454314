#pragma once

#include <vector>

namespace engine {

// One key of a curve. Tangents are slopes (value per second); an infinite tangent holds the key's value
// until the next key (a step).
struct Keyframe {
    float Time = 0.f;
    float Value = 0.f;
    float InTangent = 0.f;
    float OutTangent = 0.f;
};

// A designer curve of a float over time: cubic Hermite between keys, the first or last key's value outside
// them. An empty curve reads 0.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    // Flat tangents at both ends: slow start, slow finish.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    float Evaluate(float time) const;

    // Keeps the keys sorted by time; a key at the time of another goes after it.
    void AddKey(const Keyframe& key);
    const std::vector<Keyframe>& Keys() const { return _keys; }
    bool Empty() const { return _keys.empty(); }

    float FirstKeyTime() const { return _keys.empty() ? 0.f : _keys.front().Time; }
    float LastKeyTime() const { return _keys.empty() ? 0.f : _keys.back().Time; }
    // Time from the first key to the last.
    float Length() const { return LastKeyTime() - FirstKeyTime(); }

private:
    std::vector<Keyframe> _keys;
};

}  // namespace engine
