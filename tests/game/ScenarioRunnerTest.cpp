/*
 * Runs JSON scripts through ScenarioRunner in small worlds without the game's scenes. The tests
 * supply the game's side themselves, as callbacks for setting, reading and dumping fields, and
 * components that record input or ask to quit. They then compare the returned result, the error
 * text and what was written to the output stream.
 */
#include <gtest/gtest.h>

#include <optional>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/ScenarioRunner.h"

using namespace engine;
using Korvane::Dashvale::ScenarioRunner;

namespace {

// Records what the frame loop's input looked like.
class InputProbe : public Component {
  public:
    int downs = 0, ups = 0, escapes = 0;
    glm::vec2 firstDown{0}, lastUp{0};
    void Update() override {
        if (Input::GetMouseButtonDown()) {
            // Keeps the position of the first press only, while the release below is overwritten
            // each time. With a tap followed by a swipe, firstDown therefore belongs to the tap
            // and lastUp to the swipe.
            if (downs++ == 0) firstDown = Input::mousePosition();
        }
        if (Input::GetMouseButtonUp()) {
            ++ups;
            lastUp = Input::mousePosition();
        }
        if (Input::GetKeyDown(KeyCode::Escape)) ++escapes;
    }
};

TEST(ScenarioRunner, DrivesTheRealInputAndDumps) {
    World world;
    // The size fixes the numbers checked below: the horizontal centre is at 270 and the top edge
    // at y 960.
    Screen::width = 540;
    Screen::height = 960;
    auto* probe = GameObject::Create("Probe")->AddComponent<InputProbe>();
    std::ostringstream out;
    ScenarioRunner runner(world, out);
    int value = 0;
    // Returning false refuses the step, here for any other field and for values that are not
    // integers.
    runner.setField = [&](const std::string& field, const NetWork::JsonValue& v) {
        if (field != "Modules.totalCoin" || !v.IsInteger()) return false;
        value = static_cast<int>(v.AsInteger());
        return true;
    };
    runner.dump = [&] {
        auto o = NetWork::JsonValue::MakeObject();
        o.Set("Modules.totalCoin", value);
        return o;
    };
    std::string error;
    ASSERT_TRUE(runner.RunText(R"([
        {"do":"tap","x":0,"y":0},
        {"do":"swipe","dir":"left"},
        {"do":"key","name":"Escape"},
        {"do":"wait","seconds":0.5},
        {"do":"set","field":"Modules.totalCoin","value":250},
        {"do":"dump"}])",
                               error))
        << error;
    // The tap and the swipe each make one press and one release, which gives two of both.
    EXPECT_EQ(probe->downs, 2);
    EXPECT_EQ(probe->ups, 2);
    EXPECT_EQ(probe->escapes, 1);
    EXPECT_FLOAT_EQ(probe->firstDown.x, 0.0f);
    EXPECT_FLOAT_EQ(probe->firstDown.y, 960.0f)
        << "top-left reference origin becomes a bottom-left screen origin";
    EXPECT_LT(probe->lastUp.x, 270.0f - 100.0f) << "the swipe ended well left of the centre";
    EXPECT_EQ(out.str(), "{\"Modules.totalCoin\":250}\n");
    // The wait alone takes 0.5 s and the input steps need frames of their own, so the clock must
    // be past that.
    EXPECT_GT(Time::time, 0.5f);
}

