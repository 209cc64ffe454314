#pragma once

#include "Engine/Audio/AudioClip.h"

#include <memory>

// The short cues of the game's presentation, made in code like every other effect.
class FeelSounds {
public:
    static std::shared_ptr<const engine::AudioClip> WaveStart();
    static std::shared_ptr<const engine::AudioClip> WaveCleared();
    static std::shared_ptr<const engine::AudioClip> FenceSiren();
    static std::shared_ptr<const engine::AudioClip> Heartbeat();
    static std::shared_ptr<const engine::AudioClip> HeroDown();
    static std::shared_ptr<const engine::AudioClip> HighScore();
    static std::shared_ptr<const engine::AudioClip> Denied();
};
