#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

#include <functional>

namespace engine {
class Image;
}

// Fades the logo in, holds it and fades it out, then calls back.
class SplashScreen : public engine::Component {
public:
    static constexpr float HOLD_SECONDS = 1.5f;
    // The logo's alpha moves by one a second, up to this and down from full to one minus this.
    static constexpr float FADE_ALPHA = 0.9f;
    // How long the splash lasts when frames take no time.
    static constexpr float DesignedSeconds() { return FADE_ALPHA + HOLD_SECONDS + FADE_ALPHA; }

    struct SceneRefs {
        engine::Image* Logo = nullptr;
    };
    void SetSceneRefs(const SceneRefs& refs);

    void ShowSplash(std::function<void()> action);

private:
    engine::Routine Splash();
    float Alpha() const;
    void SetAlpha(float alpha);

    engine::Ref<engine::Image> _logo;
    std::function<void()> _action;
};
