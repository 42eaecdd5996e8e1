/*
 * Draws a world each frame, into the window or an offscreen target. Render walks the scene trees
 * once into flat lists of meshes and particle systems, then every active camera, lowest depth
 * first, culls those lists, sorts what is left and draws opaque meshes, transparent meshes and
 * particles in that order. Overlays come last, and still run when no shaders could be built. The
 * GL objects live in Gpu and are tied to one context generation; EnsureGpu must succeed before
 * anything touches them. The per-frame vectors are cleared, not freed, so their capacity carries
 * over to later frames.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderOverlay.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderShaders.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Texture.h"
#include "engine/render/detail/Gl.h"

namespace engine {
namespace {

// The newest live renderer. Each one remembers its predecessor in previous_, so destroying them in
// reverse order of creation walks back down the chain.
Renderer* current = nullptr;

// Returns the same object on each call, so meshes without a material share one address and fall
// into one run when the opaque list is sorted by material.
const Material& DefaultMaterial() {
    static const Material material;
    return material;
}

// One corner of a particle quad, laid out as the attribute pointers in GrowParticleBuffers
// describe it: location 0 position, 1 uv, 2 colour as normalised bytes.
struct ParticleVertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::u8vec4 color;
};

// Layers outside 0..31 are in no camera's mask.
uint32_t LayerBit(int layer) {
    // The range check comes first because shifting a 32-bit value by 32 or more, or by a negative
    // amount, is undefined. Layer 3 gives 8; layer 40 gives 0, which fails the AND with whatever
    // mask a camera has.
    return layer >= 0 && layer < 32 ? 1u << layer : 0u;
}

// Clamps before scaling, since a channel above 1 or below 0 would not fit a byte. 0.2 becomes 51,
// and 1.7 becomes 255.
glm::u8vec4 ToBytes(glm::vec4 c) {
    return glm::u8vec4(glm::round(glm::clamp(c, 0.0f, 1.0f) * 255.0f));
}

// A soft round dot: the look of a particle without a texture of its own.
void MakeDot(Texture& texture) {
    constexpr int kSize = 32;
    std::vector<uint8_t> px(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Samples at the pixel's centre and maps it to -1..1, so the dot is symmetric: column
            // 0 gives -0.96875 and column 31 gives +0.96875.
            const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2.0f - 1.0f;
            // Falls from 1 at the middle to 0 at the inscribed circle; the clamp keeps the
            // corners, about 1.37 away, from going negative before the square root.
            const float a = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            uint8_t* p = &px[static_cast<size_t>(y * kSize + x) * 4];
            p[0] = p[1] = p[2] = 255;
            // The square root fills out the middle of the falloff: halfway to the rim a is 0.5,
            // which gives alpha 180 where a linear ramp would give 128. Colour stays white up to
            // the edge, so filtering brings in no dark fringe.
            p[3] = static_cast<uint8_t>(std::lround(std::sqrt(a) * 255.0f));
        }
    texture.Update(kSize, kSize, px.data());
}

// Frustum planes (a, b, c, d) with unit normals pointing inside, from a view-projection matrix.
void FrustumPlanes(const glm::mat4& m, glm::vec4 (&planes)[6]) {
    // glm stores columns, so after the transpose t[i] is row i of the matrix. A point is inside
    // when -w <= x, y, z <= w in clip space, and each of those six inequalities is the last row
    // plus or minus one other row.
    const glm::mat4 t = glm::transpose(m);
    planes[0] = t[3] + t[0];
    planes[1] = t[3] - t[0];
    planes[2] = t[3] + t[1];
    planes[3] = t[3] - t[1];
    planes[4] = t[3] + t[2];
    planes[5] = t[3] - t[2];
    // Divides d along with the normal, so that the dot product in SphereOutside is a distance in
    // world units that can be compared with a radius.
    for (glm::vec4& p : planes) p /= glm::length(glm::vec3(p));
}

// True only when the sphere lies wholly behind one plane: at signed distance -3 a radius of 2 is
// outside, a radius of 4 is not. A sphere near a corner of the frustum may be kept though it is
// out of view, which costs a draw but never loses a visible mesh.
bool SphereOutside(const glm::vec4 (&planes)[6], glm::vec3 c, float r) {
    for (const glm::vec4& p : planes)
        if (glm::dot(glm::vec3(p), c) + p.w < -r) return true;
    return false;
}

struct MeshUniforms {
    GLint viewProjection, lightDirection, lightColor, ambient, unlit, color, emissive, texture;
};

// What the mesh shader reads per instance (attribute locations 4..7 and 8..10).
struct Instance {
    // The member order and sizes are what BindInstances describes to GL through offsetof and
    // sizeof, so a change here has to fit the attribute setup there.
    glm::mat4 model;
    glm::mat3 normalMatrix;
};
// A matrix attribute takes one location per column, so the model matrix fills 4 to 7 and the
// normal matrix 8 to 10, clear of the vertex attributes 0 to 3.
constexpr GLuint kModelLocation = 4, kNormalLocation = 8;
// Meshes up to Mesh::kMaxMergedVertices that are alone with their material in a frame are
// merged, moved into world space on the CPU, into one draw per material (limbs, lamps).

// A GL buffer sent again every frame, grown to twice the largest size seen.
struct StreamBuffer {
    GLuint id = 0;
    size_t capacity = 0;  // bytes
    // Leaves the buffer bound to target, which BindMerged relies on. A first send of 10,000 bytes
    // reserves the 65,536 minimum; a later one of 40,000 still fits, and one of 70,000 makes a new
    // buffer of 140,000. The id can therefore change between sends, so attribute pointers have to
    // be set again afterwards.
    void Send(GLenum target, const void* data, size_t bytes) {
        if (bytes > capacity) {
            if (id) glDeleteBuffers(1, &id);
            id = 0;
            capacity = std::max<size_t>(bytes * 2, 64 * 1024);
        }
        if (!id) glGenBuffers(1, &id);
        glBindBuffer(target, id);
        // Orphans the last frame's contents instead of waiting for the GPU to finish with them.
        glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
        glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
    }
    // Hands over the generation the id was made in, because a buffer name means nothing outside
    // its own context. Clearing the capacity as well makes the next Send start from a fresh
    // buffer.
    void Release(uint32_t generation) {
        GraphicsDevice::Active().Destroy(GpuObject::Buffer, id, generation);
        id = 0;
        capacity = 0;
    }
};
struct SharedUniforms {
    GLint cameraPosition, bendAxes, bend, fog, fogColor;
};

SharedUniforms SharedOf(const ShaderProgram& p) {
    return {p.Uniform("uCameraPosition"), p.Uniform("uBendAxes"), p.Uniform("uBend"), p.Uniform("uFog"),
            p.Uniform("uFogColor")};
}

}  // namespace

// A mesh found by Walk, with everything that does not depend on the camera worked out once per
// frame. The centre and radius are a bounding sphere in world space, before any world bend.
struct Renderer::Item {
    const MeshRenderer* renderer;
    glm::mat4 model;
    glm::mat3 normalMatrix;
    glm::vec3 center;
    float radius;
    uint32_t layerBit;
    bool mirrored;
};

// One visible mesh for the current camera. It points into items_, so that vector must not grow
// between CollectVisible and the end of the camera's drawing; Gather fills it before the first
// camera.
struct Renderer::DrawRef {
    const Item* item;
    const Material* material;
    const Mesh* mesh;
    float distance;
};

// The GL objects and CPU scratch lists of a renderer. All the raw buffer and vertex array names
// here belong to the context numbered by generation.
struct Renderer::Gpu {
    uint32_t generation = 0;  // 0: never made
    ShaderProgram mesh, particle;
    MeshUniforms meshU{};
    SharedUniforms meshShared{}, particleShared{};
    GLint particleViewProjection = -1, particleTexture = -1, particleAdditive = -1;
    GLuint particleVao = 0, particleVbo = 0, particleIbo = 0;
    size_t particleCapacity = 0;  // quads the GL buffers hold
    StreamBuffer instanceBuffer, mergedVertexBuffer, mergedIndexBuffer;
    GLuint mergedVao = 0;
    std::vector<Instance> instances;
    std::vector<MeshVertex> mergedVertices;
    std::vector<uint32_t> mergedIndices;
    // Quads of particles the streams hold from the start: the effects of a busy run (every
    // pooled burst and the hero's trails at once) fit without growing them mid-run.
    static constexpr size_t kParticleRoom = 1024;
    std::vector<ParticleVertex> particleVertices;
    // The stretch of the shared particle buffer that one system filled, counted in quads: four
    // vertices and six indices each.
    struct Range {
        const ParticleSystem* system;
        size_t firstQuad, quads;
    };
    std::vector<Range> particleRanges;
    Texture white, dot;

    Gpu() {
        // A single opaque white texel, bound by ApplyMaterial when a material has no usable
        // texture, so the sampler does not keep the previous material's one.
        const uint8_t px[4] = {255, 255, 255, 255};
        white.Update(1, 1, px);
        MakeDot(dot);
        particleRanges.reserve(64);
        particleVertices.reserve(4 * kParticleRoom);
        instances.reserve(1024);
        mergedVertices.reserve(16 * 1024);
        mergedIndices.reserve(32 * 1024);
    }
    ~Gpu() {
        ReleaseParticleBuffers();
        ReleaseMeshBuffers();
    }
    void ReleaseMeshBuffers() {
        instanceBuffer.Release(generation);
        mergedVertexBuffer.Release(generation);
        mergedIndexBuffer.Release(generation);
        GraphicsDevice::Active().Destroy(GpuObject::VertexArray, mergedVao, generation);
        mergedVao = 0;
    }
    // Points the bound vertex array's per-instance attributes at instances [first, ...).
    void BindInstances(size_t first) const {
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer.id);
        const GLsizei stride = sizeof(Instance);
        // With a 100-byte Instance (64 for the model, 36 for the normal matrix), first = 3 starts
        // at byte 300, and column 2 of its model matrix is read from byte 332.
        const size_t base = first * sizeof(Instance);
        for (GLuint c = 0; c < 4; ++c) {
            glEnableVertexAttribArray(kModelLocation + c);
            glVertexAttribPointer(
                kModelLocation + c, 4, GL_FLOAT, GL_FALSE, stride,
                reinterpret_cast<void*>(base + offsetof(Instance, model) + c * sizeof(glm::vec4)));
            // A divisor of 1 moves the attribute on once per instance instead of once per vertex.
            glVertexAttribDivisor(kModelLocation + c, 1);
        }
        for (GLuint c = 0; c < 3; ++c) {
            glEnableVertexAttribArray(kNormalLocation + c);
            glVertexAttribPointer(
                kNormalLocation + c, 3, GL_FLOAT, GL_FALSE, stride,
                reinterpret_cast<void*>(base + offsetof(Instance, normalMatrix) + c * sizeof(glm::vec3)));
            glVertexAttribDivisor(kNormalLocation + c, 1);
        }
    }
    // Sends the merged geometry and binds it, with the identity instance at `identity`.
    void BindMerged(size_t identity) {
        if (!mergedVao) glGenVertexArrays(1, &mergedVao);
        // Comes before the sends because the element buffer binding is stored in the bound vertex
        // array; otherwise the indices would be attached to the last mesh drawn.
        glBindVertexArray(mergedVao);
        mergedVertexBuffer.Send(GL_ARRAY_BUFFER, mergedVertices.data(),
                                mergedVertices.size() * sizeof(MeshVertex));
        mergedIndexBuffer.Send(GL_ELEMENT_ARRAY_BUFFER, mergedIndices.data(),
                               mergedIndices.size() * sizeof(uint32_t));
        // The vertex buffer is still the bound GL_ARRAY_BUFFER here, as the index send used the
        // other target. The pointers are set on each call since Send may have replaced the buffer.
        const GLsizei stride = sizeof(MeshVertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<void*>(offsetof(MeshVertex, color)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
        BindInstances(identity);
    }
    // Grows to twice the largest count seen, so a steady effect level allocates nothing more.
    void GrowParticleBuffers(size_t quads) {
        ReleaseParticleBuffers();
        // EnsureGpu asks for 512 quads and so gets 1024. A later frame with 1025 gets 2050, which
        // is 8200 vertices and 12,300 indices.
        particleCapacity = std::max<size_t>(quads * 2, 256);
        // The indices follow the same pattern for any content, so they are written once for the
        // whole capacity and stay static; only the vertices are sent each frame.
        std::vector<uint32_t> indices(particleCapacity * 6);
        for (size_t q = 0; q < particleCapacity; ++q) {
            const auto b = static_cast<uint32_t>(q * 4);
            uint32_t* i = &indices[q * 6];
            // Two triangles sharing the diagonal from corner 0 to corner 2, in the corner order
            // AppendParticleQuads writes. Quad 2 has b = 8 and gives 8, 9, 10, 10, 11, 8.
            i[0] = b, i[1] = b + 1, i[2] = b + 2, i[3] = b + 2, i[4] = b + 3, i[5] = b;
        }
        glGenVertexArrays(1, &particleVao);
        glBindVertexArray(particleVao);
        GLuint buffers[2];
        glGenBuffers(2, buffers);
        particleVbo = buffers[0];
        particleIbo = buffers[1];
        glBindBuffer(GL_ARRAY_BUFFER, particleVbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particleCapacity * 4 * sizeof(ParticleVertex)),
                     nullptr, GL_STREAM_DRAW);
        // Bound while particleVao is, so the array remembers it and DrawParticles only has to bind
        // the vertex array.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, particleIbo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
        const GLsizei stride = sizeof(ParticleVertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(ParticleVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(ParticleVertex, uv)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<void*>(offsetof(ParticleVertex, color)));
    }
    // Also resets the capacity, so that the next DrawParticles with any quads sees the buffers as
    // too small and makes new ones.
    void ReleaseParticleBuffers() {
        GraphicsDevice& device = GraphicsDevice::Active();
        device.Destroy(GpuObject::Buffer, particleVbo, generation);
        device.Destroy(GpuObject::Buffer, particleIbo, generation);
        device.Destroy(GpuObject::VertexArray, particleVao, generation);
        particleVao = particleVbo = particleIbo = 0;
        particleCapacity = 0;
    }
};

// The previous current renderer is read in the initialiser list, before the body overwrites it.
// The reserves keep ordinary scenes from reallocating during play.
Renderer::Renderer(World& world) : world_(&world), previous_(current), gpu_(std::make_unique<Gpu>()) {
    current = this;
    world_->AddSystem(this);
    overlays_.reserve(8);
    items_.reserve(1024);
    particleSystems_.reserve(64);
    cameras_.reserve(8);
    opaque_.reserve(1024);
    transparent_.reserve(256);
}

Renderer::~Renderer() {
    if (world_) world_->RemoveSystem(this);
    // Only the current renderer hands the place back; one destroyed while a newer one is current
    // leaves that one in charge.
    if (current == this) current = previous_;
}

Renderer* Renderer::Current() {
    return current;
}

int Renderer::targetWidth() const {
    return target_ ? target_->width() : Screen::width;
}
int Renderer::targetHeight() const {
    return target_ ? target_->height() : Screen::height;
}

// Null and already registered overlays are ignored. The order of adding is the order of drawing,
// so later overlays lie on top.
void Renderer::AddOverlay(RenderOverlay* overlay) {
    if (overlay && std::find(overlays_.begin(), overlays_.end(), overlay) == overlays_.end())
        overlays_.push_back(overlay);
}

void Renderer::RemoveOverlay(RenderOverlay* overlay) {
    overlays_.erase(std::remove(overlays_.begin(), overlays_.end(), overlay), overlays_.end());
}

// Makes the GL objects on the first frame and again whenever the context's generation has changed;
// otherwise it only reports whether both shaders are usable. False means that nothing in Gpu may
// be drawn with.
bool Renderer::EnsureGpu() {
    Gpu& g = *gpu_;
    const uint32_t now = GraphicsDevice::generation();
    if (g.generation == now)
        return g.mesh.valid() && g.particle.valid();    // failures are not retried every frame
    // The old names are zeroed rather than deleted: in the new context the same numbers could
    // belong to other objects.
    g.particleVao = g.particleVbo = g.particleIbo = 0;  // gone with the old context
    g.particleCapacity = 0;
    g.instanceBuffer = g.mergedVertexBuffer = g.mergedIndexBuffer = StreamBuffer{};
    g.mergedVao = 0;
    // Set before the shaders are built, so a failed build counts as tried for this context and the
    // check at the top answers false from then on.
    g.generation = now;
    if (!g.mesh.Build("mesh", RenderShaders::meshVertex, RenderShaders::meshFragment)) return false;
    if (!g.particle.Build("particle", RenderShaders::particleVertex, RenderShaders::particleFragment))
        return false;
    // Uniform locations belong to one linked program, so they are looked up again after each
    // build.
    const ShaderProgram& m = g.mesh;
    g.meshU = {m.Uniform("uViewProjection"), m.Uniform("uLightDirection"), m.Uniform("uLightColor"),
               m.Uniform("uAmbient"),        m.Uniform("uUnlit"),          m.Uniform("uColor"),
               m.Uniform("uEmissive"),       m.Uniform("uTexture")};
    g.meshShared = SharedOf(m);
    g.particleShared = SharedOf(g.particle);
    g.particleViewProjection = g.particle.Uniform("uViewProjection");
    g.particleTexture = g.particle.Uniform("uTexture");
    g.particleAdditive = g.particle.Uniform("uAdditive");
    g.GrowParticleBuffers(Gpu::kParticleRoom / 2);  // made now, not at the first effect of a run
    return true;
}

// --- the frame ------------------------------------------------------------------------

void Renderer::Render() {
    stats_ = Stats{};
    // At least 1 each way, so a window of zero height cannot make the aspect ratio divide by zero.
    const int w = std::max(targetWidth(), 1), h = std::max(targetHeight(), 1);
    // The null device builds no shader: nothing is drawn and the overlays count what they
    // would draw (headless interface tests).
    const bool drawing = EnsureGpu();
    if (drawing) {
        if (!target_) GraphicsDevice::ShowPendingFrame();  // the last frame, if nobody swapped it
        if (target_ ? !target_->Bind() : false) return;
        if (!target_) RenderTarget::BindWindow();
        glViewport(0, 0, w, h);
        // glClear obeys the scissor test, so a rectangle left over from earlier drawing would
        // clear only part of the picture.
        glDisable(GL_SCISSOR_TEST);
        Gather();
        cameras_.clear();
        for (const Camera* c : Camera::allCameras())
            if (c->isActiveAndEnabled()) cameras_.push_back(c);
        // Insertion sort: stable, and unlike std::stable_sort it needs no buffer (a few cameras).
        for (size_t i = 1; i < cameras_.size(); ++i)
            for (size_t j = i; j > 0 && cameras_[j]->depth < cameras_[j - 1]->depth; --j)
                std::swap(cameras_[j], cameras_[j - 1]);
        // Each camera does its own clearing; with none, the picture would otherwise keep old
        // contents under the overlays.
        if (cameras_.empty()) {
            const glm::vec4& c = RenderSettings::backdropColor;
            glClearColor(c.r, c.g, c.b, c.a);
            // glClear leaves the depth buffer alone while depth writes are masked off.
            glDepthMask(GL_TRUE);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        }
        for (const Camera* camera : cameras_)
            DrawCamera(*camera, static_cast<float>(w) / static_cast<float>(h));
        stats_.cameras = static_cast<int>(cameras_.size());
        // Later element buffer bindings would otherwise be recorded in the vertex array of the
        // last thing drawn.
        glBindVertexArray(0);
    }
    DrawOverlays(w, h);
    if (drawing && !target_) GraphicsDevice::MarkFrameDrawn();
}

// Collects from the active scene and the persistent one. Without a world both lists end up empty,
// and the cameras still clear the picture.
void Renderer::Gather() {
    items_.clear();
    particleSystems_.clear();
    if (!world_) return;
    for (const auto& root : world_->activeScene().roots()) Walk(*root);
    for (const auto& root : world_->persistentScene().roots()) Walk(*root);
}

void Renderer::Walk(const GameObject& object) {
    // Stops the walk for the whole subtree, so children of an inactive object are not visited.
    if (!object.activeInHierarchy()) return;
    const uint32_t layerBit = LayerBit(object.layer);
    for (const auto& component : object.components()) {
        // Compares the exact type, so a class derived from MeshRenderer or ParticleSystem is not
        // drawn here. The match is also what makes the static_cast below valid.
        const std::type_info& type = typeid(*component);
        if (type == typeid(MeshRenderer)) {
            const auto* r = static_cast<const MeshRenderer*>(component.get());
            if (!r->enabled() || !r->mesh || r->mesh->indices().empty()) continue;
            const glm::mat4 model = r->transform()->localToWorldMatrix();
            const glm::mat3 m3(model);
            // The columns of the matrix are the scaled axes, and the longest one bounds how far
            // the mesh's sphere can grow. Scales of 2, 1 and 3 turn a radius of 1.5 into 4.5.
            const float scale = std::max({glm::length(m3[0]), glm::length(m3[1]), glm::length(m3[2])});
            // The inverse transpose keeps normals perpendicular under uneven scale. A negative
            // determinant marks a mirroring transform: a scale of (-1, 1, 1) is mirrored, while
            // (-1, -1, 1) is only a rotation.
            items_.push_back(Item{r, model, glm::transpose(glm::inverse(m3)),
                                  glm::vec3(model * glm::vec4(r->mesh->boundsCenter(), 1.0f)),
                                  r->mesh->boundsRadius() * scale, layerBit, glm::determinant(m3) < 0.0f});
        } else if (type == typeid(ParticleSystem)) {
            const auto* p = static_cast<const ParticleSystem*>(component.get());
            if (p->enabled() && p->particleCount() > 0) particleSystems_.push_back(p);
        }
    }
    for (const auto& child : object.children()) Walk(*child);
}

// Prepares the picture for one camera. Since cameras draw one after another, Depth lets a camera
// draw over the colours of the earlier ones without being hidden by their depth, and Nothing keeps
// both.
void Renderer::Clear(const Camera& camera) {
    glm::vec4 c = RenderSettings::backdropColor;
    GLbitfield bits = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
    switch (camera.clearFlags) {
        case CameraClearFlags::Backdrop:
            break;
        case CameraClearFlags::SolidColor:
            c = camera.backgroundColor;
            break;
        case CameraClearFlags::Depth:
            bits = GL_DEPTH_BUFFER_BIT;
            break;
        case CameraClearFlags::Nothing:
            return;
    }
    glClearColor(c.r, c.g, c.b, c.a);
    glDepthMask(GL_TRUE);
    glClear(bits);
}

// The order matters. Opaque meshes write depth without blending; transparent meshes and particles
// then test against that depth without writing their own, so they do not cut holes in one another.
// Depth writes are switched back on at the end.
void Renderer::DrawCamera(const Camera& camera, float aspect) {
    Clear(camera);
    const glm::mat4 viewProjection = camera.projectionMatrix(aspect) * camera.viewMatrix();
    CollectVisible(camera, viewProjection);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // glUniform calls act on the program in use, so this has to come before SetFrameUniforms and
    // ApplyMaterial.
    glUseProgram(gpu_->mesh.id());
    SetFrameUniforms(camera, viewProjection, true);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    DrawMeshes(opaque_, true);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up: 0.5 drawn over 0.5 leaves 0.75, where
    // the colour factors would leave 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawMeshes(transparent_, false);
    DrawParticles(camera, viewProjection);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Fills opaque_ and transparent_ for one camera from the shared items_. A mesh culled by two
// cameras counts twice in meshesCulled; one left out by the layer mask does not count.
void Renderer::CollectVisible(const Camera& camera, const glm::mat4& viewProjection) {
    opaque_.clear();
    transparent_.clear();
    glm::vec4 planes[6];
    FrustumPlanes(viewProjection, planes);
    const glm::vec3 eye = camera.transform()->position();
    // The sum of both curve strengths is at least as large as their combined effect, so the
    // widened sphere errs towards keeping a mesh.
    const float bend = RenderSettings::curvedWorld
                           ? std::abs(RenderSettings::curveDown) + std::abs(RenderSettings::curveSideways)
                           : 0.0f;
    for (const Item& item : items_) {
        if (!(item.layerBit & camera.cullingMask)) continue;
        // The bend moves an object by k·d² and stretches it by about 2·k·d per unit of size.
        const float d = glm::length(item.center - eye);
        const glm::vec3 centre = camera.BendPoint(item.center);
        // With bend 0.002, a mesh of radius 1 at distance 50 is tested with 1 + 0.002 * (100 + 1)
        // = 1.202. With the bend off the radius is unchanged.
        const float radius = item.radius + bend * (2.0f * d * item.radius + item.radius * item.radius);
        if (SphereOutside(planes, centre, radius)) {
            ++stats_.meshesCulled;
            continue;
        }
        const Material* material =
            item.renderer->material ? item.renderer->material.get() : &DefaultMaterial();
        DrawRef ref{&item, material, item.renderer->mesh.get(), d};
        (material->transparent() ? transparent_ : opaque_).push_back(ref);
    }
    // Puts equal materials next to each other, then equal meshes, then equal handedness, which is
    // what DrawMeshes needs to find its runs. The order of the addresses themselves does not
    // matter. std::less is used because a plain < on unrelated pointers has no guaranteed order.
    std::sort(opaque_.begin(), opaque_.end(), [](const DrawRef& a, const DrawRef& b) {
        if (a.material != b.material) return std::less<const Material*>()(a.material, b.material);
        if (a.mesh != b.mesh) return std::less<const Mesh*>()(a.mesh, b.mesh);
        return a.item->mirrored < b.item->mirrored;
    });
    // Far to near, since blending needs what lies behind to be drawn already. The distance is
    // measured to the centre of the mesh's bounds.
    std::sort(transparent_.begin(), transparent_.end(),
              [](const DrawRef& a, const DrawRef& b) { return a.distance > b.distance; });
}

// The matching program must already be in use: the flag only picks which program's locations are
// written. Light and ambient go to the mesh program alone.
void Renderer::SetFrameUniforms(const Camera& camera, const glm::mat4& viewProjection, bool meshes) {
    const Gpu& g = *gpu_;
    const SharedUniforms& s = meshes ? g.meshShared : g.particleShared;
    const glm::vec3 eye = camera.transform()->position();
    glUniform3fv(s.cameraPosition, 1, glm::value_ptr(eye));
    glUniform4fv(s.bendAxes, 1, glm::value_ptr(camera.bendAxes()));
    glUniform4f(s.bend, RenderSettings::curvedWorld ? 1.0f : 0.0f, RenderSettings::curveDown,
                RenderSettings::curveSideways, RenderSettings::curveStartDistance);
    glUniform4f(s.fog, RenderSettings::fog ? 1.0f : 0.0f, RenderSettings::fogStartDistance,
                RenderSettings::fogEndDistance, 0.0f);
    glUniform3fv(s.fogColor, 1, glm::value_ptr(glm::vec3(RenderSettings::fogColor)));
    if (!meshes) {
        glUniformMatrix4fv(g.particleViewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
        return;
    }
    glUniformMatrix4fv(g.meshU.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    const Light* light = Light::main();
    // Without a main light the light colour is black and the ambient full white, so a scene with
    // no light set up does not go dark.
    const glm::vec3 direction = light ? glm::normalize(light->direction()) : glm::vec3(0, -1, 0);
    const glm::vec3 color = light ? light->color * light->intensity : glm::vec3(0.0f);
    const glm::vec3 ambient = light ? light->ambient : glm::vec3(1.0f);
    glUniform3fv(g.meshU.lightDirection, 1, glm::value_ptr(direction));
    glUniform3fv(g.meshU.lightColor, 1, glm::value_ptr(color));
    glUniform3fv(g.meshU.ambient, 1, glm::value_ptr(ambient));
    glUniform1i(g.meshU.texture, 0);
}

void Renderer::ApplyMaterial(const Material& material) {
    const MeshUniforms& u = gpu_->meshU;
    glUniform4fv(u.color, 1, glm::value_ptr(material.color));
    glUniform3fv(u.emissive, 1, glm::value_ptr(material.emissive));
    glUniform1f(u.unlit, material.unlit ? 1.0f : 0.0f);
    // Overrides the fog switch from SetFrameUniforms for this material. The uniform is one vec4,
    // so the distances have to be sent along with it.
    glUniform4f(gpu_->meshShared.fog, RenderSettings::fog && material.useFog ? 1.0f : 0.0f,
                RenderSettings::fogStartDistance, RenderSettings::fogEndDistance, 0.0f);
    const Texture* texture =
        material.texture && !material.texture->empty() ? material.texture.get() : &gpu_->white;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture->glId());
    // Both cases are set explicitly, because the state would otherwise carry over from the
    // material before.
    if (material.doubleSided)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
}

// Draws a list in its given order with as few calls as its runs allow. mergeSmall is for opaque
// meshes only: merging moves small meshes behind the others of their material, which would break
// the far-to-near order.
void Renderer::DrawMeshes(const std::vector<DrawRef>& list, bool mergeSmall) {
    if (list.empty()) return;
    Gpu& g = *gpu_;
    g.instances.clear();
    // Instances are uploaded in list order, so a position in the list is also the instance number
    // that BindInstances takes.
    for (const DrawRef& ref : list) g.instances.push_back({ref.item->model, ref.item->normalMatrix});
    // One extra instance goes last: a list of 5 has its identity at 5. Merged vertices are already
    // in world space and must not be transformed again.
    const size_t identity = g.instances.size();
    g.instances.push_back({glm::mat4(1.0f), glm::mat3(1.0f)});
    g.instanceBuffer.Send(GL_ARRAY_BUFFER, g.instances.data(), g.instances.size() * sizeof(Instance));
    // Matches neither winding, so the first call to face sets the state whatever it was before.
    int frontFace = -1;
    auto face = [&](bool mirrored) {
        // The scene's axes are a mirror of GL's eye space, so outward faces turn up clockwise;
        // a mirroring transform turns them back.
        const int wanted = mirrored ? GL_CCW : GL_CW;
        if (wanted != frontFace) glFrontFace(static_cast<GLenum>(frontFace = wanted));
    };
    // Runs of one material; within them, runs of the same mesh and handedness go in one
    // instanced draw, and (opaque only) the small meshes that are alone are merged into one
    // more. The list's order (by material, or far to near) is kept.
    for (size_t run = 0; run < list.size();) {
        const Material* material = list[run].material;
        size_t runEnd = run + 1;
        while (runEnd < list.size() && list[runEnd].material == material) ++runEnd;
        ApplyMaterial(*material);
        g.mergedVertices.clear();
        g.mergedIndices.clear();
        int merged = 0;
        for (size_t first = run; first < runEnd;) {
            const DrawRef& ref = list[first];
            size_t end = first + 1;
            while (end < runEnd && list[end].mesh == ref.mesh &&
                   list[end].item->mirrored == ref.item->mirrored)
                ++end;
            const size_t count = end - first;
            // For a material with meshes A, A, B and a small B, the pair goes out as one instanced
            // draw and B is merged. A material with a single mesh is drawn directly, since merging
            // it would copy vertices and save no call.
            if (mergeSmall && count == 1 && ref.mesh->vertices().size() <= Mesh::kMaxMergedVertices &&
                runEnd - run > 1) {
                AppendMerged(*ref.item, *ref.mesh);
                ++merged;
            } else if (ref.mesh->Bind()) {
                face(ref.item->mirrored);
                g.BindInstances(first);
                glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(ref.mesh->indices().size()),
                                        GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(count));
                stats_.meshesDrawn += static_cast<int>(count);
                ++stats_.drawCalls;
            }
            first = end;
        }
        if (merged > 0) {
            g.BindMerged(identity);
            // AppendMerged has already turned the triangles of mirrored parts, so the whole batch
            // uses the unmirrored winding.
            face(false);
            glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(g.mergedIndices.size()),
                                    GL_UNSIGNED_INT, nullptr, 1);
            stats_.meshesDrawn += merged;
            ++stats_.drawCalls;
        }
        run = runEnd;
    }
    // Back to GL's default winding for whatever draws next.
    glFrontFace(GL_CCW);
}

void Renderer::AppendMerged(const Item& item, const Mesh& mesh) {
    Gpu& g = *gpu_;
    // The indices of a mesh start at 0, so they are shifted by the vertices already in the batch:
    // with 24 there, index 3 becomes 27.
    const auto base = static_cast<uint32_t>(g.mergedVertices.size());
    for (const MeshVertex& v : mesh.vertices()) {
        MeshVertex w = v;
        w.position = glm::vec3(item.model * glm::vec4(v.position, 1.0f));
        // The same normal matrix that the instanced path gives the shader.
        w.normal = item.normalMatrix * v.normal;
        g.mergedVertices.push_back(w);
    }
    const std::vector<uint32_t>& indices = mesh.indices();
    // In world space a mirrored part's triangles turn the other way round: put them back.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        g.mergedIndices.push_back(base + indices[i]);
        // Swapping the last two corners reverses a triangle: 0, 1, 2 becomes 0, 2, 1. The loop
        // bound leaves out an incomplete triangle at the end.
        g.mergedIndices.push_back(base + indices[item.mirrored ? i + 2 : i + 1]);
        g.mergedIndices.push_back(base + indices[item.mirrored ? i + 1 : i + 2]);
    }
}

// --- particles -------------------------------------------------------------------------

void Renderer::DrawParticles(const Camera& camera, const glm::mat4& viewProjection) {
    Gpu& g = *gpu_;
    g.particleVertices.clear();
    g.particleRanges.clear();
    for (const ParticleSystem* system : particleSystems_) {
        if (LayerBit(system->gameObject()->layer) & camera.cullingMask) AppendParticleQuads(*system, camera);
    }
    const size_t quads = g.particleVertices.size() / 4;
    if (quads == 0) return;
    // Has to come before the binds below, as growing replaces both the vertex array and its
    // buffers.
    if (quads > g.particleCapacity) g.GrowParticleBuffers(quads);
    glBindVertexArray(g.particleVao);
    glBindBuffer(GL_ARRAY_BUFFER, g.particleVbo);
    // Gives the same buffer fresh storage at full capacity, so the GPU can finish with the old
    // contents. The name stays the same, so the attribute pointers in the vertex array still hold.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.particleCapacity * 4 * sizeof(ParticleVertex)),
                 nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0,
                    static_cast<GLsizeiptr>(g.particleVertices.size() * sizeof(ParticleVertex)),
                    g.particleVertices.data());
    glUseProgram(g.particle.id());
    SetFrameUniforms(camera, viewProjection, false);
    glUniform1i(g.particleTexture, 0);
    glActiveTexture(GL_TEXTURE0);
    // Draws the quads whichever way they are wound. Culling stays off afterwards; ApplyMaterial
    // and the next DrawCamera set it again.
    glDisable(GL_CULL_FACE);
    for (const Gpu::Range& range : g.particleRanges) {
        const ParticleSystem& s = *range.system;
        if (s.additive)
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        else
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glUniform1f(g.particleAdditive, s.additive ? 1.0f : 0.0f);
        const Texture* texture = s.texture && !s.texture->empty() ? s.texture.get() : &g.dot;
        glBindTexture(GL_TEXTURE_2D, texture->glId());
        // The last argument is a byte offset into the index buffer: a range starting at quad 10
        // begins at 10 * 6 * 4 = 240. The indices already count from the start of the vertex
        // buffer, so no base vertex is needed.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.quads * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(range.firstQuad * 6 * sizeof(uint32_t)));
        ++stats_.drawCalls;
    }
    stats_.particlesDrawn += static_cast<int>(quads);
    // Puts back the blending and the program that DrawCamera set up for meshes.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(gpu_->mesh.id());
}

// Turns each particle into a square facing the camera, built from the camera's right and up axes,
// so the quads must be made anew for every camera.
void Renderer::AppendParticleQuads(const ParticleSystem& system, const Camera& camera) {
    Gpu& g = *gpu_;
    const size_t first = g.particleVertices.size() / 4;
    const bool local = system.simulationSpace == ParticleSimulationSpace::Local;
    const glm::mat4 toWorld = local ? system.transform()->localToWorldMatrix() : glm::mat4(1.0f);
    const glm::vec3 right = camera.transform()->right(), up = camera.transform()->up();
    for (const Particle& p : system.particles()) {
        const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        const glm::u8vec4 color = ToBytes(glm::mix(system.startColor, system.endColor, t));
        // Half the side, as the corners lie that far each way from the centre. At age 0.5 of 2
        // seconds t is 0.25; a size of 0.4 shrinking to 0 then gives 0.5 * 0.4 * 0.75 = 0.15.
        const float half = 0.5f * p.size * glm::mix(1.0f, system.endSizeScale, t);
        // Only the position goes through the system's transform, so its scale spreads local
        // particles apart without making them larger.
        const glm::vec3 c = local ? glm::vec3(toWorld * glm::vec4(p.position, 1.0f)) : p.position;
        const glm::vec3 r = right * half, u = up * half;
        // Corners run bottom left, bottom right, top right, top left, matching the index pattern.
        // The v coordinate is 1 at the bottom, which puts the first row of the texture at the top.
        g.particleVertices.push_back({c - r - u, {0.0f, 1.0f}, color});
        g.particleVertices.push_back({c + r - u, {1.0f, 1.0f}, color});
        g.particleVertices.push_back({c + r + u, {1.0f, 0.0f}, color});
        g.particleVertices.push_back({c - r + u, {0.0f, 0.0f}, color});
    }
    const size_t quads = g.particleVertices.size() / 4 - first;
    // A system that added no quads gets no range, so no empty draw call is made for it.
    if (quads) g.particleRanges.push_back({&system, first, quads});
}

// --- overlays --------------------------------------------------------------------------

void Renderer::DrawOverlays(int width, int height) {
    if (overlays_.empty()) return;
    renderer2D_.Begin(width, height);
    // Looping by index and asking for the size each time stays valid if an overlay registers
    // another while drawing; the new one is then drawn in the same frame.
    for (size_t i = 0; i < overlays_.size(); ++i) overlays_[i]->DrawOverlay(renderer2D_, width, height);
    renderer2D_.End();
    stats_.overlayDrawCalls = renderer2D_.drawCallCount();
    stats_.drawCalls += stats_.overlayDrawCalls;
}

}  // namespace engine
