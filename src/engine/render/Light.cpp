/*
 * Keeps the enabled lights in one list, in the order they were enabled; main() returns the front
 * one, so disabling that light hands the role to the next.
 */
#include "engine/render/Light.h"

#include <algorithm>
#include <vector>

#include "engine/core/Transform.h"

namespace engine {
namespace {

std::vector<Light*>& Registry() {
    static std::vector<Light*> lights = [] {
        std::vector<Light*> v;
        v.reserve(8);
        return v;
    }();
    return lights;
}

}  // namespace

void Light::OnEnable() {
    auto& all = Registry();
    // Listed once at most, however often it is enabled.
    if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
}

void Light::OnDisable() {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

Light* Light::main() {
    return Registry().empty() ? nullptr : Registry().front();
}

glm::vec3 Light::direction() const {
    return transform()->forward();
}

}  // namespace engine
