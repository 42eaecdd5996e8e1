#pragma once
// Measuring built models the way a viewer would: world-space geometry of everything drawn
// under a node, colours by surface, and clips played through the real player.
#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace probe {

struct Box {
    glm::vec3 min{1e9f};
    glm::vec3 max{-1e9f};
    void Add(glm::vec3 p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    bool empty() const { return min.x > max.x; }
    glm::vec3 size() const { return max - min; }
};

// Every drawn vertex under `root` (shown objects only), in world space.
inline void ForEachVertex(const engine::GameObject& root, const std::function<void(glm::vec3)>& visit) {
    for (engine::MeshRenderer* r : root.GetComponentsInChildren<engine::MeshRenderer>()) {
        if (!r->mesh) continue;
        const glm::mat4 m = r->gameObject()->transform()->localToWorldMatrix();
        for (const engine::MeshVertex& v : r->mesh->vertices())
            visit(glm::vec3(m * glm::vec4(v.position, 1.0f)));
    }
}

// The node's own mesh only, not its children's.
inline Box OwnBounds(const engine::GameObject& node) {
    Box b;
    const engine::MeshRenderer* r = node.GetComponent<engine::MeshRenderer>();
    if (!r || !r->mesh) return b;
    const glm::mat4 m = node.transform()->localToWorldMatrix();
    for (const engine::MeshVertex& v : r->mesh->vertices()) b.Add(glm::vec3(m * glm::vec4(v.position, 1.0f)));
    return b;
}

inline Box Bounds(const engine::GameObject& root) {
    Box b;
    ForEachVertex(root, [&](glm::vec3 p) { b.Add(p); });
    return b;
}

// Drawn surface per vertex colour (square metres), in the mesh's own space.
inline std::map<uint32_t, float> ColourAreas(const engine::GameObject& root) {
    std::map<uint32_t, float> areas;
    for (engine::MeshRenderer* r : root.GetComponentsInChildren<engine::MeshRenderer>()) {
        if (!r->mesh) continue;
        const auto& v = r->mesh->vertices();
        const auto& idx = r->mesh->indices();
        const glm::vec4 tint = r->material ? r->material->color : glm::vec4(1.0f);
        for (size_t i = 0; i + 2 < idx.size(); i += 3) {
            const glm::vec3 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
            const float area = 0.5f * glm::length(glm::cross(b - a, c - a));
            const glm::vec4 col = glm::vec4(v[idx[i]].color) / 255.0f * tint;
            const glm::u8vec4 q(glm::round(glm::clamp(col, 0.0f, 1.0f) * 255.0f));
            areas[(uint32_t(q.r) << 24) | (uint32_t(q.g) << 16) | (uint32_t(q.b) << 8) | q.a] += area;
        }
    }
    return areas;
}

// Share of the surface of `a` whose colour `b` does not have as much of (0 same, 1 disjoint).
inline float ColourDifference(const std::map<uint32_t, float>& a, const std::map<uint32_t, float>& b) {
    float total = 0.0f, shared = 0.0f, totalB = 0.0f;
    for (auto& [c, area] : a) total += area;
    for (auto& [c, area] : b) totalB += area;
    for (auto& [c, area] : a) {
        auto it = b.find(c);
        if (it != b.end()) shared += std::min(area / total, it->second / totalB);
    }
    return 1.0f - shared;
}

inline uint32_t DominantColour(const std::map<uint32_t, float>& areas) {
    return std::max_element(areas.begin(), areas.end(), [](auto& x, auto& y) { return x.second < y.second; })
        ->first;
}

// Plays `clip` from its start at `speed` and calls `at(seconds on screen)` on `frames` + 1
// evenly spread frames from the first to the clip's end (one period for a loop).
inline void PlayThrough(engine::World& world, engine::AnimationPlayer& player, std::string_view clip,
                        float speed, int frames, const std::function<void(float)>& at) {
    const float shown = player.GetLength(clip, speed);
    const engine::AnimationClip* c = player.GetClip(clip);
    player.Play(clip, speed, c && c->loop);
    world.Step(0.0f);
    at(0.0f);
    const float dt = shown / static_cast<float>(frames);
    for (int f = 1; f <= frames; ++f) {
        world.Step(dt);
        at(dt * static_cast<float>(f));
    }
}

inline glm::vec3 WorldOf(const engine::GameObject& root, std::string_view path) {
    const engine::GameObject* node = root.FindChild(path);
    return node ? node->transform()->position() : glm::vec3(NAN);
}

// Depth-first by name, a match before its own children: how the game finds bones.
inline const engine::GameObject* FindByName(const engine::GameObject& from, std::string_view name) {
    for (auto& child : from.children()) {
        if (child->name == name) return child.get();
        if (const engine::GameObject* found = FindByName(*child, name)) return found;
    }
    return nullptr;
}

inline int CountNamed(const engine::GameObject& from, std::string_view name) {
    int n = 0;
    for (auto& child : from.children()) n += (child->name == name) + CountNamed(*child, name);
    return n;
}

}  // namespace probe
