#pragma once

#include "Engine/Core/Component.h"
#include "GameAssets/Prefabs/Art/ModelPart.h"

namespace art {

// What a model part looks like: shape, colours and glow. Sits beside the part's renderer, so tools and
// tests can read the look without a graphics back end.
class PartLook : public engine::Component {
public:
    PartLook() = default;
    explicit PartLook(ModelPart part) : _part(std::move(part)) {}

    const ModelPart& Part() const { return _part; }

private:
    ModelPart _part;
};

}  // namespace art
