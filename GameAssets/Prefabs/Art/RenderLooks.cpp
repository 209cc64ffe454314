/*
 * Translates the art's plain look data into engine settings and objects. ToParticleSettings maps
 * one effect layer to particle settings, and BuildEffect uses it for each layer of an effect
 * before adding the optional ground mark. Apply copies the lighting into the scene settings, and
 * DressBar textures a bar's fill. The functions keep no state of their own.
 */
#include "GameAssets/Prefabs/Art/RenderLooks.h"

#include "Engine/Core/World.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Render/Texture.h"
#include "GameAssets/Prefabs/Art/ModelBuilder.h"
#include "GameAssets/Prefabs/Art/ScorchFade.h"

namespace art {

engine::ParticleSettings RenderLooks::ToParticleSettings(const EffectLayerLook& layer) {
    engine::ParticleSettings s;
    s.Duration = layer.Duration;
    s.Looping = layer.Looping;
    s.BurstCount = layer.Burst;
    s.EmissionRate = layer.Rate;
    s.LifetimeMin = layer.LifetimeMin;
    s.LifetimeMax = layer.LifetimeMax;
    s.StartSpeedMin = layer.SpeedMin;
    s.StartSpeedMax = layer.SpeedMax;
    // Shapes other than the cone spread over the full 180 degrees and ignore ConeAngle.
    s.SpreadAngle = layer.Shape == EmitShape::Cone ? layer.ConeAngle : 180.f;
    s.EmitRadius = layer.Radius;
    // A positive layer gravity pulls down.
    s.Gravity = engine::Vec3(0.f, -layer.Gravity, 0.f);
    s.Drag = layer.Shape == EmitShape::Sphere ? 1.5f : 0.5f;
    s.StartSize = layer.StartSize;
    s.EndSize = layer.EndSize;
    s.StartColor = layer.StartColor;
    s.EndColor = layer.EndColor;
    s.Blend = layer.Emissive ? engine::ParticleBlend::Additive : engine::ParticleBlend::Alpha;
    // Room for the burst plus the particles a steady rate keeps alive at the longest lifetime,
    // with 8 spare and a floor of 16. Burst 10, rate 20 and lifetime 1.5 give 10 + 30 + 8 = 48.
    s.MaxParticles = std::max(16, layer.Burst + static_cast<int>(layer.Rate * layer.LifetimeMax) + 8);
    return s;
}

void RenderLooks::Apply(const DuskLighting& d, engine::RenderSettings& settings) {
    settings.SkyTopColor = d.SkyTop;
    settings.SkyHorizonColor = d.SkyHorizon;
    settings.SkyGroundColor = d.SkyBottom;
    settings.SunDirection = d.SunDirection;
    settings.SunColor = d.SunColor;
    settings.SunIntensity = d.SunIntensity;
    settings.AmbientSkyColor = d.Ambient * d.AmbientIntensity;
    // Ground ambient is a dimmed sky ambient with a little of the sun's colour mixed in.
    settings.AmbientGroundColor = d.Ambient * d.AmbientIntensity * 0.55f + d.SunColor * 0.08f;
    settings.Fog = engine::FogMode::Linear;
    settings.FogColor = d.FogColor;
    settings.FogStart = d.FogStart;
    settings.FogEnd = d.FogEnd;
    settings.FogDensity = d.FogDensity;
}

// Does nothing if the fill object or its renderer is missing.
void RenderLooks::DressBar(const BarLook& bar) {
    engine::GameObject* fill = bar.Fill.Get();
    if (fill == nullptr) return;
    auto* renderer = fill->GetComponent<engine::MeshRenderer>();
    if (renderer == nullptr) return;
    // The texture is half fill colour and half empty colour; the texture transform set next
    // decides which part shows, so a level change needs no new texture.
    renderer->SetTexture(engine::Texture::HorizontalSplit(bar.FillColor, bar.EmptyColor, 0.5f));
    renderer->SetVector(engine::MeshRenderer::MAIN_TEX_ST_PROPERTY, bar.TextureST(1.f));
}

engine::GameObject& RenderLooks::BuildEffect(engine::World& world, const EffectLook& effect,
                                             engine::GameObject* parent, bool play) {
    engine::World::BuildScope scope(world);
    engine::GameObject& root = world.CreateObject(effect.Name, parent);
    for (const EffectLayerLook& layer : effect.Layers) {
        engine::GameObject& child = world.CreateObject(layer.Name, &root);
        engine::ParticleSettings settings = ToParticleSettings(layer);
        // Must be set before AddComponent, which receives the finished settings.
        settings.PlayOnAwake = play;
        child.AddComponent<engine::ParticleSystem>(settings);
    }
    // A decal size of zero or less means the effect leaves no mark.
    if (effect.Decal.Size > 0.f) {
        ModelPart mark;
        mark.Name = "scorch";
        mark.Shape = PartShape::Plane;
        mark.Size = engine::Vec3(effect.Decal.Size, 1.f, effect.Decal.Size);
        // Raised slightly so the flat mark does not flicker against ground at the root's height.
        mark.Offset = engine::Vec3(0.f, 0.02f, 0.f);
        mark.Color = effect.Decal.Color;
        mark.Transparent = true;
        engine::GameObject& scorch = ModelBuilder::BuildPart(world, mark, &root);
        auto& fade = scorch.AddComponent<ScorchFade>();
        fade.Delay = effect.Decal.Delay;
        fade.Fade = effect.Decal.Fade;
    }
    return root;
}

}  // namespace art
