#pragma once

#include "GameAssets/Prefabs/PrefabContext.h"

namespace engine {
class GameObject;
}
class CameraController;
class HeroEffectProcessor;
class PlayerController;
class PlayerHealthBar;
class PlayerShieldController;

// What the hero object is made of, for the scene to wire.
struct HeroParts {
    PlayerController* Player = nullptr;
    PlayerHealthBar* HealthBar = nullptr;
    PlayerShieldController* Shield = nullptr;
    HeroEffectProcessor* Effects = nullptr;
};

// The hero's scene object, tagged "Player" on the hero layer, with its collider and kinematic body, the 3D
// health bar "player_hp_bar", the shield bubble, the effect processor (tints), the hit flash, heal, reward,
// rage and damage effects, the wounded and healed sounds, the grenade template, the aiming layers (zombies)
// and the run speed (hero.json). The skin is loaded later by the skin manager.
class HeroPrefab {
public:
    // `camera` is the scene's camera controller. Also sets the physics pairs of the hero's projectiles.
    static HeroParts Build(const PrefabContext& ctx, CameraController* camera,
                           engine::GameObject* parent = nullptr);
};
