/*
 * Gives scripts and state dumps access to the static fields of Modules by name, with JSON as the
 * common form. The macro list is expanded once, when the table is first needed, and the type of
 * each field's address picks the Make overload that builds its reader and, where writing is
 * allowed, its writer. These closures hold pointers to the statics, so a read returns the value of
 * that moment and nothing is cached. Lookups, writes and dumps go through this one table, and its
 * order is that of the macro list. A writer checks the whole value before it assigns, so a refused
 * value leaves the field as it was.
 */
#include "game/ModulesFields.h"

#include <array>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/audio/AudioSource.h"
#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

using NetWork::JsonValue;

// Every static field of Modules, in declaration order. The test of this table reads Modules.h,
// so a field added there and not here is caught.
// The formatter cannot wrap a macro list: this one is laid out by hand.
// clang-format off
#define DASHVALE_MODULES_FIELDS(X)                                                                                                                      \
    X(statusGame)                                                                                                                                       \
    X(scorePlayer) X(coinPlayer) X(xPointPlayer) X(numberXpoint) X(timeSaveMe) X(chance) X(chances) X(                                                  \
        totalMysteryBox) X(showScorePlay) X(autoTapPlay) X(startBonusRoad) X(runAffterDownBonus)                                                        \
        X(runGameOverEffect) X(getPointFirst) X(useSkis) X(usePower) X(useMagnet) X(useRocket) X(                                                       \
            useJumper) X(useXPoint) X(useCable) X(useBonus) X(allowUseHoverbike) X(distanceEnemy)                                                       \
            X(pitchCoin) X(oldTime) X(stepGuide) X(totalCoin) X(totalKey) X(totalScore) X(totalScoreNow) X(                                             \
                totalSkis) X(totalHeadStart) X(totalScoreBooster) X(levelUpgradePower) X(levelUpgradeMagnet)                                            \
                X(levelUpgradeRocket) X(levelUpgradeXPoint) X(levelUpgradeCable) X(levelUpgradeSkis) X(                                                 \
                    gameGuide) X(indexTypeTerrain) X(indexRunTerrain) X(pointRunTerrain) X(pointHeroTerrain)                                            \
                    X(listCodeTerrain) X(totalUseGame) X(valueSensitivity) X(volumeBackground) X(                                                       \
                        volumeAction) X(clickRate) X(bonusFirst) X(bonusWin) X(totalWin) X(codeHeroUse)                                                 \
                        X(codeSkisUse) X(listHeroUnlock) X(listSkisUnlock) X(listHeroUse) X(listSkisUse) X(versionCode) X(indexLanguage) X(                                           \
                            reducedEffect) X(skyEffect) X(countryEnemy) X(curvedWorld) X(coinMaxInvite) X(coinBonusInvite) X(fbName) X(dataMissionsUse) \
                            X(dataMissionsNew) X(dataMissionsOld) X(dataChallengeUse) X(dataChallengeNew) X(dataChallengeOld) X(                        \
                                newMissions) X(newChallenge) X(autoGetMissions) X(autoGetChallenge) X(indexItemMissions) X(totalItemMissions)           \
                                X(runItemMissions) X(indexBonusMissions) X(totalBonusMissions) X(listTextRequire) X(listTextColect) X(                  \
                                    indexBonusChallenge) X(totalBonusChallenge) X(listMissions) X(listChallenge) X(listIconBonus) X(linkGetMissions) X(linkGetChallenge) X(linkPost) X(linkGet) X(linkGetCountry) X(linkGetDataMultiplayer) X(fbLinkAvatar) X(winNow) X(loseNow) X(failNow) X(colorListLine) X(requestTime) X(maxTime) X(speedGame) X(maxSpeedGame) X(moreSpeedAni) X(maxSpeedAni)             \
                                    X(speedSlowCollider) X(speedAddUseRocket) X(speedAddMoreUse) X(                                                     \
                                        timeUseSkis) X(timeUsePower) X(timeUseMagnet)                                                                   \
                                        X(timeUseRocket) X(timeUseXPoint) X(timeUseCable) X(timeAddPerLevel) X(maxLevelItem) X(                         \
                                            maxHoverboard) X(maxHeadstart) X(maxScorebooster) X(timeFarEnemy)                                           \
                                            X(rangeReborn) X(rangeRunObj) X(rangeShowCoin) X(rangeTakeOff) X(rangeHireBack) X(                          \
                                                timeShowChest) X(maxPitchCoin) X(minPitchCoin) X(numChangePith) X(timeShowInterstitial)                 \
                                                X(runTimeShowInterstitial) X(                                                                           \
                                                    KTCScenes) X(codeSkisReward) X(codeHeroReward) X(nextPageOpenBox) X(itemBonusViewAds) X(numberSkisBonus) X(numberKeyBonus)                                   \
                                                    X(mainCharacter) X(itemSkis) X(itemShoeLeft) X(itemShoeRight) X(itemMagnet) X(                      \
                                                        itemRocket) X(itemCable) X(textCoinPlay) X(textScorePlay) X(textXPointPlay)                     \
                                                        X(textHighScore) X(panelShowEatItemsLeft) X(                                                    \
                                                            panelShowEatItemsRight) X(panelEffectAddPoint) X(panelHighScoreNow)                         \
                                                            X(panelGameGuide) X(panelMissions) X(panelChallenge) X(                                     \
                                                                panelBonus) X(panelCrackGlass) X(panelBGEffectBonus) X(panelTextEffectBonus)            \
                                                                X(panelTextEffectWinLose) X(panelFakeCity) X(                                           \
                                                                    containMesItems) X(containButtonBuy) X(containEffectAddPoint)                       \
                                                                    X(containMainGame) X(containHeroConstruct) X(                                       \
                                                                        containAchievement) X(containShopItem) X(containHighScore)                      \
                                                                        X(containOpenBox) X(mesSaveMeBox) X(mesNotEnoughKey) X(                         \
                                                                            bonusFirstBox) X(parReborn) X(parSkisCollider)                              \
                                                                            X(parSpeedFly) X(poolTerrains) X(poolOthers) X(                             \
                                                                                listResources) X(terrainController) X(pageMainGame)                     \
                                                                                X(audioSource) X(audioBackgrond) X(audioRoadBonus) X(                   \
                                                                                    audioButton) X(audioTapPlay) X(audioOpenBox)                        \
                                                                                    X(audioSwipeMove) X(audioSwipeUp) X(                                \
                                                                                        audioSwipeDown) X(audioUpSkis)                                  \
                                                                                        X(audioCollider) X(audioColliderDie) X(                         \
                                                                                            audioSurprise) X(audioShowMessage)                          \
                                                                                            X(audioRocket) X(audioCable) X(                             \
                                                                                                audioTrapoline) X(audioBrokenGlass)                     \
                                                                                                X(audioParReborn) X(                                    \
                                                                                                    audioParColSkis)                                    \
                                                                                                    X(audioBonusText) X(                                \
                                                                                                        audioEatBonusBox)                               \
                                                                                                        X(audioPoStart)                                 \
                                                                                                            X(audioPoNear)                              \
                                                                                                                X(audioPoFar)
