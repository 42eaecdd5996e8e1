/*
 * Builds a TrackTuning by laying the values of a JSON file over the defaults the class is built
 * with. Load reads and parses the text, ReadFields copies the hero section and then the world
 * section through tables of name and target, and a last pass reports top-level names other than
 * those two. Problems go to a LayoutReport and never stop the game: Load returns a complete object
 * on each path.
 */
#include "content/track/TrackTuning.h"

#include <filesystem>
#include <utility>

#include "content/track/LayoutEntry.h"
#include "content/track/LayoutReport.h"
#include "content/track/TrackLayout.h"
#include "engine/platform/AssetReader.h"

namespace Korvane::Dashvale {
namespace {

using NetWork::JsonValue;

// One row of a section's table: the JSON name and the member it fills. The pointer aims into the
// TrackTuning being loaded, so the table must not outlive it.
struct Field {
    const char* name;
    float* value;
    bool positive;  // must be above 0 (gravity is the one value that is not)
};

// Copies each listed number of a section to its target. A value that is absent or refused is
// skipped before the assignment, so the target keeps what it held, which is the default.
void ReadFields(const JsonValue* section, const std::string& where, const char* owner,
                std::initializer_list<Field> fields, LayoutReport& report) {
    if (!section) {
        report.Warning(where, "is missing; the defaults are used");
        return;
    }
    LayoutEntry e(*section, where, report);
    for (const Field& f : fields) {
        std::optional<float> v = e.Number(f.name);
        if (!v) continue;
        // Zero is refused as well: a frameRate of 0 is reported and 60 stays.
        if (f.positive && *v <= 0.0f) {
            e.Error(std::string(f.name) + " must be above 0; the default is used");
            continue;
        }
        *f.value = *v;
    }
    e.ReportUnknown(owner);
}

}  // namespace

TrackTuning TrackTuning::Load(const std::string& file) {
    TrackTuning t;
    LayoutReport report;
    const std::string name = std::filesystem::path(file).filename().string();
    std::optional<std::string> text = engine::AssetReader::ReadFile(file);
    if (!text) {
        report.Error(file, "cannot be read; the shipped hero and world values are used");
        return t;
    }
    std::string error;
    std::optional<JsonValue> root = JsonValue::Parse(*text, &error);
    // Valid JSON that is no object, such as a bare list, is turned away here too, because the
    // sections are looked up by name.
    if (!root || !root->IsObject()) {
        report.Error(name, "is not a readable JSON object (" + error + "); the shipped values are used");
        return t;
    }
    Hero& h = t.hero;
    ReadFields(root->Find("hero"), name + ": hero", "the hero section",
               {{"moveLeftRight", &h.moveLeftRight, true},
                {"numSpeedAct", &h.numSpeedAct, true},
                {"speedMoveLeftRight", &h.speedMoveLeftRight, true},
                {"jumpNormalHeight", &h.jumpNormalHeight, true},
                {"speedJumpNormal", &h.speedJumpNormal, true},
                {"timeFallNormal", &h.timeFallNormal, false},
                {"jumpCableHeight", &h.jumpCableHeight, true},
                {"rollSeconds", &h.rollSeconds, true},
                {"bodyWidth", &h.bodyWidth, true},
                {"bodyHeight", &h.bodyHeight, true},
                {"bodyDepth", &h.bodyDepth, true},
                {"pushAfterAction", &h.pushAfterAction, false},
                {"pushRoll", &h.pushRoll, false},
                {"speedJumpBonus", &h.speedJumpBonus, true},
                {"speedBalloonFly", &h.speedBalloonFly, true}},
               report);
    World& w = t.world;
    ReadFields(root->Find("world"), name + ": world", "the world section",
               {{"numEditSpeed", &w.numEditSpeed, true},
                {"gravity", &w.gravity, false},
                {"frameRate", &w.frameRate, true},
                {"speedGameStart", &w.speedGameStart, true},
                {"maxSpeedGame", &w.maxSpeedGame, true},
                {"stepSpeedMove", &w.stepSpeedMove, false},
                {"timeChangeSpeed", &w.timeChangeSpeed, true}},
               report);
    // Gravity has no positive flag in the table, so its sign is checked here. The default is put
    // back before the message is built, so that a file value of 12 is reported with the -60 now in
    // use.
    if (w.gravity >= 0.0f) {
        w.gravity = World{}.gravity;
        report.Error(name + ": world", "gravity must pull down (below 0); the shipped " +
                                           std::to_string(w.gravity) + " is used");
    }
    // The sections were fetched from root directly, so both are taken on this entry before it
    // reports unknown names.
    LayoutEntry top(*root, name, report);
    top.Take("hero");
    top.Take("world");
    top.ReportUnknown("the tuning file");
    return t;
}

TrackTuning TrackTuning::LoadDefault() {
    return Load((std::filesystem::path(TrackLayout::DefaultFolder()) / "tuning.json").string());
}

}  // namespace Korvane::Dashvale
