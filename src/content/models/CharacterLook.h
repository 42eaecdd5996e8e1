#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <string_view>

namespace Korvane::Dashvale {

enum class HairStyle : uint8_t { Spiky, Ponytail, Quiff, Puffs, Short, Bob, Cropped, Bald };
enum class Headwear : uint8_t { None, BackwardCap, Cap, Headband, BucketHat, PeakedCap };
enum class TopStyle : uint8_t { Hoodie, CropJacket, BigJacket, TrackJacket, Vest, Bomber, Jersey, Uniform };
enum class Legwear : uint8_t { Jeans, Shorts, Baggy, TrackPants, Trousers, Leggings, SportShorts };
enum class BackItem : uint8_t { None, SmallPack, BigPack };

// Everything that sets one character apart: identity for the character shop, colours and the
// shapes of hair, hat, top, legs and what is carried. Colours are straight RGBA.
struct CharacterLook {
    std::string_view code;      // idHero
    std::string_view codeBody;  // where gear sits (GearMounts)
    float cost = 0.0f;          // costHero, coins
    int note = 0;               // noteHero: index into the descriptions
    std::string_view nodeName;  // name of the model's root object

    glm::vec4 skin, hair, top, trim, inner, legs, socks, shoes, soles, accent;
    HairStyle hairStyle = HairStyle::Short;
    Headwear headwear = Headwear::None;
    TopStyle topStyle = TopStyle::Hoodie;
    Legwear legwear = Legwear::Jeans;
    BackItem back = BackItem::None;
    bool headphones = false;
    bool kneePads = false;
    bool sprayCans = false;
    bool moustache = false;
    bool torch = false;  // a torch in the right hand
    float build = 1.0f;  // girth of the upper body and pelvis
};

}  // namespace Korvane::Dashvale
