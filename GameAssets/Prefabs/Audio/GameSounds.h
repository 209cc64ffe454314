#pragma once

#include "Engine/Audio/Synth.h"

#include <memory>

// The game's sound effects, made in code from the engine's synthesiser, so the game needs no sound files.
// Every clip is normalised below full scale and the same on every call.
class GameSounds {
public:
    static std::shared_ptr<const engine::AudioClip> PistolShot();
    static std::shared_ptr<const engine::AudioClip> RifleShot();
    static std::shared_ptr<const engine::AudioClip> ShotgunShot();
    static std::shared_ptr<const engine::AudioClip> RocketLaunch();
    static std::shared_ptr<const engine::AudioClip> Explosion();
    static std::shared_ptr<const engine::AudioClip> BulletHit();
    // A few voices: the variant shifts pitch and texture.
    static std::shared_ptr<const engine::AudioClip> ZombieGrowl(int variant = 0);
    static std::shared_ptr<const engine::AudioClip> PickUp();
    static std::shared_ptr<const engine::AudioClip> CoinPickUp();
    static std::shared_ptr<const engine::AudioClip> Heal();
    static std::shared_ptr<const engine::AudioClip> Hurt();
    static std::shared_ptr<const engine::AudioClip> ButtonClick();
};