// clang-format on

struct Field {
    // The full name with its prefix, such as "Modules.totalCoin". It views a string literal made
    // by the entry macro, so it stays valid for as long as the program runs.
    std::string_view name;
    // Called anew for each request; it follows the captured pointer and returns a fresh JSON
    // value, so changing the result does not touch the field.
    std::function<JsonValue()> read;
    // Empty for fields that cannot be written.
    std::function<bool(const JsonValue&, std::string&)> write;
};

// The position of a name is the numeric value of its StatusGame: "play" stands at index 2 and is
// read from and written as the state with value 2. The order must therefore follow the enum, and a
// state added to the enum needs its name at the same position.
constexpr std::array<std::string_view, 8> kStatusNames{"menu",     "start", "play",        "pause",
                                                       "flyScene", "over",  "bonusEffect", "stop"};

// Stores the reason and returns false, so that a refusal fits in one return statement. The result
// is the same on every call.
bool Fail(std::string& error, std::string text) {
    error = std::move(text);
    return false;
}

// Captures the address and not the number. That is sound because the pointers passed in are to
// static members, which outlive the table.
Field Make(std::string_view name, int* field) {
    return {name, [field] { return JsonValue(*field); },
            [field](const JsonValue& v, std::string& e) {
                // Comes before AsInteger, so the value is taken as an integer only once it is
                // known to be one.
                if (!v.IsInteger()) return Fail(e, "needs a whole number");
                const std::int64_t n = v.AsInteger();
                // The test is made on the 64-bit value, before the cast. With a 32-bit int,
                // 3000000000 is refused here; cast first, it would turn into a different number
                // and pass unnoticed.
                if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
                    return Fail(e, "is out of the range of a whole number");
                *field = static_cast<int>(n);
                return true;
            }};
}

