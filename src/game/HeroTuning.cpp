/*
 * Loads the hero's movement numbers from a JSON tuning file and copies them onto a HeroController.
 * Loading starts from the defaults in HeroTuning and overrides one value at a time, so a bad entry
 * costs only itself, while a file that can't be read or parsed leaves the defaults whole. A table
 * ties JSON names to members and drives the reading of the hero section; gravity is read
 * separately from the world section. Shared keeps one loaded result for the whole process, and
 * ApplyTo does the copying.
 */
#include "game/HeroTuning.h"

#include <filesystem>
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/AssetReader.h"
#include "game/HeroController.h"
#include "net/JsonValue.h"

namespace Korvane::Dashvale {
namespace {

enum class Range { positive, notNegative };

// One row of the table: the JSON key, the HeroTuning member it fills, and the range its value must
// lie in. The member pointer lets a single loop write to whichever field the row names.
struct Field {
    const char* name;
    float HeroTuning::*value;
    Range range;
};

// A new hero value needs a member in HeroTuning, a row here to be read from the file, and a line
// in ApplyTo to reach the hero. Heights and speeds must be above 0, whereas fall times and pushes
// may be 0.
constexpr Field kHeroFields[] = {
    {"numSpeedAni", &HeroTuning::numSpeedAni, Range::positive},
    {"numSpeedAct", &HeroTuning::numSpeedAct, Range::positive},
    {"moveLeftRight", &HeroTuning::moveLeftRight, Range::positive},
    {"speedMoveLeftRight", &HeroTuning::speedMoveLeftRight, Range::positive},
    {"speedMoveBack", &HeroTuning::speedMoveBack, Range::positive},
    {"jumpNormalHeight", &HeroTuning::jumpNormalHeight, Range::positive},
    {"speedJumpNormal", &HeroTuning::speedJumpNormal, Range::positive},
    {"jumpPowerHeight", &HeroTuning::jumpPowerHeight, Range::positive},
    {"speedJumpPower", &HeroTuning::speedJumpPower, Range::positive},
    {"jumpRocketHeight", &HeroTuning::jumpRocketHeight, Range::positive},
    {"speedJumpRocket", &HeroTuning::speedJumpRocket, Range::positive},
    {"jumpJumperHeight", &HeroTuning::jumpJumperHeight, Range::positive},
    {"speedJumpJumper", &HeroTuning::speedJumpJumper, Range::positive},
    {"jumpCableHeight", &HeroTuning::jumpCableHeight, Range::positive},
    {"speedJumpCable", &HeroTuning::speedJumpCable, Range::positive},
    {"jumpBonusHeight", &HeroTuning::jumpBonusHeight, Range::positive},
    {"speedJumpBonus", &HeroTuning::speedJumpBonus, Range::positive},
    {"balloonHeight", &HeroTuning::balloonHeight, Range::positive},
    {"speedBalloonFly", &HeroTuning::speedBalloonFly, Range::positive},
    {"timeFallJumper", &HeroTuning::timeFallJumper, Range::notNegative},
    {"timeFallPower", &HeroTuning::timeFallPower, Range::notNegative},
    {"timeFallNormal", &HeroTuning::timeFallNormal, Range::notNegative},
    {"rollSeconds", &HeroTuning::rollSeconds, Range::positive},
    {"pushAfterAction", &HeroTuning::pushAfterAction, Range::notNegative},
    {"pushRoll", &HeroTuning::pushRoll, Range::notNegative},
};

// Both comparisons are false for NaN, so it is refused in either range. With 0, timeFallNormal is
// accepted but rollSeconds is not.
bool InRange(double v, Range range) {
    return range == Range::positive ? v > 0.0 : v >= 0.0;
}

void ReadHero(const NetWork::JsonValue& section, const std::string& where, HeroTuning& t) {
    for (const Field& f : kHeroFields) {
        const NetWork::JsonValue* v = section.Find(f.name);
        // An absent key is normal and keeps the default without a warning; only a present but
        // unusable value is logged.
        if (!v) continue;
        if (!v->IsNumber() || !InRange(v->AsNumber(), f.range)) {
            engine::Log::Warning(where + ": hero." + f.name + " is not a usable number; the default is kept");
            continue;
        }
        t.*f.value = static_cast<float>(v->AsNumber());
    }
}

void ReadGravity(const NetWork::JsonValue& world, const std::string& where, HeroTuning& t) {
    const NetWork::JsonValue* v = world.Find("gravity");
    if (!v) return;
    // Written as a negated "below 0" so that NaN is refused too. For example -45 is taken, while 0
    // or 60 leaves the default of -60 in place.
    if (!v->IsNumber() || !(v->AsNumber() < 0.0)) {
        engine::Log::Warning(where + ": world.gravity must pull down (below 0); the default is kept");
        return;
    }
    t.gravity = static_cast<float>(v->AsNumber());
}

}  // namespace

HeroTuning HeroTuning::Load(const std::string& file) {
    HeroTuning t;
    // The bare file name, such as tuning.json, keeps the warnings about its content short; the
    // warning for an unreadable file gives the path as passed in.
    const std::string where = std::filesystem::path(file).filename().string();
    std::optional<std::string> text = engine::AssetReader::ReadFile(file);
    if (!text) {
        engine::Log::Warning(file + " cannot be read; the hero moves by its built-in (shipped) values");
        return t;
    }
    std::string error;
    std::optional<NetWork::JsonValue> root = NetWork::JsonValue::Parse(*text, &error);
    if (!root || !root->IsObject()) {
        engine::Log::Warning(where + " is not a readable JSON object (" + error +
                             "); the hero moves by its built-in (shipped) values");
        return t;
    }
    // The two sections are independent and optional: one that is absent or not an object is passed
    // over without a warning, and the other is still read.
    if (const NetWork::JsonValue* hero = root->Find("hero"); hero && hero->IsObject())
        ReadHero(*hero, where, t);
    if (const NetWork::JsonValue* world = root->Find("world"); world && world->IsObject())
        ReadGravity(*world, where, t);
    return t;
}

const HeroTuning& HeroTuning::Shared() {
    // Loaded on the first call, so edits to the file show only after a restart. The language makes
    // this initialisation happen once even when threads race to it.
    static const HeroTuning shared = Load(DefaultFile());
    return shared;
}

std::string HeroTuning::DefaultFile() {
    return engine::AssetReader::Shipped().PathOf("track/tuning.json");
}

// Overwrites the hero's own initial values, some of which differ (numSpeedAct is 2 there and 1
// here). Gravity is not copied, since the hero has no field for it; whoever sets up the physics
// has to take it from the tuning.
void HeroTuning::ApplyTo(HeroController& hero) const {
    hero.numSpeedAni = numSpeedAni;
    hero.numSpeedAct = numSpeedAct;
    hero.moveLeftRight = moveLeftRight;
    hero.speedMoveLeftRight = speedMoveLeftRight;
    hero.speedMoveBack = speedMoveBack;
    hero.jumpNormalHeight = jumpNormalHeight;
    hero.speedJumpNormal = speedJumpNormal;
    hero.jumpPowerHeight = jumpPowerHeight;
    hero.speedJumpPower = speedJumpPower;
    hero.jumpRocketHeight = jumpRocketHeight;
    hero.speedJumpRocket = speedJumpRocket;
    hero.jumpJumperHeight = jumpJumperHeight;
    hero.speedJumpJumper = speedJumpJumper;
    hero.jumpCableHeight = jumpCableHeight;
    hero.speedJumpCable = speedJumpCable;
    hero.jumpBonusHeight = jumpBonusHeight;
    hero.speedJumpBonus = speedJumpBonus;
    hero.balloonHeight = balloonHeight;
    hero.speedBalloonFly = speedBalloonFly;
    hero.timeFallJumper = timeFallJumper;
    hero.timeFallPower = timeFallPower;
    hero.timeFallNormal = timeFallNormal;
    hero.rollSeconds = rollSeconds;
    hero.pushAfterAction = pushAfterAction;
    hero.pushRoll = pushRoll;
}

}  // namespace Korvane::Dashvale
