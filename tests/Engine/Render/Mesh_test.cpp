/*
 * Builds meshes from MeshShape values and checks the rules that drawing them depends on: indices
 * in range, unit normals, texture coordinates from 0 to 1, the expected size around the origin,
 * and a winding that agrees with the normals. One table of shapes feeds three parameterised tests,
 * so a new row gets all of these checks. Separate tests cover the facing of flat shapes and the
 * sharing of meshes through MeshLibrary.
 */
#include "Engine/Core/World.h"
#include "Engine/Render/MeshBuilder.h"
#include "Engine/Render/MeshLibrary.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct ShapeCase {
    const char* name;
    MeshShape shape;
    Vec3 extent;  // expected bounds size
};

class MeshShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(MeshShapeTest, IsWellFormed) {
    const ShapeCase& c = GetParam();
    const Mesh mesh = MeshBuilder::Build(c.shape);
    ASSERT_GT(mesh.TriangleCount(), 0u);
    ASSERT_EQ(mesh.Indices().size() % 3, 0u);
    for (const auto index : mesh.Indices()) ASSERT_LT(index, mesh.Vertices().size());
    for (const Vertex& v : mesh.Vertices()) {
        EXPECT_NEAR(glm::length(v.normal), 1.f, 1e-4f);
        EXPECT_TRUE(v.uv.x >= 0.f && v.uv.x <= 1.f && v.uv.y >= 0.f && v.uv.y <= 1.f);
    }
    const Vec3 size = mesh.BoundsMax() - mesh.BoundsMin();
    // Round shapes are made of flat pieces whose corners may fall slightly short of the full
    // radius, hence the tolerance of 0.02.
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(size[axis], c.extent[axis], 0.02f) << "axis " << axis;
    EXPECT_NEAR(glm::length(mesh.BoundsCenter()), 0.f, 1e-4f);
}

// Front faces wind clockwise as seen from where their normals point (the renderer culls the others).
TEST_P(MeshShapeTest, TrianglesFaceTheirNormals) {
    const Mesh mesh = MeshBuilder::Build(GetParam().shape);
    const auto& v = mesh.Vertices();
    const auto& idx = mesh.Indices();
    for (std::size_t t = 0; t < idx.size(); t += 3) {
        const Vec3 a = v[idx[t]].position, b = v[idx[t + 1]].position, c = v[idx[t + 2]].position;
        // With +z pointing away from the viewer, the clockwise corners (0,0,0), (0,1,0), (1,0,0)
        // give a cross product of (0,0,-1), towards the viewer.
        const Vec3 face = glm::cross(b - a, c - a);
        if (glm::length(face) < 1e-7f) continue;  // pole slivers
        // Corners of a smooth surface have different normals, so their sum stands for the
        // triangle; only the sign matters, so it is not normalised.
        const Vec3 normals = v[idx[t]].normal + v[idx[t + 1]].normal + v[idx[t + 2]].normal;
        EXPECT_GT(glm::dot(face, normals), 0.f) << "triangle " << t / 3;
    }
}

// Outward: no normal points towards the centre (the shapes are convex).
TEST_P(MeshShapeTest, NormalsPointOutward) {
    const ShapeCase& c = GetParam();
    const Mesh mesh = MeshBuilder::Build(c.shape);
    // The shapes are centred on the origin, so a position is also the direction from the centre. A
    // plane or quad passes through that centre and gives 0, which the small negative limit lets
    // through.
    for (const Vertex& v : mesh.Vertices()) EXPECT_GT(glm::dot(v.normal, v.position), -1e-4f);
}

// Extents are full sizes: a radius of 0.5 gives 1, and the capsule's length of 2 includes its
// round ends. The names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Shapes, MeshShapeTest,
    ::testing::Values(ShapeCase{"box", MeshShape::Box({2.f, 1.f, 0.5f}), {2.f, 1.f, 0.5f}},
                      ShapeCase{"sphere", MeshShape::Sphere(0.5f), {1.f, 1.f, 1.f}},
                      ShapeCase{"cylinder", MeshShape::Cylinder(0.5f, 2.f), {1.f, 2.f, 1.f}},
                      ShapeCase{"capsule", MeshShape::Capsule(0.5f, 2.f), {1.f, 2.f, 1.f}},
                      ShapeCase{"cone", MeshShape::Cone(1.f, 1.f), {2.f, 1.f, 2.f}},
                      ShapeCase{"plane", MeshShape::Plane(4.f, 6.f, 3), {4.f, 0.f, 6.f}},
                      ShapeCase{"quad", MeshShape::Quad(2.f, 1.f), {2.f, 1.f, 0.f}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(MeshShapeFacing, PlaneFacesUpAndQuadFacesTheViewer) {
    const Mesh plane = MeshBuilder::Build(MeshShape::Plane());
    for (const Vertex& v : plane.Vertices()) EXPECT_EQ(v.normal, math::Up);
    const Mesh quad = MeshBuilder::Build(MeshShape::Quad());
    for (const Vertex& v : quad.Vertices()) EXPECT_EQ(v.normal, -math::Forward);
    // Texture x grows to the right of a viewer looking along +z.
    for (const Vertex& v : quad.Vertices()) EXPECT_EQ(v.uv.x > 0.5f, v.position.x > 0.f);
}

TEST(MeshLibraryTest, EqualShapesShareOneMesh) {
    World world(WorldConfig{.dataDirectory = ::testing::TempDir() + "/render_meshes"});
    auto& library = world.Service<MeshLibrary>();
    const auto a = library.Get(MeshShape::Box(Vec3(1.f)));
    const auto b = library.Get(MeshShape::Box(Vec3(1.f)));
    const auto c = library.Get(MeshShape::Box(Vec3(2.f)));
    const auto d = library.Get(MeshShape::Sphere(0.5f, 12));
    EXPECT_EQ(a.get(), b.get());
    EXPECT_NE(a.get(), c.get());
    EXPECT_NE(d.get(), library.Get(MeshShape::Sphere(0.5f, 24)).get());
    // The four are two boxes and two spheres, which differ only in their second argument. The last
    // sphere still counts although its pointer was dropped.
    EXPECT_EQ(library.Count(), 4u);
}

}  // namespace