// Whole numbers and fractions share this path, because the writer asks for a number and not for a
// particular kind of number.
Field Make(std::string_view name, float* field) {
    return {name, [field] { return JsonValue(*field); },
            [field](const JsonValue& v, std::string& e) {
                // The order matters: AsNumber is evaluated only when IsNumber has held. NaN and
                // the infinities count as numbers in C++, so they need the separate isfinite test
                // to be refused.
                if (!v.IsNumber() || !std::isfinite(v.AsNumber())) return Fail(e, "needs a number");
                *field = static_cast<float>(v.AsNumber());
                return true;
            }};
}

// Takes a JSON boolean and converts nothing itself: there is no branch that would read a number or
// a text as a flag.
Field Make(std::string_view name, bool* field) {
    return {name, [field] { return JsonValue(*field); },
            [field](const JsonValue& v, std::string& e) {
                if (!v.IsBool()) return Fail(e, "needs true or false");
                *field = v.AsBool();
                return true;
            }};
}

// The text is taken as it comes, with no limit on length or content, so an empty text is a valid
// value too.
Field Make(std::string_view name, std::string* field) {
    return {name, [field] { return JsonValue(*field); },
            [field](const JsonValue& v, std::string& e) {
                if (!v.IsString()) return Fail(e, "needs a text");
                *field = v.AsString();
                return true;
            }};
}

// The vector template further down would match this type as well. A plain function wins over a
// template when both fit equally, so lists of texts get this readable and writable form and not
// just their size.
Field Make(std::string_view name, std::vector<std::string>* field) {
    return {name,
            [field] {
                // Starts from an array, so a list without entries is still dumped as an array and
                // not as null.
                JsonValue list = JsonValue::MakeArray();
                for (const std::string& s : *field) list.Append(s);
                return list;
            },
            [field](const JsonValue& v, std::string& e) {
                if (!v.IsArray()) return Fail(e, "needs a list of texts");
                // Collected aside and moved into the field only after the last entry has passed.
                // With ["a", 3] the loop stops at the second entry and the field keeps its old
                // list. An empty array passes and empties the field.
                std::vector<std::string> texts;
                for (size_t i = 0; i < v.Size(); ++i) {
                    if (!v.At(i).IsString()) return Fail(e, "needs a list of texts");
                    texts.push_back(v.At(i).AsString());
                }
                *field = std::move(texts);
                return true;
            }};
}

Field Make(std::string_view name, glm::vec2* field) {
    return {name,
            [field] {
                JsonValue pair = JsonValue::MakeArray();
                pair.Append(field->x);
                pair.Append(field->y);
                return pair;
            },
            [field](const JsonValue& v, std::string& e) {
                // The tests run from left to right and stop at the first failure: the size is
                // known to be 2 before entries 0 and 1 are looked at, and each is known to be a
                // number before it is tested for being finite. [1, 2, 3] fails on its size.
                const bool ok = v.IsArray() && v.Size() == 2 && v.At(0).IsNumber() && v.At(1).IsNumber() &&
                                std::isfinite(v.At(0).AsNumber()) && std::isfinite(v.At(1).AsNumber());
                if (!ok) return Fail(e, "needs two numbers [x, y]");
                *field = {static_cast<float>(v.At(0).AsNumber()), static_cast<float>(v.At(1).AsNumber())};
                return true;
            }};
}

