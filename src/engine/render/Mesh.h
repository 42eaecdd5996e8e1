#pragma once
#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace engine {

// One corner of a triangle. Low-poly faces carry their own normal (flat shading), and merged
// meshes keep the colour of each part in the vertex.
struct MeshVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::u8vec4 color{255};
    glm::vec2 uv{0.0f};
};

// Triangles in the object's local space, counter-clockwise when seen from the front. Kept on the
// CPU and sent to the GPU at the first draw (again after a lost context). Shared between
// renderers through shared_ptr; change it with SetGeometry, never while drawing.
class Mesh {
  public:
    // The renderer merges a mesh up to this size, drawn alone in its material, with others.
    static constexpr size_t kMaxMergedVertices = 1024;

    Mesh() = default;
    Mesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices);
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    // Procedural shapes, centred on the origin, white unless coloured.
    static std::shared_ptr<Mesh> Box(glm::vec3 size = glm::vec3(1.0f), glm::vec4 color = glm::vec4(1.0f));
    static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 1.0f, int sides = 12,
                                          glm::vec4 color = glm::vec4(1.0f));
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int rings = 6, int sides = 10,
                                        glm::vec4 color = glm::vec4(1.0f));
    // In the x-y plane, facing −z (towards a camera that looks along +z).
    static std::shared_ptr<Mesh> Quad(glm::vec2 size = glm::vec2(1.0f), glm::vec4 color = glm::vec4(1.0f));
    // In the x-z plane, facing up (+y): ground.
    static std::shared_ptr<Mesh> Plane(glm::vec2 size = glm::vec2(10.0f), glm::vec4 color = glm::vec4(1.0f));

    // Replaces the geometry; an index outside the vertices is refused (logged) and changes nothing.
    // Not for a mesh from MeshBuilder::Build: a large one is shared by all built alike.
    bool SetGeometry(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices);
    const std::vector<MeshVertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    size_t triangleCount() const { return indices_.size() / 3; }
    // Local bounds: box and the sphere around its centre.
    glm::vec3 boundsMin() const { return boundsMin_; }
    glm::vec3 boundsMax() const { return boundsMax_; }
    glm::vec3 boundsCenter() const { return (boundsMin_ + boundsMax_) * 0.5f; }
    float boundsRadius() const { return boundsRadius_; }

    // Binds the vertex array for drawing, uploading first if needed; false without a context
    // or without triangles.
    bool Bind() const;

  private:
    void Release() const;
    std::vector<MeshVertex> vertices_;
    std::vector<uint32_t> indices_;
    glm::vec3 boundsMin_{0.0f}, boundsMax_{0.0f};
    float boundsRadius_ = 0.0f;
    mutable unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
    mutable uint32_t generation_ = 0;
    mutable bool dirty_ = true;
};

}  // namespace engine
