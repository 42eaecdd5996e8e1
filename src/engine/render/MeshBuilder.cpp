#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/gtc/constants.hpp>
#include <mutex>

namespace engine {
namespace {

// Clamped first, as a value outside 0 to 1 would not fit a byte; 0.5 becomes 127.5 and rounds to
// 128.
glm::u8vec4 ToBytes(glm::vec4 c) {
    c = glm::clamp(c, glm::vec4(0.0f), glm::vec4(1.0f));
    return glm::u8vec4(glm::round(c * 255.0f));
}

// A point on the unit circle in x-z.
glm::vec3 Around(int i, int sides) {
    // i may equal sides: that is a full turn and lands on point 0 again, which closes the ring.
    float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(sides);
    return {std::cos(a), 0.0f, std::sin(a)};
}

}  // namespace

// The front of a triangle is the side cross(b − a, c − a) points to (the renderer culls the
// other side). Shapes give the outward direction and the winding is chosen here, so no shape
// has to get its corner order right by hand.
bool MeshBuilder::FacesOut(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                           const glm::vec3& outward) {
    // A dot product of zero counts as facing out, so the given corner order is then kept.
    return glm::dot(glm::cross(b - a, c - a), outward) >= 0.0f;
}

void MeshBuilder::Triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, glm::vec3 outward,
                           glm::u8vec4 color) {
    // The cross product's length is twice the area. Testing it before the normalise also drops
    // collapsed triangles whose outward direction is zero.
    if (glm::length(glm::cross(b - a, c - a)) < 1e-12f) return;  // degenerate: nothing to see
    const glm::vec3 n = glm::normalize(outward);
    const auto base = static_cast<uint32_t>(vertices_.size());
    vertices_.push_back({a, n, color, {0.0f, 1.0f}});
    vertices_.push_back({b, n, color, {1.0f, 1.0f}});
    vertices_.push_back({c, n, color, {0.5f, 0.0f}});
    if (FacesOut(a, b, c, n))
        indices_.insert(indices_.end(), {base, base + 1, base + 2});
    else
        indices_.insert(indices_.end(), {base, base + 2, base + 1});
}

// Corners bottom-left, bottom-right, top-right, top-left as seen from the front; v = 0 is the
// picture's top row, so a texture reads upright from the front.
void MeshBuilder::Face(const glm::vec3 (&p)[4], glm::vec3 outward, glm::u8vec4 color) {
    // Only the first three corners are measured; the four are expected to lie in one plane.
    if (glm::length(glm::cross(p[1] - p[0], p[2] - p[0])) < 1e-12f) return;
    const glm::vec3 n = glm::normalize(outward);
    const auto base = static_cast<uint32_t>(vertices_.size());
    static constexpr glm::vec2 kUv[4] = {{0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}};
    for (int i = 0; i < 4; ++i) vertices_.push_back({p[i], n, color, kUv[i]});
    // Both halves share the diagonal from corner 0 to corner 2, so one test settles the winding of
    // both.
    if (FacesOut(p[0], p[1], p[2], n))
        indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    else
        indices_.insert(indices_.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
}

MeshBuilder& MeshBuilder::AddQuad(glm::vec3 center, glm::vec2 size, glm::vec3 normal, glm::vec4 color) {
    if (glm::length(normal) < 1e-6f) normal = {0.0f, 0.0f, -1.0f};
    normal = glm::normalize(normal);
    // Right and up as a viewer of the front sees them (+x right, +y up, +z ahead).
    const glm::vec3 facing = -normal;
    // A normal along y is parallel to the usual hint and their cross product would vanish, so z
    // takes over; for ground, size.x then runs along x and size.y along z.
    const glm::vec3 upHint = std::abs(normal.y) < 0.999f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1);
    // For normal (0,0,−1), facing is (0,0,1), right comes out as +x and up as +y.
    const glm::vec3 right = glm::normalize(glm::cross(upHint, facing)) * (size.x * 0.5f);
    const glm::vec3 up = glm::normalize(glm::cross(facing, right)) * (size.y * 0.5f);
    const glm::vec3 corners[4] = {center - right - up, center + right - up, center + right + up,
                                  center - right + up};
    Face(corners, normal, ToBytes(color));
    return *this;
}

