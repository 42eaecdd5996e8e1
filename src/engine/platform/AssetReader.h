#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SDL_RWops;

namespace engine {

// Reads the files the game ships (texts, track data, tuning, scenarios, fonts, packaged
// settings) through SDL_RWops, so the same calls read a folder on a desktop and the assets
// inside the APK on a phone, where SDL_RWFromFile takes a path relative to the APK's assets.
//
// A reader has a root: a folder ending in '/', or "" for paths as SDL_RWFromFile takes them
// (the APK's assets on Android). The shipped assets are found at run time, never in the source
// tree: $DASHVALE_ASSETS when it names a folder, else "assets" beside the executable
// (SDL_GetBasePath), else ../share/dashvale/assets from it; on Android always "".
//
// Listing: an APK cannot list its folders through SDL, so a staged copy of the assets carries an
// index file in every folder (kIndexFile, one file name a line, written by the build).
// List() reads it when it is there and lists the folder itself otherwise (a source folder, a
// test's temporary folder). Main thread only.
class AssetReader {
  public:
    static constexpr const char* kIndexFile = "index.txt";
    // Files above this size are refused by Read (a damaged or wrong file, never an asset).
    static constexpr size_t kMaxReadBytes = 64u << 20;

    explicit AssetReader(std::string root);
    // The reader of the shipped assets; the root is looked up at each call (tests and tools
    // move it with DASHVALE_ASSETS).
    static AssetReader Shipped();
    // The shipped assets' root as described above; "" when no folder was found (logged once).
    static std::string FindRoot();

    const std::string& root() const { return root_; }
    // The path SDL_RWFromFile is given for `relative` ("lang/menu.json").
    std::string PathOf(std::string_view relative) const;
    // The asset opened for reading (the caller closes it); null when it cannot be opened or the
    // name leaves the root (absolute, "..", empty). `error` says why.
    SDL_RWops* Open(std::string_view relative, std::string* error = nullptr) const;
    std::optional<std::string> Read(std::string_view relative, std::string* error = nullptr) const;
    // True when the asset can be opened.
    bool Exists(std::string_view relative) const;
    // Names (not paths) of the files directly in `folder` ("" for the root) whose names end in
    // `extension`, sorted; empty when the folder has none or cannot be listed.
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

    // Any file by its path, a command-line file or an asset path from PathOf, read the same way.
    static std::optional<std::string> ReadFile(const std::string& path, std::string* error = nullptr);

  private:
    std::string root_;
};

}  // namespace engine
