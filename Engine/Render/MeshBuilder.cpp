/*
 * Builds the triangles of a shape by appending simple pieces (flat grids, discs and surfaces of
 * revolution) to one shared vertex and index list. Build picks the pieces for the shape's kind,
 * and each piece offsets its indices by the number of vertices already present. The pieces need
 * not care about winding, because a last pass over the whole list turns the triangles to agree
 * with their vertex normals. The normals must therefore be right before that pass runs.
 */
#include "Engine/Render/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {

namespace {
constexpr float TAU = 2.f * std::numbers::pi_v<float>;
}

Mesh MeshBuilder::Build(const MeshShape& shape) {
    Parts parts;
    // Fewer than three segments would leave a round shape without volume.
    const int segments = std::max(3, shape.segments);
    switch (shape.kind) {
        case MeshKind::Box:
            AddBox(parts, shape.size);
            break;
        case MeshKind::Sphere:
            AddSphere(parts, shape.size.x * 0.5f, 0.f, segments);
            break;
        case MeshKind::Capsule: {
            const float radius = shape.size.x * 0.5f;
            // The height includes both caps: radius 0.5 and height 2 leave 0.5 on each side of the
            // middle. A height below the diameter gives 0, which builds a plain sphere.
            AddSphere(parts, radius, std::max(0.f, shape.size.y * 0.5f - radius), segments);
            break;
        }
        case MeshKind::Cylinder:
            AddCylinder(parts, shape.size, segments);
            break;
        case MeshKind::Cone:
            AddCone(parts, shape.size, segments);
            break;
        case MeshKind::Plane:
            // Reads the shape's own count rather than the one raised to three, so a plane with one
            // subdivision stays a single pair of triangles.
            AddFace(parts, Vec3(0.f), Vec3(shape.size.x * 0.5f, 0.f, 0.f),
                    Vec3(0.f, 0.f, shape.size.z * 0.5f), math::Up, std::max(1, shape.segments));
            break;
        case MeshKind::Quad:
            AddFace(parts, Vec3(0.f), Vec3(shape.size.x * 0.5f, 0.f, 0.f),
                    Vec3(0.f, shape.size.y * 0.5f, 0.f), -math::Forward, 1);
            break;
        // Nothing is generated for this kind, so the mesh comes back empty with zero bounds.
        case MeshKind::Custom:
            break;
    }
    OrientTriangles(parts);
    return Mesh(shape, std::move(parts.vertices), std::move(parts.indices));
}

// Six separate faces give 24 vertices instead of 8, because a corner needs a different normal and
// texture coordinate on each of its three faces.
void MeshBuilder::AddBox(Parts& parts, const Vec3& size) {
    const Vec3 h = size * 0.5f;
    // Texture right and up as seen from outside each face.
    AddFace(parts, {0.f, 0.f, -h.z}, {h.x, 0.f, 0.f}, {0.f, h.y, 0.f}, {0.f, 0.f, -1.f}, 1);
    AddFace(parts, {0.f, 0.f, h.z}, {-h.x, 0.f, 0.f}, {0.f, h.y, 0.f}, {0.f, 0.f, 1.f}, 1);
    AddFace(parts, {h.x, 0.f, 0.f}, {0.f, 0.f, h.z}, {0.f, h.y, 0.f}, {1.f, 0.f, 0.f}, 1);
    AddFace(parts, {-h.x, 0.f, 0.f}, {0.f, 0.f, -h.z}, {0.f, h.y, 0.f}, {-1.f, 0.f, 0.f}, 1);
    AddFace(parts, {0.f, h.y, 0.f}, {h.x, 0.f, 0.f}, {0.f, 0.f, h.z}, {0.f, 1.f, 0.f}, 1);
    AddFace(parts, {0.f, -h.y, 0.f}, {h.x, 0.f, 0.f}, {0.f, 0.f, -h.z}, {0.f, -1.f, 0.f}, 1);
}

// `right` and `up` reach from the centre to the edges, so they are half the face's size. A grid of
// n subdivisions has (n + 1)² vertices and 2n² triangles: n = 2 gives 9 and 8.
void MeshBuilder::AddFace(Parts& parts, const Vec3& center, const Vec3& right, const Vec3& up,
                          const Vec3& normal, int subdivisions) {
    // Taken before any vertex is added, so that it is the index of this face's first one.
    const auto base = static_cast<std::uint32_t>(parts.vertices.size());
    const int n = std::max(1, subdivisions);
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(n);
            const float v = static_cast<float>(j) / static_cast<float>(n);
            parts.vertices.push_back(
                {center + right * (u * 2.f - 1.f) + up * (v * 2.f - 1.f), normal, {u, v}});
        }
    const auto row = static_cast<std::uint32_t>(n + 1);
    for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(n); ++j)
        for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(n); ++i) {
            const std::uint32_t a = base + j * row + i;
            // Two triangles per cell, sharing the diagonal from a. With base 0 and n = 1 a row
            // holds 2 vertices, giving 0, 1, 3 and 0, 3, 2.
            parts.indices.insert(parts.indices.end(), {a, a + 1, a + row + 1, a, a + row + 1, a + row});
        }
}

