#pragma once

namespace engine {
class Settings;
}

namespace Korvane::Dashvale {

// Where the score boards and the country lookup go: the deployment settings "linkPost",
// "linkGet", "linkGetCountry", "linkGetDataMultiplayer" and "geocodeHost" when they are given,
// otherwise whatever the program put there before the main scene (the back end it runs itself).
// The device's fixed desktop position ("desktopLocation") is read here too.
class ScoreLinks {
  public:
    ScoreLinks() = delete;

    static void FromSettings(const engine::Settings& settings);
};

}  // namespace Korvane::Dashvale
