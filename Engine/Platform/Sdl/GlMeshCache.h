#pragma once

#include "Engine/Render/Mesh.h"

#include <epoxy/gl.h>
#include <memory>
#include <unordered_map>

namespace engine::sdl {

// A mesh on the GPU: its vertex array holds the mesh's own attributes; the per-instance attributes are
// pointed at the frame's instance buffer before each draw.
struct GlMesh {
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
};

// Uploads each mesh once and frees it when the mesh is gone.
class GlMeshCache {
public:
    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    const GlMesh& Get(const std::shared_ptr<const Mesh>& mesh);
    // Frees the GPU copies of meshes nobody holds any more.
    void Sweep();
    // Points the instance attributes (model matrix, colour, emission, texture transform) of the bound vertex
    // array at `offset` bytes into the bound instance buffer.
    static void BindInstanceAttributes(std::size_t offset);

private:
    struct Entry {
        std::weak_ptr<const Mesh> mesh;
        GlMesh gl;
    };
    static void Free(GlMesh& gl);

    std::unordered_map<const Mesh*, Entry> _entries;
};

}  // namespace engine::sdl