TEST(ScenarioRunner, RefusesBadScriptsNamingTheStep) {
    World world;
    std::ostringstream out;
    ScenarioRunner runner(world, out);
    struct Case {
        const char* script;
        const char* message;
    };
    // The first two scripts fail as a whole, before any step can be named. The third has a good
    // first step, so the error must name step 2. The "set" case is refused because this runner has
    // no setField.
    for (const Case& c : {Case{"{", "not JSON"}, Case{"{}", "JSON array"},
                          Case{R"([{"do":"frames","n":1},{"do":"fly"}])", "step 2: unknown step \"fly\""},
                          Case{R"([{"do":"swipe","dir":"sideways"}])", "step 1: dir must be"},
                          Case{R"([{"do":"key","name":"F13"}])", "step 1: unknown key"},
                          Case{R"([{"do":"set","field":"Modules.nothing","value":1}])", "cannot set"},
                          Case{R"([{"do":"wait"}])", "needs a number \"seconds\""}}) {
        std::string error;
        EXPECT_FALSE(runner.RunText(c.script, error)) << c.script;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

// Asks the frame loop to quit after a number of frames, as the quit dialog does.
class Quitter : public Component {
  public:
    int framesLeft = 30;
    void Update() override {
        // The test for exactly zero makes the request once; afterwards the count goes negative and
        // the component stays quiet, even when the flag is cleared and the world runs on.
        if (--framesLeft == 0) World::Current()->quitRequested = true;
    }
};

TEST(ScenarioRunner, AStepTheGameQuitsDuringFailsAndNothingAfterItRuns) {
    // Both steps ask for the same 2.00 s, as 120 frames at 1/60 s make 2 s. The quit comes in
    // frame 30, which is 0.50 s, so one message fits both.
    for (const char* step : {R"({"do":"wait","seconds":2})", R"({"do":"frames","n":120})"}) {
        SCOPED_TRACE(step);
        World world;
        GameObject::Create("Quitter")->AddComponent<Quitter>();
        std::ostringstream out;
        ScenarioRunner runner(world, out, 1.0f / 60.0f);
        std::string error;
        EXPECT_FALSE(runner.RunText(std::string("[") + step + R"(,{"do":"dump"}])", error));
        EXPECT_NE(error.find("step 1: the game quit after 0.50 s of the 2.00 s"), std::string::npos) << error;
        EXPECT_TRUE(out.str().empty());
        // The world is used again, so the old request has to be withdrawn first. The new component
        // quits in frame 1 of a one-frame step: that step is complete, and the failure falls on
        // step 2, which can no longer begin.
        world.quitRequested = false;
        GameObject::Create("Quitter")->AddComponent<Quitter>()->framesLeft = 1;
        EXPECT_FALSE(runner.RunText(R"([{"do":"frames","n":1},{"do":"dump"}])", error));
        EXPECT_NE(error.find("step 2: the game has quit"), std::string::npos) << error;
    }
}

}  // namespace

// "repeat" runs its steps while a field's condition holds and stops at the first round where it
// does not; it fails when the condition outlives "max", names an unknown field, or is malformed.
TEST(ScenarioRunner, RepeatRunsWhileItsConditionHoldsAndFailsPastItsBound) {
    World world;
    std::ostringstream out;
    ScenarioRunner runner(world, out);
    int boxes = 0;
    // An empty optional means that the field does not exist, which is different from a field with
    // an unsuitable value.
    runner.getField = [&](const std::string& field) -> std::optional<NetWork::JsonValue> {
        if (field == "Modules.totalMysteryBox") return NetWork::JsonValue(boxes);
        return std::nullopt;
    };
    // The condition reads the same variable that this step lowers, so each round brings the loop
    // closer to its end.
    runner.AddStep("open", [&](const NetWork::JsonValue&, std::string&) {
        --boxes;
        return true;
    });
    runner.dump = [&] {
        auto o = NetWork::JsonValue::MakeObject();
        o.Set("boxes", boxes);
        return o;
    };
    // With 3 boxes the condition holds at 3, 2 and 1 and fails at 0, so the dumps show 2, 1 and 0.
    // With 6, five rounds leave 1 box, the condition still holds and the step fails.
    const char* openAll = R"([{"do":"repeat","while":{"field":"Modules.totalMysteryBox","atLeast":1},"max":5,
                             "steps":[{"do":"open"},{"do":"dump"}]}])";
    struct Case {
        int boxes;
        const char* script;
        const char* message;  // "" when the script runs
        const char* dumps;
    };
    // A start at 0 runs no round, as the condition is tested first. A null dumps leaves the output
    // unchecked. In the last case the error names the outer step, then the round, then the step
    // inside it.
    const Case cases[] = {
        {3, openAll, "", "{\"boxes\":2}\n{\"boxes\":1}\n{\"boxes\":0}\n"},
        {0, openAll, "", ""},
        {6, openAll, "step 1: still Modules.totalMysteryBox atLeast 1 after 5 rounds", nullptr},
        {1, R"([{"do":"repeat","while":{"field":"Modules.nothing","is":1},"max":2,"steps":[{"do":"open"}]}])",
         "there is no field \"Modules.nothing\"", ""},
        {1,
         R"([{"do":"repeat","while":{"field":"Modules.totalMysteryBox","is":1,"not":2},"max":2,"steps":[{"do":"open"}]}])",
         "exactly one of", ""},
        {1,
         R"([{"do":"repeat","while":{"field":"Modules.totalMysteryBox","atLeast":"1"},"max":2,"steps":[{"do":"open"}]}])",
         "needs a number", ""},
        {1,
         R"([{"do":"repeat","while":{"field":"Modules.totalMysteryBox","is":1},"max":0,"steps":[{"do":"open"}]}])",
         "max must be", ""},
        {1,
         R"([{"do":"repeat","while":{"field":"Modules.totalMysteryBox","is":1},"max":2,"steps":[{"do":"fly"}]}])",
         "step 1: round 1, step 1: unknown step \"fly\"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        boxes = c.boxes;
        // The stream is shared by all cases, so the dumps of the previous one have to be removed.
        out.str("");
        std::string error;
        const bool ran = runner.RunText(c.script, error);
        EXPECT_EQ(ran, *c.message == '\0') << error;
        // An empty message is found in any string, so for scripts that should run only the result
        // above counts.
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        if (c.dumps) {
            EXPECT_EQ(out.str(), c.dumps);
        }
    }
}
