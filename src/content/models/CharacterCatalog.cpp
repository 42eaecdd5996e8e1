#include "content/models/CharacterCatalog.h"

#include <array>

namespace Korvane::Dashvale {
namespace {

constexpr glm::vec4 Rgb(float r, float g, float b) {
    return {r, g, b, 1.0f};
}

constexpr glm::vec4 kWhite = Rgb(0.94f, 0.94f, 0.92f);
constexpr glm::vec4 kBlack = Rgb(0.10f, 0.10f, 0.12f);

// Descriptions (noteHero) follow the same order: Max, Lina, Kenji, Amara, Arjun, Yuna, Minh.
std::array<CharacterLook, 7> MakeHeroes() {
    std::array<CharacterLook, 7> cast{};

    // A parkour kid: spiky hair, red hoodie with the hood down, jeans, a small backpack.
    CharacterLook& max = cast[0];
    max.code = "001", max.codeBody = "N01", max.cost = 0.0f, max.note = 0, max.nodeName = "Hero001";
    max.skin = Rgb(0.96f, 0.80f, 0.66f), max.hair = Rgb(0.42f, 0.25f, 0.12f);
    max.top = Rgb(0.86f, 0.17f, 0.15f), max.trim = kWhite, max.inner = kWhite;
    max.legs = Rgb(0.22f, 0.36f, 0.64f), max.socks = kWhite, max.shoes = kWhite,
    max.soles = Rgb(0.80f, 0.16f, 0.14f);
    max.accent = Rgb(0.34f, 0.37f, 0.42f);
    max.hairStyle = HairStyle::Spiky, max.topStyle = TopStyle::Hoodie, max.legwear = Legwear::Jeans;
    max.back = BackItem::SmallPack;

    // A skater: cap on backwards with a ponytail through it, coral cropped jacket, shorts,
    // knee pads and tall socks.
    CharacterLook& lina = cast[1];
    lina.code = "002", lina.codeBody = "N02", lina.cost = 10000.0f, lina.note = 1, lina.nodeName = "Hero002";
    lina.skin = Rgb(0.80f, 0.57f, 0.41f), lina.hair = Rgb(0.22f, 0.13f, 0.08f);
    lina.top = Rgb(0.98f, 0.46f, 0.33f), lina.trim = Rgb(0.10f, 0.62f, 0.62f), lina.inner = kWhite;
    lina.legs = Rgb(0.14f, 0.50f, 0.56f), lina.socks = kWhite, lina.shoes = kBlack, lina.soles = kWhite;
    lina.accent = Rgb(0.10f, 0.62f, 0.62f);
    lina.hairStyle = HairStyle::Ponytail, lina.headwear = Headwear::BackwardCap;
    lina.topStyle = TopStyle::CropJacket, lina.legwear = Legwear::Shorts, lina.kneePads = true;

    // A street dancer: tall black quiff, oversized purple jacket, baggy black trousers,
    // headphones round the neck.
    CharacterLook& kenji = cast[2];
    kenji.code = "003", kenji.codeBody = "N03", kenji.cost = 20000.0f, kenji.note = 2,
    kenji.nodeName = "Hero003";
    kenji.skin = Rgb(0.95f, 0.82f, 0.68f), kenji.hair = Rgb(0.07f, 0.07f, 0.09f);
    kenji.top = Rgb(0.45f, 0.22f, 0.70f), kenji.trim = Rgb(0.98f, 0.82f, 0.16f), kenji.inner = kBlack;
    kenji.legs = Rgb(0.13f, 0.13f, 0.16f), kenji.socks = kBlack, kenji.shoes = Rgb(0.98f, 0.82f, 0.16f);
    kenji.soles = kWhite, kenji.accent = kWhite;
    kenji.hairStyle = HairStyle::Quiff, kenji.topStyle = TopStyle::BigJacket, kenji.legwear = Legwear::Baggy;
    kenji.headphones = true, kenji.build = 1.08f;

    // A sprinter: two hair puffs and a yellow headband, green track jacket, white track pants.
    CharacterLook& amara = cast[3];
    amara.code = "004", amara.codeBody = "N04", amara.cost = 35000.0f, amara.note = 3,
    amara.nodeName = "Hero004";
    amara.skin = Rgb(0.42f, 0.26f, 0.17f), amara.hair = Rgb(0.06f, 0.05f, 0.05f);
    amara.top = Rgb(0.12f, 0.62f, 0.32f), amara.trim = kWhite, amara.inner = kWhite;
    amara.legs = Rgb(0.93f, 0.93f, 0.90f), amara.socks = kWhite, amara.shoes = Rgb(0.98f, 0.52f, 0.10f);
    amara.soles = kWhite, amara.accent = Rgb(0.99f, 0.85f, 0.15f);
    amara.hairStyle = HairStyle::Puffs, amara.headwear = Headwear::Headband;
    amara.topStyle = TopStyle::TrackJacket, amara.legwear = Legwear::TrackPants;

    // A cricketer: navy cap with a long peak, cream sweater vest over a blue shirt, khaki
    // trousers, a big kit bag on the back.
    CharacterLook& arjun = cast[4];
    arjun.code = "005", arjun.codeBody = "N05", arjun.cost = 50000.0f, arjun.note = 4,
    arjun.nodeName = "Hero005";
    arjun.skin = Rgb(0.66f, 0.46f, 0.32f), arjun.hair = Rgb(0.08f, 0.07f, 0.07f);
    arjun.top = Rgb(0.94f, 0.89f, 0.74f), arjun.trim = Rgb(0.12f, 0.18f, 0.42f),
    arjun.inner = Rgb(0.58f, 0.76f, 0.95f);
    arjun.legs = Rgb(0.72f, 0.62f, 0.42f), arjun.socks = kWhite, arjun.shoes = Rgb(0.42f, 0.26f, 0.14f);
    arjun.soles = Rgb(0.20f, 0.14f, 0.10f), arjun.accent = Rgb(0.12f, 0.18f, 0.42f);
    arjun.hairStyle = HairStyle::Short, arjun.headwear = Headwear::Cap, arjun.topStyle = TopStyle::Vest;
    arjun.legwear = Legwear::Trousers, arjun.back = BackItem::BigPack;

    // A graffiti artist: pink bob with a fringe, black bomber with pink trim, lavender
    // leggings, spray cans on the hip.
    CharacterLook& yuna = cast[5];
    yuna.code = "006", yuna.codeBody = "N06", yuna.cost = 80000.0f, yuna.note = 5, yuna.nodeName = "Hero006";
    yuna.skin = Rgb(0.97f, 0.84f, 0.72f), yuna.hair = Rgb(0.96f, 0.46f, 0.66f);
    yuna.top = Rgb(0.12f, 0.12f, 0.15f), yuna.trim = Rgb(0.96f, 0.46f, 0.66f), yuna.inner = kWhite;
    yuna.legs = Rgb(0.68f, 0.58f, 0.88f), yuna.socks = kWhite, yuna.shoes = kWhite;
    yuna.soles = Rgb(0.96f, 0.46f, 0.66f), yuna.accent = Rgb(0.20f, 0.85f, 0.80f);
    yuna.hairStyle = HairStyle::Bob, yuna.topStyle = TopStyle::Bomber, yuna.legwear = Legwear::Leggings;
    yuna.sprayCans = true;

    // A footballer: orange bucket hat, sky-blue striped jersey, white shorts, long socks.
    CharacterLook& minh = cast[6];
    minh.code = "007", minh.codeBody = "N07", minh.cost = 150000.0f, minh.note = 6, minh.nodeName = "Hero007";
    minh.skin = Rgb(0.88f, 0.70f, 0.52f), minh.hair = Rgb(0.07f, 0.06f, 0.06f);
    minh.top = Rgb(0.30f, 0.68f, 0.96f), minh.trim = kWhite, minh.inner = kWhite;
    minh.legs = kWhite, minh.socks = Rgb(0.30f, 0.68f, 0.96f), minh.shoes = Rgb(0.20f, 0.75f, 0.30f);
    minh.soles = kBlack, minh.accent = Rgb(0.97f, 0.55f, 0.10f);
    minh.hairStyle = HairStyle::Cropped, minh.headwear = Headwear::BucketHat,
    minh.topStyle = TopStyle::Jersey;
    minh.legwear = Legwear::SportShorts;
    return cast;
}

// The rail-yard warden: peaked cap, moustache, navy uniform under a hi-vis vest, a belly, big
// boots and a torch.
CharacterLook MakeChaser() {
    CharacterLook w;
    w.code = "", w.codeBody = "", w.nodeName = "Chaser";
    w.skin = Rgb(0.88f, 0.66f, 0.52f), w.hair = Rgb(0.40f, 0.34f, 0.30f);
    w.top = Rgb(0.13f, 0.19f, 0.36f), w.trim = Rgb(0.86f, 0.93f, 0.16f), w.inner = Rgb(0.80f, 0.82f, 0.85f);
    w.legs = Rgb(0.11f, 0.15f, 0.29f), w.socks = kBlack, w.shoes = Rgb(0.08f, 0.08f, 0.08f);
    w.soles = Rgb(0.25f, 0.20f, 0.15f), w.accent = Rgb(0.90f, 0.74f, 0.22f);
    w.hairStyle = HairStyle::Bald, w.headwear = Headwear::PeakedCap, w.topStyle = TopStyle::Uniform;
    w.legwear = Legwear::Trousers, w.moustache = true, w.torch = true, w.build = 1.2f;
    return w;
}

const std::array<CharacterLook, 7>& Cast() {
    static const std::array<CharacterLook, 7> cast = MakeHeroes();
    return cast;
}

}  // namespace

std::span<const CharacterLook> CharacterCatalog::Heroes() {
    return Cast();
}

const CharacterLook* CharacterCatalog::Hero(std::string_view code) {
    for (const CharacterLook& look : Cast())
        if (look.code == code) return &look;
    return nullptr;
}

const CharacterLook& CharacterCatalog::Chaser() {
    static const CharacterLook chaser = MakeChaser();
    return chaser;
}

}  // namespace Korvane::Dashvale
