#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Texture;

enum class ParticleSimulationSpace : uint8_t {
    Local,  // particles move with the emitter
    World,  // particles stay where they were emitted
};

struct Particle {
    glm::vec3 position{0.0f};  // in the simulation space
    glm::vec3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;
};

// A small emitter for sparkles, coin bursts and speed lines: a burst at the start of each cycle
// and/or a steady rate, simulated in Update on the game clock (it stands still in a pause) and
// drawn by the renderer as camera-facing quads. Particles live in a buffer sized once to
// maxParticles; emitting into a full buffer drops the new particles.
class ParticleSystem final : public Component {
  public:
    static constexpr int kMaxParticlesLimit = 10000;

    ParticleSystem() = default;
    // A copy (Instantiate) takes the settings only: it starts fresh when its object is enabled.
    ParticleSystem(const ParticleSystem&) = default;

    float duration = 1.0f;  // one cycle, seconds
    bool loop = false;
    // Starts playing whenever its object becomes active (at its next Update, so code that adds
    // the component can still set it up first).
    bool playOnAwake = true;
    int maxParticles = 200;
    int burstCount = 0;                   // emitted at once at the start of every cycle
    float emissionRate = 10.0f;           // particles per second during the cycle
    glm::vec2 startLifetime{1.0f, 1.0f};  // each particle's life: random in [x, y] seconds
    glm::vec2 startSpeed{5.0f, 5.0f};
    glm::vec2 startSize{0.2f, 0.2f};
    float endSizeScale = 1.0f;   // size at the end of life relative to the start
    glm::vec4 startColor{1.0f};  // straight alpha
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    glm::vec3 gravity{0.0f};                // world units / s²
    glm::vec3 direction{0.0f, 1.0f, 0.0f};  // emitter-local axis of the emission cone
    float spreadAngle = 30.0f;              // half angle of the cone, degrees (180: every way)
    float shapeRadius = 0.0f;               // particles start anywhere inside this sphere
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    bool additive = false;             // light adds up (sparkles, glows)
    std::shared_ptr<Texture> texture;  // null: a soft round dot

    // Starts a new cycle (a playing system keeps playing; a stopped one starts over).
    void Play();
    // Stops emitting; particles in flight live out their lives.
    void Stop();
    void Clear();
    void Emit(int count);
    // Room for maxParticles now (Play makes it otherwise), for pooled effects whose first play
    // comes in the middle of a run.
    void Reserve();

    // Playing from Play until Stop, or for a one-shot system until its cycle is over and its last
    // particle has died.
    bool isPlaying() const { return run_.playing; }
    bool isEmitting() const { return run_.emitting; }
    bool IsAlive() const { return run_.emitting || !run_.particles.empty(); }
    int particleCount() const { return static_cast<int>(run_.particles.size()); }
    float time() const { return run_.time; }
    const std::vector<Particle>& particles() const { return run_.particles; }

    // Advances by dt seconds (Update does this with the game clock's frame time).
    void Simulate(float dt);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void Spawn();
    float RandomUnit();
    float Between(glm::vec2 range);
    glm::vec3 RandomDirection();

    // What a copy does not take over.
    struct Run {
        Run() = default;
        Run(const Run&) {}
        Run& operator=(const Run&) { return *this; }
        std::vector<Particle> particles;
        float time = 0.0f;
        float emitDebt = 0.0f;
        uint32_t rng = 0;
        bool playing = false;
        bool emitting = false;
        bool autoPlayDue = false;
    };
    Run run_;
};

}  // namespace engine
