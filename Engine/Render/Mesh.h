#pragma once

#include "Engine/Core/MathUtil.h"

#include <cstdint>
#include <vector>

namespace engine {

enum class MeshKind { Box, Sphere, Cylinder, Capsule, Cone, Plane, Quad, Custom };

// What a procedural mesh is made from: its kind and dimensions. Equal shapes share one mesh.
// Every shape is centred on its local origin; round shapes stand along +y; plane and quad face up (+y)
// and towards the viewer (-z) respectively.
struct MeshShape {
    MeshKind kind = MeshKind::Box;
    Vec3 size{1.f};     // box: extents; sphere: diameter in x; cylinder, capsule, cone: diameter x, height y;
                        // plane: width x, depth z; quad: width x, height y
    int segments = 24;  // around round shapes; subdivisions of a plane

    static MeshShape Box(const Vec3& size = Vec3(1.f)) { return {MeshKind::Box, size, 1}; }
    static MeshShape Sphere(float radius = 0.5f, int segments = 24) {
        return {MeshKind::Sphere, Vec3(radius * 2.f), segments};
    }
    static MeshShape Cylinder(float radius = 0.5f, float height = 1.f, int segments = 24) {
        return {MeshKind::Cylinder, Vec3(radius * 2.f, height, radius * 2.f), segments};
    }
    // Height includes both caps.
    static MeshShape Capsule(float radius = 0.5f, float height = 2.f, int segments = 24) {
        return {MeshKind::Capsule, Vec3(radius * 2.f, height, radius * 2.f), segments};
    }
    static MeshShape Cone(float radius = 0.5f, float height = 1.f, int segments = 24) {
        return {MeshKind::Cone, Vec3(radius * 2.f, height, radius * 2.f), segments};
    }
    static MeshShape Plane(float width = 10.f, float depth = 10.f, int subdivisions = 1) {
        return {MeshKind::Plane, Vec3(width, 0.f, depth), subdivisions};
    }
    static MeshShape Quad(float width = 1.f, float height = 1.f) {
        return {MeshKind::Quad, Vec3(width, height, 0.f), 1};
    }

    // Closed shapes show only their front faces from any side, so their back faces can always be culled.
    bool IsClosed() const {
        return kind != MeshKind::Plane && kind != MeshKind::Quad && kind != MeshKind::Custom;
    }

    friend bool operator==(const MeshShape&, const MeshShape&) = default;
};

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
};

// Immutable triangle data. Triangles wind clockwise seen from their front, as the renderer culls.
class Mesh {
public:
    Mesh(MeshShape shape, std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

    const MeshShape& Shape() const { return _shape; }
    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    std::size_t TriangleCount() const { return _indices.size() / 3; }
    const Vec3& BoundsMin() const { return _boundsMin; }
    const Vec3& BoundsMax() const { return _boundsMax; }
    Vec3 BoundsCenter() const { return (_boundsMin + _boundsMax) * 0.5f; }
    float BoundingRadius() const { return glm::length(_boundsMax - _boundsMin) * 0.5f; }

private:
    MeshShape _shape;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    Vec3 _boundsMin{0.f};
    Vec3 _boundsMax{0.f};
};

}  // namespace engine
