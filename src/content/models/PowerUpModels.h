#pragma once
#include <string_view>

namespace engine {
class GameObject;
}

namespace Korvane::Dashvale {

// The templates of the models a power-up attaches to the runner, kept hidden under `holder`
// and handed to Modules (itemSkis, itemShoeLeft, itemShoeRight, itemMagnet, itemRocket,
// itemCable). Each carries an ItemAddHero with its place on every character body; the magnet,
// the right shoe and the board pull coins (MagnetController), the board throws sparks when it
// rides a wall.
class PowerUpModels {
  public:
    PowerUpModels() = delete;

    // How the models pull coins: fast enough to reach the runner before the track takes them
    // out of sight, within the radius a player sees them fly in from.
    static constexpr float kPullPerStep = 0.8f;
    static constexpr float kPullRadius = 10.0f;
    static constexpr float kArrival = 0.6f;

    static void Build(engine::GameObject& holder, std::string_view boardCode);
    // The hoverboard template for a board code (the chosen board), or null for an unknown code.
    static engine::GameObject* Board(engine::GameObject& holder, std::string_view boardCode);
};

}  // namespace Korvane::Dashvale
