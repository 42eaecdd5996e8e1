/*
 * Builds a headless world in which tests can drive the track controller frame by frame. SetUp
 * resets the shared Modules state, creates the pool holder, then the controller, and runs one
 * frame with no themes present. A test then calls Theme, which needs the holder from SetUp, steps
 * the world and reads the laid segments back as codes. TearDown clears the shared pointers while
 * the world still exists.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/CreatePoolTerrains.h"
#include "game/TerrainController.h"
#include "game/TerrainInformation.h"
#include "meta/Modules.h"

namespace tracktest {

using namespace engine;
using namespace Korvane::Dashvale;

// The field order matters: Plain fills code and length by position.
struct Seg {
    std::string code;
    float length = 30.0f;
    std::vector<std::string> alts = {};
    int percentRan = 0;
    bool supportMenu = true;
};

// A headless world with hand-made theme pools and a track controller over them; the Modules
// values the track reads or writes are put back afterwards.
class TrackWorld : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        Modules::gameGuide = "NO";
        Modules::statusGame = StatusGame::menu;
        Modules::speedGame = 1.0f;
        Modules::speedAddMoreUse = 1.0f;
        Modules::indexTypeTerrain = Modules::indexRunTerrain = 0;
        Modules::pointRunTerrain = 0.0f;
        Modules::listCodeTerrain.clear();
        Modules::useBonus = Modules::startBonusRoad = false;
        Modules::scorePlayer = 0.0f;
        GameObject* holder = GameObject::Create("PoolTerrains");
        // The holder is published in Modules before the controller is created and before the first
        // frame runs.
        pools = holder->AddComponent<CreatePoolTerrains>();
        Modules::poolTerrains = holder;
        track = GameObject::Create("Main Camera")->AddComponent<TerrainController>();
        Step();
    }
    void TearDown() override {
        Modules::gameGuide = saved.gameGuide;
        Modules::statusGame = saved.statusGame;
        Modules::speedGame = saved.speedGame;
        Modules::useBonus = Modules::startBonusRoad = false;
        Modules::listCodeTerrain.clear();
        Modules::indexTypeTerrain = Modules::indexRunTerrain = 0;
        Modules::pointRunTerrain = 0.0f;
        // The world member is destroyed only after TearDown, so these statics must let go of its
        // objects here.
        Modules::poolTerrains = nullptr;
        Modules::scorePlayer = 0.0f;
        Modules::terrainController = nullptr;
    }

    // Adds a theme pool; its segments are hidden children of the pool object, as built.
    void Theme(const std::vector<Seg>& segments) {
        ListUseTerrain pool;
        for (const Seg& s : segments) {
            GameObject* segment = GameObject::Create("Terrain" + s.code, pools->gameObject());
            auto* info = segment->AddComponent<TerrainInformation>();
            info->codeTerrain = s.code;
            info->lengthTerrain = s.length;
            info->listTerrainRan = s.alts;
            info->percentRan = s.percentRan;
            info->supportMenu = s.supportMenu;
            // Called once the fields above are filled, so GetStart sees this segment's own values.
            info->GetStart();
            segment->SetActive(false);
            pool.listTerrain.emplace_back(segment);
        }
        // Pushes a copy, so the pool has to be complete by now.
        pools->listUseTerrain.push_back(pool);
    }
    // Plain('A', 3) gives A0, A1 and A2, all of the given length, with no alternatives.
    static std::vector<Seg> Plain(char prefix, int count, float length = 30.0f) {
        std::vector<Seg> list;
        for (int i = 0; i < count; ++i) list.push_back({std::string(1, prefix) + std::to_string(i), length});
        return list;
    }

    void Step(int frames = 1) { world.RunFrames(frames, kFrame); }

    static std::string Code(const Ref<GameObject>& segment) {
        // The component is not checked, so the segment must carry a TerrainInformation, as those
        // from Theme do.
        return segment->GetComponent<TerrainInformation>()->codeTerrain;
    }
    static float Z(const Ref<GameObject>& segment) { return segment->transform()->localPosition().z; }
    std::vector<std::string> TrackCodes() const {
        std::vector<std::string> codes;
        for (const auto& s : track->listShowTerrain) codes.push_back(Code(s));
        return codes;
    }
    // Runs the track forwards and lists the codes in the order they were placed (the first
    // `maxShowTerrainFront` from the reset included), until `count` are known.
    std::vector<std::string> Placements(size_t count, int frameLimit = 20000) {
        std::vector<std::string> placed = TrackCodes();
        // back() needs a track that already shows at least one segment. The pointer serves only to
        // recognise the newest segment after the next step.
        const GameObject* last = track->listShowTerrain.back().get();
        Modules::statusGame = StatusGame::play;
        // Stops at the frame limit too, so the result can be shorter than count.
        for (int f = 0; f < frameLimit && placed.size() < count; ++f) {
            Step();
            // Whatever follows the previous newest segment was placed in this frame. With A2 as
            // last, a list of A1, A2, A3, A4 matches at index 1 and adds A3 and A4. This relies on
            // last still being in the list.
            for (size_t i = track->listShowTerrain.size(); i-- > 0;) {
                if (track->listShowTerrain[i].get() != last) continue;
                for (size_t j = i + 1; j < track->listShowTerrain.size(); ++j)
                    placed.push_back(Code(track->listShowTerrain[j]));
                break;
            }
            last = track->listShowTerrain.back().get();
        }
        // One frame can add several segments and overshoot count; the min keeps resize from
        // padding a short result with empty strings.
        placed.resize(std::min(placed.size(), count));
        return placed;
    }

    World world;
    CreatePoolTerrains* pools = nullptr;
    TerrainController* track = nullptr;
    // These initialisers run when the fixture is constructed, before SetUp overwrites the same
    // values.
    struct {
        std::string gameGuide = Modules::gameGuide;
        StatusGame statusGame = Modules::statusGame;
        float speedGame = Modules::speedGame;
    } saved;
};

}  // namespace tracktest
