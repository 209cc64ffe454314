/*
 * Builds a bar for the 3D scene from its "bars" record, as a frame and a fill quad under one root.
 * Build collects colours, offsets and objects in a BarLook, has RenderLooks::DressBar finish it
 * once these are set, and returns it. A caller shows a value by writing the result of TextureST to
 * the fill's renderer.
 */
#include "GameAssets/Prefabs/Art/BarModel.h"

#include "Engine/Core/World.h"
#include "Engine/Render/MeshRenderer.h"
#include "GameAssets/Design/DesignData.h"
#include "GameAssets/Prefabs/Art/ModelBuilder.h"
#include "GameAssets/Prefabs/Art/RenderLooks.h"

#include <algorithm>

namespace art {

engine::Vec4 BarLook::TextureST(float fraction) const {
    const float f = std::clamp(fraction, 0.f, 1.f);
    // With the default offsets a fraction of 0.6 gives 0.5 - 0.5 * 0.6 = 0.2. The visible half of
    // the texture then runs from 0.2 to 0.7, and the fill colour ends at 0.5, so three fifths of
    // the bar look full.
    return {0.5f, 1.f, MeshOffset + f * OffsetKoef, 0.f};
}

BarLook BarModel::Build(engine::World& world, const ArtData& art, const std::string& kind,
                        engine::GameObject* parent, const std::string& name) {
    engine::World::BuildScope scope(world);
    const engine::Json& record = art.Entry("bars", kind);
    const engine::Vec3 size = design::Vec3(record, "size", engine::Vec3(1.f, 0.12f, 0.03f));
    const float border = design::Float(record, "border", 0.025f);
    BarLook bar;
    bar.FillColor = design::Color(record, "fill", bar.FillColor);
    bar.EmptyColor = design::Color(record, "empty", bar.EmptyColor);
    bar.MeshOffset = design::Float(record, "meshOffset", bar.MeshOffset);
    bar.OffsetKoef = design::Float(record, "offsetKoef", bar.OffsetKoef);

    engine::GameObject& root = world.CreateObject(name, parent);
    bar.Root = &root;
    ModelPart frame;
    frame.Name = "bar_frame";
    // The border counts on both sides: a 1 by 0.12 bar with border 0.025 gets a 1.05 by 0.17
    // frame.
    frame.Size = size + engine::Vec3(border * 2.f, border * 2.f, 0.f);
    // Moves the frame back by half its depth, so its front lies at z = 0 and the fill at -0.002
    // stays just ahead of it. On one plane the two would flicker.
    frame.Offset = engine::Vec3(0.f, 0.f, size.z * 0.5f);
    frame.Color = design::Color(record, "frame", engine::Vec4(0.08f, 0.08f, 0.08f, 1.f));
    ModelBuilder::BuildPart(world, frame, &root);
    ModelPart fill;
    fill.Name = "bar_fill";
    fill.Shape = PartShape::Quad;
    fill.Size = engine::Vec3(size.x, size.y, 1.f);
    fill.Offset = engine::Vec3(0.f, 0.f, -0.002f);
    fill.Color = engine::Vec4(1.f);
    fill.Emission = bar.FillColor * 0.25f;
    bar.Fill = &ModelBuilder::BuildPart(world, fill, &root);
    for (auto* renderer : root.GetComponentsInChildren<engine::MeshRenderer>(true))
        renderer->SetCastShadows(false);
    RenderLooks::DressBar(bar);
    return bar;
}

}  // namespace art
