#pragma once

namespace engine {
class Settings;
}

namespace Korvane::Dashvale {

// Where the mission and challenge dialogs fetch from: the deployment settings
// "linkGetMissions" and "linkGetChallenge" when they are given, otherwise whatever the program
// put into Modules before the main scene (the address of the back end it runs itself).
class MissionLinks {
  public:
    MissionLinks() = delete;

    static void FromSettings(const engine::Settings& settings);
};

}  // namespace Korvane::Dashvale
