/*
 * Holds two constant tables of clip fields, one for the runner and one for the chaser, and
 * translates between field names and library clip names. Nothing stores the clip names: Stem drops
 * the prefix, ClipNames adds the numbers, and OwnerOf runs both over a table to get from a clip
 * back to its field. ClipSet depends on that way back to learn how a clip is played, so a clip's
 * name and its row have to agree letter for letter. The tables live at namespace scope, so the
 * spans and row pointers handed out stay valid after the call.
 */
#include "content/models/ClipCatalog.h"

#include <array>

namespace Korvane::Dashvale {
namespace {

using P = ClipPlay;

// A count of 2 means the row is served by two numbered clips and by no unnumbered one:
// aniLeftCable takes LeftCable1 and LeftCable2. The array deduces its length, so a new row needs
// no other change here. Spelling carries over into the clip name, as in modelIdelStun and
// IdelStun.
constexpr std::array kHero{
    ClipField{"aniRunNormal", P::RunLoop},
    ClipField{"aniRunMagnet", P::RunLoop},
    ClipField{"aniRunSkis", P::RunLoop},
    ClipField{"aniRunSkisMagnet", P::RunLoop},
    ClipField{"aniRunRocket", P::RunLoop},
    ClipField{"aniRunRocketMagnet", P::RunLoop},
    ClipField{"aniRunJumper", P::RunLoop},
    ClipField{"aniRunCable", P::RunLoop},
    ClipField{"aniRunCableMagnet", P::RunLoop},
    ClipField{"aniRunBonus", P::RunLoop},
    ClipField{"aniLeftNormal", P::LaneChange},
    ClipField{"aniRightNormal", P::LaneChange},
    ClipField{"aniLeftMagnet", P::LaneChange},
    ClipField{"aniRightMagnet", P::LaneChange},
    ClipField{"aniLeftRocket", P::LaneChange},
    ClipField{"aniRightRocket", P::LaneChange},
    ClipField{"aniLeftRocketMagnet", P::LaneChange},
    ClipField{"aniRightRocketMagnet", P::LaneChange},
    ClipField{"aniLeftSkis", P::LaneChange},
    ClipField{"aniRightSkis", P::LaneChange},
    ClipField{"aniLeftSkisMagnet", P::LaneChange},
    ClipField{"aniRightSkisMagnet", P::LaneChange},
    ClipField{"aniLeftCable", P::LaneChange, 2},
    ClipField{"aniRightCable", P::LaneChange, 2},
    ClipField{"aniLeftCableMagnet", P::LaneChange, 2},
    ClipField{"aniRightCableMagnet", P::LaneChange, 2},
    ClipField{"aniLeftSkisWall", P::Action},
    ClipField{"aniRightSkisWall", P::Action},
    ClipField{"aniLeftSkisWallMagnet", P::Action},
    ClipField{"aniRightSkisWallMagnet", P::Action},
    ClipField{"aniJumpNormal", P::JumpOnFoot, 2},
    ClipField{"aniJumpMagnet", P::JumpOnFoot, 2},
    ClipField{"aniJumpPower", P::JumpOnFoot, 2},
    ClipField{"aniJumpMagnetPower", P::JumpOnFoot, 2},
    ClipField{"aniJumpSkis", P::JumpOnBoard, 2},
    ClipField{"aniJumpSkisMagnet", P::JumpOnBoard, 2},
    ClipField{"aniJumpSkisPower", P::JumpOnBoard, 2},
    ClipField{"aniJumpSkisMagnetPower", P::JumpOnBoard, 2},
    ClipField{"aniDownNormal", P::Roll, 2},
    ClipField{"aniDownMagnet", P::Roll, 2},
    ClipField{"aniDownSkis", P::Roll, 2},
    ClipField{"aniDownSkisMagnet", P::Roll, 2},
    ClipField{"aniFallNormal", P::Action},
    ClipField{"aniFallMagnet", P::Action},
    ClipField{"aniFallSkis", P::Action},
    ClipField{"aniFallSkisMagnet", P::Action},
    ClipField{"aniFallRocket", P::Action},
    ClipField{"aniFallJumper", P::Action},
    ClipField{"aniFallCable", P::Action},
    ClipField{"aniDieFront", P::Action},
    ClipField{"aniDieBack", P::Action},
    ClipField{"aniDieBackScene", P::Action},
    ClipField{"aniDieCatch", P::Action},
    ClipField{"aniMoveUp", P::Action},
    ClipField{"aniDriver", P::Action},
    ClipField{"aniMoveDown", P::Action},
    ClipField{"aniSideLeft", P::Action},
    ClipField{"aniSideRight", P::Action},
    ClipField{"aniCallSkis", P::Action},
    ClipField{"aniIdleMenu", P::Menu},
    ClipField{"aniActionMenu", P::Menu},
    ClipField{"aniOhNoMenu", P::Menu},
    ClipField{"modelIdelStun", P::Menu},
    ClipField{"modelIdelWin", P::Menu},
    ClipField{"modelIdelLose", P::Menu},
};

constexpr std::array kChaser{
    ClipField{"aniRun", P::RunLoop}, ClipField{"aniJump", P::Action},   ClipField{"aniFall", P::Action},
    ClipField{"aniStan", P::Action}, ClipField{"aniAttack", P::Action}, ClipField{"aniIdleStart", P::Menu},
};

// Cuts a prefix only at the front; a field with neither comes back whole. The result is a view
// into the field's own characters, not a copy.
std::string_view Stem(std::string_view field) {
    for (std::string_view prefix : {std::string_view("ani"), std::string_view("model")})
        if (field.starts_with(prefix)) return field.substr(prefix.size());
    return field;
}

}  // namespace

std::span<const ClipField> ClipCatalog::Hero() {
    return kHero;
}
std::span<const ClipField> ClipCatalog::Chaser() {
    return kChaser;
}

// Matches the full field name, prefix included, and gives null when no row has it.
const ClipField* ClipCatalog::Find(std::span<const ClipField> fields, std::string_view field) {
    for (const ClipField& f : fields)
        if (f.field == field) return &f;
    return nullptr;
}

std::vector<std::string> ClipCatalog::ClipNames(const ClipField& field) {
    const std::string stem(Stem(field.field));
    // A count of 1 is not the same as 0: it would give the stem with a 1 behind it.
    if (field.alternatives <= 0) return {stem};
    std::vector<std::string> names;
    for (int i = 1; i <= field.alternatives; ++i) names.push_back(stem + std::to_string(i));
    return names;
}

// Builds every name a row can have and compares, instead of cutting digits off the clip. So
// JumpNormal2 leads to aniJumpNormal, while plain JumpNormal and JumpNormal3 lead to null. If two
// rows gave the same name, the earlier one would win.
const ClipField* ClipCatalog::OwnerOf(std::span<const ClipField> fields, std::string_view clip) {
    for (const ClipField& f : fields)
        for (const std::string& name : ClipNames(f))
            if (name == clip) return &f;
    return nullptr;
}

}  // namespace Korvane::Dashvale
