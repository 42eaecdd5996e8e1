#pragma once
#include <string>

namespace engine {

// Where the game may write: the folder SDL_GetPrefPath gives this application (on Linux
// $XDG_DATA_HOME/dashvale/, else ~/.local/share/dashvale/; on Android the app's internal
// storage). The preference store and the sound cache live there and nothing is written
// anywhere else (a screenshot goes where its option says).
class StoragePaths {
  public:
    static constexpr const char* kApplication = "dashvale";
    // The folder, ending in '/', made when missing. When SDL cannot make it, the path it would
    // have on Linux, so that the first write fails with a log line naming it.
    static std::string PrefFolder();
};

}  // namespace engine
