#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "content/scenes/RunFeedback.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ScenarioRunner.h"
#include "meta/Modules.h"
#include "net/JsonValue.h"

namespace Korvane::Dashvale {
namespace {

// A run's feedback: the shake, the dust and the streak cue play inside the effect-level
// setting and change nothing of the run itself.
class RunFeedbackRun : public scenetest::GameFixture {
  protected:
    struct Outcome {
        std::vector<std::string> dumps;
        glm::vec3 camera{0.0f};
        int shakes = 0, dust = 0, cues = 0;
        bool dustFlew = false;
        float widestCue = 0.0f, cueBox = 0.0f;  // canvas units
    };

    GameHost::Options HostOptions() override {
        GameHost::Options options = GameFixture::HostOptions();
        options.seed = 424242;
        return options;
    }
    void TearDown() override {
        RunFeedback::suppressed = false;
        Modules::reducedEffect = 0;
        GameFixture::TearDown();
    }

    // The dump without what differs between two launches anyway (the back end's port).
    static std::string RunState(const NetWork::JsonValue& dump) {
        std::string state;
        for (size_t i = 0; i < dump.Size(); ++i)
            if (dump.KeyAt(i).rfind("Modules.link", 0) != 0)
                state += dump.KeyAt(i) + "=" + dump.At(i).Dump() + "\n";
        return state;
    }

    // Twenty seconds of autopilot, a crash on purpose, a second and a half after it.
    Outcome Play(int effectLevel, bool suppressed) {
        Outcome outcome;
        host.reset();
        RunFeedback::suppressed = suppressed;
        // Each run on a store of its own, as a first launch.
        static int runs = 0;
        engine::PreferenceStore::SetDefaultPath(dir.File("prefs-" + std::to_string(++runs) + ".sqlite"));
        Launch();
        if (HasFatalFailure()) return outcome;
        std::ostringstream out;
        ScenarioRunner runner(host->world(), out, kDt);
        host->AttachScenario(runner, kDt);
        const std::string script = R"([
            {"do": "waitScene", "name": "MainGame"},
            {"do": "wait", "seconds": 1},
            {"do": "set", "field": "Modules.gameGuide", "value": "NO"},
            {"do": "set", "field": "Modules.bonusFirst", "value": 1},
            {"do": "set", "field": "Modules.reducedEffect", "value": )" +
                                   std::to_string(effectLevel) + R"(},
            {"do": "tap", "x": 240, "y": 668},
            {"do": "wait", "seconds": 2},
            {"do": "autopilot", "seconds": 20},
            {"do": "dump"},
            {"do": "autopilot", "seconds": 1, "crash": true},
            {"do": "frames", "n": 6},
            {"do": "dump"},
            {"do": "wait", "seconds": 1.5},
            {"do": "dump"}
        ])";
        std::string error;
        EXPECT_TRUE(runner.RunText(script, error)) << error;
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);)
            if (auto dump = NetWork::JsonValue::Parse(line)) outcome.dumps.push_back(RunState(*dump));
        engine::GameObject* root = host->world().activeScene().FindRoot("RunFeedback");
        auto* feedback = root ? root->GetComponent<RunFeedback>() : nullptr;
        EXPECT_NE(feedback, nullptr);
        if (feedback) {
            outcome.shakes = feedback->shakes();
            outcome.dust = feedback->dustPuffs();
            outcome.cues = feedback->streakCues();
            // The cue is drawn at its full size, never shrunk: its longest count must fit its box.
            if (engine::Text* label = feedback->streakLabel.get()) {
                const std::string shown = label->text;
                label->text = "×1000";
                outcome.widestCue = label->preferredWidth();
                outcome.cueBox = label->rectTransform()->placement().size.x;
                label->text = shown;
            }
        }
        if (engine::GameObject* camera = host->world().activeScene().FindRoot("Main Camera"))
            outcome.camera = camera->transform()->position();
        return outcome;
    }
};

TEST_F(RunFeedbackRun, PlaysAtEveryLevelButTheLowestAndChangesNothingOfTheRun) {
    const Outcome high = Play(0, false);
    ASSERT_FALSE(HasFatalFailure());
    const Outcome medium = Play(1, false);
    const Outcome low = Play(2, false);
    const Outcome none = Play(0, true);
    ASSERT_EQ(high.dumps.size(), 3u);

    EXPECT_EQ(high.shakes, 1) << "the crash shakes the camera";
    EXPECT_GT(high.dust, 3) << "landings raise dust";
    EXPECT_GT(high.cues, 0) << "twenty seconds of coins make a streak";
    EXPECT_GT(high.widestCue, 0.0f);
    EXPECT_LE(high.widestCue, high.cueBox) << "a four-digit streak fits the cue at full size";
    EXPECT_EQ(medium.shakes, 1);
    EXPECT_GT(medium.dust, 0);
    for (const Outcome* off : {&low, &none}) {
        EXPECT_EQ(off->shakes, 0);
        EXPECT_EQ(off->dust, 0);
        EXPECT_EQ(off->cues, 0);
    }
    // The same seed plays the same run with the feedback on and off, and the camera is back
    // on its own path once the shake is over.
    ASSERT_EQ(high.dumps.size(), none.dumps.size());
    for (size_t i = 0; i < high.dumps.size(); ++i) EXPECT_EQ(high.dumps[i], none.dumps[i]) << "dump " << i;
    EXPECT_NEAR(glm::distance(high.camera, none.camera), 0.0f, 1e-4f);
}

}  // namespace
}  // namespace Korvane::Dashvale
