#pragma once

namespace engine {
class GameObject;
}

namespace Korvane::Dashvale {

// The chaser's patrol car parked by the track on the main page: a white-and-navy compact with
// an orange band, amber and blue roof lights, lit head and tail lamps. Wheels on y = 0, nose
// along +z, about 4.2 long and 1.85 wide.
class PatrolCarBuilder {
  public:
    static engine::GameObject* Build(engine::GameObject* parent = nullptr);
};

}  // namespace Korvane::Dashvale
