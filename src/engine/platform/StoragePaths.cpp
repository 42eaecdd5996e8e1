/*
 * Finds the game's writable folder by asking SDL and, if that fails, builds the path from the
 * environment without creating it.
 */
#include "engine/platform/StoragePaths.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

namespace engine {

std::string StoragePaths::PrefFolder() {
    if (char* folder = SDL_GetPrefPath("", kApplication)) {
        std::string path = folder;
        // SDL allocated this string, so it is copied first and then released with SDL's own
        // function.
        SDL_free(folder);
        return path;
    }
    // SDL's own rule, for a folder it could not make.
    namespace fs = std::filesystem;
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    fs::path base;
    if (dataHome && *dataHome == '/') {
        base = dataHome;
    } else {
        const char* home = std::getenv("HOME");
        base = fs::path(home && *home ? home : ".") / ".local" / "share";
    }
    return (base / kApplication).string() + "/";
}

}  // namespace engine
