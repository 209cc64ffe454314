#pragma once

#include "Engine/Core/MathUtil.h"

#include <string>
#include <vector>

namespace art {

enum class PartShape { Box, Sphere, Cylinder, Capsule, Cone, Plane, Quad };

// One visible piece of a model: a procedural mesh scaled to `Size`, placed under a joint.
struct ModelPart {
    std::string Name;
    std::string Joint;  // empty: the model's root
    PartShape Shape = PartShape::Box;
    engine::Vec3 Size{1.f};
    engine::Vec3 Offset{0.f};
    engine::Vec3 Rotation{0.f};  // Euler degrees
    engine::Vec4 Color{1.f};
    engine::Vec4 Emission{0.f, 0.f, 0.f, 0.f};  // black: no glow
    bool Transparent = false;
};

// A pivot of the model that a poser may rotate.
struct ModelJoint {
    std::string Name;
    std::string Parent;  // empty: the model's root
    engine::Vec3 Offset{0.f};
    engine::Vec3 Rotation{0.f};
};

// A whole model as plain data: joints (parents before children) and parts.
struct ModelDescription {
    std::string Name;
    std::vector<ModelJoint> Joints;
    std::vector<ModelPart> Parts;
    float Scale = 1.f;

    bool HasJoint(const std::string& name) const;
    void AddJoint(std::string name, std::string parent, const engine::Vec3& offset,
                  const engine::Vec3& rotation = engine::Vec3(0.f));
    ModelPart& AddPart(const ModelPart& part);
    // Appends `other` below `joint`; its joints and parts keep their names with `prefix` added.
    void Append(const ModelDescription& other, const std::string& joint, const std::string& prefix,
                const engine::Vec3& offset = engine::Vec3(0.f),
                const engine::Vec3& rotation = engine::Vec3(0.f));
};

PartShape ShapeFromName(const std::string& name, PartShape fallback = PartShape::Box);
const char* ShapeName(PartShape shape);

}  // namespace art
