/*
 * Plays a JSON script of steps against the running game by queueing input, pressing interface
 * controls and stepping the world itself. The constructor fills a table of handlers by step kind;
 * RunFile reads the text, RunText parses it, RunSteps goes through the list and RunStep looks up
 * the handler. A repeat step calls RunSteps again for its inner list, with depth_ and rounds_ as
 * shared limits. Handlers advance the game through Frames, which stops once the world asks to
 * quit. The hooks dump, getField and setField link the script to the game's fields and may be left
 * unset.
 */
#include "game/ScenarioRunner.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/AssetReader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/ScenarioCondition.h"

namespace Korvane::Dashvale {
namespace {

constexpr float kReferenceWidth = 480.0f;
constexpr float kReferenceHeight = 800.0f;
// Far enough to pass every swipe threshold at any sensitivity, spread over a few frames as a
// finger would move.
constexpr float kSwipeReferencePixels = 160.0f;
constexpr int kSwipeFrames = 4;
constexpr int kMaxFramesPerStep = 60 * 60 * 30;  // half an hour of frames: a bound, not a target
constexpr std::size_t kMaxTypedBytes = 256;
constexpr double kMaxRepeats = 1000.0;
constexpr int kMaxRepeatDepth = 4;
constexpr long kMaxRepeatRounds = 10000;  // all repeats of a script together, nested ones included

const std::map<std::string, engine::KeyCode, std::less<>>& KeyNames() {
    using engine::KeyCode;
    // Names are matched by exact case, so "escape" is unknown; "Back" and "Escape" send the same
    // key.
    static const std::map<std::string, KeyCode, std::less<>> names = {{"Escape", KeyCode::Escape},
                                                                      {"Back", KeyCode::Escape},
                                                                      {"Space", KeyCode::Space},
                                                                      {"Return", KeyCode::Return},
                                                                      {"Left", KeyCode::LeftArrow},
                                                                      {"Right", KeyCode::RightArrow},
                                                                      {"Up", KeyCode::UpArrow},
                                                                      {"Down", KeyCode::DownArrow},
                                                                      {"A", KeyCode::A},
                                                                      {"D", KeyCode::D},
                                                                      {"S", KeyCode::S},
                                                                      {"W", KeyCode::W},
                                                                      {"Backspace", KeyCode::Backspace}};
    return names;
}

const NetWork::JsonValue* Member(const NetWork::JsonValue& step, const char* name) {
    return step.Find(name);
}

// Leaves `out` untouched on failure. The finite check matters to the callers: a NaN would slip
// through a test such as n < 0 || n > limit, since both comparisons are false, and then be cast to
// an int.
bool NumberMember(const NetWork::JsonValue& step, const char* name, double& out, std::string& error) {
    const NetWork::JsonValue* v = Member(step, name);
    if (!v || !v->IsNumber() || !std::isfinite(v->AsNumber())) {
        error = std::string("needs a number \"") + name + "\"";
        return false;
    }
    out = v->AsNumber();
    return true;
}

bool StringMember(const NetWork::JsonValue& step, const char* name, std::string& out, std::string& error) {
    const NetWork::JsonValue* v = Member(step, name);
    if (!v || !v->IsString()) {
        error = std::string("needs a text \"") + name + "\"";
        return false;
    }
    out = v->AsString();
    return true;
}

// The interface object at `path` below the interface root ("Canvas"), or below one of the root's
// layers ("Pages", "Dialogs"), so that "containMainGame/MenuLayer/ButtonShop" needs no layer name;
// else below another root with a canvas of its own, named first ("DepositInfoUI/No_Main/OnClose").
engine::GameObject* FindInterfaceObject(engine::World& world, const std::string& path) {
    engine::GameObject* canvas = world.activeScene().FindRoot("Canvas");
    // Without a "Canvas" root nothing else is searched, not even the roots that have a canvas of
    // their own.
    if (!canvas || path.empty()) return nullptr;
    if (engine::GameObject* found = canvas->FindChild(path)) return found;
    for (const auto& layer : canvas->children())
        if (engine::GameObject* found = layer->FindChild(path)) return found;
    // A root of its own with a canvas (the money side's dialogs, kept across scenes), by its name.
    const std::size_t slash = path.find('/');
    // For "DepositInfoUI/No_Main/OnClose" the slash is at 13, so the root name is the first 13
    // characters and the rest starts at 14. With no slash, substr takes the whole path as the root
    // name.
    const std::string rootName = path.substr(0, slash);
    for (engine::Scene* scene : {&world.activeScene(), &world.persistentScene()}) {
        engine::GameObject* root = scene->FindRoot(rootName);
        if (!root || !root->GetComponent<engine::Canvas>()) continue;
        // The first matching root with a canvas decides: if the child is not below it, the result
        // is null and the persistent scene is not tried after the active one.
        return slash == std::string::npos ? root : root->FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

engine::PointerHandler* PressTarget(engine::GameObject& object) {
    for (const auto& c : object.components())
        if (auto* handler = dynamic_cast<engine::PointerHandler*>(c.get());
            handler && handler->HandlesPress())
            return handler;
    return nullptr;
}

// A press and release on the control itself, as a finger on its middle would make them; what is
// drawn over it does not matter, so a script names the control it means.
bool PressControl(engine::World& world, const std::string& path, std::string& error) {
    engine::GameObject* object = FindInterfaceObject(world, path);
    if (!object) return error = "there is no interface object \"" + path + "\"", false;
    if (!object->activeInHierarchy()) return error = "\"" + path + "\" is hidden", false;
    engine::PointerHandler* handler = PressTarget(*object);
    if (!handler) return error = "\"" + path + "\" cannot be pressed", false;
    if (auto* control = dynamic_cast<engine::Selectable*>(handler); control && !control->IsInteractable())
        return error = "\"" + path + "\" is not interactable", false;
    engine::PointerEventData press;
    // The rectangle is read as x, y, width, height: x 100 and width 60 give a press at 130.
    // Without a RectTransform the position keeps its default.
    if (auto* rect = object->GetComponent<engine::RectTransform>()) {
        const glm::vec4 r = rect->screenRect();
        press.position = press.pressPosition = {r.x + r.z / 2, r.y + r.w / 2};
    }
    // Selected as a press selects it: a text field takes the keyboard from the one before.
    if (engine::EventSystem* events = engine::EventSystem::current()) events->SetSelectedGameObject(object);
    // The handler gets all three events directly, without the input queue and with no frame
    // between them; the click step runs one frame afterwards.
    handler->OnPointerDown(press);
    handler->OnPointerUp(press);
    handler->OnPointerClick(press);
    return true;
}

// A quit after 90 frames of 1/60 s in a 5 s wait reads as 1.50 s of the 5.00 s. snprintf cuts the
// text off at the buffer's size.
std::string QuitAfter(double ran, double asked) {
    char text[96];
    std::snprintf(text, sizeof text, "the game quit after %.2f s of the %.2f s the step asked for", ran,
                  asked);
    return text;
}

}  // namespace

// The handlers capture `this`, so they work only while the runner stays at the address it was
// built at. They return false with the reason in `e`, and RunSteps puts the step's number before
// it.
ScenarioRunner::ScenarioRunner(engine::World& world, std::ostream& out, float frameTime)
    : world_(world), out_(out), frameTime_(frameTime) {
    AddStep("wait", [this](const NetWork::JsonValue& s, std::string& e) {
        double seconds = 0;
        if (!NumberMember(s, "seconds", seconds, e)) return false;
        if (seconds < 0 || seconds > 3600) return e = "seconds must lie in [0, 3600]", false;
        const int ran = Wait(static_cast<float>(seconds));
        // Tests the flag rather than the frame count, so a quit in the very last frame fails the
        // step too.
        if (world_.quitRequested) return e = QuitAfter(ran * frameTime_, seconds), false;
        return true;
    });
    AddStep("frames", [this](const NetWork::JsonValue& s, std::string& e) {
        double n = 0;
        if (!NumberMember(s, "n", n, e)) return false;
        if (n < 0 || n > kMaxFramesPerStep) return e = "n out of range", false;
        const int ran = Frames(static_cast<int>(n));
        // Only a shortfall fails here: a quit during the last frame lets this step pass, and
        // RunSteps stops at the next one. A fraction in n is cut off, so 2.9 runs 2 frames.
        if (ran < static_cast<int>(n)) return e = QuitAfter(ran * frameTime_, n * frameTime_), false;
        return true;
    });
    AddStep("tap", [this](const NetWork::JsonValue& s, std::string& e) {
        double x = 0, y = 0;
        if (!NumberMember(s, "x", x, e) || !NumberMember(s, "y", y, e)) return false;
        Tap(static_cast<float>(x), static_cast<float>(y));
        return true;
    });
    AddStep("swipe", [this](const NetWork::JsonValue& s, std::string& e) {
        std::string dir;
        if (!StringMember(s, "dir", dir, e)) return false;
        if (dir != "left" && dir != "right" && dir != "up" && dir != "down")
            return e = "dir must be left, right, up or down", false;
        Swipe(dir);
        return true;
    });
    AddStep("doubleTap", [this](const NetWork::JsonValue&, std::string&) {
        Tap(kReferenceWidth / 2, kReferenceHeight / 2);
        Wait(0.1f);
        Tap(kReferenceWidth / 2, kReferenceHeight / 2);
        return true;
    });
    AddStep("key", [this](const NetWork::JsonValue& s, std::string& e) {
        std::string name;
        if (!StringMember(s, "name", name, e)) return false;
        auto it = KeyNames().find(name);
        if (it == KeyNames().end()) return e = "unknown key \"" + name + "\"", false;
        // The press gets a frame of its own before the release is queued, so the game can see the
        // key held.
        engine::Input::QueueKey(it->second, true);
        Frames(1);
        engine::Input::QueueKey(it->second, false);
        Frames(1);
        return true;
    });
    AddStep("type", [this](const NetWork::JsonValue& s, std::string& e) {
        std::string text;
        if (!StringMember(s, "text", text, e)) return false;
        if (text.size() > kMaxTypedBytes) return e = "text longer than 256 bytes", false;
        // One character a frame, as the keyboard sends them, to the field that has the focus.
        for (std::size_t at = 0; at < text.size();) {
            // Bytes of the form 10xxxxxx continue a UTF-8 character, so they go out together with
            // its first byte: for C3 A9, `next` moves from 1 to 2 and both bytes are queued as one
            // text.
            std::size_t next = at + 1;
            while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
            engine::Input::QueueText(std::string_view(text).substr(at, next - at));
            if (Frames(1) < 1) return e = "the game quit while typing", false;
            at = next;
        }
        return true;
    });
    AddStep("click", [this](const NetWork::JsonValue& s, std::string& e) {
        std::string path;
        if (!StringMember(s, "path", path, e)) return false;
        if (!PressControl(world_, path, e)) return false;
        Frames(1);
        return true;
    });
    AddStep("set", [this](const NetWork::JsonValue& s, std::string& e) {
        std::string field;
        if (!StringMember(s, "field", field, e)) return false;
        const NetWork::JsonValue* value = Member(s, "value");
        if (!value) return e = "needs a \"value\"", false;
        if (!setField || !setField(field, *value)) return e = "cannot set \"" + field + "\"", false;
        return true;
    });
    AddStep("dump", [this](const NetWork::JsonValue& s, std::string& e) {
        NetWork::JsonValue shown = dump ? dump() : NetWork::JsonValue::MakeObject();
        if (const NetWork::JsonValue* paths = Member(s, "texts")) {
            if (!paths->IsArray()) return e = "\"texts\" must be a list of interface paths", false;
            NetWork::JsonValue texts = NetWork::JsonValue::MakeObject();
            for (std::size_t i = 0; i < paths->Size(); ++i) {
                if (!paths->At(i).IsString()) return e = "\"texts\" must be a list of interface paths", false;
                const std::string& path = paths->At(i).AsString();
                engine::GameObject* object = FindInterfaceObject(world_, path);
                // The label must sit on the named object itself. A path with no object or no Text
                // still gets an entry, with a default value, so one missing label does not fail
                // the dump.
                const auto* label = object ? object->GetComponent<engine::Text>() : nullptr;
                texts.Set(path, label ? NetWork::JsonValue(label->text) : NetWork::JsonValue());
            }
            shown.Set("texts", std::move(texts));
        }
        out_ << shown.Dump() << '\n';
        out_.flush();
        return true;
    });
    AddStep("repeat", [this](const NetWork::JsonValue& s, std::string& e) {
        const NetWork::JsonValue* test = Member(s, "while");
        if (!test) return e = "needs a condition \"while\"", false;
        std::optional<ScenarioCondition> condition = ScenarioCondition::Parse(*test, e);
        if (!condition) return false;
        double max = 0.0;
        if (!NumberMember(s, "max", max, e)) return false;
        if (max < 1.0 || max > kMaxRepeats || max != std::floor(max))
            return e = "max must be a whole number from 1 to 1000", false;
        const NetWork::JsonValue* steps = Member(s, "steps");
        if (!steps || !steps->IsArray() || steps->Size() == 0)
            return e = "needs a non-empty list \"steps\"", false;
        // The last check before depth_ is raised, so the returns above it have nothing to undo.
        if (depth_ >= kMaxRepeatDepth) return e = "repeats nest at most 4 deep", false;
        ++depth_;
        bool ok = true;
        // The condition is tested before each round and once more after the last: with max 3 the
        // steps run in rounds 0, 1 and 2, and at round 3 the repeat succeeds if the condition has
        // ended and fails if it still holds. Failures set `ok` instead of returning, so that
        // depth_ is lowered on the way out.
        for (int round = 0; ok; ++round) {
            bool known = false;
            const bool holds = condition->Holds(getField, known);
            if (!known) {
                e = "there is no field \"" + condition->field() + "\"";
                ok = false;
            } else if (!holds) {
                break;
            } else if (round == static_cast<int>(max)) {
                e = "still " + condition->Describe() + " after " + std::to_string(round) + " rounds";
                ok = false;
            } else if (++rounds_ > kMaxRepeatRounds) {
                // rounds_ is raised before the steps run, so round 10000 still runs and the next
                // one fails; a nested repeat draws on the same count.
                e = "the script's repeats ran more than 10000 rounds";
                ok = false;
            } else if (!RunSteps(*steps, e)) {
                // Inner errors nest, for example "step 3: round 2, step 1: unknown step", where
                // the enclosing RunSteps adds the outermost number.
                e = "round " + std::to_string(round + 1) + ", " + e;
                ok = false;
            }
        }
        --depth_;
        return ok;
    });
}

void ScenarioRunner::AddStep(std::string kind, Step step) {
    steps_[std::move(kind)] = std::move(step);
}

bool ScenarioRunner::RunFile(const std::string& path, std::string& error) {
    std::string why;
    std::optional<std::string> text = engine::AssetReader::ReadFile(path, &why);
    // A relative name that is no file here may be a shipped one ("scenarios/shop.json"), the
    // only kind a phone has.
    if (!text && !path.empty() && path.front() != '/') text = engine::AssetReader::Shipped().Read(path);
    if (!text) {
        // `why` comes from the first read; the second try, among the shipped files, gives no
        // reason of its own.
        error = "cannot read scenario " + path + " (" + why + ")";
        return false;
    }
    return RunText(*text, error);
}

bool ScenarioRunner::RunText(const std::string& text, std::string& error) {
    std::string parseError;
    auto script = NetWork::JsonValue::Parse(text, &parseError);
    if (!script) {
        error = "scenario is not JSON: " + parseError;
        return false;
    }
    if (!script->IsArray()) {
        error = "a scenario is a JSON array of steps";
        return false;
    }
    // Reset here and not in RunSteps, which repeats call too; there the count would start again in
    // each round.
    rounds_ = 0;
    return RunSteps(*script, error);
}

bool ScenarioRunner::RunSteps(const NetWork::JsonValue& steps, std::string& error) {
    for (size_t i = 0; i < steps.Size(); ++i) {
        std::string stepError;
        // Tap, swipe, key and click do not report a quit themselves, so it is caught here before
        // the next step.
        if (world_.quitRequested) stepError = "the game has quit; the step cannot run";
        if (!stepError.empty() || !RunStep(steps.At(i), stepError)) {
            error = "step " + std::to_string(i + 1) + ": " + stepError;
            return false;
        }
    }
    return true;
}

bool ScenarioRunner::RunStep(const NetWork::JsonValue& step, std::string& error) {
    std::string kind;
    if (!step.IsObject() || !StringMember(step, "do", kind, error)) {
        error = "a step is an object with a text \"do\"";
        return false;
    }
    auto it = steps_.find(kind);
    if (it == steps_.end()) {
        error = "unknown step \"" + kind + "\"";
        return false;
    }
    return it->second(step, error);
}

// Returns the frames that ran, fewer than n when the game quits. The flag is tested before each
// frame, so a world that has already quit runs none.
int ScenarioRunner::Frames(int n) {
    int ran = 0;
    for (; ran < n && !world_.quitRequested; ++ran) world_.Step(frameTime_);
    return ran;
}

// The frame count is rounded up, and the 1e-4 absorbs float error: 0.1 s at 1/60 s a frame may
// come out slightly above 6, which must give 6 frames and not 7. A wait of 0.11 s is 6.6 frames
// and so runs 7.
int ScenarioRunner::Wait(float seconds) {
    // Real time, not the game clock: a paused game (time scale 0) must still let a script go on.
    int frames = static_cast<int>(std::ceil(seconds / frameTime_ - 1e-4f));
    return Frames(frames);
}

// Reference pixels (origin top-left) to screen pixels (origin bottom-left).
static glm::vec2 ToScreen(float x, float y) {
    // Each axis is scaled by itself, so (240, 200) on a 960 by 1600 screen becomes (480, 1200): a
    // quarter from the top is three quarters from the bottom.
    float sx = x / kReferenceWidth * static_cast<float>(engine::Screen::width);
    float sy = (1.0f - y / kReferenceHeight) * static_cast<float>(engine::Screen::height);
    return {sx, sy};
}

void ScenarioRunner::PointerDown(float x, float y) {
    engine::Input::QueuePointerDown(ToScreen(x, y));
}
void ScenarioRunner::PointerMove(float x, float y) {
    engine::Input::QueuePointerMove(ToScreen(x, y));
}
void ScenarioRunner::PointerUp(float x, float y) {
    engine::Input::QueuePointerUp(ToScreen(x, y));
}

void ScenarioRunner::Tap(float x, float y) {
    PointerDown(x, y);
    Frames(1);
    PointerUp(x, y);
    Frames(1);
}

void ScenarioRunner::Swipe(const std::string& direction) {
    float x = kReferenceWidth / 2, y = kReferenceHeight / 2;
    float dx = direction == "left" ? -1.0f : direction == "right" ? 1.0f : 0.0f;
    float dy = direction == "up" ? -1.0f : direction == "down" ? 1.0f : 0.0f;  // top-left origin
    PointerDown(x, y);
    Frames(1);
    for (int i = 1; i <= kSwipeFrames; ++i) {
        // The distance is taken from the start and not from the last move: 40, 80, 120 and 160
        // pixels, so an upward swipe goes from y 400 through 360, 320 and 280 to 240.
        float t = kSwipeReferencePixels * static_cast<float>(i) / kSwipeFrames;
        PointerMove(x + dx * t, y + dy * t);
        Frames(1);
    }
    PointerUp(x + dx * kSwipeReferencePixels, y + dy * kSwipeReferencePixels);
    Frames(1);
}

}  // namespace Korvane::Dashvale
