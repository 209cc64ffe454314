#pragma once

#include "Engine/Core/Component.h"

#include <memory>

namespace engine {
class AudioClip;
}

// Plays a click through the sound pool; bound to a button's click.
class ButtonSound : public engine::Component {
public:
    struct SceneRefs {
        std::shared_ptr<const engine::AudioClip> Clip;
    };
    void SetSceneRefs(const SceneRefs& refs) { _clip = refs.Clip; }

    void PlaySound();

private:
    std::shared_ptr<const engine::AudioClip> _clip;
};
