#pragma once

#include "Engine/Render/Mesh.h"

namespace engine {

// Builds the triangles of a procedural shape.
class MeshBuilder {
public:
    static Mesh Build(const MeshShape& shape);

private:
    struct Parts {
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
    };
    static void AddBox(Parts& parts, const Vec3& size);
    static void AddFace(Parts& parts, const Vec3& center, const Vec3& right, const Vec3& up,
                        const Vec3& normal, int subdivisions);
    static void AddRevolution(Parts& parts, const std::vector<Vec3>& profile,
                              const std::vector<Vec3>& normals, int segments);
    static void AddDisc(Parts& parts, float radius, float y, bool facingUp, int segments);
    static void AddSphere(Parts& parts, float radius, float halfCylinder, int segments);
    static void AddCylinder(Parts& parts, const Vec3& size, int segments);
    static void AddCone(Parts& parts, const Vec3& size, int segments);
    // Turns every triangle to wind clockwise seen from the side its vertex normals point to.
    static void OrientTriangles(Parts& parts);
};

}  // namespace engine
