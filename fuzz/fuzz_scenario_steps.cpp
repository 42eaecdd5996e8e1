// Scenario scripts and the "set" step's field writes: a script run against an empty world (each
// frame a minute long, so that waits stay short) whose "set" steps go to ModulesFields::Set and
// whose dumps read every field back.
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <streambuf>
#include <string>

#include "FuzzQuiet.h"
#include "engine/core/World.h"
#include "game/ModulesFields.h"
#include "game/ScenarioRunner.h"
#include "net/JsonValue.h"

using namespace Korvane::Dashvale;

namespace {

class Discard : public std::streambuf {
  protected:
    int overflow(int c) override { return c; }
};

// Steps that would only make the run long, not different: a frame count over 100.
bool Short(const NetWork::JsonValue& script) {
    if (!script.IsArray()) return true;
    for (std::size_t i = 0; i < script.Size(); ++i) {
        const NetWork::JsonValue& step = script.At(i);
        const NetWork::JsonValue* n = step.IsObject() ? step.Find("n") : nullptr;
        if (n && n->IsNumber() && n->AsNumber() > 100) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzQuiet();
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto parsed = NetWork::JsonValue::Parse(text);
    if (parsed && !Short(*parsed)) return 0;

    static Discard discard;
    static std::ostream out(&discard);
    engine::World world;
    ScenarioRunner runner(world, out, 60.0f);
    runner.setField = [](const std::string& field, const NetWork::JsonValue& value) {
        std::string error;
        const bool written = ModulesFields::Set(field, value, error);
        if (!written && error.empty()) std::abort();  // a refusal says why
        if (written) (void)ModulesFields::Get(field);
        return written;
    };
    runner.dump = [] {
        NetWork::JsonValue object = NetWork::JsonValue::MakeObject();
        ModulesFields::AppendTo(object);
        return object;
    };
    std::string error;
    if (!runner.RunText(text, error) && error.empty()) std::abort();  // a failed script says why
    return 0;
}
