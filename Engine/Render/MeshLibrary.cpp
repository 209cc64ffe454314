/*
 * Looks for an equal shape among the meshes already built and builds one only when there is none.
 */
#include "Engine/Render/MeshLibrary.h"

#include "Engine/Render/MeshBuilder.h"

namespace engine {

std::shared_ptr<const Mesh> MeshLibrary::Get(const MeshShape& shape) {
    for (const auto& mesh : _meshes)
        if (mesh->Shape() == shape) return mesh;
    auto mesh = std::make_shared<const Mesh>(MeshBuilder::Build(shape));
    // The library's own reference keeps the mesh alive after its last user lets go.
    _meshes.push_back(mesh);
    return mesh;
}

}  // namespace engine