// A colour: dumped as [r, g, b, a], read-only.
Field Make(std::string_view name, glm::vec4* field) {
    return {name,
            [field] {
                JsonValue list = JsonValue::MakeArray();
                for (int i = 0; i < 4; ++i) list.Append((*field)[i]);
                return list;
            },
            {}};
}

// Reads give the name of the state, while writes take the name or the number, so a dumped value
// can be written back unchanged.
Field Make(std::string_view name, StatusGame* field) {
    return {name,
            [field] {
                // Guards the index on the next line. The cast to an unsigned type turns a negative
                // value into a very large one, so this single comparison covers both ends of the
                // range.
                DV_ASSERT(static_cast<size_t>(*field) < kStatusNames.size());
                return JsonValue(kStatusNames[static_cast<size_t>(*field)]);
            },
            [field](const JsonValue& v, std::string& e) {
                // Each state is tried in both forms, so "play" and 2 both match at i = 2. A number
                // outside the range, such as -1 or 8, equals no index and falls through to the
                // refusal, which is why there is no separate range test. Names must match exactly,
                // including upper and lower case: "flyscene" is refused.
                for (size_t i = 0; i < kStatusNames.size(); ++i)
                    if ((v.IsString() && v.AsString() == kStatusNames[i]) ||
                        (v.IsInteger() && v.AsInteger() == static_cast<std::int64_t>(i))) {
                        *field = static_cast<StatusGame>(i);
                        return true;
                    }
                // The names are written out by hand in this message, so a change to kStatusNames
                // has to be repeated here.
                return Fail(
                    e, "needs a flow state (menu, start, play, pause, flyScene, over, bonusEffect, stop)");
            }};
}

// Shared by the overloads for scene objects and components. A component is shown under the name of
// the object it sits on, and under its own name if it has no object.
template <class T>
JsonValue ObjectName(const engine::Ref<T>& ref) {
    const T* target = ref.get();
    // An empty reference becomes a JSON null, which keeps it apart from an object whose name is
    // empty.
    if (!target) return nullptr;
    // Decided at compile time: the branch not chosen is discarded for that T, so GameObject does
    // not need a gameObject() member of its own.
    if constexpr (std::is_same_v<T, engine::GameObject>)
        return JsonValue(target->name);
    else
        return JsonValue(target->gameObject() ? target->gameObject()->name : target->name);
}

// The empty braces leave the writer unset, and that alone marks a field as read-only: Set tests
// for it before calling.
Field Make(std::string_view name, Modules::SceneRef* field) {
    return {name, [field] { return ObjectName(*field); }, {}};
}

// Fits references to the Component base only. A pointer to a Ref of a derived component does not
// convert to this type, so such a field needs its own overload, as the labels have.
Field Make(std::string_view name, engine::Ref<engine::Component>* field) {
    return {name, [field] { return ObjectName(*field); }, {}};
}

// A label shows what it says, which is what a dump is read for.
Field Make(std::string_view name, Modules::TextRef* field) {
    return {name,
            [field]() -> JsonValue {
                // A missing label gives null and a label without text gives an empty text, so a
                // dump tells the two apart.
                const engine::Text* label = field->get();
                return label ? JsonValue(label->text) : JsonValue(nullptr);
            },
            {}};
}

Field Make(std::string_view name, engine::AudioClipPtr* field) {
    return {
        name, [field]() -> JsonValue { return *field ? JsonValue((*field)->name) : JsonValue(nullptr); }, {}};
}

// As a plain function this is preferred to the vector template below, so the sound pool can change
// its form without affecting the other lists.
Field Make(std::string_view name, std::vector<engine::Ref<engine::AudioSource>>* field) {
    return {name, [field] { return JsonValue(field->size()); }, {}};
}

// The scene's icon and model lists show as their size, like the sound pool.
template <typename Entry>
Field Make(std::string_view name, std::vector<Entry>* field) {
    // The catch-all for vectors with no overload of their own. A new list of some other type
    // compiles through here and becomes a read-only count; it needs its own overload if its
    // content should be shown.
    return {name, [field] { return JsonValue(field->size()); }, {}};
}

