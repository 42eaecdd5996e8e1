/*
 * Turns the JSON text of one track file into themes and segments, and reports whatever it cannot
 * use. Read parses the text and hands the theme and each segment to their own readers, which take
 * fields through a LayoutEntry. The policy is the same throughout: a faulty optional field is
 * reported and a fallback used, while a faulty required field drops just the entry that holds it.
 * Objects and coin groups are first collected as Pending entries that carry the name of their
 * alternative. Link turns those names into indices once both lists of a segment are read, and then
 * moves the entries into the segment.
 */
#include "content/track/LayoutReader.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <sstream>
#include <type_traits>

namespace Korvane::Dashvale {
namespace {

using NetWork::JsonValue;

// Room for rounding in hand-written positions: an object ending at 60.0005 of a 60 segment fits.
constexpr float kFit = 1e-3f;
constexpr int kMaxCoins = 50;

// Stream formatting drops trailing zeros, so a report says 6.5 where std::to_string would give
// 6.500000.
std::string Num(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string Article(std::string_view name) {
    const bool vowel = !name.empty() && std::string_view("aeiou").find(name[0]) != std::string_view::npos;
    return std::string(vowel ? "an " : "a ") + std::string(name);
}

// Takes exactly "#RRGGBB" in either letter case and scales each channel to 0..1: "#FF8000" gives
// 255, 128, 0 and so about (1, 0.5, 0).
std::optional<glm::vec3> ParseColour(const std::string& text) {
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    unsigned r = 0, g = 0, b = 0;
    // sscanf alone is too lenient: %2x also accepts a sign or leading blanks, so "#+1+2+3" would
    // pass as a colour. The cast matters because isxdigit is undefined for negative char values.
    for (size_t i = 1; i < 7; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
    if (std::sscanf(text.c_str() + 1, "%2x%2x%2x", &r, &g, &b) != 3) return std::nullopt;
    return glm::vec3(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b)) / 255.0f;
}

// Pick-up kinds that have a layout kind of their own, or that are not placed one by one.
std::optional<std::string_view> KindForItem(TypeItems item) {
    // The text returned completes the "use ..." part of ReadItem's report. An empty result means
    // that the item may be placed as a pickup.
    switch (item) {
        case TypeItems::coin:
            return "a coin group (coinLine, coinArc)";
        case TypeItems::nextGate:
            return "the sceneGate kind";
        case TypeItems::roadBonus:
            return "the bonusEntry kind";
        case TypeItems::trampoline:
            return "the trampoline kind";
        case TypeItems::startTunner:
        case TypeItems::endTunner:
            return "the tunnel kind (its ends carry the markers)";
        default:
            return std::nullopt;
    }
}

// An alternative that leads back to itself would be started again and again: the link that
// closes a loop is dropped (and reported).
template <typename Pending, typename Report>
void BreakLoops(std::vector<Pending>& insteads, Report report) {
    // Each entry has at most one outgoing link, so a walk from i either ends, returns to i or runs
    // into a loop that i is not part of. With links 0 to 1, 1 to 2 and 2 to 0, the walk from 0
    // finds that 2 leads back and cuts the link of 2.
    for (size_t i = 0; i < insteads.size(); ++i) {
        std::vector<bool> seen(insteads.size(), false);
        // `seen` ends the walk when i merely leads into a loop: with 0 to 1, 1 to 2 and 2 to 1,
        // the walk from 0 stops on its second visit to 1. That loop is cut later, when i is 1.
        for (size_t at = i; insteads[at].entry.other >= 0 && !seen[at];) {
            seen[at] = true;
            const auto next = static_cast<size_t>(insteads[at].entry.other);
            if (next == i) {
                report(at);
                insteads[at].entry.other = -1;
                break;
            }
            at = next;
        }
    }
}

// An optional size: above 0, or reported and the fallback kept.
float Positive(LayoutEntry& e, std::string_view key, float fallback) {
    std::optional<float> v = e.Number(key);
    // Empty means absent or of the wrong type; Number has already reported the latter, so the
    // fallback is taken without another line.
    if (!v || *v > 0.0f) return v.value_or(fallback);
    e.Error(std::string(key) + " " + Num(*v) + " must be above 0; " + Num(fallback) + " is used");
    return fallback;
}

// An optional level: at or above the ground, or reported and the fallback kept.
float Level(LayoutEntry& e, std::string_view key, float fallback) {
    std::optional<float> v = e.Number(key);
    // Unlike Positive, this accepts 0, which is the ground itself.
    if (!v || *v >= 0.0f) return v.value_or(fallback);
    e.Error(std::string(key) + " " + Num(*v) + " is below the ground; " + Num(fallback) + " is used");
    return fallback;
}

}  // namespace

LayoutReader::LayoutReader(std::string file, LayoutReport& report)
    : file_(std::move(file)), report_(report) {}

// Adds to themes_ and segments_ and returns nothing: failures show up in the report. A theme that
// is left out does not keep the segments from being read, and either field may be missing without
// a report.
void LayoutReader::Read(std::string_view text) {
    std::string error;
    std::optional<JsonValue> root = JsonValue::Parse(text, &error);
    if (!root) {
        report_.Error(file_, "is not readable JSON (" + error + "); nothing in it is used");
        return;
    }
    // The entry keeps a reference to the parsed value, so `root` must outlive it and every entry
    // made from its parts.
    LayoutEntry file(*root, file_, report_);
    if (!file.IsObject()) {
        file.Error("must hold one object with \"theme\" and \"segments\"; nothing in it is used");
        return;
    }
    if (const JsonValue* theme = file.Take("theme"))
        if (std::optional<TrackTheme> t = ReadTheme(*theme)) themes_.push_back(std::move(*t));
    if (const JsonValue* segments = file.Take("segments")) {
        if (!segments->IsArray()) {
            file.Error("\"segments\" must be a list; no segment of this file is used");
        } else {
            for (size_t i = 0; i < segments->Size(); ++i)
                if (std::optional<TrackSegment> s = ReadSegment(segments->At(i), i))
                    segments_.push_back(std::move(*s));
        }
    }
    file.ReportUnknown("a track file");
}

// Name, index and listTerrain are required; without a usable name or index, or with no listTerrain
// field, no theme results. Type and palette have fallbacks, so faults there are reported and the
// theme is kept.
std::optional<TrackTheme> LayoutReader::ReadTheme(const JsonValue& value) {
    TrackTheme theme;
    theme.file = file_;
    std::string where = file_ + ": theme";
    // The entry takes its label when it is built, so the name is looked up beforehand. This lookup
    // marks nothing as taken; TakeString below does that.
    if (const JsonValue* name = value.Find("name"); name && name->IsString())
        where += " " + Quoted(name->AsString());
    LayoutEntry e(value, where, report_);
    if (!e.IsObject()) {
        e.Error("must be an object; the theme is left out");
        return std::nullopt;
    }
    std::optional<std::string> name = e.TakeString("name");
    std::optional<int> index = e.TakeInteger("index");
    std::optional<std::string> type = e.TakeString("type");
    if (!name || name->empty()) {
        e.Error("needs a name; the theme is left out");
        return std::nullopt;
    }
    if (!index || *index < 0) {
        e.Error("needs an index, a whole number 0, 1, ... (the number of its pool); the theme is left out");
        return std::nullopt;
    }
    theme.name = *name;
    theme.index = *index;
    // Comparing an optional with a text is false when it is empty, so a missing type gives a
    // normal theme, and the next check reports it just like a misspelt one.
    theme.bonus = type == "bonus";
    if (type != "bonus" && type != "normal")
        e.Error("\"type\" must be \"normal\" or \"bonus\"; it is read as normal");
    if (const JsonValue* palette = e.Take("palette"))
        ReadPalette(LayoutEntry(*palette, where + " palette", report_), theme.palette);
    else
        e.Warning("has no palette; grey is used");
    // Tested apart from ReadCodes, which returns an empty list both for a missing field and for
    // one that is no list. Here a missing field drops the theme; a field that is no list is
    // reported by ReadCodes and the theme stays.
    if (!e.Has("listTerrain")) {
        e.Error("needs \"listTerrain\", the list of its segment codes in track order; the theme is left out");
        return std::nullopt;
    }
    theme.listTerrain = ReadCodes(e, "listTerrain");
    e.ReportUnknown("a theme");
    return theme;
}

void LayoutReader::ReadPalette(LayoutEntry&& p, TrackTheme::Palette& palette) {
    // Each name is paired with the palette member it fills, so the loop writes straight into the
    // caller's palette, and a colour that cannot be read leaves its member as it was.
    const std::pair<std::string_view, glm::vec3*> colours[] = {{"ground", &palette.ground},
                                                               {"rails", &palette.rails},
                                                               {"buildings", &palette.buildings},
                                                               {"sky", &palette.sky},
                                                               {"fog", &palette.fog}};
    for (auto [key, colour] : colours) {
        // Three faults need three answers. A text that is no colour is reported here, a missing
        // field gets a warning, and a value that is no text was already reported by String. Has
        // keeps that last case from also being called missing.
        std::optional<std::string> text = p.String(key);
        std::optional<glm::vec3> parsed = text ? ParseColour(*text) : std::nullopt;
        if (parsed)
            *colour = *parsed;
        else if (text)
            p.Error(std::string(key) + " " + Quoted(*text) +
                    " is not a colour like \"#A0B0C0\"; grey is used");
        else if (!p.Has(key))
            p.Warning("has no " + std::string(key) + " colour; grey is used");
    }
    // The look's optional colours keep their defaults when left out.
    const std::pair<std::string_view, glm::vec3*> optional[] = {
        {"light", &palette.light},       {"ambient", &palette.ambient},
        {"trains", &palette.trains},     {"trainStripe", &palette.trainStripe},
        {"barriers", &palette.barriers}, {"barrierStripe", &palette.barrierStripe},
        {"windows", &palette.windows}};
    for (auto [key, colour] : optional) {
        std::optional<std::string> text = p.String(key);
        // Empty for a missing colour, which is allowed here, and for a value of the wrong type,
        // which String has reported.
        if (!text) continue;
        if (std::optional<glm::vec3> parsed = ParseColour(*text))
            *colour = *parsed;
        else
            p.Error(std::string(key) + " " + Quoted(*text) +
                    " is not a colour like \"#A0B0C0\"; its default is used");
    }
    palette.windowsGlow = p.Bool("windowsGlow").value_or(palette.windowsGlow);
    if (std::optional<float> start = p.Number("fogStart")) palette.fogStart = *start;
    if (std::optional<float> end = p.Number("fogEnd")) palette.fogEnd = *end;
    // Checked after both reads, so that a file giving just one of the two is tested against the
    // default of the other. Both are reset together, since a value kept from a bad pair could
    // clash with the new one. Equal values fail as well: 50 and 50 become 45 and 190.
    if (!(palette.fogStart >= 0.0f && palette.fogEnd > palette.fogStart)) {
        p.Error("fogStart and fogEnd must be 0 <= start < end; 45 and 190 are used");
        palette.fogStart = 45.0f;
        palette.fogEnd = 190.0f;
    }
    p.ReportUnknown("a palette");
}

// Keeps the order of the file and skips entries that are not texts or are empty. A missing list
// gives an empty result without a report, so a caller that requires the list must check for it.
// Whether a code names an existing segment is not checked here.
std::vector<std::string> LayoutReader::ReadCodes(LayoutEntry& e, std::string_view key) {
    std::vector<std::string> codes;
    const JsonValue* list = e.Take(key);
    if (!list) return codes;
    if (!list->IsArray()) {
        e.Error("\"" + std::string(key) + "\" must be a list of segment codes; it is ignored");
        return codes;
    }
    for (size_t i = 0; i < list->Size(); ++i) {
        if (list->At(i).IsString() && !list->At(i).AsString().empty())
            codes.push_back(list->At(i).AsString());
        else
            e.Error(std::string(key) + "[" + std::to_string(i) + "] is not a segment code; it is left out");
    }
    return codes;
}

// Code and length come first, as the segment is dropped without them, and the length is needed to
// check that each object and coin group fits. `index` serves to name a segment that has no usable
// code, as in "segment [2]".
std::optional<TrackSegment> LayoutReader::ReadSegment(const JsonValue& value, size_t index) {
    TrackSegment segment;
    segment.file = file_;
    std::string where = file_ + ": segment";
    if (const JsonValue* code = value.Find("codeTerrain");
        code && code->IsString() && !code->AsString().empty())
        where += " " + code->AsString();
    else
        where += " [" + std::to_string(index) + "]";
    LayoutEntry e(value, where, report_);
    if (!e.IsObject()) {
        e.Error("must be an object; it is left out");
        return std::nullopt;
    }
    std::optional<std::string> code = e.TakeString("codeTerrain");
    if (!code || code->empty()) {
        e.Error("needs a codeTerrain; the segment is left out");
        return std::nullopt;
    }
    segment.codeTerrain = *code;
    std::optional<float> length = e.TakeNumber("lengthTerrain");
    // TakeNumber reports nothing, so a missing length, one of the wrong type and one of 0 or less
    // all end in this single line.
    if (!length || *length <= 0.0f) {
        e.Error("needs a lengthTerrain, a number above 0; the segment is left out");
        return std::nullopt;
    }
    segment.lengthTerrain = *length;
    segment.listTerrainRan = ReadCodes(e, "listTerrainRan");
    if (std::optional<int> percent = e.Integer("percentRan")) {
        // An out-of-range percentage is pulled to the nearer end instead of being dropped: 130
        // becomes 100 and -5 becomes 0. The comparison below detects that this happened.
        segment.percentRan = std::clamp(*percent, 0, 100);
        if (segment.percentRan != *percent)
            e.Error("percentRan " + std::to_string(*percent) + " is outside 0..100; " +
                    std::to_string(segment.percentRan) + " is used");
    }
    if (std::optional<int> percent = e.Integer("percentRanTop")) {
        segment.percentRanTop = std::clamp(*percent, 0, 100);
        if (segment.percentRanTop != *percent)
            e.Error("percentRanTop " + std::to_string(*percent) + " is outside 0..100; " +
                    std::to_string(segment.percentRanTop) + " is used");
    }
    // Comes after the list is read, so a list whose codes were all left out as faulty counts as
    // empty too.
    if (std::max(segment.percentRan, segment.percentRanTop) > 0 && segment.listTerrainRan.empty())
        e.Warning("percentRan is " + std::to_string(std::max(segment.percentRan, segment.percentRanTop)) +
                  " but there is no alternative to draw");
    segment.supportMenu = e.Bool("supportMenu").value_or(true);

    // Both lists are read in full before linking, because a display may name an instead and an
    // instead another one further down. The segment itself receives nothing until Link fills its
    // lists.
    std::vector<Pending<LayoutObject>> displays, insteads;
    ReadObjects(e.Take("displays"), where + " displays", segment, displays);
    ReadObjects(e.Take("insteads"), where + " insteads", segment, insteads);
    Link(where, displays, insteads, segment.displays, segment.insteads);

    // Coin groups are linked apart from the objects, so a coin group can give way to another coin
    // group but not to an object, and an id used among the objects may be used again here.
    std::vector<Pending<CoinGroup>> coins, coinInsteads;
    ReadCoinGroups(e.Take("coinDisplays"), where + " coinDisplays", segment, coins);
    ReadCoinGroups(e.Take("coinInsteads"), where + " coinInsteads", segment, coinInsteads);
    Link(where, coins, coinInsteads, segment.coinDisplays, segment.coinInsteads);

    e.ReportUnknown("a segment");
    return segment;
}

// Walks a list of layout entries: each must be an object, named by its position and kind in
// every report line; `read` gets the entry with its "kind" already taken.
void LayoutReader::ForEachEntry(const JsonValue* list, const std::string& where,
                                const std::function<void(LayoutEntry&, const std::string&)>& read) {
    // A missing list is allowed and simply holds no entries.
    if (!list) return;
    if (!list->IsArray()) {
        report_.Error(where, "must be a list; none of it is used");
        return;
    }
    for (size_t i = 0; i < list->Size(); ++i) {
        const JsonValue& value = list->At(i);
        // Looked up before the entry exists, so that its label can carry the kind, as in
        // "displays[3] (ramp)". A kind that is missing or no text gives an empty name, which the
        // callbacks report.
        const JsonValue* kindValue = value.Find("kind");
        const std::string kindName = kindValue && kindValue->IsString() ? kindValue->AsString() : "";
        LayoutEntry e(value,
                      where + "[" + std::to_string(i) + "]" + (kindName.empty() ? "" : " (" + kindName + ")"),
                      report_);
        if (!e.IsObject()) {
            e.Error("must be an object; it is left out");
            continue;
        }
        // The result is not needed; the call marks the field, or ReportUnknown would list "kind"
        // as unknown.
        e.Take("kind");
        read(e, kindName);
    }
}

// Reads the kind, then the fields that every entry shares, then those of its kind. An entry that
// fails on the way has been reported already and does not reach `out`.
void LayoutReader::ReadObjects(const JsonValue* list, const std::string& where, const TrackSegment& segment,
                               std::vector<Pending<LayoutObject>>& out) {
    ForEachEntry(list, where, [&](LayoutEntry& e, const std::string& kindName) {
        std::optional<LayoutKind> kind = LayoutKindFromName(kindName);
        if (!kind) {
            e.Error(kindName.empty() ? "needs a kind; it is left out"
                                     : "unknown kind " + Quoted(kindName) + "; it is left out");
            return;
        }
        Pending<LayoutObject> pending;
        ReadShowing(e, pending.entry.id, pending.entry.percentShow, pending.other);
        std::optional<LayoutObject> object = ReadObject(e, *kind, segment);
        if (!object) return;
        // ReadObject builds a fresh object, so the id and percentage read earlier are copied over
        // before it replaces the pending one; otherwise they would fall back to their defaults.
        // The name of the alternative sits beside the entry and is not affected.
        object->id = pending.entry.id;
        object->percentShow = pending.entry.percentShow;
        pending.entry = std::move(*object);
        // Must follow ReadObject, which takes the fields that belong to the kind. A "gap" on a
        // ramp is never taken and is therefore reported here.
        e.ReportUnknown(Article(kindName));
        out.push_back(std::move(pending));
    });
}

// The kind table decides which fields are read and what they default to. Each helper that returns
// false has reported the reason, so the early returns add nothing.
std::optional<LayoutObject> LayoutReader::ReadObject(LayoutEntry& e, LayoutKind kind,
                                                     const TrackSegment& segment) {
    const LayoutKindInfo& info = InfoOf(kind);
    LayoutObject o;
    o.kind = kind;
    if (info.item) o.item = *info.item;
    if (!ReadLanes(e, info.lanes, o.laneFrom, o.laneTo)) return std::nullopt;
    // A default length of 0 in the table, as for trains and ramps, makes "length" a required
    // field; a lowBarrier may omit it and gets 0.6.
    if (!ReadPlacement(e, info.defaultLength, segment.lengthTerrain, o.z, o.length)) return std::nullopt;
    if (info.solid || kind == LayoutKind::sceneGate) o.height = Positive(e, "height", info.defaultHeight);
    // Leaves bonus entries, trampolines and pickups, the kinds that can stand on a raised level
    // such as a train roof.
    if (!info.solid && kind != LayoutKind::sceneGate && kind != LayoutKind::collapsingRoad)
        o.y = Level(e, "y", 0.0f);
    if (kind == LayoutKind::sideWall) o.supportSkis = e.Bool("supportSkis").value_or(false);
    // Needs the height read above, because the gap is checked against it.
    if (kind == LayoutKind::highBarrier && !ReadGap(e, o)) return std::nullopt;
    if (kind == LayoutKind::trainMoving) {
        std::optional<float> speed = e.TakeNumber("speedMove");
        // Speed 0 is refused, as a train at rest has a kind of its own, trainStanding.
        if (!speed || *speed == 0.0f) {
            e.Error("needs a speedMove other than 0 (negative drives towards the hero); it is left out");
            return std::nullopt;
        }
        o.speedMove = *speed;
    }
    if (kind == LayoutKind::pickup && !ReadItem(e, o)) return std::nullopt;
    return o;
}

// Leaves the object with 0 < gap < height, or returns false. With the default height of 2.2, a gap
// of 1.5 is taken, while a gap of 2.2 is reported and 1.1 used instead.
bool LayoutReader::ReadGap(LayoutEntry& e, LayoutObject& o) {
    o.gap = LayoutSizes::highBarrierGap;
    if (std::optional<float> gap = e.Number("gap")) {
        if (*gap > 0.0f && *gap < o.height)
            o.gap = *gap;
        else
            e.Error("gap " + Num(*gap) + " must lie between 0 and the height; " + Num(o.gap) + " is used");
    }
    // Still needed after the check above, because the default gap is not tested there: a barrier
    // of height 1 with no gap given would get 1.1 and is left out, whereas with a gap of 0.5 it
    // stays.
    if (o.gap < o.height) return true;
    e.Error("is not taller than its gap; it is left out");
    return false;
}

bool LayoutReader::ReadItem(LayoutEntry& e, LayoutObject& o) {
    std::optional<std::string> name = e.TakeString("item");
    std::optional<TypeItems> item = name ? TypeItemsFromName(*name) : std::nullopt;
    if (!item) {
        e.Error((name ? "unknown item " + Quoted(*name) : std::string("needs an item")) + "; it is left out");
        return false;
    }
    // Some items are known names but may not be placed as a pickup; the report then points to the
    // kind to use instead.
    if (std::optional<std::string_view> instead = KindForItem(*item)) {
        e.Error("a pickup cannot be " + Article(*name) + ": use " + std::string(*instead) +
                "; it is left out");
        return false;
    }
    o.item = *item;
    return true;
}

// Follows the same steps as ReadObjects, but the two coin kinds are matched here, as they are not
// part of the LayoutKind table.
void LayoutReader::ReadCoinGroups(const JsonValue* list, const std::string& where,
                                  const TrackSegment& segment, std::vector<Pending<CoinGroup>>& out) {
    ForEachEntry(list, where, [&](LayoutEntry& e, const std::string& kindName) {
        std::optional<CoinShape> shape;
        if (kindName == "coinLine") shape = CoinShape::line;
        if (kindName == "coinArc") shape = CoinShape::arc;
        if (!shape) {
            e.Error((kindName.empty() ? std::string("needs a kind") : "unknown kind " + Quoted(kindName)) +
                    " (coinLine or coinArc); it is left out");
            return;
        }
        Pending<CoinGroup> pending;
        ReadShowing(e, pending.entry.id, pending.entry.percentShow, pending.other);
        std::optional<CoinGroup> group = ReadCoinGroup(e, *shape, segment);
        if (!group) return;
        // As with objects, the group is built afresh, so the shared fields are carried over before
        // it replaces the pending entry.
        group->id = pending.entry.id;
        group->percentShow = pending.entry.percentShow;
        pending.entry = std::move(*group);
        e.ReportUnknown(Article(kindName));
        out.push_back(std::move(pending));
    });
}

std::optional<CoinGroup> LayoutReader::ReadCoinGroup(LayoutEntry& e, CoinShape shape,
                                                     const TrackSegment& segment) {
    CoinGroup g;
    g.shape = shape;
    // ReadLanes always wants a second lane to fill in. Under LaneRule::one it equals the first, so
    // it is not kept.
    int laneTo = 0;
    if (!ReadLanes(e, LaneRule::one, g.lane, laneTo)) return std::nullopt;
    std::optional<int> count = e.TakeInteger("count");
    if (!count || *count < 1 || *count > kMaxCoins) {
        e.Error("needs a count of coins from 1 to " + std::to_string(kMaxCoins) + "; it is left out");
        return std::nullopt;
    }
    g.count = *count;
    // Several coins need a length to spread over. For a single coin the tiny default makes the
    // field optional, and it is no larger than kFit, so a coin at z 60 of a 60 segment still fits.
    if (!ReadPlacement(e, g.count == 1 ? 0.001f : 0.0f, segment.lengthTerrain, g.z, g.length))
        return std::nullopt;
    // A single coin has no extent: the tiny default, or a length given in the file, served the fit
    // check and is dropped here.
    if (g.count == 1) g.length = 0.0f;
    g.y = Level(e, "y", 0.0f);
    // Without a yEnd the line runs level at y, which is why y is read first. An arc does not take
    // the field, so a yEnd there is reported as unknown.
    g.yEnd = shape == CoinShape::line ? Level(e, "yEnd", g.y) : g.y;
    g.rise = shape == CoinShape::arc ? Positive(e, "rise", 2.0f) : 0.0f;
    return g;
}

// Accepts a single number or a pair and checks it against the rule of the kind. On success -1 <=
// from <= to <= 1 holds; on failure the reason is reported and both outputs are left untouched.
bool LayoutReader::ReadLanes(LayoutEntry& e, LaneRule rule, int& from, int& to) {
    if (rule == LaneRule::allLanes) {
        if (e.Take("lane")) e.Warning("covers every lane: \"lane\" is ignored");
        from = -1;
        to = 1;
        return true;
    }
    const JsonValue* lane = e.Take("lane");
    if (!lane) {
        e.Error("needs a lane; it is left out");
        return false;
    }
    std::optional<int> first, last;
    // A list of any other size goes to WholeNumber, which refuses it because it is no number, and
    // so ends in the report below.
    if (lane->IsArray() && lane->Size() == 2) {
        first = WholeNumber(lane->At(0));
        last = WholeNumber(lane->At(1));
    } else {
        first = last = WholeNumber(*lane);
    }
    // A reversed pair such as [1, -1] is refused and not swapped. [0, 0] passes and means the same
    // as 0.
    if (!first || !last || *first > *last) {
        e.Error("lane must be -1, 0, 1 or a span like [-1, 0]; it is left out");
        return false;
    }
    if (*first < -1 || *last > 1) {
        const std::string shown =
            *first == *last ? std::to_string(*first) : std::to_string(*first) + ".." + std::to_string(*last);
        e.Error("lane " + shown + " is outside -1..1; it is left out");
        return false;
    }
    // The middle lane has no track edge beside it, so 0 is refused along with spans.
    if (rule == LaneRule::side && (*first != *last || *first == 0)) {
        e.Error("lane must be -1 (the left edge) or 1 (the right edge); it is left out");
        return false;
    }
    if (rule != LaneRule::span && *first != *last) {
        e.Error("spans lanes " + std::to_string(*first) + ".." + std::to_string(*last) +
                " but stands in one lane; it is left out");
        return false;
    }
    from = *first;
    to = *last;
    return true;
}

// Reads the near end and the length and checks that both ends lie within the segment. A default
// length of 0 or less means that the file must give one. The outputs may already be partly written
// when this returns false, so the caller has to discard them.
bool LayoutReader::ReadPlacement(LayoutEntry& e, float defaultLength, float lengthTerrain, float& z,
                                 float& length) {
    std::optional<float> start = e.TakeNumber("z");
    if (!start) {
        e.Error("needs a z, a number (its near end, from the segment's start); it is left out");
        return false;
    }
    length = defaultLength;
    if (defaultLength <= 0.0f) {
        std::optional<float> given = e.TakeNumber("length");
        if (!given || *given <= 0.0f) {
            e.Error("needs a length, a number above 0; it is left out");
            return false;
        }
        length = *given;
    } else if (std::optional<float> given = e.Number("length")) {
        // With a default to fall back on, a bad length is reported and the entry stays; without
        // one, the branch above drops it.
        if (*given > 0.0f)
            length = *given;
        else
            e.Error("length " + Num(*given) + " must be above 0; " + Num(defaultLength) + " is used");
    }
    z = *start;
    // In a 60 segment, z 55 with length 5.0005 passes and with length 5.01 does not. Values within
    // the tolerance are kept as written, so z may be slightly below 0 and the end slightly past
    // the segment.
    if (z < -kFit || z + length > lengthTerrain + kFit) {
        e.Error("runs from z " + Num(z) + " to " + Num(z + length) + ", outside its segment (0.." +
                Num(lengthTerrain) + "); it is left out");
        return false;
    }
    return true;
}

// Reads the fields shared by objects and coin groups. `other` is still just a name here; Link
// looks it up later. A missing percentShow leaves the caller's value alone, which is 100 for a
// LayoutObject.
void LayoutReader::ReadShowing(LayoutEntry& e, std::string& id, int& percentShow, std::string& other) {
    id = e.String("id").value_or("");
    other = e.String("other").value_or("");
    if (std::optional<int> percent = e.Integer("percentShow")) {
        percentShow = std::clamp(*percent, 0, 100);
        if (percentShow != *percent)
            e.Error("percentShow " + std::to_string(*percent) + " is outside 0..100; " +
                    std::to_string(percentShow) + " is used");
    }
}

// Works in a fixed order: claim all ids, resolve the links, cut loops, warn about insteads that
// nothing links to, then move the entries out. A broken link is reported and dropped, but the
// entry that held it stays.
template <typename Entry>
void LayoutReader::Link(const std::string& where, std::vector<Pending<Entry>>& displays,
                        std::vector<Pending<Entry>>& insteads, std::vector<Entry>& displaysOut,
                        std::vector<Entry>& insteadsOut) {
    // Names are shared by both lists, so that a link to a display can be told apart from a typo.
    const char* displayList = std::is_same_v<Entry, CoinGroup> ? "coinDisplays" : "displays";
    const char* insteadList = std::is_same_v<Entry, CoinGroup> ? "coinInsteads" : "insteads";
    auto entryName = [&](bool instead, size_t i) {
        return where + " " + (instead ? insteadList : displayList) + "[" + std::to_string(i) + "]";
    };
    std::map<std::string, int> insteadByName;
    std::map<std::string, bool> names;
    // Marks insteads that lost a duplicate id. Their report already says that nothing gives way to
    // them, so the last check skips them.
    std::vector<bool> renamed(insteads.size(), false);
    auto claim = [&](Pending<Entry>& p, size_t i, bool instead) {
        if (p.entry.id.empty()) return;
        // emplace fails if the id is taken, so its first holder keeps it. Displays claim theirs
        // first, which means that a display wins over an instead of the same name.
        if (!names.emplace(p.entry.id, instead).second) {
            report_.Error(entryName(instead, i), "reuses the id " + Quoted(p.entry.id) +
                                                     "; it is read without one" +
                                                     (instead ? ", so nothing gives way to it" : ""));
            p.entry.id.clear();
            if (instead) renamed[i] = true;
            return;
        }
        if (instead) insteadByName[p.entry.id] = static_cast<int>(i);
    };
    // Every id is claimed before any link is resolved, so a link may point to an entry further
    // down its list.
    for (size_t i = 0; i < displays.size(); ++i) claim(displays[i], i, false);
    for (size_t i = 0; i < insteads.size(); ++i) claim(insteads[i], i, true);

    std::vector<bool> used(insteads.size(), false);
    auto resolve = [&](Pending<Entry>& p, size_t i, bool instead) {
        if (p.other.empty()) return;
        auto found = insteadByName.find(p.other);
        if (found == insteadByName.end()) {
            // The name is not among the insteads, so if it was claimed at all, it belongs to a
            // display.
            const bool isDisplay = names.count(p.other) > 0;
            report_.Error(entryName(instead, i),
                          (isDisplay ? Quoted(p.other) + " is a display, not an instead"
                                     : "there is no instead named " + Quoted(p.other)) +
                              "; the link is dropped");
            return;
        }
        p.entry.other = found->second;
        used[static_cast<size_t>(found->second)] = true;
        // The link is kept; the warning tells that it has no effect while the entry itself is
        // certain to show.
        if (p.entry.percentShow >= 100)
            report_.Warning(entryName(instead, i), "always shows (percentShow 100): " + Quoted(p.other) +
                                                       " is never shown in its place");
    };
    for (size_t i = 0; i < displays.size(); ++i) resolve(displays[i], i, false);
    for (size_t i = 0; i < insteads.size(); ++i) resolve(insteads[i], i, true);

    // Checking the insteads is enough: links lead to insteads alone, so no loop can pass through a
    // display.
    BreakLoops(insteads, [&](size_t at) {
        report_.Error(entryName(true, at), "closes a loop of alternatives; its link is dropped");
    });
    for (size_t i = 0; i < insteads.size(); ++i)
        if (!used[i] && !renamed[i])
            report_.Warning(entryName(true, i), "is never shown: nothing gives way to it");

    // Moved in order and without leaving any out, because `other` holds positions in `insteads`
    // that must stay valid in the output list. This relies on that list being empty at the start.
    for (auto& p : displays) displaysOut.push_back(std::move(p.entry));
    for (auto& p : insteads) insteadsOut.push_back(std::move(p.entry));
}

}  // namespace Korvane::Dashvale
