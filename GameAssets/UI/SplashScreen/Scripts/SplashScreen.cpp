/*
 * Fades a logo in, holds it, fades it out and then runs the callback. Without a logo both fades
 * are skipped, but the hold and the callback still happen.
 */
#include "GameAssets/UI/SplashScreen/Scripts/SplashScreen.h"

#include "Engine/Core/TimeState.h"
#include "Engine/UI/Image.h"

void SplashScreen::SetSceneRefs(const SceneRefs& refs) {
    _logo = refs.Logo;
}

void SplashScreen::ShowSplash(std::function<void()> action) {
    _action = std::move(action);
    StartCoroutine(Splash());
}

float SplashScreen::Alpha() const {
    return _logo ? _logo->Color.a : 0.f;
}

void SplashScreen::SetAlpha(float alpha) {
    if (!_logo) return;
    _logo->Color.a = alpha;
}

engine::Routine SplashScreen::Splash() {
    while (_logo && Alpha() < FADE_ALPHA) {
        // Adding the frame time changes alpha by 1 per second at any frame rate.
        SetAlpha(Alpha() + Time().DeltaTime());
        co_await engine::NextFrame{};
    }
    // The loop stops at a threshold, so the last bit is set exactly.
    SetAlpha(1.f);
    co_await engine::WaitForSeconds{HOLD_SECONDS};
    while (_logo && Alpha() > 1.f - FADE_ALPHA) {
        SetAlpha(Alpha() - Time().DeltaTime());
        co_await engine::NextFrame{};
    }
    SetAlpha(0.f);
    if (_action) _action();
}
