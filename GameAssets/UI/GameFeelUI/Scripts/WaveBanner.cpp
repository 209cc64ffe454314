/*
 * Announces new waves and cleared waves with one shared title that pops in, holds and fades.
 * Update first compares the session's wave number and the break screen with what it has already
 * announced, and calls Show for news. It then animates whatever is showing by its age. Show only
 * restarts the title, so a later announcement replaces an earlier one at once.
 */
#include "GameAssets/UI/GameFeelUI/Scripts/WaveBanner.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/TimeState.h"
#include "Engine/Core/World.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "GameAssets/Scripts/Dto/GameInfo.h"
#include "GameAssets/Scripts/Management/GameSFXManager.h"
#include "GameAssets/UI/ControlButtonUI/Scripts/ControlButtonUI.h"
#include "GameAssets/UI/PrepareForWaveUI/Scripts/PrepareForWaveUI.h"

#include <algorithm>

void WaveBanner::SetSceneRefs(const SceneRefs& refs) {
    _title = refs.Title;
    _hud = refs.Hud;
    _waveBreak = refs.WaveBreak;
    _waveStartSound = refs.WaveStartSound;
    _waveClearedSound = refs.WaveClearedSound;
    _waveColor = refs.WaveColor;
    _clearedColor = refs.ClearedColor;
    if (refs.Title != nullptr) {
        // The authored size and position are kept as the base; scaling and raising start from them
        // each time, so changes do not pile up.
        _fontSize = refs.Title->FontSize;
        if (const auto* rect = refs.Title->GetComponent<engine::RectTransform>())
            _basePosition = rect->AnchoredPosition;
        refs.Title->gameObject().SetActive(false);
    }
}

float WaveBanner::ScaleAt(float t) {
    // Shrinks from 1.25 to 1 during the pop: halfway through it the scale is 1.125 and the alpha
    // 0.5.
    if (t < POP_TIME) return 1.25f - 0.25f * (t / POP_TIME);
    return 1.f;
}

float WaveBanner::AlphaAt(float t) {
    if (t < 0.f || t >= SHOW_TIME) return 0.f;
    if (t < POP_TIME) return t / POP_TIME;
    // The quotient stays above 1 until the last FADE_TIME seconds, so the clamp holds the title
    // fully opaque before the fade.
    return std::clamp((SHOW_TIME - t) / FADE_TIME, 0.f, 1.f);
}

void WaveBanner::Show(const std::string& words, const engine::Vec4& color,
                      const std::shared_ptr<const engine::AudioClip>& sound, float raise) {
    engine::Text* title = _title.Get();
    if (title == nullptr) return;
    // Non-empty words mark a title as showing; Update clears them when it is done.
    _showing = words;
    _age = 0.f;
    title->SetText(words);
    title->Color = color;
    if (auto* rect = title->GetComponent<engine::RectTransform>())
        rect->AnchoredPosition = _basePosition + engine::Vec2(0.f, raise);
    title->gameObject().SetActive(true);
    if (sound)
        GameSFXManager::Instance(GetWorld()).Play2DSound(std::const_pointer_cast<engine::AudioClip>(sound));
}

void WaveBanner::Update() {
    const GameInfo* session = GameInfo::Current(GetWorld());
    const ControlButtonUI* hud = _hud.Get();
    const bool playing = session != nullptr && hud != nullptr && hud->IsActive();
    // Starting again from wave 0 lets the new session's first wave count as news.
    if (session != _session) {
        _session = session;
        _lastWave = 0;
        _breakShown = false;
    }
    if (playing) {
        // If the number jumps by several waves, only the latest is announced.
        if (session->WaveNumber() > _lastWave) {
            _lastWave = session->WaveNumber();
            _breakShown = false;
            Show("WAVE " + std::to_string(_lastWave), _waveColor, _waveStartSound, WAVE_RAISE);
        }
        const PrepareForWaveUI* waveBreak = _waveBreak.Get();
        const bool inBreak = waveBreak != nullptr && waveBreak->IsActive();
        // The flag limits this to one announcement per wave, however long the break screen stays
        // open; a new wave resets it.
        if (inBreak && !_breakShown) {
            _breakShown = true;
            Show("WAVE CLEARED", _clearedColor, _waveClearedSound, 0.f);
        }
    }
    engine::Text* title = _title.Get();
    if (title == nullptr || _showing.empty()) return;
    _age += Time().DeltaTime();
    // Leaving play cuts the title short, so it does not linger over other screens.
    if (!playing || _age >= SHOW_TIME) {
        _showing.clear();
        title->gameObject().SetActive(false);
        return;
    }
    // Paused: the words wait under the pause menu's panel, hidden.
    title->gameObject().SetActive(Time().TimeScale() > 0.f);
    title->FontSize = _fontSize * ScaleAt(_age);
    // Replaces the alpha of the colour given to Show, so that colour's own alpha has no lasting
    // effect.
    title->Color.a = AlphaAt(_age);
}
