#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"

namespace Korvane::Dashvale {

struct TrackTheme;

// The sky, fog and light of the theme the track runs through. It sits on the main camera beside
// the track controller, watches the theme the track uses and, when it changes (a run resumed in
// another theme, the new scene of a balloon flight, the bonus road and back), sets the scene's
// backdrop, fog and sun to that theme's and hands the new ground-level fog to the flight's
// height fog, which fades from it and returns to it.
class ThemeLook : public engine::Component {
  public:
    struct Look {
        glm::vec3 sky{0.7f}, fog{0.8f}, light{1.0f}, ambient{0.45f};
        float fogStart = 45.0f, fogEnd = 190.0f;
    };

    ThemeLook() = default;
    ThemeLook(const ThemeLook&) = default;

    std::vector<Look> looks;  // by theme index; a theme without one keeps the scene's look

    static Look From(const TrackTheme& theme);
    void LateUpdate() override;
    // Puts the look of `theme` on the scene now.
    void Apply(int theme);
    int shownTheme() const { return shown_; }

  private:
    int shown_ = -1;
};

}  // namespace Korvane::Dashvale
