#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <string_view>

namespace Korvane::Dashvale {

enum class BoardEnd : uint8_t { Round, Pointed, Square, Swallow };
enum class BoardDecal : uint8_t { Stripe, Flame, Wave, Eyes, Zigzag, Frost, Comet, Rivets, Stars, Crest };

// One hoverboard: identity for the board shop, outline, trim and colours. Sizes in metres.
struct BoardLook {
    std::string_view code;  // idSkis
    float cost = 0.0f;      // costSkis, coins
    int note = 0;           // noteSkis: index into the descriptions
    std::string_view nodeName;

    float length = 1.0f;
    float width = 0.25f;
    float thickness = 0.035f;
    BoardEnd nose = BoardEnd::Round;
    BoardEnd tail = BoardEnd::Round;
    BoardDecal decal = BoardDecal::Stripe;
    glm::vec4 deck, rim, paint, under;
    glm::vec3 glow;
    int fins = 0;
    bool wings = false;
    bool bumpers = false;
};

}  // namespace Korvane::Dashvale
