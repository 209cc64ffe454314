/*
 * Creates the world objects for a model description: a root, then the joints, then the parts, each
 * part with a mesh renderer. Build records what it makes in a BuiltModel, and joints and parts
 * find their parent by name through that record, which is why the joints come first. BuildPart
 * also works alone for a single piece.
 */
#include "GameAssets/Prefabs/Art/ModelBuilder.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Render/MeshLibrary.h"
#include "Engine/Render/MeshRenderer.h"
#include "GameAssets/Prefabs/Art/PartLook.h"

#include <algorithm>

namespace art {

namespace {
// Unit meshes, scaled by each part's size; few segments keep the low-poly look.
engine::MeshShape UnitShape(PartShape shape) {
    using engine::MeshKind;
    switch (shape) {
        case PartShape::Sphere:
            return {MeshKind::Sphere, engine::Vec3(1.f), 10};
        case PartShape::Cylinder:
            return {MeshKind::Cylinder, engine::Vec3(1.f), 12};
        case PartShape::Capsule:
            return {MeshKind::Capsule, engine::Vec3(1.f), 10};
        case PartShape::Cone:
            return {MeshKind::Cone, engine::Vec3(1.f), 10};
        case PartShape::Plane:
            return {MeshKind::Plane, engine::Vec3(1.f, 0.f, 1.f), 1};
        case PartShape::Quad:
            return {MeshKind::Quad, engine::Vec3(1.f, 1.f, 0.f), 1};
        case PartShape::Box:
            break;
    }
    // Box leaves the switch to share this return with any value that has no case.
    return {MeshKind::Box, engine::Vec3(1.f), 1};
}

// Alpha is left out of the sum, so a black emission with alpha 1 doesn't count as glowing.
bool Glows(const engine::Vec4& emission) {
    return emission.r + emission.g + emission.b > 0.001f;
}
}  // namespace

// Gives null for an unknown name; looking up with find keeps the map free of empty entries.
engine::GameObject* BuiltModel::Joint(const std::string& name) const {
    const auto it = Joints.find(name);
    return it == Joints.end() ? nullptr : it->second.Get();
}

// Part names needn't be unique: the first match in build order wins, and null means there is none.
engine::GameObject* BuiltModel::FindPart(const std::string& name) const {
    for (const auto& part : Parts)
        if (part && part->Name() == name) return part.Get();
    return nullptr;
}

engine::GameObject& ModelBuilder::BuildPart(engine::World& world, const ModelPart& part,
                                            engine::GameObject* parent) {
    engine::GameObject& object = world.CreateObject(part.Name, parent);
    auto& t = object.transform();
    t.SetLocalPosition(part.Offset);
    t.SetLocalRotation(engine::math::Euler(part.Rotation));
    t.SetLocalScale(part.Size);
    object.AddComponent<PartLook>(part);
    auto& renderer = object.AddComponent<engine::MeshRenderer>(
        world.Service<engine::MeshLibrary>().Get(UnitShape(part.Shape)), part.Color);
    if (Glows(part.Emission)) renderer.SetColor(engine::MeshRenderer::EMISSION_PROPERTY, part.Emission);
    // Thin pieces (windows, markings, gun parts) cast no useful shadow.
    const float thinnest = std::min({part.Size.x, part.Size.y, part.Size.z});
    const bool flat = part.Shape == PartShape::Plane || part.Shape == PartShape::Quad;
    // The thinnest side decides: a 1 x 2 x 0.05 panel casts no shadow, while a 1 x 2 x 0.1 one
    // does unless it is transparent. Planes and quads are ruled out by shape, whatever size they
    // are given.
    renderer.SetCastShadows(!flat && !part.Transparent && thinnest > 0.08f);
    return object;
}

BuiltModel ModelBuilder::Build(engine::World& world, const ModelDescription& model,
                               engine::GameObject* parent, const engine::Vec3& position,
                               const engine::Vec3& rotation) {
    engine::World::BuildScope scope(world);
    BuiltModel built;
    engine::GameObject& root = world.CreateObject(model.Name, parent);
    root.transform().SetLocalPosition(position);
    root.transform().SetLocalRotation(engine::math::Euler(rotation));
    root.transform().SetLocalScale(engine::Vec3(model.Scale));
    built.Root = &root;

    // Sees only the joints stored so far, so a joint listed before its parent gets the warning and
    // hangs from the root. An empty name means the root and is not warned about.
    auto jointOrRoot = [&](const std::string& name) -> engine::GameObject* {
        if (name.empty()) return &root;
        if (engine::GameObject* joint = built.Joint(name)) return joint;
        engine::Log::Warning("Model {}: joint {} is unknown; its children hang from the root", model.Name,
                             name);
        return &root;
    };
    for (const ModelJoint& joint : model.Joints) {
        engine::GameObject& object = world.CreateObject(joint.Name, jointOrRoot(joint.Parent));
        object.transform().SetLocalPosition(joint.Offset);
        object.transform().SetLocalRotation(engine::math::Euler(joint.Rotation));
        // Stored after the parent lookup above, so the joints that follow can find it. When a name
        // repeats, the later object takes over the entry, and the parts attach to that one.
        built.Joints[joint.Name] = &object;
    }
    for (const ModelPart& part : model.Parts)
        built.Parts.emplace_back(&BuildPart(world, part, jointOrRoot(part.Joint)));
    return built;
}

}  // namespace art
