/*
 * Runs one emitter's particles on the CPU: a cycle clock turns elapsed time into whole particles
 * to spawn, and the same step then ages, moves and removes those alive. Play resets the clock and
 * fires the opening burst; Simulate advances it and calls Emit, which fills the buffer through
 * Spawn up to maxParticles. Progress lives in run_, apart from the public settings.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

void ParticleSystem::OnEnable() {
    run_.autoPlayDue = true;
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::Update() {
    if (run_.autoPlayDue) {
        run_.autoPlayDue = false;
        if (playOnAwake) Play();
    }
    Simulate(Time::deltaTime);
}

void ParticleSystem::Reserve() {
    // The clamped limit is written back to the setting, so a negative value becomes 0 and cannot
    // turn into a huge number in the casts to size_t.
    maxParticles = std::clamp(maxParticles, 0, kMaxParticlesLimit);
    if (run_.particles.capacity() < static_cast<size_t>(maxParticles))
        run_.particles.reserve(static_cast<size_t>(maxParticles));
}

void ParticleSystem::Play() {
    run_.autoPlayDue = false;
    if (run_.playing && run_.emitting) return;
    Reserve();
    run_.playing = run_.emitting = true;
    run_.time = 0.0f;
    run_.emitDebt = 0.0f;
    Emit(burstCount);
}

void ParticleSystem::Stop() {
    run_.playing = run_.emitting = false;
    run_.emitDebt = 0.0f;
}

void ParticleSystem::Clear() {
    run_.particles.clear();
}

void ParticleSystem::Emit(int count) {
    Reserve();
    // xorshift can never leave zero, so zero marks a system not yet seeded and the | 1u keeps the
    // seed from being zero.
    if (run_.rng == 0) run_.rng = static_cast<uint32_t>(GetInstanceID() * 2654435761u) | 1u;
    for (int i = 0; i < count && run_.particles.size() < static_cast<size_t>(maxParticles); ++i) Spawn();
}

float ParticleSystem::RandomUnit() {
    // xorshift32: each system draws from its own sequence, so effects never shift the game's
    // seeded random numbers.
    run_.rng ^= run_.rng << 13;
    run_.rng ^= run_.rng >> 17;
    run_.rng ^= run_.rng << 5;
    // The top 24 bits fit a float exactly, so the result lies in [0, 1) and never rounds up to 1.
    return static_cast<float>(run_.rng >> 8) / static_cast<float>(1u << 24);
}

float ParticleSystem::Between(glm::vec2 range) {
    return range.x + (range.y - range.x) * RandomUnit();
}

glm::vec3 ParticleSystem::RandomDirection() {
    glm::vec3 axis = glm::length(direction) > 1e-6f ? glm::normalize(direction) : glm::vec3(0, 1, 0);
    const float spread = glm::radians(std::clamp(spreadAngle, 0.0f, 180.0f));
    // Uniform over the spherical cap around the axis.
    const float cosTheta = 1.0f - RandomUnit() * (1.0f - std::cos(spread));
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = glm::two_pi<float>() * RandomUnit();
    // A helper almost parallel to the axis would make the cross product vanish, so a nearly
    // vertical axis switches to x.
    const glm::vec3 helper = std::abs(axis.y) < 0.99f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    const glm::vec3 u = glm::normalize(glm::cross(axis, helper));
    const glm::vec3 v = glm::cross(axis, u);
    return axis * cosTheta + (u * std::cos(phi) + v * std::sin(phi)) * sinTheta;
}

void ParticleSystem::Spawn() {
    Particle p;
    const glm::vec3 dir = RandomDirection();
    glm::vec3 offset{0.0f};
    // The cube root evens out the density: a draw of 0.125 lands at half the radius, which
    // encloses an eighth of the volume.
    if (shapeRadius > 0.0f) offset = RandomDirection() * (shapeRadius * std::cbrt(RandomUnit()));
    p.velocity = dir * Between(startSpeed);
    p.position = offset;
    p.lifetime = std::max(Between(startLifetime), 1e-3f);
    p.size = Between(startSize);
    if (simulationSpace == ParticleSimulationSpace::World && transform()) {
        const Transform* t = transform();
        p.position = t->TransformPoint(offset);
        p.velocity = t->rotation() * p.velocity;
    }
    run_.particles.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
    // Written as a negation so that NaN is turned away together with zero and negative steps.
    if (!(dt > 0.0f)) return;
    if (run_.emitting) {
        // With loop on, a zero cycle would give zero steps and the loop below would never end.
        const float cycle = std::max(duration, 1e-3f);
        float remaining = dt;
        // Emission follows the cycle exactly even when a frame crosses its end.
        while (run_.emitting && remaining > 0.0f) {
            const float step = std::min(remaining, cycle - run_.time);
            // The fraction carries over: at 10 per second and 0.016 s frames, the seventh frame
            // brings the debt to 1.12, emits one and keeps 0.12.
            run_.emitDebt += std::max(emissionRate, 0.0f) * step;
            const int n = static_cast<int>(run_.emitDebt);
            run_.emitDebt -= static_cast<float>(n);
            Emit(n);
            run_.time += step;
            remaining -= step;
            if (run_.time >= cycle) {
                if (loop) {
                    run_.time = 0.0f;
                    Emit(burstCount);
                } else {
                    run_.emitting = false;
                }
            }
        }
    }
    glm::vec3 g = gravity;
    if (simulationSpace == ParticleSimulationSpace::Local && transform())
        g = glm::inverse(transform()->rotation()) * gravity;
    for (size_t i = 0; i < run_.particles.size();) {
        Particle& p = run_.particles[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            p = run_.particles.back();  // order does not matter: swap the last one in
            run_.particles.pop_back();
            // i stays put, so the particle just swapped in is aged in this same pass.
            continue;
        }
        p.velocity += g * dt;
        p.position += p.velocity * dt;
        ++i;
    }
    if (!run_.emitting && run_.particles.empty()) run_.playing = false;
}

}  // namespace engine
