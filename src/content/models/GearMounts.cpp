/*
 * Answers where an item goes on a character's body, for every hero at once or for one body code.
 * Both ways go through Mount, which picks the bone by item name; only the jetpack's position
 * depends on the look.
 */
#include "content/models/GearMounts.h"

#include "content/models/CharacterCatalog.h"
#include "content/models/Skeleton.h"

namespace Korvane::Dashvale {
namespace {

// How far behind the back bone the jetpack's harness goes, past a pack or a bulky jacket.
float BackClearance(const CharacterLook& look) {
    // A pack decides alone; the jacket counts only when there is none.
    switch (look.back) {
        case BackItem::SmallPack:
            return 0.11f;
        case BackItem::BigPack:
            return 0.17f;
        case BackItem::None:
            break;
    }
    return look.topStyle == TopStyle::BigJacket ? 0.02f : 0.0f;
}

bool Mount(std::string_view item, const CharacterLook& look, GearMount& out) {
    // Written before the item is checked, so out changes even when the item is unknown.
    out = GearMount{look.codeBody, {}, glm::vec3(0.0f), glm::vec3(0.0f), glm::vec3(1.0f)};
    if (item == "Skis")
        out.nameBoneAdd = Skeleton::kBoneSkis;
    else if (item == "Cable")
        out.nameBoneAdd = Skeleton::kBoneRide;
    else if (item == "ShoeLeft")
        out.nameBoneAdd = Skeleton::kBoneFootL;
    else if (item == "ShoeRight")
        out.nameBoneAdd = Skeleton::kBoneFootR;
    else if (item == "Magnet")
        out.nameBoneAdd = Skeleton::kBoneHandR;
    else if (item == "Rocket") {
        out.nameBoneAdd = Skeleton::kBoneBack;
        // Behind is -z: a big pack gives z = -0.17.
        out.localPoint = {0.0f, 0.0f, -BackClearance(look)};
    } else {
        return false;
    }
    return true;
}

}  // namespace

// An unknown item gives an empty list.
std::vector<GearMount> GearMounts::For(std::string_view item) {
    std::vector<GearMount> mounts;
    GearMount m;
    for (const CharacterLook& look : CharacterCatalog::Heroes())
        if (Mount(item, look, m)) mounts.push_back(m);
    return mounts;
}

// An unknown body leaves out untouched.
bool GearMounts::Find(std::string_view item, std::string_view codeBody, GearMount& out) {
    for (const CharacterLook& look : CharacterCatalog::Heroes())
        if (look.codeBody == codeBody) return Mount(item, look, out);
    return false;
}

}  // namespace Korvane::Dashvale
