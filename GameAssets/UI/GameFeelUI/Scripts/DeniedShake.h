#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/MathUtil.h"

#include <memory>

namespace engine {
class AudioClip;
}

// Feedback for a press that cannot be carried out (a price the wallet does not reach): its element shakes
// sideways for a moment, in real time so that it also works on frozen screens, with a short sound.
class DeniedShake : public engine::Component {
public:
    static constexpr float SHAKE_TIME = 0.35f;
    static constexpr float AMPLITUDE = 9.f;  // canvas units

    std::shared_ptr<const engine::AudioClip> Sound;

    void Play();
    bool Shaking() const { return _age < SHAKE_TIME; }
    // Sideways offset `t` seconds into a shake.
    static float OffsetAt(float t);

    void Update() override;
    void OnDisable() override;

private:
    void Settle();

    float _age = SHAKE_TIME;
    engine::Vec2 _rest{0.f};
};
