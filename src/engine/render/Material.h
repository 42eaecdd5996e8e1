#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>

namespace engine {

class Texture;

// How a surface looks: a flat colour (multiplied by the mesh's vertex colours), an optional
// texture and an optional glow. Shared between renderers through shared_ptr: changing a shared
// material changes every object that uses it, as scene materials do.
class Material {
  public:
    Material() = default;
    explicit Material(glm::vec4 color_, std::string name_ = {}) : name(std::move(name_)), color(color_) {}

    std::string name;
    // Straight alpha. Below 1 the surface is blended and drawn after the opaque ones, farthest first.
    glm::vec4 color{1.0f};
    std::shared_ptr<Texture> texture;  // multiplied with the colour; v = 0 is the picture's top
    glm::vec3 emissive{0.0f};          // added after lighting (lamps, neon signs)
    bool unlit = false;                // the colour as it is, without the light (sky, backdrops)
    bool useFog = true;
    bool doubleSided = false;  // also drawn from behind (thin quads, leaves)

    bool transparent() const { return color.a < 1.0f; }
};

}  // namespace engine
