#pragma once

#include "Engine/Core/Subsystem.h"
#include "Engine/Render/Mesh.h"

#include <memory>
#include <vector>

namespace engine {

class World;

// The world's procedural meshes: one shared, immutable mesh per shape.
class MeshLibrary : public Subsystem {
public:
    explicit MeshLibrary(World&) {}

    std::shared_ptr<const Mesh> Get(const MeshShape& shape);
    std::size_t Count() const { return _meshes.size(); }

private:
    std::vector<std::shared_ptr<const Mesh>> _meshes;
};

}  // namespace engine
