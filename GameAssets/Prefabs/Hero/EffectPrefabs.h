#pragma once

#include "Engine/Core/Template.h"
#include "GameAssets/Prefabs/Art/ArtData.h"

#include <string>

namespace engine {
class GameObject;
class ParticleSystem;
class World;
}  // namespace engine

// Particle effects from the art's effect looks: one-shot templates that play and remove themselves, and
// effects kept on an object for a component to play.
class EffectPrefabs {
public:
    // Plays on creation and is removed `seconds` later. `withDecal` keeps the look's ground mark.
    static engine::Template OneShot(const art::ArtData& art, const std::string& look, float seconds,
                                    bool withDecal = false);
    // Only the look's ground mark (the scorch under an explosion); it fades and removes itself.
    static engine::Template GroundMark(const art::ArtData& art, const std::string& look);
    // The look built under `parent`, not playing; the particle system of its first layer.
    static engine::ParticleSystem* Attach(engine::World& world, const art::ArtData& art,
                                          const std::string& look, engine::GameObject& parent,
                                          const std::string& name = {});
};
