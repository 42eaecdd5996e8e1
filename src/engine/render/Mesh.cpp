/*
 * Keeps a triangle list on the CPU, measures its bounds and copies it into GL buffers when it is
 * bound for drawing. New geometry only sets a dirty flag; the upload waits for Bind, so a mesh can
 * be filled while no context exists. Bind also compares the device generation with the one its
 * buffer names came from, and makes new names when they differ.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/Log.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/detail/Gl.h"

namespace engine {

// Refused geometry leaves the new mesh empty, and Bind then returns false.
Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices) {
    SetGeometry(std::move(vertices), std::move(indices));
}

Mesh::~Mesh() {
    Release();
}

std::shared_ptr<Mesh> Mesh::Box(glm::vec3 size, glm::vec4 color) {
    return MeshBuilder().AddBox(glm::vec3(0.0f), size, color).Build();
}
std::shared_ptr<Mesh> Mesh::Cylinder(float radius, float height, int sides, glm::vec4 color) {
    return MeshBuilder().AddCylinder(glm::vec3(0.0f), radius, height, sides, color).Build();
}
std::shared_ptr<Mesh> Mesh::Sphere(float radius, int rings, int sides, glm::vec4 color) {
    return MeshBuilder().AddSphere(glm::vec3(0.0f), radius, rings, sides, color).Build();
}
std::shared_ptr<Mesh> Mesh::Quad(glm::vec2 size, glm::vec4 color) {
    return MeshBuilder().AddQuad(glm::vec3(0.0f), size, {0.0f, 0.0f, -1.0f}, color).Build();
}
std::shared_ptr<Mesh> Mesh::Plane(glm::vec2 size, glm::vec4 color) {
    return MeshBuilder().AddQuad(glm::vec3(0.0f), size, {0.0f, 1.0f, 0.0f}, color).Build();
}

// An index count that is not a multiple of three is refused too. Empty lists pass and give zero
// bounds.
bool Mesh::SetGeometry(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices) {
    if (indices.size() % 3 != 0 ||
        std::any_of(indices.begin(), indices.end(), [&](uint32_t i) { return i >= vertices.size(); })) {
        Log::Error("render: mesh with " + std::to_string(indices.size()) + " indices over " +
                   std::to_string(vertices.size()) + " vertices refused");
        return false;
    }
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    // Starting from a real vertex keeps the origin out of the box: with x running from 5 to 7 the
    // minimum stays 5, not 0.
    boundsMin_ = boundsMax_ = vertices_.empty() ? glm::vec3(0.0f) : vertices_[0].position;
    for (const MeshVertex& v : vertices_) {
        boundsMin_ = glm::min(boundsMin_, v.position);
        boundsMax_ = glm::max(boundsMax_, v.position);
    }
    // Needs the finished box, hence a second pass. A box with corners at ±1 on each axis gets the
    // radius √3, about 1.73.
    boundsRadius_ = 0.0f;
    const glm::vec3 c = boundsCenter();
    for (const MeshVertex& v : vertices_)
        boundsRadius_ = std::max(boundsRadius_, glm::length(v.position - c));
    dirty_ = true;
    return true;
}

// Passing the generation lets the device skip names that went with an older context; zeros, from a
// mesh never uploaded, are skipped as well.
void Mesh::Release() const {
    GraphicsDevice& device = GraphicsDevice::Active();
    device.Destroy(GpuObject::Buffer, vbo_, generation_);
    device.Destroy(GpuObject::Buffer, ibo_, generation_);
    device.Destroy(GpuObject::VertexArray, vao_, generation_);
    vao_ = vbo_ = ibo_ = 0;
}

bool Mesh::Bind() const {
    if (indices_.empty()) return false;
    // Must come before the vao_ test below, which would otherwise bind a stale name.
    if (generation_ != GraphicsDevice::generation()) {
        vao_ = vbo_ = ibo_ = 0;  // names of a context that is gone
        dirty_ = true;
    }
    if (vao_ && !dirty_) {
        glBindVertexArray(vao_);
        return true;
    }
    if (!vao_) {
        GraphicsDevice& device = GraphicsDevice::Active();
        generation_ = GraphicsDevice::generation();
        vao_ = device.Create(GpuObject::VertexArray);
        if (!vao_) return false;  // a device that keeps no meshes (the null one)
        vbo_ = device.Create(GpuObject::Buffer);
        ibo_ = device.Create(GpuObject::Buffer);
    }
    // Bound before the buffers because the vertex array records the index buffer and the attribute
    // layout; later draws then need only this one bind.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(MeshVertex)),
                 vertices_.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(uint32_t)),
                 indices_.data(), GL_STATIC_DRAW);
    const GLsizei stride = sizeof(MeshVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    // Normalised: byte 255 reaches the shader as 1.0 and 51 as 0.2.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
    dirty_ = false;
    return true;
}

}  // namespace engine
