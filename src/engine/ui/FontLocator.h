#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Finds font files at run time: first under the system font folders by their Debian path, then
// through fontconfig (fc-match, started with an argument vector: no shell reads the pattern).
class FontLocator {
  public:
    struct Location {
        std::string path;
        long faceIndex = 0;
    };
    // relativePath is tried under each system font folder; fcPattern is the fontconfig
    // fallback ("Noto Sans Arabic"). Nothing found (or no fc-match): empty.
    static std::optional<Location> Find(std::string_view relativePath, long faceIndex,
                                        std::string_view fcPattern);
    // fontconfig's best match for a pattern; fontconfig always answers with some font, so the
    // caller logs that a substitute is in use.
    static std::optional<Location> Match(std::string_view fcPattern);
};

}  // namespace engine
