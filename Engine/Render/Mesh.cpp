/*
 * Takes over the vertex and index data and computes the box around the vertices once.
 */
#include "Engine/Render/Mesh.h"

#include <utility>

namespace engine {

Mesh::Mesh(MeshShape shape, std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : _shape(shape), _vertices(std::move(vertices)), _indices(std::move(indices)) {
    if (_vertices.empty()) return;
    // Starts from a real vertex, because starting from zero would pull the origin into the box.
    _boundsMin = _boundsMax = _vertices.front().position;
    for (const Vertex& v : _vertices) {
        _boundsMin = glm::min(_boundsMin, v.position);
        _boundsMax = glm::max(_boundsMax, v.position);
    }
}

}  // namespace engine
