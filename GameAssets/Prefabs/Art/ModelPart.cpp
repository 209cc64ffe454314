/*
 * Edits model descriptions by joint and part name, and translates part shapes to and from text
 * through one table. Append merges a whole model into another, using AddJoint for the joints and
 * adding renamed copies of the parts.
 */
#include "GameAssets/Prefabs/Art/ModelPart.h"

#include <array>
#include <utility>

namespace art {

namespace {
constexpr std::array<std::pair<PartShape, const char*>, 7> kShapeNames{{
    {PartShape::Box, "box"},
    {PartShape::Sphere, "sphere"},
    {PartShape::Cylinder, "cylinder"},
    {PartShape::Capsule, "capsule"},
    {PartShape::Cone, "cone"},
    {PartShape::Plane, "plane"},
    {PartShape::Quad, "quad"},
}};
}  // namespace

bool ModelDescription::HasJoint(const std::string& name) const {
    for (const ModelJoint& joint : Joints)
        if (joint.Name == name) return true;
    return false;
}

void ModelDescription::AddJoint(std::string name, std::string parent, const engine::Vec3& offset,
                                const engine::Vec3& rotation) {
    Joints.push_back({std::move(name), std::move(parent), offset, rotation});
}

ModelPart& ModelDescription::AddPart(const ModelPart& part) {
    Parts.push_back(part);
    return Parts.back();
}

// With the prefix "gun_", the other model's joint "grip" becomes "gun_grip", and whatever has no
// parent or joint there hangs from a new joint "gun_root", placed at `offset` under `joint`. The
// other model's own name and scale aren't carried over.
void ModelDescription::Append(const ModelDescription& other, const std::string& joint,
                              const std::string& prefix, const engine::Vec3& offset,
                              const engine::Vec3& rotation) {
    const std::string anchor = prefix + "root";
    AddJoint(anchor, joint, offset, rotation);
    for (const ModelJoint& j : other.Joints)
        AddJoint(prefix + j.Name, j.Parent.empty() ? anchor : prefix + j.Parent, j.Offset, j.Rotation);
    for (ModelPart part : other.Parts) {
        part.Name = prefix + part.Name;
        part.Joint = part.Joint.empty() ? anchor : prefix + part.Joint;
        Parts.push_back(std::move(part));
    }
}

// The match is exact, case included; the caller's fallback covers names outside the table.
PartShape ShapeFromName(const std::string& name, PartShape fallback) {
    for (const auto& [shape, text] : kShapeNames)
        if (name == text) return shape;
    return fallback;
}

const char* ShapeName(PartShape shape) {
    for (const auto& [s, text] : kShapeNames)
        if (s == shape) return text;
    return "box";
}

}  // namespace art