MeshBuilder& MeshBuilder::AddBox(glm::vec3 center, glm::vec3 size, glm::vec4 color, glm::quat rotation) {
    const glm::vec3 h = size * 0.5f;
    static constexpr glm::vec3 kNormals[6] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},
                                              {0, -1, 0}, {0, 0, 1},  {0, 0, -1}};
    for (const glm::vec3& n : kNormals) {
        // Width and height follow AddQuad's right and up for that normal: a box of size (2,3,4)
        // gets x faces 4 wide and 3 high.
        const glm::vec2 faceSize = n.x != 0.0f   ? glm::vec2(size.z, size.y)
                                   : n.y != 0.0f ? glm::vec2(size.x, size.z)
                                                 : glm::vec2(size.x, size.y);
        // The face is made around the origin, then only the vertices added since here are turned
        // and moved; earlier parts stay put.
        const size_t first = vertices_.size();
        AddQuad(n * h, faceSize, n, color);
        for (size_t i = first; i < vertices_.size(); ++i) {
            vertices_[i].position = center + rotation * vertices_[i].position;
            vertices_[i].normal = rotation * vertices_[i].normal;
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::AddCylinder(glm::vec3 center, float radius, float height, int sides,
                                      glm::vec4 color, glm::quat rotation) {
    sides = std::clamp(sides, 3, 64);
    const glm::u8vec4 c = ToBytes(color);
    const glm::vec3 half{0.0f, height * 0.5f, 0.0f};
    const glm::vec3 up = rotation * glm::vec3(0, 1, 0);
    auto place = [&](glm::vec3 p) { return center + rotation * p; };
    const glm::vec3 topCentre = place(half), bottomCentre = place(-half);
    for (int i = 0; i < sides; ++i) {
        // Each side brings 4 wall and 3 + 3 cap vertices, so 12 sides make 120.
        const glm::vec3 p0 = Around(i, sides) * radius, p1 = Around(i + 1, sides) * radius;
        const glm::vec3 b0 = place(p0 - half), b1 = place(p1 - half), t1 = place(p1 + half),
                        t0 = place(p0 + half);
        const glm::vec3 side[4] = {b0, b1, t1, t0};
        // The sum of the two rim points aims at the middle of the wall face, which gives it one
        // flat normal; Face scales it to length 1.
        Face(side, rotation * (p0 + p1), c);
        Triangle(topCentre, t0, t1, up, c);
        Triangle(bottomCentre, b0, b1, -up, c);
    }
    return *this;
}

MeshBuilder& MeshBuilder::AddSphere(glm::vec3 center, float radius, int rings, int sides, glm::vec4 color) {
    rings = std::clamp(rings, 2, 32);
    sides = std::clamp(sides, 3, 64);
    const glm::u8vec4 c = ToBytes(color);
    auto at = [&](int ring, int side) {
        // Ring 0 is the top pole and ring `rings` the bottom one; with 6 rings, ring 3 is the
        // equator.
        const float polar = glm::pi<float>() * static_cast<float>(ring) / static_cast<float>(rings);
        const glm::vec3 around = Around(side, sides);
        return center +
               radius * glm::vec3(around.x * std::sin(polar), std::cos(polar), around.z * std::sin(polar));
    };
    auto tri = [&](glm::vec3 a, glm::vec3 b, glm::vec3 d) {
        // Flat shading: the face's own normal, turned outwards.
        glm::vec3 n = glm::cross(b - a, d - a);
        // Compared with the direction from the sphere's centre to the triangle's middle, so the
        // corner order does not matter.
        if (glm::dot(n, (a + b + d) / 3.0f - center) < 0.0f) n = -n;
        Triangle(a, b, d, n, c);
    };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < sides; ++s) {
            // Each patch is split along a–e. With 6 rings and 10 sides, the two pole rings give 10
            // triangles each and the other four 20 each: 100 in all.
            const glm::vec3 a = at(r, s), b = at(r, s + 1), d = at(r + 1, s), e = at(r + 1, s + 1);
            if (r > 0) tri(a, b, e);          // the top ring meets in one point
            if (r < rings - 1) tri(a, e, d);  // and so does the bottom one
        }
    return *this;
}

MeshBuilder& MeshBuilder::Add(const Mesh& mesh, const glm::mat4& transform, glm::vec4 color) {
    // Normals need the inverse transpose to stay at right angles under uneven scale: with x
    // doubled, direction (1,1,0) becomes (0.5,1,0). The transform must be invertible.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.0f;
    const auto base = static_cast<uint32_t>(vertices_.size());
    for (MeshVertex v : mesh.vertices()) {
        v.position = glm::vec3(transform * glm::vec4(v.position, 1.0f));
        const glm::vec3 n = normalMatrix * v.normal;
        v.normal = glm::length(n) > 0.0f ? glm::normalize(n) : v.normal;
        // The tint multiplies in the 0 to 1 range: byte 128 with a tint of 0.5 gives 64.
        v.color = ToBytes(glm::vec4(v.color) / 255.0f * color);
        vertices_.push_back(v);
    }
    const auto& idx = mesh.indices();
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        // A mirroring transform turns the faces inside out unless the winding flips too.
        indices_.push_back(base + idx[i]);
        // With 24 vertices already present, triangle 0, 1, 2 is stored as 24, 25, 26, or as 24,
        // 26, 25 when mirrored.
        indices_.push_back(base + idx[mirrored ? i + 2 : i + 1]);
        indices_.push_back(base + idx[mirrored ? i + 1 : i + 2]);
    }
    return *this;
}

