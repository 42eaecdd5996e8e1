#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "content/autopilot/Autopilot.h"
#include "content/models/BalloonBuilder.h"
#include "content/track/TrackTuning.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/HeroContacts.h"
#include "game/HeroController.h"
#include "game/ItemInformation.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

struct Box2 {
    glm::vec2 min{1e9f}, max{-1e9f};
    void Add(glm::vec2 p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    bool Overlaps(const Box2& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
};

// Two minutes of the autopilot at the top speed on the real game, headless, with every flight
// forced on the way: each frame the runner's body, a little enlarged for its arms and hair, is
// projected through the main camera onto the 540 x 960 screen and must lie inside it and
// clear of every interface element the in-run layer shows.
class HeroOnScreen : public scenetest::GameFixture {
  protected:
    GameHost::Options HostOptions() override {
        GameHost::Options options = GameFixture::HostOptions();
        options.seed = 11;
        return options;
    }

    // The hero's body on screen; false when a corner lies behind the camera.
    static bool HeroRect(Box2& out) {
        engine::GameObject* hero = Modules::mainCharacter.get();
        engine::GameObject* body = hero ? hero->FindChild("Body") : nullptr;
        auto* box = body ? body->GetComponent<engine::BoxCollider>() : nullptr;
        engine::Camera* camera = engine::Camera::main();
        if (!box || !camera) return false;
        const glm::vec3 centre = body->transform()->position() + box->center;
        const glm::vec3 half = box->size * 0.5f + glm::vec3(0.25f, 0.15f, 0.25f);
        for (int i = 0; i < 8; ++i) {
            const glm::vec3 corner =
                centre + half * glm::vec3(i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f);
            const glm::vec3 p = camera->WorldToScreenPoint(corner);
            if (p.z <= 0.0f) return false;
            out.Add(glm::vec2(p));
        }
        return true;
    }

    // Every element of the in-run layer that draws something now, but the full-screen covers
    // (cracked glass, the bonus road's curtain), which are meant to lie over everything.
    // Each is named by its object and grouped by the layer's child it belongs to (a panel, the
    // timers' holder, the item buttons' holder...).
    struct Shown {
        std::string name, group;
        Box2 box;
    };
    void CollectInterface(std::vector<Shown>& out) const {
        out.clear();
        engine::GameObject* layer =
            Modules::containMainGame ? Modules::containMainGame->FindChild("containUIPlay") : nullptr;
        if (!layer || !layer->activeInHierarchy()) return;
        for (const auto& child : layer->children()) Walk(*child, child->name, out);
    }
    static void Walk(engine::GameObject& node, const std::string& group, std::vector<Shown>& out) {
        if (!node.activeInHierarchy()) return;
        auto* graphic = node.GetComponent<engine::Graphic>();
        auto* rect = node.GetComponent<engine::RectTransform>();
        if (graphic && rect && graphic->enabled() && graphic->color.a > 0.05f) {
            const glm::vec4 r = rect->screenRect();
            const float area = std::abs(r.z * r.w);
            if (area > 0.0f && area < 0.4f * 540.0f * 960.0f) {
                Box2 b;
                b.Add({r.x, r.y});
                b.Add({r.x + r.z, r.y + r.w});
                out.push_back({node.name, group, b});
            }
        }
        for (const auto& child : node.children()) Walk(*child, group, out);
    }

    // The runner is not to be seen: its model is hidden for the bonus road, or the bonus road's
    // curtain covers the whole screen.
    static bool Hidden() {
        const auto* runner = Modules::mainCharacter->GetComponent<HeroController>();
        if (runner && runner->hideMeshBonus) return true;
        const engine::GameObject* curtain = Modules::panelBGEffectBonus.get();
        return curtain && curtain->activeInHierarchy();
    }

    // A balloon to pick up where the hero runs: the flight starts from the pick-up's contact.
    static void BalloonAtHero() {
        engine::GameObject* pickup = engine::GameObject::Create("TestBalloon");
        pickup->transform()->SetPosition(Modules::mainCharacter->transform()->position());
        auto* box = pickup->AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
        box->size = {1.5f, 2.0f, 1.5f};
        box->center = {0.0f, 1.0f, 0.0f};
        pickup->AddComponent<ItemInformation>()->typeItem = TypeItems::balloon;
        BalloonBuilder::Build(pickup);
    }

    std::string Where(float t, const Box2& hero) const {
        const glm::vec3 p = Modules::mainCharacter->transform()->position();
        char text[200];
        std::snprintf(
            text, sizeof text,
            "at %.2f s (hero x %.2f, height %.2f, status %d): hero on screen %.0f..%.0f x %.0f..%.0f", t, p.x,
            p.y, static_cast<int>(Modules::statusGame), hero.min.x, hero.max.x, hero.min.y, hero.max.y);
        return text;
    }
};

TEST_F(HeroOnScreen, AtTopSpeedInEveryLaneJumpAndFlightTheHeroStaysOnScreenAndClearOfTheInterface) {
    LaunchToRun();
    if (HasFatalFailure()) return;
    Modules::totalSkis = 40;  // the autopilot's last resort keeps the two minutes going
    const float top = TrackTuning::LoadDefault().world.maxSpeedGame;
    auto* contacts = Modules::mainCharacter->GetComponent<HeroContacts>();
    ASSERT_NE(contacts, nullptr);
    // Each flight the rules know, started on the way (a balloon last: it changes the scene).
    const struct {
        float at;
        TypeItems item;
    } flights[] = {{15.0f, TypeItems::jetpack},
                   {35.0f, TypeItems::sneaker},
                   {50.0f, TypeItems::hoverbike},
                   {75.0f, TypeItems::balloon}};
    size_t nextFlight = 0;

    Autopilot pilot;
    std::vector<Shown> ui;
    int frames = 0, offScreen = 0, covered = 0, rocketFrames = 0, balloonFrames = 0;
    float lowest = 960.0f, highest = 0.0f, left = 540.0f, right = 0.0f;
    std::string firstOff, firstCovered;
    float t = 0.0f;
    for (; t < 120.0f && Autopilot::RunOn(); t += kDt) {
        if (Modules::statusGame == StatusGame::play && !Modules::useBonus && Modules::speedGame < top)
            Modules::speedGame = top;
        if (nextFlight < std::size(flights) && t >= flights[nextFlight].at &&
            Modules::statusGame == StatusGame::play && !Modules::useRocket && !Modules::useCable) {
            if (flights[nextFlight].item == TypeItems::balloon)
                BalloonAtHero();
            else
                contacts->RunFunctionItem(flights[nextFlight].item, 0.0f, false);
            ++nextFlight;
        }
        pilot.BeforeFrame(kDt);
        Step();
        if (Hidden()) continue;
        Box2 hero;
        if (!HeroRect(hero)) {
            if (offScreen++ == 0) firstOff = Where(t, hero) + " (behind the camera)";
            continue;
        }
        ++frames;
        rocketFrames += Modules::useRocket ? 1 : 0;
        balloonFrames += Modules::statusGame == StatusGame::flyScene ? 1 : 0;
        lowest = std::min(lowest, hero.min.y), highest = std::max(highest, hero.max.y);
        left = std::min(left, hero.min.x), right = std::max(right, hero.max.x);
        if (hero.min.x < 0.0f || hero.min.y < 0.0f || hero.max.x > 540.0f || hero.max.y > 960.0f)
            if (offScreen++ == 0) firstOff = Where(t, hero);
        CollectInterface(ui);
        for (const auto& [name, group, rect] : ui)
            if (rect.Overlaps(hero)) {
                if (covered++ == 0)
                    firstCovered = Where(t, hero) + ", under " + name + " " + std::to_string(rect.min.x) +
                                   ".." + std::to_string(rect.max.x) + " x " + std::to_string(rect.min.y) +
                                   ".." + std::to_string(rect.max.y);
                break;
            }
    }
    pilot.Observe();
    char span[160];
    std::snprintf(span, sizeof span, "; the hero used x %.0f..%.0f, y %.0f..%.0f of the screen", left, right,
                  lowest, highest);
    EXPECT_GE(t, 119.9f) << "the run ended early: " << pilot.report().ToJson().Dump();
    EXPECT_EQ(nextFlight, std::size(flights)) << "every flight was started";
    EXPECT_GT(frames, 6000);
    EXPECT_GT(rocketFrames, 60) << "the jetpack's flight was watched";
    EXPECT_GT(balloonFrames, 60) << "the balloon's flight was watched";
    EXPECT_EQ(offScreen, 0) << "frames with the hero cut by the screen's edge, the first " << firstOff
                            << span;
    EXPECT_EQ(covered, 0) << "frames with the hero under the interface, the first " << firstCovered << span;
}

// The run's own panels on top of the rest: a twelve-letter challenge at the start beside the
// head-start button, a mission count while three timers run, a mission completed mid-run (its
// reward), then letters taken again. Every frame the hero stays clear of the whole layer, and the
// shown mission, challenge and reward panels clear of every other element of it (the counters,
// the timers, the item buttons and each other).
TEST_F(HeroOnScreen, TheMissionAndChallengePanelsCoverNeitherTheHeroNorTheTimersButtonsOrEachOther) {
    LaunchToMenu();
    if (HasFatalFailure()) return;
    Modules::gameGuide = "NO";
    Modules::totalHeadStart = 1;  // its button shows at the start
    Modules::dataMissionsUse = "m;daily;0;40;1;5";
    Modules::dataChallengeUse = "c;daily;STREETRUNNER;0;100,101";
    PressKey(engine::KeyCode::Return);
    const float top = TrackTuning::LoadDefault().world.maxSpeedGame;
    auto* contacts = Modules::mainCharacter->GetComponent<HeroContacts>();
    ASSERT_NE(contacts, nullptr);
    Modules::totalSkis = 40;

    const char* panels[] = {"panelMissions", "panelChallenge", "panelBonus"};
    auto shown = [](const char* name) {
        engine::GameObject* layer = Modules::containMainGame->FindChild("containUIPlay");
        engine::GameObject* panel = layer ? layer->FindChild(name) : nullptr;
        return panel && panel->activeInHierarchy();
    };
    auto timers = [] {
        int count = 0;
        if (engine::GameObject* holder = Modules::containMesItems.get())
            for (const auto& child : holder->children()) count += child->activeSelf() ? 1 : 0;
        return count;
    };
    auto headStartShown = [] {
        engine::GameObject* holder = Modules::containButtonBuy.get();
        if (!holder) return false;
        for (const auto& child : holder->children())
            if (child->activeInHierarchy()) return true;
        return false;
    };

    Autopilot pilot;
    std::vector<Shown> ui;
    int lettersWithButton = 0, countWithTimers = 0, rewardFrames = 0, lettersLater = 0;
    int covered = 0, clashes = 0;
    std::string firstCovered, firstClash;
    bool timersStarted = false, letterTaken = false, missionDone = false, secondLetter = false;
    float t = 0.0f;
    for (; t < 40.0f && (t < 3.0f || Autopilot::RunOn()); t += kDt) {
        const bool playing = Modules::statusGame == StatusGame::play;
        if (playing && !Modules::useBonus && Modules::speedGame < top) Modules::speedGame = top;
        if (playing && !timersStarted && t >= 6.0f) {
            timersStarted = true;
            for (TypeItems item : {TypeItems::magnet, TypeItems::xpoint, TypeItems::sneaker})
                contacts->RunFunctionItem(item, 0.0f, false);
        }
        if (playing && !letterTaken && t >= 24.0f) letterTaken = true, Modules::AddProgressChallenge("S", 0);
        if (playing && !missionDone && t >= 25.0f) {
            missionDone = true;
            for (int i = 0; i < 40; ++i) Modules::AddProgressMissions();
        }
        if (playing && !secondLetter && t >= 30.0f)
            secondLetter = true, Modules::AddProgressChallenge("T", 1);
        pilot.BeforeFrame(kDt);
        Step();
        if (Hidden()) continue;

        lettersWithButton += shown("panelChallenge") && headStartShown() && t < 3.0f ? 1 : 0;
        countWithTimers += shown("panelMissions") && timers() >= 3 ? 1 : 0;
        rewardFrames += shown("panelBonus") ? 1 : 0;
        lettersLater += shown("panelChallenge") && t > 24.0f ? 1 : 0;

        CollectInterface(ui);
        Box2 hero;
        if (HeroRect(hero))
            for (const auto& item : ui)
                if (item.box.Overlaps(hero)) {
                    if (covered++ == 0)
                        firstCovered = Where(t, hero) + ", under " + item.group + "/" + item.name;
                    break;
                }
        for (const char* panel : panels)
            for (const auto& mine : ui) {
                if (mine.group != panel) continue;
                for (const auto& other : ui)
                    if (other.group != panel && mine.box.Overlaps(other.box) && clashes++ == 0) {
                        char text[160];
                        std::snprintf(text, sizeof text, " (%.0f..%.0f x %.0f..%.0f) meets ", mine.box.min.x,
                                      mine.box.max.x, mine.box.min.y, mine.box.max.y);
                        firstClash = "at " + std::to_string(t) + " s " + panel + "/" + mine.name + text +
                                     other.group + "/" + other.name;
                    }
            }
    }
    EXPECT_GE(t, 39.9f) << "the run ended early: " << pilot.report().ToJson().Dump();
    EXPECT_TRUE(missionDone && secondLetter);
    EXPECT_GT(lettersWithButton, 60) << "the start's letters were watched beside the head-start button";
    EXPECT_GT(countWithTimers, 60) << "the mission count was watched with three timers";
    EXPECT_GT(rewardFrames, 60) << "the mission's reward was watched";
    EXPECT_GT(lettersLater, 60) << "letters taken mid-run were watched";
    EXPECT_EQ(covered, 0) << "frames with the hero under the interface, the first " << firstCovered;
    EXPECT_EQ(clashes, 0) << "panels over other elements, the first " << firstClash;
}

}  // namespace
}  // namespace Korvane::Dashvale
