#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace Korvane::Dashvale {

// Pulls coins: the magnet every coin near it, the super sneakers and the hoverboard only the
// coins in the hero's lane that it has jumped over. It sits on the attached model, so it acts
// only while that model is on the hero.
class MagnetController : public engine::Component {
  public:
    enum class TypeMagnet : int { magnet = 0, sneaker = 1, hoverboard = 2 };
    // Scans run no more often than this (seconds of game time).
    static constexpr float kScanInterval = 0.1f;

    MagnetController();
    MagnetController(const MagnetController& other);

    float radiusMagnet = 10.0f;
    float speedMove = 0.1f;
    float radiusEnd = 0.1f;
    TypeMagnet typeMagnet = TypeMagnet::magnet;
    float oldTime = -1.0f;

    void SetupCoins(engine::GameObject& coinSet, engine::GameObject& objectFollow);

    void FixedUpdate() override;

  private:
    bool Acts() const;
    bool Takes(const engine::GameObject& coin, const engine::GameObject* hero) const;

    // Room for a scan of a crowded stretch of track, made with the controller so that a scan in
    // the run allocates nothing.
    static constexpr size_t kScanRoom = 256;
    std::vector<engine::Collider*> found_;
};

}  // namespace Korvane::Dashvale
