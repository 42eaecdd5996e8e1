#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "content/scenes/GameFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/WorldSystem.h"
#include "game/HeroController.h"
#include "game/ScenarioRunner.h"
#include "meta/Modules.h"
#include "net/JsonValue.h"

namespace Korvane::Dashvale {
namespace {

using NetWork::JsonValue;

constexpr const char* kHashFile = DASHVALE_SOURCE_DIR "/tests/content/determinism/two-minute-run.hash";

// Writes down the run's rule state twice a second: the hero's position and state, the score,
// coins, multiplier, speed and flow state. Nothing about the look (colours, themes, cameras,
// effects, the interface) goes in, so a change of look leaves the trace alone.
class RuleTrace : public engine::WorldSystem {
  public:
    explicit RuleTrace(engine::World& world) : world_(world) { world_.AddSystem(this); }
    ~RuleTrace() override { world_.RemoveSystem(this); }
    RuleTrace(const RuleTrace&) = delete;
    RuleTrace& operator=(const RuleTrace&) = delete;

    // Frames are counted from the run's first frame of play, so the loading before it (and any
    // state an earlier test left in the process) does not enter the trace.
    void OnFrameEnd() override {
        if (frames_ < 0 && Modules::statusGame != StatusGame::play) return;
        if (++frames_ % 30 != 0) return;
        char line[256];
        const engine::GameObject* hero = Modules::mainCharacter.get();
        const glm::vec3 p = hero ? hero->transform()->position() : glm::vec3(0.0f);
        const HeroController* runner = hero ? hero->GetComponent<HeroController>() : nullptr;
        std::snprintf(line, sizeof line,
                      "%d status=%d hero=%.3f,%.3f,%.3f/%d score=%.3f coins=%d x=%d speed=%.4f", frames_,
                      static_cast<int>(Modules::statusGame), p.x, p.y, p.z,
                      runner ? static_cast<int>(runner->statusHero) : -1, Modules::scorePlayer,
                      Modules::coinPlayer, Modules::xPointPlayer, Modules::speedGame);
        lines.emplace_back(line);
    }
    void OnWorldDestroyed() override {}

    std::vector<std::string> lines;

  private:
    engine::World& world_;
    int frames_ = -1;
};

// The balances and counters a finished run leaves, from a scenario dump.
std::string RuleFields(const JsonValue& dump) {
    std::string out;
    for (const char* field : {"Modules.statusGame", "Modules.scorePlayer", "Modules.coinPlayer",
                              "Modules.totalCoin", "Modules.totalKey", "Modules.totalSkis",
                              "Modules.totalScore", "Modules.speedGame", "Modules.chance"})
        if (const JsonValue* value = dump.Find(field)) out += std::string(field) + "=" + value->Dump() + "\n";
    if (const JsonValue* pilot = dump.Find("autopilot")) out += "autopilot=" + pilot->Dump() + "\n";
    return out;
}

std::uint64_t Fnv1a(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

// The stored hash: the first line of the file that is not a comment.
std::string StoredHash() {
    std::ifstream in(kHashFile);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') return line;
    return "";
}

void WriteHash(const std::string& hash) {
    std::ifstream in(kHashFile);
    std::string header;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] == '#') header += line + "\n";
    in.close();
    std::ofstream(kHashFile, std::ios::trunc) << header << hash << "\n";
}

class RunDeterminism : public scenetest::GameFixture {
  protected:
    GameHost::Options HostOptions() override {
        GameHost::Options options = GameFixture::HostOptions();
        options.seed = 7;
        return options;
    }
};

// The shipped two-minute scenario on a fixed seed must play the same run every time, on every
// build of the same code: its rule state is hashed and compared with the stored hash. A change
// of a rule of the run (a speed, a distance, a score, where things are placed) changes the hash
// on purpose; then run tools/update-determinism-hash.sh and say in the commit which rule changed.
TEST_F(RunDeterminism, TheTwoMinuteRunOnAFixedSeedPlaysTheStoredRun) {
#if !defined(__x86_64__)
    // The stored hash is an x86-64 run's: another processor family rounds some steps otherwise
    // (GCC fuses a multiply and an add on arm64, and the physics library is built that way), so
    // its run is its own, not a changed rule.
    GTEST_SKIP() << "the stored run is an x86-64 run";
#endif
    Launch();
    RuleTrace trace(host->world());
    std::ostringstream out;
    ScenarioRunner runner(host->world(), out, kDt);
    host->AttachScenario(runner, kDt);
    std::string error;
    ASSERT_TRUE(runner.RunFile(DASHVALE_SOURCE_DIR "/assets/scenarios/two-minute-run.json", error)) << error;

    std::string state;
    for (const std::string& line : trace.lines) state += line + "\n";
    std::istringstream dumps(out.str());
    for (std::string line; std::getline(dumps, line);)
        if (auto dump = JsonValue::Parse(line)) state += RuleFields(*dump);
    ASSERT_GT(trace.lines.size(), 200u) << "the run was sampled over its two minutes";

    char hash[17];
    std::snprintf(hash, sizeof hash, "%016" PRIx64, Fnv1a(state));
    if (std::getenv("DASHVALE_UPDATE_DETERMINISM_HASH")) {
        WriteHash(hash);
        std::printf("determinism hash written: %s\n", hash);
        return;
    }
    const std::string tracePath = DASHVALE_BINARY_DIR "/two-minute-run.trace";
    std::ofstream(tracePath, std::ios::trunc) << state;
    EXPECT_EQ(hash, StoredHash())
        << "the seeded two-minute run no longer plays the stored run (its rule state is in " << tracePath
        << "). If a rule was changed on purpose, run tools/update-determinism-hash.sh.";
}

}  // namespace
}  // namespace Korvane::Dashvale
