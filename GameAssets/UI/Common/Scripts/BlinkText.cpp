/*
 * Runs an endless routine that recolours the label each frame, until it is stopped.
 */
#include "GameAssets/UI/Common/Scripts/BlinkText.h"

#include "Engine/Core/TimeState.h"
#include "Engine/UI/Text.h"

#include <cmath>

void BlinkText::SetSceneRefs(const SceneRefs& refs) {
    _text = refs.Text;
    _colorFrom = refs.ColorFrom;
    _colorTo = refs.ColorTo;
    _speed = refs.Speed;
    _blinkOnStart = refs.BlinkOnStart;
}

void BlinkText::Start() {
    if (_blinkOnStart) StartCoroutine(Blink());
}

// Stops the running loop first, so that repeated calls do not stack several loops on one label.
void BlinkText::StartBlink() {
    StopAllCoroutines();
    StartCoroutine(Blink());
}

void BlinkText::StopBlink() {
    StopAllCoroutines();
    if (_text) _text->Color = _colorFrom;
}

engine::Routine BlinkText::Blink() {
    for (;;) {
        // Speed scales the height of the pulse, not its rate: at 0.5 the colour gets halfway to
        // _colorTo, at 2 it stays there while the sine is above 0.5.
        const float pulse = static_cast<float>(std::abs(std::sin(Time().RealtimeSinceStartup()))) * _speed;
        const float t = engine::math::Clamp01(pulse);
        if (_text) _text->Color = _colorFrom + (_colorTo - _colorFrom) * t;
        co_await engine::NextFrame{};
    }
}