// Turns a profile around the y axis: each profile point becomes a ring, and neighbouring rings are
// joined by strips of triangles. `normals` needs one entry for each profile point.
void MeshBuilder::AddRevolution(Parts& parts, const std::vector<Vec3>& profile,
                                const std::vector<Vec3>& normals, int segments) {
    // profile[k] = (radius, y, unused); normals[k] = (radial part, y part, unused).
    const auto base = static_cast<std::uint32_t>(parts.vertices.size());
    // The first and last vertex of a ring share a position but have u = 0 and u = 1. Without the
    // extra one the last segment would run the texture backward across its full width.
    const auto ring = static_cast<std::uint32_t>(segments + 1);
    for (std::size_t k = 0; k < profile.size(); ++k) {
        const float v =
            profile.size() > 1 ? static_cast<float>(k) / static_cast<float>(profile.size() - 1) : 0.f;
        for (int i = 0; i <= segments; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(segments);
            const float angle = u * TAU;
            const float c = std::cos(angle);
            const float s = std::sin(angle);
            const Vec3 position(profile[k].x * c, profile[k].y, profile[k].x * s);
            // Normalizing here lets callers pass normals of any length other than zero, as the
            // cone does.
            const Vec3 normal = glm::normalize(Vec3(normals[k].x * c, normals[k].y, normals[k].x * s));
            parts.vertices.push_back({position, normal, {u, v}});
        }
    }
    for (std::uint32_t k = 0; k + 1 < profile.size(); ++k)
        for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(segments); ++i) {
            const std::uint32_t a = base + k * ring + i;
            // The vertex at the same angle on the next ring: with 24 segments a ring holds 25
            // vertices, so 0 is joined to 25. Where a ring has shrunk to a point, one triangle of
            // each pair has no area.
            const std::uint32_t b = a + ring;
            parts.indices.insert(parts.indices.end(), {a, b, b + 1, a, b + 1, a + 1});
        }
}

// The rim gets its own vertices instead of sharing the side's, since the normals differ and the
// edge must stay sharp.
void MeshBuilder::AddDisc(Parts& parts, float radius, float y, bool facingUp, int segments) {
    const auto center = static_cast<std::uint32_t>(parts.vertices.size());
    const Vec3 normal = facingUp ? math::Up : -math::Up;
    parts.vertices.push_back({{0.f, y, 0.f}, normal, {0.5f, 0.5f}});
    for (int i = 0; i <= segments; ++i) {
        const float angle = static_cast<float>(i) / static_cast<float>(segments) * TAU;
        const float c = std::cos(angle);
        const float s = std::sin(angle);
        parts.vertices.push_back({{radius * c, y, radius * s}, normal, {0.5f + 0.5f * c, 0.5f + 0.5f * s}});
    }
    // The fan's last triangle ends at center + segments + 1, the repeated rim vertex added above.
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(segments); ++i)
        parts.indices.insert(parts.indices.end(), {center, center + 1 + i, center + 2 + i});
}

void MeshBuilder::AddSphere(Parts& parts, float radius, float halfCylinder, int segments) {
    // Latitude rings from the bottom pole to the top; a capsule splits at the equator.
    const int half = std::max(2, segments / 4);
    std::vector<Vec3> profile;
    std::vector<Vec3> normals;
    const auto addRing = [&](float latitude, float offset) {
        const float c = std::cos(latitude);
        const float s = std::sin(latitude);
        profile.emplace_back(radius * c, radius * s + offset, 0.f);
        normals.emplace_back(c, s, 0.f);
    };
    const float quarter = std::numbers::pi_v<float> * 0.5f;
    for (int k = 0; k <= half; ++k)
        addRing(-quarter + quarter * static_cast<float>(k) / static_cast<float>(half), -halfCylinder);
    // A sphere already has its equator from the loop above, so it skips that ring and ends up with
    // 13 rings at 24 segments. A capsule repeats it at the upper offset, and the strip between the
    // two equators is its straight side.
    for (int k = halfCylinder > 0.f ? 0 : 1; k <= half; ++k)
        addRing(quarter * static_cast<float>(k) / static_cast<float>(half), halfCylinder);
    AddRevolution(parts, profile, normals, segments);
}

void MeshBuilder::AddCylinder(Parts& parts, const Vec3& size, int segments) {
    const float radius = size.x * 0.5f;
    const float h = size.y * 0.5f;
    AddRevolution(parts, {{radius, -h, 0.f}, {radius, h, 0.f}}, {{1.f, 0.f, 0.f}, {1.f, 0.f, 0.f}}, segments);
    AddDisc(parts, radius, h, true, segments);
    AddDisc(parts, radius, -h, false, segments);
}

void MeshBuilder::AddCone(Parts& parts, const Vec3& size, int segments) {
    const float radius = size.x * 0.5f;
    const float h = size.y * 0.5f;
    // The side moves inward by the radius while rising by the height, and (height, radius) is
    // perpendicular to that: radius 0.5 and height 1 give (1, 0.5).
    const Vec3 slant(size.y, radius, 0.f);  // the side's normal in the profile plane
    // The tip is a full ring of vertices in one place, each keeping the normal of its own
    // direction.
    AddRevolution(parts, {{radius, -h, 0.f}, {0.f, h, 0.f}}, {slant, slant}, segments);
    AddDisc(parts, radius, -h, false, segments);
}

void MeshBuilder::OrientTriangles(Parts& parts) {
    auto& idx = parts.indices;
    for (std::size_t t = 0; t + 2 < idx.size(); t += 3) {
        const Vertex& a = parts.vertices[idx[t]];
        const Vertex& b = parts.vertices[idx[t + 1]];
        const Vertex& c = parts.vertices[idx[t + 2]];
        const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        // With x right, y up and z forward, a clockwise triangle's cross product points at its
        // viewer. The quad's first triangle 0, 1, 3 gives +z against a normal of -z, so it becomes
        // 0, 3, 1. Triangles without area give 0 and stay as they are.
        if (glm::dot(face, a.normal + b.normal + c.normal) < 0.f) std::swap(idx[t + 1], idx[t + 2]);
    }
}

}  // namespace engine
