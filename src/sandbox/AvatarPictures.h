#pragma once
#include <string>
#include <string_view>

namespace Sandbox {

// The players' pictures the sandbox's score service hands out: a few drawn faces as PNG files,
// served at "/avatars/<n>.png" (n from 1 to kCount). Each is kSide pixels square; the face sits
// in its lower-left 128 × 128 square (the part a board row shows) and a band of another colour
// fills the rest, so a client that shows the wrong part is easy to see.
class AvatarPictures {
  public:
    static constexpr int kCount = 4;
    static constexpr int kSide = 160;
    static constexpr std::string_view kPathPrefix = "/avatars/";

    AvatarPictures() = delete;

    // The PNG bytes of picture n (1 … kCount); "" for any other n.
    static const std::string& Png(int n);
    // The path of picture n, e.g. "/avatars/2.png".
    static std::string Path(int n);
};

}  // namespace Sandbox
