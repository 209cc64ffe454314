/*
 * Keeps one GPU copy per mesh, keyed by the mesh's address and made on first request. Get uploads
 * the data and records the attribute layout in a vertex array, whose per-instance pointers
 * BindInstanceAttributes fills in before a draw. A weak reference beside each copy tells Get and
 * Sweep whether the mesh still lives, so the cache does not keep meshes alive. The GL context must
 * be current, at destruction too.
 */
#include "Engine/Platform/Sdl/GlMeshCache.h"

#include "Engine/Platform/Sdl/GlShader.h"
#include "Engine/Render/RenderList.h"

#include <cstddef>
#include <cstdint>

namespace engine::sdl {

GlMeshCache::~GlMeshCache() {
    for (auto& [key, entry] : _entries) Free(entry.gl);
}

void GlMeshCache::Free(GlMesh& gl) {
    glDeleteVertexArrays(1, &gl.vertexArray);
    glDeleteBuffers(1, &gl.vertexBuffer);
    glDeleteBuffers(1, &gl.indexBuffer);
    gl = {};
}

const GlMesh& GlMeshCache::Get(const std::shared_ptr<const Mesh>& mesh) {
    auto it = _entries.find(mesh.get());
    if (it != _entries.end()) {
        if (!it->second.mesh.expired()) return it->second.gl;
        Free(it->second.gl);  // an older mesh lived at the same address
        _entries.erase(it);
    }
    GlMesh gl;
    glGenVertexArrays(1, &gl.vertexArray);
    glGenBuffers(1, &gl.vertexBuffer);
    glGenBuffers(1, &gl.indexBuffer);
    glBindVertexArray(gl.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gl.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->Vertices().size() * sizeof(Vertex)),
                 mesh->Vertices().data(), GL_STATIC_DRAW);
    // The vertex array records this binding, so it must be made while that array is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh->Indices().size() * sizeof(std::uint32_t)),
                 mesh->Indices().data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, BufferOffset(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, BufferOffset(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, BufferOffset(offsetof(Vertex, uv)));
    // Locations 3 to 6 take the model matrix, 7 the colour, 8 the emission and 9 the texture
    // transform. A divisor of 1 advances them once per instance instead of once per vertex.
    for (GLuint location = 3; location <= 9; ++location) {
        glEnableVertexAttribArray(location);
        glVertexAttribDivisor(location, 1);
    }
    glBindVertexArray(0);
    gl.indexCount = static_cast<GLsizei>(mesh->Indices().size());
    // The reference survives later insertions, as unordered_map does not move its elements, but
    // ends when the entry is erased.
    return _entries.emplace(mesh.get(), Entry{mesh, gl}).first->second.gl;
}

void GlMeshCache::Sweep() {
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (it->second.mesh.expired()) {
            Free(it->second.gl);
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

void GlMeshCache::BindInstanceAttributes(std::size_t offset) {
    const auto stride = static_cast<GLsizei>(sizeof(InstanceData));
    // A matrix attribute takes one location per column, so column 2 goes to location 5, two Vec4
    // past the start of the matrix.
    for (GLuint column = 0; column < 4; ++column)
        glVertexAttribPointer(3 + column, 4, GL_FLOAT, GL_FALSE, stride,
                              BufferOffset(offset + offsetof(InstanceData, model) + column * sizeof(Vec4)));
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, stride,
                          BufferOffset(offset + offsetof(InstanceData, color)));
    glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride,
                          BufferOffset(offset + offsetof(InstanceData, emission)));
    glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, stride,
                          BufferOffset(offset + offsetof(InstanceData, mainTexST)));
}

}  // namespace engine::sdl
