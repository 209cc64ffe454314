#pragma once

#include "Engine/Render/ParticleSettings.h"
#include "GameAssets/Prefabs/Art/BarModel.h"
#include "GameAssets/Prefabs/Art/DuskLighting.h"
#include "GameAssets/Prefabs/Art/EffectLooks.h"

namespace engine {
class GameObject;
class RenderSettings;
class World;
}  // namespace engine

namespace art {

// Hands the art's looks to the renderer: particle settings, scene lighting, bar textures, effect objects.
class RenderLooks {
public:
    static engine::ParticleSettings ToParticleSettings(const EffectLayerLook& layer);
    static void Apply(const DuskLighting& lighting, engine::RenderSettings& settings);
    // Gives the bar's fill its two-colour texture and shows it full.
    static void DressBar(const BarLook& bar);
    // An object with one ParticleSystem child per layer (named after the layer) and, for effects with a
    // decal, a "scorch" child carrying a ScorchFade. Nothing plays until `play`.
    static engine::GameObject& BuildEffect(engine::World& world, const EffectLook& effect,
                                           engine::GameObject* parent, bool play = false);
};

}  // namespace art