namespace {

// Meshes built alike, by content: the pooled track builds the same street for many segments,
// and each copy would hold its vertices twice (here and in the GPU's buffer). Entries do not
// keep their mesh alive; expired ones are dropped as new ones come.
class BuiltMeshes {
  public:
    std::shared_ptr<Mesh> Find(uint64_t hash, const std::vector<MeshVertex>& vertices,
                               const std::vector<uint32_t>& indices) {
        std::lock_guard lock(mutex_);
        for (const Entry& e : entries_) {
            if (e.hash != hash) continue;
            std::shared_ptr<Mesh> mesh = e.mesh.lock();
            if (mesh && Same(*mesh, vertices, indices)) return mesh;
        }
        return nullptr;
    }
    void Add(uint64_t hash, const std::shared_ptr<Mesh>& mesh) {
        std::lock_guard lock(mutex_);
        std::erase_if(entries_, [](const Entry& e) { return e.mesh.expired(); });
        entries_.push_back({hash, mesh});
    }

  private:
    struct Entry {
        uint64_t hash;
        std::weak_ptr<Mesh> mesh;
    };
    static bool Same(const Mesh& mesh, const std::vector<MeshVertex>& vertices,
                     const std::vector<uint32_t>& indices) {
        return mesh.vertices().size() == vertices.size() && mesh.indices() == indices &&
               std::memcmp(mesh.vertices().data(), vertices.data(), vertices.size() * sizeof(MeshVertex)) ==
                   0;
    }
    std::mutex mutex_;
    std::vector<Entry> entries_;
};

BuiltMeshes& Built() {
    static BuiltMeshes* built = new BuiltMeshes();  // never destroyed: meshes may outlive statics
    return *built;
}

uint64_t HashOf(const void* data, size_t size, uint64_t hash) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    return hash;
}

}  // namespace

std::shared_ptr<Mesh> MeshBuilder::Build() const {
    // Small meshes are drawn merged with their neighbours when alone; shared ones would be
    // drawn instanced instead, so only meshes too large to merge are shared.
    if (vertices_.size() <= Mesh::kMaxMergedVertices) return std::make_shared<Mesh>(vertices_, indices_);
    uint64_t hash = HashOf(vertices_.data(), vertices_.size() * sizeof(MeshVertex), 14695981039346656037ull);
    hash = HashOf(indices_.data(), indices_.size() * sizeof(uint32_t), hash);
    if (std::shared_ptr<Mesh> mesh = Built().Find(hash, vertices_, indices_)) return mesh;
    auto mesh = std::make_shared<Mesh>(vertices_, indices_);
    Built().Add(hash, mesh);
    return mesh;
}

}  // namespace engine
