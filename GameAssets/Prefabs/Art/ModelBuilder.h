#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Object.h"
#include "GameAssets/Prefabs/Art/ModelPart.h"

#include <map>
#include <string>
#include <vector>

namespace art {

// The objects made from a model description.
struct BuiltModel {
    engine::Ref<engine::GameObject> Root;
    std::map<std::string, engine::Ref<engine::GameObject>> Joints;
    std::vector<engine::Ref<engine::GameObject>> Parts;

    engine::GameObject* Joint(const std::string& name) const;
    engine::GameObject* FindPart(const std::string& name) const;
};

// Turns a model description into a hierarchy of objects with renderers under `parent`.
class ModelBuilder {
public:
    static BuiltModel Build(engine::World& world, const ModelDescription& model, engine::GameObject* parent,
                            const engine::Vec3& position = engine::Vec3(0.f),
                            const engine::Vec3& rotation = engine::Vec3(0.f));
    // One part as its own object (no joints), e.g. for street props.
    static engine::GameObject& BuildPart(engine::World& world, const ModelPart& part,
                                         engine::GameObject* parent);
};

}  // namespace art