// A mission or challenge record written by a script becomes active the way the dialogs make it
// so: the run's counters are read from it at once, before the next run places its pick-ups.
void ReadAfterWrite(std::vector<Field>& fields, std::string_view name, void (*reset)()) {
    // Compares full names, prefix included. A name that matches nothing changes nothing and gives
    // no sign, so renaming one of these fields means changing the text passed in as well. The old
    // writer is copied into the new closure before it is replaced, so the wrapper calls the
    // original and not itself.
    for (Field& field : fields)
        if (field.name == name)
            field.write = [write = field.write, reset](const JsonValue& v, std::string& e) {
                // The original writer goes first because the reset works from the newly stored
                // record. If the value is refused, the reset is skipped and the reason in e is
                // passed on.
                if (!write(v, e)) return false;
                reset();
                return true;
            };
}

// Built on the first call, and the language makes sure that happens once even if threads arrive
// together. Afterwards it is constant and never grows, so the pointers Find returns into it stay
// valid.
const std::vector<Field>& Table() {
    static const std::vector<Field> table = [] {
        std::vector<Field> fields;
// For totalCoin this expands to fields.push_back(Make("Modules.totalCoin", &Modules::totalCoin)).
// The adjacent literals join into one. The address of a static member is an ordinary pointer, and
// its type selects the overload, so a listed field whose type has no Make stops the build.
#define DASHVALE_FIELD_ENTRY(name) fields.push_back(Make("Modules." #name, &Modules::name));
        DASHVALE_MODULES_FIELDS(DASHVALE_FIELD_ENTRY)
#undef DASHVALE_FIELD_ENTRY
        ReadAfterWrite(fields, "Modules.dataMissionsUse", &Modules::ResetMissions);
        // The wrappers are added after the list has been expanded, because they search the vector
        // for entries that must already be there.
        ReadAfterWrite(fields, "Modules.dataChallengeUse", &Modules::ResetChallenge);
        return fields;
    }();
    return table;
}

// A linear search for the exact name: "totalCoin" without its prefix is not found. Callers have to
// handle the null result.
const Field* Find(std::string_view name) {
    for (const Field& field : Table())
        if (field.name == name) return &field;
    return nullptr;
}

}  // namespace

// Built once from the table and kept, so callers can hold on to the reference. The views point to
// the same literals as the table's names.
const std::vector<std::string_view>& ModulesFields::Names() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> out;
        for (const Field& field : Table()) out.push_back(field.name);
        return out;
    }();
    return names;
}

// An empty optional means that the name is unknown. A known field whose reference is missing gives
// an optional that holds a JSON null, so test the optional before the value.
std::optional<JsonValue> ModulesFields::Get(std::string_view name) {
    const Field* field = Find(name);
    if (!field) return std::nullopt;
    return field->read();
}

bool ModulesFields::Set(std::string_view name, const JsonValue& value, std::string& error) {
    // The checks run from the name to the writer to the value, so an unknown or read-only name is
    // reported as such whatever value came with it.
    const Field* field = Find(name);
    if (!field) return Fail(error, "there is no field \"" + std::string(name) + "\"");
    // Needed before the call below: calling an empty std::function throws std::bad_function_call.
    if (!field->write) return Fail(error, std::string(name) + " is shown, not written");
    // Writers give just the end of a sentence, and the name is put in front here: a text sent to
    // totalCoin yields "Modules.totalCoin needs a whole number". On success error is left
    // untouched, so go by the return value and not by whether error is empty.
    std::string why;
    if (!field->write(value, why)) return Fail(error, std::string(name) + " " + why);
    return true;
}

void ModulesFields::AppendTo(JsonValue& object) {
    // The key is the full name with its prefix, and read-only fields are included. Not every entry
    // of such a dump can therefore be handed back to Set.
    for (const Field& field : Table()) object.Set(field.name, field.read());
}

}  // namespace Korvane::Dashvale
