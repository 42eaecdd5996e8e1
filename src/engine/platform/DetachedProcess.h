#pragma once
#include <string>
#include <vector>

namespace engine {

// Starts a program that outlives nobody's wait: fork twice, execvp with an argument vector (no
// shell ever reads the arguments), stdin from /dev/null, no inherited descriptors. Internal to
// the platform module.
class DetachedProcess {
  public:
    // True once the program is running; false (logged) when it could not be started.
    static bool Spawn(const std::vector<std::string>& argv);
};

}  // namespace engine
