#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"

using namespace engine;

namespace {

// For convex shapes around the origin every triangle must face away from the centre (front
// faces are culled otherwise) and its normal must be the face's own (flat shading).
void ExpectOutwardAndFlat(const Mesh& mesh, const char* what) {
    const auto& v = mesh.vertices();
    const auto& idx = mesh.indices();
    ASSERT_GT(idx.size(), 0u) << what;
    for (size_t i = 0; i < idx.size(); i += 3) {
        const glm::vec3 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
        // The cross product follows the index order. A triangle without area gives NaN here, and
        // the comparisons below then fail, so it is reported as well.
        const glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
        // The triangle's midpoint serves as the outward direction, which holds just because the
        // shape surrounds the origin.
        EXPECT_GT(glm::dot(n, (a + b + c) / 3.0f), 0.0f) << what << " triangle " << i / 3 << " faces inwards";
        // 0.999 leaves about 2.6 degrees between unit vectors: room for rounding, but not for
        // normals smoothed across faces.
        for (size_t k = 0; k < 3; ++k)
            EXPECT_GT(glm::dot(v[idx[i + k]].normal, n), 0.999f)
                << what << " triangle " << i / 3 << " normal";
    }
}

TEST(Mesh, PrimitivesFaceOutwardsWithFlatNormalsAndBounds) {
    struct Case {
        const char* name;
        std::shared_ptr<Mesh> mesh;
        glm::vec3 min, max;
        size_t triangles;
    };
    // The box has 6 faces of 2 triangles. The cylinder has 8 segments with 2 on the side and 1 in
    // each cap, 32 in all. The sphere has 8 at each pole and 2 middle rings of 16, 48 in all.
    const Case cases[] = {
        {"box", Mesh::Box({2, 4, 6}), {-1, -2, -3}, {1, 2, 3}, 12},
        {"cylinder", Mesh::Cylinder(1, 2, 8), {-1, -1, -1}, {1, 1, 1}, 8 * 4},
        {"sphere", Mesh::Sphere(1, 4, 8), {-1, -1, -1}, {1, 1, 1}, 8 * 2 + 8 * 2 * 2},
    };
    for (const Case& c : cases) {
        ExpectOutwardAndFlat(*c.mesh, c.name);
        EXPECT_EQ(c.mesh->triangleCount(), c.triangles) << c.name;
        EXPECT_NEAR(glm::distance(c.mesh->boundsMin(), c.min), 0.0f, 1e-4f) << c.name;
        EXPECT_NEAR(glm::distance(c.mesh->boundsMax(), c.max), 0.0f, 1e-4f) << c.name;
    }
    // Flat shapes do not enclose the origin, so the outward check cannot judge them and their
    // normals are compared directly.
    auto plane = Mesh::Plane({4, 2});
    EXPECT_EQ(plane->vertices()[0].normal, glm::vec3(0, 1, 0));
    EXPECT_NEAR(plane->boundsMax().z, 1.0f, 1e-6f);
    EXPECT_EQ(Mesh::Quad()->vertices()[0].normal, glm::vec3(0, 0, -1));
}

TEST(Mesh, MergedPartsKeepColoursAndMirroredPartsStayOutward) {
    auto part = Mesh::Box(glm::vec3(1), {1, 0, 0, 1});
    // The scale applies first and the move second, so the box is mirrored about its own centre and
    // then put at x = 3. Mirroring reverses the winding, which Add has to turn back.
    glm::mat4 mirrored = glm::scale(glm::translate(glm::mat4(1.0f), {3, 0, 0}), {-1, 1, 1});
    auto merged = MeshBuilder()
                      .AddBox({0, 0, 0}, glm::vec3(1), {0, 0, 1, 1})
                      .Add(*part, mirrored, {1, 0.5f, 1, 1})
                      .Build();
    EXPECT_EQ(merged->triangleCount(), 24u);
    EXPECT_EQ(merged->vertices().front().color, glm::u8vec4(0, 0, 255, 255));
    EXPECT_EQ(merged->vertices().back().color, glm::u8vec4(255, 0, 0, 255))
        << "tint multiplies the part's colour";
    const auto& v = merged->vertices();
    const auto& idx = merged->indices();
    // The plain box was added first and takes 12 triangles of 3 indices, so the mirrored part
    // starts at index 36.
    for (size_t i = 36; i < idx.size(); i += 3) {  // the mirrored part, around (3, 0, 0)
        glm::vec3 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
        EXPECT_GT(glm::dot(glm::cross(b - a, c - a), (a + b + c) / 3.0f - glm::vec3(3, 0, 0)), 0.0f);
    }
    // The centre at 3 plus half the box's width of 1.
    EXPECT_NEAR(merged->boundsMax().x, 3.5f, 1e-5f);
}

TEST(Mesh, BadIndicesAreRefusedAndKeepTheOldGeometry) {
    Mesh mesh;
    ASSERT_TRUE(mesh.SetGeometry({MeshVertex{}, MeshVertex{}, MeshVertex{}}, {0, 1, 2}));
    EXPECT_FALSE(mesh.SetGeometry({MeshVertex{}}, {0, 1, 2})) << "index past the vertices";
    EXPECT_FALSE(mesh.SetGeometry({MeshVertex{}, MeshVertex{}}, {0, 1})) << "not whole triangles";
    // The one triangle set at the start is still there after both refusals.
    EXPECT_EQ(mesh.triangleCount(), 1u);
    EXPECT_FALSE(mesh.Bind()) << "no GL context: nothing to bind, nothing breaks";
}

}  // namespace

// A street of a pooled track segment is built again for every segment alike: a mesh too large
// to be merged is shared with another built from the same parts, never with one that differs
// anywhere, and small meshes (merged by the renderer when alone) each stay their own.
TEST(MeshBuilder, LargeMeshesBuiltAlikeAreOneMeshAndNoOtherIs) {
    auto street = [](float lastWindowZ, glm::vec4 colour) {
        MeshBuilder b;
        for (int i = 0; i < 60; ++i) b.AddBox({0.0f, 0.0f, static_cast<float>(i)}, glm::vec3(0.5f), colour);
        b.AddBox({1.0f, 0.0f, lastWindowZ}, glm::vec3(0.5f), colour);
        return b;
    };
    const glm::vec4 grey(0.5f, 0.5f, 0.5f, 1.0f);
    ASSERT_GT(street(0.0f, grey).vertexCount(), Mesh::kMaxMergedVertices);
    std::shared_ptr<Mesh> first = street(0.0f, grey).Build();
    EXPECT_EQ(street(0.0f, grey).Build(), first);
    EXPECT_NE(street(0.5f, grey).Build(), first) << "one box elsewhere";
    EXPECT_NE(street(0.0f, glm::vec4(0.5f, 0.5f, 0.51f, 1.0f)).Build(), first) << "another colour";
    auto small = [] {
        return MeshBuilder().AddBox(glm::vec3(0.0f), glm::vec3(1.0f), glm::vec4(1.0f)).Build();
    };
    EXPECT_NE(small(), small());

    const size_t vertices = first->vertices().size();
    first.reset();  // nobody holds it: the next one is made anew, whole
    std::shared_ptr<Mesh> again = street(0.0f, grey).Build();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->vertices().size(), vertices);
    EXPECT_EQ(again.use_count(), 1);
}
