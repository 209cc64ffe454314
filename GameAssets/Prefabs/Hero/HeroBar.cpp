/*
 * Builds a bar model and connects it to a HealthBar3D. The bar script writes a texture offset for
 * its value, and the callback turns that offset back into a fraction and overwrites the texture
 * vector with the look's own tiling.
 */
#include "GameAssets/Prefabs/Hero/HeroBar.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Render/MeshRenderer.h"
#include "GameAssets/Common/Scripts/HealthBar3D.h"
#include "GameAssets/Common/Scripts/RendererTools.h"
#include "GameAssets/Prefabs/Art/BarModel.h"
#include "GameAssets/Prefabs/Art/RenderLooks.h"

HealthBar3D& HeroBar::Build(engine::World& world, const art::ArtData& art, const std::string& kind,
                            engine::GameObject& parent, const std::string& name) {
    const art::BarLook look = art::BarModel::Build(world, art, kind, &parent, name);
    art::RenderLooks::DressBar(look);
    engine::GameObject& root = *look.Root;
    auto& bar = root.AddComponent<HealthBar3D>();
    engine::MeshRenderer* fill = look.Fill ? look.Fill->GetComponent<engine::MeshRenderer>() : nullptr;
    bar._renderer = fill;
    bar._meshOffset = look.MeshOffset;
    bar._offsetKoef = -look.OffsetKoef;
    // The bar writes tiling (1, 1); the two-colour texture is shown at the look's tiling.
    const engine::Ref<HealthBar3D> barRef(&bar);
    const engine::Ref<engine::MeshRenderer> fillRef(fill);
    // The callback holds Refs, so it does nothing once either component is gone.
    bar._onChangeValue = [barRef, fillRef, look] {
        const HealthBar3D* source = barRef.Get();
        engine::MeshRenderer* target = fillRef.Get();
        if (source == nullptr || target == nullptr || source->_offsetKoef == 0.f) return;
        // Undoes offset = _meshOffset - fraction * _offsetKoef. With _meshOffset 0.5, _offsetKoef
        // -0.5 and an offset of 0.75, the fraction is (0.5 - 0.75) / -0.5 = 0.5. The zero check
        // above prevents a division by zero.
        const float fraction = (source->_meshOffset - source->MainTexVector().z) / source->_offsetKoef;
        SetRendererVector(*target, HealthBar3D::MAIN_TEX_PROPERTY, look.TextureST(fraction));
    };
    return bar;
}
