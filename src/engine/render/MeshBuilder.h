#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

// Puts coloured parts together into one mesh, so a low-poly model (a character, a train, a
// fence) is one draw. Every part is placed by a position, a rotation and its own size.
class MeshBuilder {
  public:
    MeshBuilder& AddBox(glm::vec3 center, glm::vec3 size, glm::vec4 color,
                        glm::quat rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Upright along y, centred on center.
    MeshBuilder& AddCylinder(glm::vec3 center, float radius, float height, int sides, glm::vec4 color,
                             glm::quat rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    MeshBuilder& AddSphere(glm::vec3 center, float radius, int rings, int sides, glm::vec4 color);
    // A rectangle through center with the given normal.
    MeshBuilder& AddQuad(glm::vec3 center, glm::vec2 size, glm::vec3 normal, glm::vec4 color);
    // Another mesh, moved by transform and tinted by color (its vertex colours are multiplied).
    MeshBuilder& Add(const Mesh& mesh, const glm::mat4& transform, glm::vec4 color = glm::vec4(1.0f));

    size_t vertexCount() const { return vertices_.size(); }
    // A mesh too large for the renderer to merge is shared with every other built from the same
    // parts (while one is held): the same vertices once on the CPU and once on the GPU.
    std::shared_ptr<Mesh> Build() const;

  private:
    void Triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, glm::vec3 outward,
                  glm::u8vec4 color);
    void Face(const glm::vec3 (&corners)[4], glm::vec3 outward, glm::u8vec4 color);
    static bool FacesOut(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                         const glm::vec3& outward);
    std::vector<MeshVertex> vertices_;
    std::vector<uint32_t> indices_;
};

}  // namespace engine
