/*
 * Reads rows of numbers into an animation curve, all or nothing: one bad row drops the keys read
 * so far and gives the fallback.
 */
#include "GameAssets/Scenes/SceneReaders.h"

#include "GameAssets/Design/DesignData.h"

namespace design {

engine::AnimationCurve Curve(const engine::Json& node, const char* key,
                             const engine::AnimationCurve& fallback) {
    const engine::Json& keys = Child(node, key);
    if (!keys.is_array() || keys.empty()) return fallback;
    engine::AnimationCurve curve;
    for (const auto& k : keys) {
        if (!k.is_array() || k.size() < 2) return fallback;
        // Missing tangents stay 0, so [0.5, 2] is valid; entries past the fourth are ignored.
        float v[4] = {0.f, 0.f, 0.f, 0.f};
        for (std::size_t i = 0; i < k.size() && i < 4; ++i) {
            if (!k[i].is_number()) return fallback;
            v[i] = k[i].get<float>();
        }
        curve.AddKey(engine::Keyframe{v[0], v[1], v[2], v[3]});
    }
    return curve;
}

}  // namespace design
