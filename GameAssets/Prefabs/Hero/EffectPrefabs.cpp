/*
 * Turns a named effect look into particle objects. The look is fetched and trimmed first: a decal
 * size of 0 drops the ground mark, and an empty layer list drops the particles. The template
 * builders capture the trimmed copy, so they do not need the art data later, while Attach builds
 * at once under an existing object.
 */
#include "GameAssets/Prefabs/Hero/EffectPrefabs.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Render/ParticleSystem.h"
#include "GameAssets/Prefabs/Art/EffectLooks.h"
#include "GameAssets/Prefabs/Art/RenderLooks.h"
#include "GameAssets/Prefabs/EffectLifetime.h"

engine::Template EffectPrefabs::OneShot(const art::ArtData& art, const std::string& look, float seconds,
                                        bool withDecal) {
    art::EffectLook effect = art::EffectLooks::Get(art, look);
    if (!withDecal) effect.Decal.Size = 0.f;
    return engine::Template(look, [effect, seconds](engine::World& world) -> engine::GameObject& {
        engine::GameObject& root = art::RenderLooks::BuildEffect(world, effect, nullptr, true);
        root.AddComponent<EffectLifetime>().Seconds = seconds;
        return root;
    });
}

engine::Template EffectPrefabs::GroundMark(const art::ArtData& art, const std::string& look) {
    art::EffectLook effect = art::EffectLooks::Get(art, look);
    effect.Layers.clear();
    // The object must outlive its mark, so its life is the delay plus the fade plus a margin of
    // half a second: a delay of 0.2 and a fade of 3 give 3.7 seconds.
    const float seconds = effect.Decal.Delay + effect.Decal.Fade + 0.5f;
    return engine::Template(look + "_mark", [effect, seconds](engine::World& world) -> engine::GameObject& {
        engine::GameObject& root = art::RenderLooks::BuildEffect(world, effect, nullptr, false);
        root.SetName("scorch_mark");
        root.AddComponent<EffectLifetime>().Seconds = seconds;
        return root;
    });
}

engine::ParticleSystem* EffectPrefabs::Attach(engine::World& world, const art::ArtData& art,
                                              const std::string& look, engine::GameObject& parent,
                                              const std::string& name) {
    art::EffectLook effect = art::EffectLooks::Get(art, look);
    effect.Decal.Size = 0.f;  // a ground mark belongs to one-shot effects only
    engine::GameObject& root = art::RenderLooks::BuildEffect(world, effect, &parent);
    if (!name.empty()) root.SetName(name);
    // The true includes inactive children in the search.
    return root.GetComponentInChildren<engine::ParticleSystem>(true);
}
