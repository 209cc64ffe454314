#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/MathUtil.h"
#include "Engine/Core/Object.h"

#include <memory>
#include <string>

namespace engine {
class AudioClip;
class Text;
}  // namespace engine

class ControlButtonUI;
class GameInfo;
class PrepareForWaveUI;

// The big words between waves: "WAVE N" when a wave starts, "WAVE CLEARED" when its break begins. It only
// watches the session's wave number and the break screen.
class WaveBanner : public engine::Component {
public:
    struct SceneRefs {
        engine::Text* Title = nullptr;
        ControlButtonUI* Hud = nullptr;
        PrepareForWaveUI* WaveBreak = nullptr;
        std::shared_ptr<const engine::AudioClip> WaveStartSound;
        std::shared_ptr<const engine::AudioClip> WaveClearedSound;
        engine::Vec4 WaveColor{1.f};
        engine::Vec4 ClearedColor{1.f};
    };
    void SetSceneRefs(const SceneRefs& refs);

    static constexpr float SHOW_TIME = 1.4f;
    static constexpr float POP_TIME = 0.18f;
    static constexpr float FADE_TIME = 0.35f;
    // "WAVE N" stands this much higher than "WAVE CLEARED" (canvas units): above the first lessons' panel,
    // where the break's countdown will be.
    static constexpr float WAVE_RAISE = 230.f;

    // Scale and opacity of the words `t` seconds after they appeared.
    static float ScaleAt(float t);
    static float AlphaAt(float t);
    const std::string& Showing() const { return _showing; }

    void Update() override;

private:
    void Show(const std::string& words, const engine::Vec4& color,
              const std::shared_ptr<const engine::AudioClip>& sound, float raise);

    engine::Ref<engine::Text> _title;
    engine::Ref<ControlButtonUI> _hud;
    engine::Ref<PrepareForWaveUI> _waveBreak;
    std::shared_ptr<const engine::AudioClip> _waveStartSound;
    std::shared_ptr<const engine::AudioClip> _waveClearedSound;
    engine::Vec4 _waveColor{1.f};
    engine::Vec4 _clearedColor{1.f};
    float _fontSize = 0.f;
    engine::Vec2 _basePosition{0.f};
    const GameInfo* _session = nullptr;
    int _lastWave = 0;
    bool _breakShown = false;
    std::string _showing;
    float _age = 0.f;
};
