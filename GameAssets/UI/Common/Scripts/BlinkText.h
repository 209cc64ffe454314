#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/MathUtil.h"
#include "Engine/Core/Object.h"

namespace engine {
class Text;
}

// Pulses a label's colour in real time, so it also pulses while the game is frozen.
class BlinkText : public engine::Component {
public:
    struct SceneRefs {
        engine::Text* Text = nullptr;
        engine::Vec4 ColorFrom{1.f};
        engine::Vec4 ColorTo{1.f};
        float Speed = 0.f;
        bool BlinkOnStart = false;
    };
    void SetSceneRefs(const SceneRefs& refs);

    void Start() override;
    void StartBlink();
    void StopBlink();

private:
    engine::Routine Blink();

    engine::Ref<engine::Text> _text;
    engine::Vec4 _colorFrom{1.f};
    engine::Vec4 _colorTo{1.f};
    float _speed = 0.f;
    bool _blinkOnStart = false;
};
