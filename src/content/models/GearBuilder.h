#pragma once

namespace engine {
class GameObject;
}

namespace Korvane::Dashvale {

enum class Side;

// The power-up gear worn or ridden by the runner, each built in the space of the bone it goes
// on (GearMounts says which), so it sits right with no further offset:
//  - the magnet, held in the right hand, pointing where the hand points;
//  - the jetpack, strapped to the upper back, with lit exhausts ("Flame");
//  - the super sneakers, one per foot, bigger than the shoes they cover, lit heels ("Glow");
//  - the hoverbike, under the rider, seat at Skeleton::kSeatTop, lit pods ("Glow").
class GearBuilder {
  public:
    static engine::GameObject* Magnet(engine::GameObject* parent = nullptr);
    static engine::GameObject* Jetpack(engine::GameObject* parent = nullptr);
    static engine::GameObject* Sneaker(Side side, engine::GameObject* parent = nullptr);
    static engine::GameObject* Hoverbike(engine::GameObject* parent = nullptr);
};

}  // namespace Korvane::Dashvale
